#pragma once
// A named font of the interface.
#include <memory>
#include <string>
#include <string_view>

#include "platform/text.hpp"

namespace toolkit {

class zim_TFont {
  public:
    platform::ImageFontRef gFont;  // nullptr when the file could not be loaded
    std::string gName;

    // Loads the font smoothed at the pixel size.
    static std::shared_ptr<zim_TFont> Create(std::string_view name, std::string_view url, int size);
};

}  // namespace toolkit
