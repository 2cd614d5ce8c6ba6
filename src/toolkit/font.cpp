/*
 * Makes a named font record, which is returned even when loading fails, so callers must test
 * gFont.
 */
#include "toolkit/font.hpp"

namespace toolkit {

std::shared_ptr<zim_TFont> zim_TFont::Create(std::string_view name, std::string_view url, int size) {
    auto font = std::make_shared<zim_TFont>();
    font->gName = std::string(name);
    font->gFont = platform::LoadImageFont(url, size, platform::SMOOTHFONT);
    return font;
}

}  // namespace toolkit
