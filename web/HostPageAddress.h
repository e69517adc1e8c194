#pragma once
// Where the host application's own pages live beside the game's page in a browser: "privacy.html",
// "agreement.html" and "more.html?app=NAME" for the promotion page NAME.

#include "desktop/DesktopHost.h"

#include <string>

namespace web {

// The page's address relative to the game's; the promotion page's name is URL-encoded, so no name can
// change what the address says.
std::string hostPageAddress(platform::HostPage page, const std::string& argument);

} // namespace web
