/*
 * Writes a pixmap through libpng, one converted row at a time. The file handle closes itself on
 * every return, while the libpng structures are destroyed by hand on both the failure and the
 * success path.
 */
#include "png_file.hpp"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace skin_render {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Packs one line as three bytes per pixel, red first, dropping alpha; pixel 2 fills bytes 6 to 8.
std::vector<png_byte> RgbRow(const platform::Pixmap& pixels, int y) {
    std::vector<png_byte> row(std::size_t(pixels.Width()) * 3);
    for (int x = 0; x < pixels.Width(); ++x) {
        const std::uint32_t argb = pixels.ReadPixel(x, y);
        row[std::size_t(x) * 3] = png_byte(platform::ArgbRed(argb));
        row[std::size_t(x) * 3 + 1] = png_byte(platform::ArgbGreen(argb));
        row[std::size_t(x) * 3 + 2] = png_byte(platform::ArgbBlue(argb));
    }
    return row;
}

}  // namespace

bool WritePng(const std::string& path, const platform::Pixmap& pixels) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports errors by jumping back here, where setjmp then
    // returns non-zero and the clean-up runs.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(pixels.Width()), png_uint_32(pixels.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pixels.Height(); ++y) {
        std::vector<png_byte> row = RgbRow(pixels, y);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The deleter ignores what fclose returns, so buffered data is flushed here first to let a
    // full disk show up as false.
    return std::fflush(file.get()) == 0;
}

}  // namespace skin_render
