/*
 * Encodes a picture in memory as a whole WebP file. The name picks the kind, the kind picks the
 * libwebp settings, and encodeWebPicture runs the encoder into a memory writer and copies the
 * result into a string. The libwebp picture and the writer's buffer are released before a failed
 * encode is thrown.
 */
#include "tools/baker/output/WebPicture.h"

#include <stdexcept>
#include <webp/encode.h>

namespace baker {

namespace {

// Lossy quality: the backgrounds stay within the browser test's pixel tolerance of the desktop's JPEGs.
const float PHOTO_QUALITY = 90;
WebPConfig configFor(WebPictureKind kind, int losslessEffort) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        throw std::runtime_error("libwebp's encoder does not match its header");
    }
    if (kind == WebPictureKind::Exact) {
        WebPConfigLosslessPreset(&config, losslessEffort);
        // Without this libwebp may change the colour of fully transparent pixels to compress
        // better.
        config.exact = 1;
    } else {
        config.quality = PHOTO_QUALITY;
        config.method = 6;
        config.use_sharp_yuv = 1;
    }
    return config;
}

} // namespace

WebPictureKind webPictureKind(const std::string& name) {
    // The size is checked first because size() - 4 would wrap around for a shorter name; for
    // "a.jpg" the comparison starts at 1.
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    return jpeg || name == "ui/story/bt_bg.png" ? WebPictureKind::PhotoLike : WebPictureKind::Exact;
}

std::string encodeWebPicture(const art::Picture& picture, WebPictureKind kind, const std::string& name,
                             int losslessEffort) {
    const WebPConfig config = configFor(kind, losslessEffort);
    WebPPicture input;
    if (!WebPPictureInit(&input)) {
        throw std::runtime_error("libwebp's encoder does not match its header");
    }
    // Lossless encoding works on ARGB; for lossy, WebPEncode then does the YUV conversion itself
    // and applies use_sharp_yuv.
    input.use_argb = 1;
    input.width = picture.width;
    input.height = picture.height;
    WebPMemoryWriter output;
    WebPMemoryWriterInit(&output);
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &output;
    const bool encoded =
        WebPPictureImportRGBA(&input, picture.rgba.data(), picture.width * 4) && WebPEncode(&config, &input);
    const int error = input.error_code;
    WebPPictureFree(&input);
    // Copied before the clear, which frees output.mem.
    std::string bytes(reinterpret_cast<const char*>(output.mem), output.size);
    WebPMemoryWriterClear(&output);
    if (!encoded) {
        throw std::runtime_error("cannot encode " + name + " as WebP (libwebp error " +
                                 std::to_string(error) + ")");
    }
    return bytes;
}

} // namespace baker
