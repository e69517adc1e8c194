#pragma once
// What the browser's page shows around the game.

namespace web {

// The player left the game (the back key on the cover): the page says so and offers to play again.
void showGameLeft();

} // namespace web
