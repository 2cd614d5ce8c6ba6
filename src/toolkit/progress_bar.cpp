/*
 * Draws a percentage as two stretched pieces of one skin, with a caption over them. SetValue
 * stores the limited value and raises an event; Render works out the fill from gValue each time,
 * so a new value needs no Refresh. The caption's place is different: Refresh computes it into
 * gCapX, and SetText calls it.
 */
#include "toolkit/progress_bar.hpp"

#include <algorithm>

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

namespace {

NinePartSkin& ProgressSkin() {
    static NinePartSkin skin;
    return skin;
}

void UseColour(const Colour& colour) {
    platform::SetColor(colour[0], colour[1], colour[2]);
}

}  // namespace

void zim_TProgressBar::RefreshSkin() {
    ProgressSkin().Load(zim_GUI::SkinFolder() + "/graphics/progress.png");
}

zim_TProgressBar* zim_TProgressBar::Create(std::string_view name, std::string_view text, int x, int y, int w,
                                           int h, zim_TGadget* parent) {
    zim_TProgressBar* bar = NewGadget<zim_TProgressBar>();
    bar->PopulateGadget(name, x, y, w, h, parent);
    // SetText follows PopulateGadget because its Refresh centres the caption by the bar's position
    // and width.
    bar->SetText(text);
    return bar;
}

zim_TProgressBar* zim_CreateProgressBar(std::string_view name, std::string_view text, int x, int y, int w,
                                        int h, zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TProgressBar::Create(name, text, x, y, w, h, parent);
}

int zim_TProgressBar::SetText(std::string_view text) {
    gText = std::string(text);
    return Refresh();
}

int zim_TProgressBar::SetValue(int value) {
    gValue = std::clamp(value, 0, 100);
    zim_CreateEvent(EVENT_GADGET_ACTION, this, gValue, 0, 0);
    return 0;
}

// Other kinds are ignored without an error, which also keeps the index inside the two-element
// array. HexColour passes through here and gets the same check.
int zim_TProgressBar::SetColour(int r, int g, int b, int kind, int) {
    // Only the two colours the bar has can be set.
    if (kind == 0 || kind == 1) gColour[kind] = {r, g, b};
    return 0;
}

int zim_TProgressBar::HexColour(std::string_view hex, int kind, int column) {
    const Colour colour = HexColourValue(hex);
    return SetColour(colour[0], colour[1], colour[2], kind, column);
}

void zim_TProgressBar::ApplyGUIColours(std::string_view, std::string_view, float) {
    HexTextColour("000000", 0, 0);
}

int zim_TProgressBar::Refresh() {
    // gCapX already contains gX, so Render adds just x to it, and moving or resizing the bar calls
    // for another Refresh. With gX 10, gW 200 and a caption 60 wide it is 10 + 100 - 30 = 80.
    gCapX = int(gX + gW / 2 - float(TextWidthIn(gFont, gText) / 2));
    return 0;
}

int zim_TProgressBar::Render(float x, float y) {
    if (gHidden) return 0;
    UseColour(gColour[0]);
    platform::SetAlpha(gAlpha);
    platform::SetImageFont(gFont);
    const float px = float(int(x + gX)), py = float(int(y + gY));
    const NinePartSkin& skin = ProgressSkin();
    skin.DrawFrame(px, py, gW, gH);
    // The inner width leaves 5 pixels at either side. With gW 110 and gValue 25 the fill is 25
    // wide, and the background piece starts at px + 30 with the remaining 75.
    const float fill = float(int((gW - 10) * float(gValue) / 100));
    skin.DrawCentre(px + 5 + fill, py + 5, gW - 10 - fill, gH - 10);
    UseColour(gColour[1]);
    // The fill reaches 3 pixels further up and down than the background piece, so it overlaps the
    // frame drawn earlier.
    skin.DrawCentre(px + 5, py + 2, fill, gH - 4);
    UseColour(gTextColour);
    platform::DrawText(gText, x + float(gCapX), py + 3);
    return zim_TGadget::Render(x, y);
}

}  // namespace toolkit
