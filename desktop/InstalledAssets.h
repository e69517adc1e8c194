#pragma once
// Where the game's assets are when the command line names none. An installed game has them in its
// prefix, share/tavoline beside bin/, found from the executable's own folder so that the prefix can be
// anywhere (/usr, /usr/local, a scratch root); a runner in the build tree has none there and reads the
// assets its build baked.

#include <string>

namespace desktop {

std::string defaultAssetsFolder();

} // namespace desktop
