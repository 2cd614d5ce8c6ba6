/*
 * Keeps ARGB pixels row by row in one vector and puts off decoding a loaded picture until its
 * pixels are needed. LoadPixmap decodes once to learn the size, then DecodeLater swaps those
 * pixels for the file's bytes. Pixel access goes through Decoded, which has DecodeNow rebuild
 * them, so even a const read may change pixels_ and file_.
 */
#include "platform/pixmap.hpp"

#include <algorithm>

#include "platform/image_codecs.hpp"
#include "platform/stream.hpp"

namespace platform {

// A negative side counts as 0. Members are initialized in declaration order, so pixels_ is sized
// from the clamped values.
Pixmap::Pixmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_, 0) {}

std::uint32_t Pixmap::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Decoded()[std::size_t(y) * width_ + x];
}

void Pixmap::WritePixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Decoded()[std::size_t(y) * width_ + x] = argb;
}

void Pixmap::DecodeLater(std::shared_ptr<const KeptBytes> file) {
    file_ = std::move(file);
    if (file_) pixels_ = std::vector<std::uint32_t>();  // the buffer goes too
}

void Pixmap::DecodeNow() const {
    // Emptying file_ marks the pixmap as decoded even if decoding fails; the local keeps the bytes
    // alive meanwhile.
    const std::shared_ptr<const KeptBytes> file = std::move(file_);
    file_.reset();
    pixels_.assign(std::size_t(width_) * height_, 0);
    const PixmapRef decoded = DecodePicture(file->bytes);
    if (decoded && decoded->width_ == width_ && decoded->height_ == height_)
        pixels_ = std::move(decoded->pixels_);
}

void Pixmap::CopyFrom(const Pixmap& source, int source_x, int source_y, int width, int height, int x, int y) {
    // Decoding both first lets the loops index pixels_ directly.
    source.Decoded();
    Decoded();
    for (int row = 0; row < height; ++row) {
        const int from_y = source_y + row, to_y = y + row;
        if (from_y < 0 || from_y >= source.height_ || to_y < 0 || to_y >= height_) continue;
        for (int column = 0; column < width; ++column) {
            const int from_x = source_x + column, to_x = x + column;
            // With source_x -2, x 0 and width 5, columns 0 and 1 are skipped and column 2 lands at
            // 2.
            if (from_x < 0 || from_x >= source.width_ || to_x < 0 || to_x >= width_) continue;
            pixels_[std::size_t(to_y) * width_ + to_x] =
                source.pixels_[std::size_t(from_y) * source.width_ + from_x];
        }
    }
}

PixmapRef CreatePixmap(int width, int height) {
    return std::make_shared<Pixmap>(width, height);
}

PixmapRef LoadPixmap(std::string_view path) {
    auto stream = OpenInput(path);
    if (!stream) return nullptr;
    auto file = std::make_shared<const KeptBytes>(stream->KeepBytes());
    PixmapRef pixmap = DecodePicture(file->bytes);
    if (pixmap) pixmap->DecodeLater(std::move(file));
    return pixmap;
}

}  // namespace platform
