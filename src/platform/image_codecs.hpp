#pragma once
// Decoders of the picture formats the game ships: PNG and JPEG.
#include <cstdint>
#include <span>

#include "platform/pixmap.hpp"

namespace platform {

// The widest and tallest picture the game decodes: a header that claims
// more is refused as unreadable before any pixel memory is asked for.
inline constexpr int kMaxPictureSide = 16384;

// Chooses the decoder by the bytes' signature; nullptr for anything else,
// a damaged picture or one larger than kMaxPictureSide either way.
PixmapRef DecodePicture(std::span<const std::uint8_t> bytes);

PixmapRef DecodePng(std::span<const std::uint8_t> bytes);
PixmapRef DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace platform
