#pragma once
// The skin of a one-line box that opens a pop-up (combo, date and search
// boxes): the nine-part body and a mark at its right end (an arrow or a
// magnifier). Each kind keeps its own copy, loaded by its own RefreshSkin.
#include <string_view>

#include "platform/image.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

struct BoxSkin {
    NinePartSkin body;
    platform::ImageRef mark;

    void Load(std::string_view body_file, std::string_view mark_file);
};

// A skin file of the current skin folder ("/graphics/menu.png").
std::string SkinFile(std::string_view name);

}  // namespace toolkit
