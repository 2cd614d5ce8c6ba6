#pragma once
// Pixel buffers in memory: 32-bit ARGB (0xAARRGGBB), exact colours, no
// colour management, so terrain maps can be read back colour for colour.
// A pixmap loaded from a picture file decodes it again on its first use: the
// terrain maps of every tile load at start-up, long before a race reads them.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

struct KeptBytes;

class Pixmap {
  public:
    Pixmap(int width, int height);  // every pixel 0 (transparent black)

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Outside the buffer reads give 0 and writes are ignored.
    std::uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, std::uint32_t argb);

    // Rows top to bottom, Width() pixels each, no padding.
    std::uint32_t* Pixels() { return Decoded().data(); }
    const std::uint32_t* Pixels() const { return Decoded().data(); }

    // Copies a rectangle of another pixmap here, clipped to both.
    void CopyFrom(const Pixmap& source, int source_x, int source_y, int width, int height, int x, int y);

    // Pixels of this size to be decoded from the picture file's bytes on
    // first use, in place of these (a picture of another size gives blank).
    void DecodeLater(std::shared_ptr<const KeptBytes> file);

  private:
    std::vector<std::uint32_t>& Decoded() const {
        if (file_) DecodeNow();
        return pixels_;
    }
    void DecodeNow() const;

    int width_;
    int height_;
    mutable std::vector<std::uint32_t> pixels_;      // empty until decoded
    mutable std::shared_ptr<const KeptBytes> file_;  // set until decoded
};

using PixmapRef = std::shared_ptr<Pixmap>;

inline std::uint32_t MakeArgb(int r, int g, int b, int a = 255) {
    return (std::uint32_t(a & 255) << 24) | (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) |
           std::uint32_t(b & 255);
}
inline int ArgbRed(std::uint32_t argb) {
    return (argb >> 16) & 255;
}
inline int ArgbGreen(std::uint32_t argb) {
    return (argb >> 8) & 255;
}
inline int ArgbBlue(std::uint32_t argb) {
    return argb & 255;
}
inline int ArgbAlpha(std::uint32_t argb) {
    return argb >> 24;
}

PixmapRef CreatePixmap(int width, int height);

// A PNG or JPEG picture from a file or an embedded file ("incbin::"), or
// nullptr when it cannot be read or decoded.
PixmapRef LoadPixmap(std::string_view path);

}  // namespace platform
