#pragma once
// The host application's pages in a browser: each opens in a new tab (web/HostPageAddress.h); a browser
// that blocks the tab gets a link on the game's page instead. And what the game's own page shows around
// the canvas as the game goes (web/shell.html).

#include "desktop/DesktopHost.h"

namespace web {

platform::PageViewer browserPageViewer();

// The player left the game (the back key on the cover): the page says so and offers to play again.
void showGameLeft();
// The first frame is drawn: the page may now make itself ready to play offline.
void showFirstFrame();

} // namespace web
