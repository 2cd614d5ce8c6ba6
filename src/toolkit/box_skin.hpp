#pragma once
// The skin of a one-line box that opens a pop-up (combo, date and search
// boxes): the nine-part body and a mark at its right end (an arrow or a
// magnifier). Each kind keeps its own copy, loaded by its own RefreshSkin.
#include <string_view>

#include "platform/image.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

class zim_TGadget;

struct BoxSkin {
    NinePartSkin body;
    platform::ImageRef mark;

    void Load(std::string_view body_file, std::string_view mark_file);
    // The box at (bx, by) in its colours: the body, the icon in the room
    // reserved for it (none when icon_width is 0), the text, and the mark at
    // (mark_x, mark_y) in the text colour.
    void Draw(const zim_TGadget& box, float bx, float by, std::string_view text,
              const platform::ImageRef& icon, int icon_y, int icon_width, float mark_x, float mark_y) const;
};

// The copy that one kind of box keeps.
template <typename Box>
BoxSkin& SkinOf() {
    static BoxSkin skin;
    return skin;
}

// A skin file of the current skin folder ("/graphics/menu.png").
std::string SkinFile(std::string_view name);

}  // namespace toolkit
