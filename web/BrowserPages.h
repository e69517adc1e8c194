#pragma once
// The host application's pages in a browser: each opens in a new tab (web/HostPageAddress.h); a browser
// that blocks the tab gets a link on the game's page instead.

#include "desktop/DesktopHost.h"

namespace web {

platform::PageViewer browserPageViewer();

// The player left the game (the back key on the cover): the page says so and offers to play again.
void showGameLeft();

} // namespace web
