/*
 * Loads and paints the look shared by one-line boxes, with file names resolved against the current
 * skin folder. Painting runs from the body to the icon, the text and the mark, and the draw colour
 * is changed between them.
 */
#include "toolkit/box_skin.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/text.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui.hpp"

namespace toolkit {

std::string SkinFile(std::string_view name) {
    return zim_GUI::SkinFolder() + std::string(name);
}

void BoxSkin::Load(std::string_view body_file, std::string_view mark_file) {
    body.Load(SkinFile(body_file));
    mark = platform::LoadImage(SkinFile(mark_file));
}

void BoxSkin::Draw(const zim_TGadget& box, float bx, float by, std::string_view text,
                   const platform::ImageRef& icon, int icon_y, int icon_width, float mark_x,
                   float mark_y) const {
    platform::SetColor(box.gColour[0], box.gColour[1], box.gColour[2]);
    platform::SetAlpha(box.gAlpha);
    platform::SetImageFont(box.gFont);
    body.Draw(bx, by, box.gW, box.gH);
    float text_x = bx + 5;
    if (icon_width > 0) {
        // White at full alpha keeps the box's body colour off the icon.
        platform::SetColor(255, 255, 255);
        platform::SetAlpha(1.0f);
        if (icon) platform::DrawImage(icon, bx + 3, by + float(icon_y));
        // The room is kept even when the icon is empty: a width of 16 puts the text at bx + 24.
        text_x += float(icon_width + 3);
    }
    platform::SetColor(box.gTextColour[0], box.gTextColour[1], box.gTextColour[2]);
    platform::DrawText(text, text_x, by + 3);
    platform::DrawImage(mark, mark_x, mark_y);
}

}  // namespace toolkit
