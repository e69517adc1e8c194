#pragma once
// The seam through which the core decodes picture files: a backend (SDL_image on the desktop) installs
// the one loader of the process at start-up, so textures get their real pixels and sizes even in headless
// runs that never open a window.

#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string_view>

namespace eng {

class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // A whole picture file (PNG, JPEG) held in memory; nullopt when the bytes are not a picture it knows.
    virtual std::optional<Image> decode(std::string_view bytes) const = 0;

    // Replaces the process's loader; null removes it.
    static void install(std::unique_ptr<ImageLoader> loader);
    // The installed loader, or null when none is.
    static const ImageLoader* installed();
};

} // namespace eng
