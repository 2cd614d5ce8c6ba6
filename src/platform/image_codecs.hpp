#pragma once
// Decoders of the picture formats the game ships: PNG and JPEG.
#include <cstdint>
#include <span>

#include "platform/pixmap.hpp"

namespace platform {

// Chooses the decoder by the bytes' signature; nullptr for anything else
// or a damaged picture.
PixmapRef DecodePicture(std::span<const std::uint8_t> bytes);

PixmapRef DecodePng(std::span<const std::uint8_t> bytes);
PixmapRef DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace platform
