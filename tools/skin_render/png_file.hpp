#pragma once
// Writing a picture of the screen to a PNG file.
#include <string>

#include "platform/pixmap.hpp"

namespace skin_render {

// Writes the pixels as an 8-bit RGB PNG (the screen has no transparency
// worth keeping). False when the file cannot be written.
bool WritePng(const std::string& path, const platform::Pixmap& pixels);

}  // namespace skin_render
