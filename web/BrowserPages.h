#pragma once
// What the browser's page shows around the canvas as the game goes (web/shell.html).

namespace web {

// The player left the game (the back key on the cover): the page says so and offers to play again.
void showGameLeft();
// The first frame is drawn: the page may now make itself ready to play offline.
void showFirstFrame();

} // namespace web
