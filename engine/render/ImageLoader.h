#pragma once
// The seam through which the core decodes picture files: a backend (SDL_image on the desktop) installs
// the one loader of the process at start-up, so textures get their real pixels and sizes even in headless
// runs that never open a window.
//
// A loader may be used from worker threads (textures decode ahead of their first drawing): decode() and
// probe() must be safe to call at once from several threads, and whoever decodes holds the loader, so
// replacing it never pulls it from under a decode that runs.

#include "engine/render/Image.h"
#include "engine/render/SlicedDecode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace eng {

class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // A whole picture file (PNG, JPEG) held in memory; nullopt when the bytes are not a picture it knows.
    virtual std::optional<Image> decode(std::string_view bytes) const = 0;
    // The picture's size read from its header alone, for pictures this loader decodes as well on worker
    // threads; nullopt for anything else (such a picture is decoded at once, on the caller's thread).
    virtual std::optional<PictureSize> probe(std::string_view) const { return std::nullopt; }
    // Whether a picture it probes decodes so fast (a format stored for speed) that it is best decoded
    // when first drawn: decoding it ahead would only hold its pixels in memory and take a worker from
    // the pictures that are slow to decode.
    virtual bool decodesOnTheSpot(std::string_view) const { return false; }
    // Decodes such a picture straight into `rgba`, its width x height x 4 bytes (a renderer's own copy),
    // so that no buffer of the pixels is made only to be copied and let go; false when it cannot (another
    // kind of picture, a broken file), `rgba` then holding anything.
    virtual bool decodeInto(std::string_view, std::span<std::uint8_t>) const { return false; }
    // Whether the file stops before the end its format marks: it was cut short, and its decoder stops
    // early, giving nothing or only part of the picture. Read from the file's structure, not its pixels.
    virtual bool isTruncated(std::string_view) const { return false; }
    // A decode of the file that goes a slice at a time and ends with the pixels decode() gives, for a
    // format this loader can slice; null otherwise. `bytes` must outlive it. Main thread only.
    virtual std::unique_ptr<SlicedDecode> decodeInSlices(std::string_view) const { return nullptr; }

    // Replaces the process's loader; null removes it.
    static void install(std::shared_ptr<const ImageLoader> loader);
    // The installed loader, or null when none is.
    static std::shared_ptr<const ImageLoader> installed();
};

} // namespace eng
