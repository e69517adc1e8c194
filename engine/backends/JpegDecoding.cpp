#include "engine/backends/JpegDecoding.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace eng {

namespace {

// libjpeg reports an error by calling error_exit, which must not return: it jumps back to the call.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void stayQuiet(j_common_ptr) {}

bool takesColourSpace(J_COLOR_SPACE space) {
    return space == JCS_YCbCr || space == JCS_GRAYSCALE || space == JCS_RGB;
}

// Reads the header, and the pixels into `image` when it is given; false for a file this decoder does not
// take or a broken one. No object with a destructor lives between the jump and its target.
bool read(std::string_view bytes, PictureSize& size, Image* image) {
    jpeg_decompress_struct jpeg;
    ErrorJump errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = stayQuiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK || !takesColourSpace(jpeg.jpeg_color_space)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    size = {static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)};
    if (image) {
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        image->width = static_cast<int>(jpeg.output_width);
        image->height = static_cast<int>(jpeg.output_height);
        const std::size_t rowBytes = static_cast<std::size_t>(image->width) * 4;
        image->rgba.resize(rowBytes * jpeg.output_height);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = image->rgba.data() + rowBytes * jpeg.output_scanline;
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_decompress(&jpeg);
    }
    jpeg_destroy_decompress(&jpeg);
    return true;
}

} // namespace

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    PictureSize size;
    if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8 || !read(bytes, size, nullptr)) {
        return std::nullopt;
    }
    return size;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    PictureSize size;
    Image image;
    if (!read(bytes, size, &image)) {
        return std::nullopt;
    }
    return image;
}

} // namespace eng
