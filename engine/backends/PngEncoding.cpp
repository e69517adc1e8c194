/*
 * Writes a picture by handing libpng an open file and an array of pointers to the picture's rows.
 * writePng owns the file and the array and checks the steps around libpng, while write holds the
 * libpng calls and the jump target. A failure at any stage leaves its text in the caller's string.
 */
#include "engine/backends/PngEncoding.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

namespace eng {

namespace {

// Drops what fclose returns, so writePng flushes first to learn of failed writes.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports an error through a long jump; the text is kept for the caller.
void keepError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that an error handler never return.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// No object with a destructor lives between the jump and its target.
bool write(const Image& image, std::FILE* file, std::string& whyFailed, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &whyFailed, keepError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        whyFailed = "libpng cannot start";
        return false;
    }
    // setjmp gives 0 at first and nonzero when keepError jumps back, with whyFailed already
    // filled. Both pointers were set before it, so their values still hold here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePng(const Image& image, const std::string& path, std::string& whyFailed) {
    // Checked before fopen, which would empty a file already at the path.
    if (image.empty()) {
        whyFailed = "the picture is empty";
        return false;
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        whyFailed = std::strerror(errno);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    // Rows are packed: at width 3 a row takes 12 bytes and row 2 starts at byte 24.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // libpng only reads the rows, though its type wants them writable.
        rows[y] = const_cast<png_bytep>(image.rgba.data() + y * rowBytes);
    }
    if (!write(image, file.get(), whyFailed, rows.data())) {
        return false;
    }
    // stdio may still hold the last bytes, so a full disk can show up only now.
    if (std::fflush(file.get()) != 0) {
        whyFailed = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace eng
