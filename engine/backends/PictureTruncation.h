#pragma once
// Whether a picture file stops before the end its format marks, read from its structure alone (no
// pixels are decoded): a PNG whose chunks run out before IEND, a JPEG whose segments and scans run out
// before EOI. Such a file was cut short, and its decoder stops early: libpng gives up on it, libjpeg fills
// in the rows it lacks. Bytes after the end mark are not looked at.

#include <string_view>

namespace eng {

// False for a whole PNG or JPEG file and for bytes of any other format.
bool isTruncatedPicture(std::string_view bytes);

} // namespace eng
