#include "tools/baker/art/Art.h"

namespace art {

std::vector<std::string> pictureNames() { return {}; }

Picture drawPicture(const std::string&) { return {}; }

} // namespace art
