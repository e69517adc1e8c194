#pragma once
// Picture files through SDL_image: decoding for the core's image loader seam, and writing PNG.
// Implements: every format SDL_image was built with (PNG and JPEG at least), converted to RGBA.
// Lacks: writing any format but PNG; no SDL headers leak from here, so tests and runners can include it.

#include "engine/render/ImageLoader.h"

#include <string>

namespace eng {

class SdlImageLoader : public ImageLoader {
public:
    std::optional<Image> decode(std::string_view bytes) const override;
    // Installs an SdlImageLoader as the process's loader.
    static void install();
};

// Writes the picture as a PNG file; false with one log line naming the path on failure.
bool savePng(const Image& image, const std::string& path);

} // namespace eng
