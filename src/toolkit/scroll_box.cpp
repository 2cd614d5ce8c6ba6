/*
 * Draws a window onto child gadgets and shifts them by the values of up to two scroll bars. Create
 * makes the bars as children of the box's own parent, so they are updated and drawn apart from the
 * content. Update copies their negated values into gOX and gOY, and Render adds those offsets to
 * the children's origin inside a clipped viewport. A bar's new value therefore reaches the drawing
 * through an update of the box.
 */
#include "toolkit/scroll_box.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/viewport.hpp"

namespace toolkit {

namespace {

constexpr int kBarRoom = 18;  // a bar and its gap
constexpr int kBar = zim_TScrollBar::kThickness;

}  // namespace

zim_TScrollBox* zim_TScrollBox::Create(std::string_view name, int x, int y, int w, int h, int kind,
                                       int content_width, int content_height, zim_TGadget* parent) {
    zim_TScrollBox* box = NewGadget<zim_TScrollBox>();
    box->PopulateGadget(name, x, y, w, h, parent);
    const std::string vertical = std::string(name) + ":VScroll", horizontal = std::string(name) + ":HScroll";
    const bool both = kind == B_SCROLL;
    // Bars are placed from the full w and h. With both bars, each is kBar shorter so they do not
    // meet in the corner: for w 200 and h 100 the vertical one starts at x + 185, is 85 long and
    // has a range of 82.
    if (kind == V_SCROLL || both)
        box->gVScroll = zim_CreateScrollBar(vertical, x + w - kBar, y, both ? h - kBar : h, 0, content_height,
                                            h - kBarRoom, parent);
    if (kind == H_SCROLL || both)
        box->gHScroll = zim_CreateScrollBar(horizontal, x, y + h - kBar, both ? w - kBar : w, 1,
                                            content_width, w - kBarRoom, parent);
    // The box gives up the bar's strip, 18 wide, after the bars are placed; w 200 leaves gW at
    // 182.
    if (box->gVScroll) box->gW = float(w - kBarRoom);
    if (box->gHScroll) box->gH = float(h - kBarRoom);
    return box;
}

zim_TScrollBox* zim_CreateScrollBox(std::string_view name, int x, int y, int w, int h, int kind,
                                    int content_width, int content_height, zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TScrollBox::Create(name, x, y, w, h, kind, content_width, content_height, parent);
}

int zim_TScrollBox::SetBackground(int style) {
    gBackground = style;
    return 0;
}

// Null when the box was created without that bar, so callers test the result.
zim_TScrollBar* zim_TScrollBox::Bar(int which) const {
    return which == 0 ? gVScroll : gHScroll;
}

int zim_TScrollBox::SetScrollColour(int r, int g, int b, int which) {
    if (zim_TScrollBar* bar = Bar(which)) bar->SetColour(r, g, b, 0, 0);
    return 0;
}

int zim_TScrollBox::HexScrollColour(std::string_view hex, int which) {
    const Colour colour = HexColourValue(hex);
    return SetScrollColour(colour[0], colour[1], colour[2], which);
}

int zim_TScrollBox::SetScrollAlpha(float alpha, int which) {
    if (zim_TScrollBar* bar = Bar(which)) bar->SetAlpha(alpha, 0, 0);
    return 0;
}

int zim_TScrollBox::Render(float x, float y) {
    if (gHidden) return 0;
    const float sx = float(int(x + gX)), sy = float(int(y + gY));
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    if (gBackground == 1) {
        platform::DrawLine(sx - 1, sy - 1, sx + gW + 1, sy - 1);
        platform::DrawLine(sx + gW + 1, sy, sx + gW + 1, sy + gH + 1);
        platform::DrawLine(sx + gW + 1, sy + gH + 1, sx - 1, sy + gH + 1);
        platform::DrawLine(sx - 1, sy + gH, sx - 1, sy);
    } else if (gBackground == 2) {
        platform::DrawRect(sx - 1, sy - 1, gW + 2, gH + 2);
    }
    // The clip is set between Push and Pop so that it ends with the children. It lies 2 inside the
    // box on each side, hence the 4 taken off the sizes.
    zim_State::Push();
    SetViewportClipped(int(sx) + 2, int(sy) + 2, int(gW - 4), int(gH - 4));
    // Looping over a copy keeps the iteration valid if a child's Render changes gChildren.
    const std::vector<zim_TGadget*> children = gChildren;
    for (zim_TGadget* child : children) child->Render(sx + float(gOX), sy + float(gOY));
    zim_State::Pop();
    return 0;
}

// The base update with the children shifted by the scroll offsets. The box
// keeps the events its children raised.
int zim_TScrollBox::Update(int x, int y) {
    zim_GUI::NoteUpdated(this);
    // A continuing hold ends the update here, even for a hidden box, and leaves the offsets as
    // they were.
    if (ContinueHold(x, y)) return 0;
    if (gHidden) return 0;
    // The children still get the offsets of the previous update, which a render since then has
    // used; the bars are read afterwards. A vertical value of 30 gives gOY -30, so a child at 50
    // is handled at 20.
    UpdateChildren(int(gX + float(x + gOX)), int(gY + float(y + gOY)));
    if (gVScroll) gOY = -gVScroll->GetValue();
    if (gHScroll) gOX = -gHScroll->GetValue();
    SettleHover(x, y);
    return 0;
}

}  // namespace toolkit
