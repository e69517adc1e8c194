#pragma once
// Picture files for the core's image loader seam, and writing PNG.
// Implements: RGBA-LZ4, PNG and JPEG decoded by liblz4, libpng and libjpeg-turbo straight into the
// picture's buffer, sized from their headers and safe on worker threads (RgbaLz4Decoding.h,
// PngDecoding.h, JpegDecoding.h), where the build has them (the desktop); elsewhere every format
// SDL_image was built with, converted to RGBA, on the caller's thread, WebP also a slice at a time
// (WebpSlicedDecode.h). PNG and JPEG files cut short are
// told apart from whole ones in every build (PictureTruncation.h), RGBA-LZ4 ones where it is read.
// Lacks: writing any format but PNG; no SDL headers leak from here, so tests and runners can include it.

#include "engine/render/ImageLoader.h"

#include <string>

namespace eng {

class SdlImageLoader : public ImageLoader {
public:
    std::optional<Image> decode(std::string_view bytes) const override;
    std::optional<PictureSize> probe(std::string_view bytes) const override;
    // RGBA-LZ4 pictures.
    bool decodesOnTheSpot(std::string_view bytes) const override;
    bool decodeInto(std::string_view bytes, std::span<std::uint8_t> rgba) const override;
    bool isTruncated(std::string_view bytes) const override;
    // WebP pictures, where the build decodes them through libwebp (the browser's); null for the rest.
    std::unique_ptr<SlicedDecode> decodeInSlices(std::string_view bytes) const override;
    // Installs an SdlImageLoader as the process's loader.
    static void install();
};

// Writes the picture as a PNG file; false with one log line naming the path on failure.
bool savePng(const Image& image, const std::string& path);

} // namespace eng
