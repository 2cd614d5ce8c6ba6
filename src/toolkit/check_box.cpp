/*
 * Shows a tick picture with a caption beside it and flips the tick when the pointer is released.
 * gOrigX is the anchor the caller sets; Refresh derives gX, the width and both drawing positions
 * from it, so changes of text, alignment or place end there. The picture is shared by the boxes
 * and its size enters the layout, so RefreshSkin should run before a box is created.
 */
#include "toolkit/check_box.hpp"

#include <cstdlib>

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "toolkit/gui.hpp"

namespace toolkit {

namespace {

// Two 15 by 15 frames side by side: clear, ticked.
platform::ImageRef& CheckImage() {
    static platform::ImageRef image;
    return image;
}

int CheckImageWidth() {
    return CheckImage() ? CheckImage()->Width() : 0;
}
int CheckImageHeight() {
    return CheckImage() ? CheckImage()->Height() : 0;
}

}  // namespace

void zim_TCheckBox::RefreshSkin() {
    CheckImage() = platform::LoadAnimImage(zim_GUI::SkinFolder() + "/graphics/checkbox.png", 15, 15, 0, 2);
}

zim_TCheckBox* zim_TCheckBox::Create(std::string_view name, std::string_view text, int x, int y, int align,
                                     zim_TGadget* parent) {
    zim_TCheckBox* box = NewGadget<zim_TCheckBox>();
    // The size of 1 by 1 is a placeholder: Refresh sets the width, and the height comes from the
    // picture below.
    box->PopulateGadget(name, x, y, 1, 1, parent);
    // The anchor must be set before SetText, whose Refresh already lays the box out from it.
    box->gOrigX = x;
    box->SetText(text);
    box->SetAlign(align);
    box->gH = float(CheckImageHeight());
    return box;
}

zim_TCheckBox* zim_CreateCheckBox(std::string_view name, std::string_view text, int x, int y, int align,
                                  zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TCheckBox::Create(name, text, x, y, align, parent);
}

int zim_TCheckBox::SetAlign(int align) {
    // Other alignments are ignored and the old one stays.
    if (align < 0 || align > 1) return 0;
    gAlign = align;
    return Refresh();
}

int zim_TCheckBox::SetText(std::string_view text) {
    gText = std::string(text);
    return Refresh();
}

int zim_TCheckBox::Toggle() {
    // Swaps 0 and 1, so it counts on the state being one of these.
    gTicked = std::abs(gTicked - 1);
    return 0;
}

int zim_TCheckBox::SetState(int ticked) {
    gTicked = ticked;
    return 0;
}

int zim_TCheckBox::PositionGadget(float x, float y) {
    // Only the anchor is stored, because Refresh would overwrite a gX set here.
    gOrigX = int(x);
    gY = y;
    return Refresh();
}

int zim_TCheckBox::MoveGadget(float dx, float dy) {
    gOrigX += int(dx);
    gY += dy;
    return Refresh();
}

// With the anchor at 100, a picture 15 wide and a caption 40 wide, left alignment puts the picture
// at 100 and the caption at 120. Right alignment puts them at 85 and 40, so the box ends at 100.
// The width is 60 in both cases.
int zim_TCheckBox::Refresh() {
    const int image_width = CheckImageWidth();
    const int caption_width = TextWidthIn(gFont, gText);
    if (gAlign == LEFT_ALIGN) {
        gImgX = gOrigX;
        gCapX = gOrigX + image_width + 5;
        gX = float(gOrigX);
    } else {
        gImgX = gOrigX - image_width;
        gCapX = gImgX - (caption_width + 5);
        gX = float(gCapX);
    }
    gW = float(image_width + 5 + caption_width);
    return 0;
}

int zim_TCheckBox::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    platform::SetImageFont(gFont);
    const float cy = float(int(y + gY));
    // gImgX and gCapX already include the box's place, so only the parent's x is added.
    platform::DrawImage(CheckImage(), x + float(gImgX), cy, gTicked ? 1 : 0);
    platform::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    platform::DrawText(gText, x + float(gCapX), cy);
    return zim_TGadget::Render(x, y);
}

int zim_TCheckBox::UpdateMouseOver(int x, int y) {
    zim_GUI::SetCursor(1);
    return zim_TGadget::UpdateMouseOver(x, y);
}

int zim_TCheckBox::UpdateMouseDown(int x, int y) {
    zim_GUI::SetCursor(2);
    return zim_TGadget::UpdateMouseDown(x, y);
}

int zim_TCheckBox::UpdateMouseRelease(int x, int y) {
    // Toggling comes first, so the event carries the new state.
    Toggle();
    zim_TGadget::UpdateMouseRelease(x, y);
    zim_CreateEvent(EVENT_GADGET_ACTION, this, gTicked, 0, 0);
    return 0;
}

}  // namespace toolkit
