#pragma once
// The logged loaders through which the game loads every picture, sound and
// font: each says in the log what it looked for and whether it worked, and
// hands back nothing when it did not, so the game goes on without it.
#include <string_view>

#include "platform/audio.hpp"
#include "platform/image.hpp"
#include "platform/pixmap.hpp"
#include "platform/text.hpp"

namespace core {

platform::ImageRef LoadImageFile(std::string_view path);
platform::PixmapRef LoadPixmapFile(std::string_view path);
// flags 1: the sound loops whenever it is played.
platform::SoundRef LoadSoundFile(std::string_view path, int flags);
platform::ImageRef LoadAnimImageFile(std::string_view path, int cell_width, int cell_height, int first,
                                     int count);
// style goes to the font loader unchanged (the game passes the smoothing flag).
platform::ImageFontRef LoadFontFile(std::string_view path, int size, int style);

}  // namespace core
