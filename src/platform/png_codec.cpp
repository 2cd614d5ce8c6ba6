#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/image_codecs.hpp"

namespace platform {

namespace {

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->position + count > reader->bytes.size()) png_error(png, "truncated");
    std::memcpy(out, reader->bytes.data() + reader->position, count);
    reader->position += count;
}

// Every PNG kind becomes 8-bit RGBA. No gamma or colour profile is applied:
// the stored values are the colours.
void RequestRgba(png_structp png, png_infop info) {
    const int colour_type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(colour_type & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Damaged pictures are reported by the result, not on standard error.
void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

PixmapRef DecodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) return nullptr;
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{bytes};
    // Declared before setjmp so that a jump out of the decoder skips no destructor.
    PixmapRef result, pixmap;
    std::vector<png_bytep> rows;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, ReadFromMemory);
        // libpng refuses a larger header itself (as an error, so the jump).
        png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
        png_read_info(png, info);
        RequestRgba(png, info);
        const int width = int(png_get_image_width(png, info));
        const int height = int(png_get_image_height(png, info));
        // The decoder writes its RGBA bytes straight into the pixmap's
        // pixels, which are then turned into ARGB words in place: one
        // picture's memory, not two.
        pixmap = CreatePixmap(width, height);
        std::uint32_t* out = pixmap->Pixels();
        auto* bytes_out = reinterpret_cast<std::uint8_t*>(out);
        rows.resize(height);
        for (int y = 0; y < height; ++y) rows[y] = bytes_out + std::size_t(y) * width * 4;
        png_read_image(png, rows.data());
        for (std::size_t i = 0; i < std::size_t(width) * height; ++i) {
            const std::uint8_t* p = bytes_out + i * 4;
            out[i] = MakeArgb(p[0], p[1], p[2], p[3]);
        }
        result = pixmap;
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return result;
}

PixmapRef DecodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) return DecodePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return DecodeJpeg(bytes);
    return nullptr;
}

}  // namespace platform
