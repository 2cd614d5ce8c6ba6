/*
 * Decodes a JPEG held in memory into a pixmap with libjpeg, one RGB row at a time. The library's
 * fatal errors jump back to the setjmp in DecodeJpeg, so success and failure share one cleanup at
 * the end. A fatal error on the way gives nullptr, not a half-filled pixmap.
 */
#include <csetjmp>
#include <cstdio>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/image_codecs.hpp"

namespace platform {

namespace {

struct ErrorManager {
    // Has to stay first: OnJpegError casts the library's pointer to this member back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
// Replaces the library's default, which prints to stderr.
void IgnoreJpegMessage(j_common_ptr) {}

}  // namespace

PixmapRef DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.output_message = IgnoreJpegMessage;
    // Declared before setjmp so that a jump out of the decoder skips no destructor.
    PixmapRef result, pixmap;
    std::vector<std::uint8_t> row;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        // Takes the same way out as a decoder error, so the decompressor is still destroyed.
        if (info.image_width > JDIMENSION(kMaxPictureSide) || info.image_height > JDIMENSION(kMaxPictureSide))
            std::longjmp(errors.jump, 1);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        const int width = int(info.output_width), height = int(info.output_height);
        pixmap = CreatePixmap(width, height);
        row.resize(std::size_t(width) * 3);
        while (int(info.output_scanline) < height) {
            // Read before the call below, which advances output_scanline.
            const int y = int(info.output_scanline);
            JSAMPROW rows[1] = {row.data()};
            jpeg_read_scanlines(&info, rows, 1);
            std::uint32_t* out = pixmap->Pixels() + std::size_t(y) * width;
            for (int x = 0; x < width; ++x) out[x] = MakeArgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
        }
        jpeg_finish_decompress(&info);
        // Set only once nothing more can jump.
        result = pixmap;
    }
    jpeg_destroy_decompress(&info);
    return result;
}

}  // namespace platform
