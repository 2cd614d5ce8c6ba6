/*
 * Turns presses, drags and wheel turns into a value between 0 and Limit, and draws the thumb to
 * match. The size setters lead to UpdateBarLength, which derives gUnit and gLength and then has
 * UpdateBarPos place the thumb at gStart. A press picks a part once through TakePart; the thumb
 * follows the pointer while held, and the other parts take their step on release. SetValue and
 * SetPosition are the two ways to a reported change. gStart is measured from the parent's origin,
 * so drawing and hit tests add the parent's offset.
 */
#include "toolkit/scroll_bar.hpp"

#include <algorithm>

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

namespace {

// One set of pictures is shared by all scroll bars and replaced as a whole by RefreshSkin.
struct ScrollBarSkin {
    platform::ImageRef track, up, down, left, right;
    ThumbSkin bar;
};

ScrollBarSkin& Skin() {
    static ScrollBarSkin skin;
    return skin;
}

constexpr int kArrow = zim_TScrollBar::kThickness;
constexpr int kCap = 3;
// The shortest thumb is two caps of kCap, which leaves a middle of zero length and not a negative
// one.
constexpr float kShortestBar = 6.0f;

}  // namespace

void zim_TScrollBar::RefreshSkin() {
    const std::string folder = zim_GUI::SkinFolder();
    ScrollBarSkin& skin = Skin();
    skin.track = platform::LoadImage(folder + "/graphics/scrollback.png");
    skin.up = platform::LoadImage(folder + "/graphics/scrollup.png");
    skin.down = platform::LoadImage(folder + "/graphics/scrolldown.png");
    skin.left = platform::LoadImage(folder + "/graphics/scrollleft.png");
    skin.right = platform::LoadImage(folder + "/graphics/scrollright.png");
    skin.bar.Load(folder + "/graphics/vscrollbar.png", folder + "/graphics/hscrollbar.png");
}

zim_TScrollBar* zim_TScrollBar::Create(std::string_view name, int x, int y, int length, int horizontal,
                                       int maximum, int range, zim_TGadget* parent) {
    zim_TScrollBar* bar = NewGadget<zim_TScrollBar>();
    if (horizontal != 0) {
        bar->gAlign = HORIZ_ALIGN;
        bar->PopulateGadget(name, x, y, length, kThickness, parent);
    } else {
        bar->gAlign = VERT_ALIGN;
        bar->PopulateGadget(name, x, y, kThickness, length, parent);
    }
    // The limits come after PopulateGadget because the thumb's length is worked out from the bar's
    // size.
    bar->SetMax(maximum);
    bar->SetRange(range);
    return bar;
}

zim_TScrollBar* zim_CreateScrollBar(std::string_view name, int x, int y, int length, int horizontal,
                                    int maximum, int range, zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TScrollBar::Create(name, x, y, length, horizontal, maximum, range, parent);
}

int zim_TScrollBar::Limit() const {
    // The last value at which a whole range still fits: a maximum of 100 with a range of 20 gives
    // 80. A range as large as the maximum gives 0, and the bar cannot move.
    return std::max(gMax - gRange, 0);
}

int zim_TScrollBar::SetValue(int value) {
    // The value is limited before the thumb is placed, and the event is raised even when nothing
    // changed.
    gValue = std::clamp(value, 0, Limit());
    UpdateBarPos();
    zim_CreateEvent(EVENT_GADGET_ACTION, this, gValue, 0, 0);
    return 0;
}

// Places the thumb by pixel and derives the value from it, the reverse of SetValue. Between the
// limits gStart stays exactly where it was put instead of snapping to a whole value, so a drag
// looks smooth.
int zim_TScrollBar::SetPosition(float position) {
    const bool vertical = gAlign == VERT_ALIGN;
    const float base = vertical ? gY : gX;
    const float length = float(int(vertical ? gH : gW));
    // The furthest start keeps the whole thumb in front of the far arrow.
    const float far_limit = base + length - (gLength + kArrow);
    gStart = position;
    if (gStart < base + kArrow) {
        gStart = base + kArrow;
        gValue = 0;
    } else if (gStart > far_limit) {
        gStart = far_limit;
        gValue = Limit();
    } else {
        // With gUnit 4, a thumb 50 pixels past the arrow gives 12, the fraction being dropped. The
        // test avoids a division by zero when the track has no length.
        gValue = gUnit > 0 ? int((gStart - (base + kArrow)) / gUnit) : 0;
    }
    zim_CreateEvent(EVENT_GADGET_ACTION, this, gValue, 0, 0);
    return 0;
}

int zim_TScrollBar::SetLength(int pixels) {
    if (gAlign == VERT_ALIGN) {
        gH = float(pixels);
    } else {
        gW = float(pixels);
    }
    return UpdateBarLength();
}

int zim_TScrollBar::SetRange(int range) {
    gRange = std::max(range, 1);
    // A smaller limit can pull the value down here, and no event reports it.
    gValue = std::clamp(gValue, 0, Limit());
    return UpdateBarLength();
}

int zim_TScrollBar::SetMax(int maximum) {
    // A maximum of at least 1 keeps the division in UpdateBarLength valid.
    gMax = std::max(maximum, 1);
    gValue = std::clamp(gValue, 0, Limit());
    return UpdateBarLength();
}

int zim_TScrollBar::SetInc(int step) {
    gInc = std::max(step, 0);
    return 0;
}

int zim_TScrollBar::SetBigInc(int step) {
    gBig = std::max(step, 0);
    return 0;
}

int zim_TScrollBar::UpdateBarLength() {
    const float track = float(int((gAlign == VERT_ALIGN ? gH : gW) - 2 * kArrow));
    // gUnit is the number of pixels per value. A track of 200 with a maximum of 50 and a range of
    // 10 gives 4 and a thumb of 40. With a maximum of 1000 the unit is 0.2 and the thumb would be
    // 2, so it is raised to 6.
    gUnit = track / float(gMax);
    // The track is applied last, so it wins over the minimum and over a range larger than the
    // maximum.
    gLength = std::min(std::max(gUnit * float(gRange), kShortestBar), track);
    return UpdateBarPos();
}

int zim_TScrollBar::UpdateBarPos() {
    // gX or gY is part of gStart, so this has to run again after the bar is moved.
    gStart = (gAlign == VERT_ALIGN ? gY : gX) + kArrow + gUnit * float(gValue);
    return 0;
}

void zim_TScrollBar::StepWithWheel(int& last_wheel) {
    const int wheel = platform::MouseZ();
    if (wheel == last_wheel) return;
    // A rising wheel count steps back towards 0. The wheel borrows the arrow parts and the release
    // handler, so one change moves by gInc, however far the wheel turned.
    gPart = wheel > last_wheel ? DEC_PART : INC_PART;
    last_wheel = wheel;
    UpdateMouseRelease(0, 0);
}

int zim_TScrollBar::Update(int x, int y) {
    // While the bar is idle the stored wheel count follows the real one, so turns made elsewhere
    // do not cause a jump once the pointer arrives.
    if (gState == IDLE_STATE) gOZ = platform::MouseZ();
    return zim_TGadget::Update(x, y);
}

void zim_TScrollBar::RenderVertical(float sx, float sy, float py) {
    const ScrollBarSkin& skin = Skin();
    platform::DrawImageRect(skin.track, sx, sy + 10, gW, gH - 20);
    platform::DrawImage(skin.up, sx, sy);
    platform::DrawImage(skin.down, sx, sy + gH - kArrow);
    // py is added without gY, which gStart already contains.
    const float top = gStart + py;
    platform::DrawImage(skin.bar.Vertical(ThumbSkin::START_CAP), sx, top);
    platform::DrawImageRect(skin.bar.Vertical(ThumbSkin::MIDDLE), sx, top + kCap, gW, gLength - 2 * kCap);
    platform::DrawImage(skin.bar.Vertical(ThumbSkin::END_CAP), sx, top + gLength - kCap);
}

void zim_TScrollBar::RenderHorizontal(float sx, float sy, float px) {
    const ScrollBarSkin& skin = Skin();
    platform::DrawImageRect(skin.track, sx + 10, sy, gW - 20, gH);
    platform::DrawImage(skin.left, sx, sy);
    platform::DrawImage(skin.right, sx + gW - kArrow, sy);
    const float left = gStart + px;
    platform::DrawImage(skin.bar.Horizontal(ThumbSkin::START_CAP), left, sy);
    platform::DrawImageRect(skin.bar.Horizontal(ThumbSkin::MIDDLE), left + kCap, sy, gLength - 2 * kCap, gH);
    platform::DrawImage(skin.bar.Horizontal(ThumbSkin::END_CAP), left + gLength - kCap, sy);
}

int zim_TScrollBar::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    const float sx = float(int(gX + x)), sy = float(int(gY + y));
    if (gAlign == VERT_ALIGN) {
        RenderVertical(sx, sy, y);
    } else {
        RenderHorizontal(sx, sy, x);
    }
    return zim_TGadget::Render(x, y);
}

int zim_TScrollBar::UpdateMouseOver(int x, int y) {
    zim_GUI::SetCursor(1);
    zim_TGadget::UpdateMouseOver(x, y);
    StepWithWheel(gOZ);
    return 0;
}

// ax and ay are the bar's corner on the screen, px and py its parent's origin. The thumb is tested
// after the arrows and wins where they overlap; the track counts only if nothing else was hit.
void zim_TScrollBar::TakePart(int ax, int ay, int px, int py) {
    const int w = int(gW), h = int(gH);
    if (gAlign == VERT_ALIGN) {
        if (zim_MouseInRect(ax, ay, w, kArrow)) gPart = DEC_PART;
        if (zim_MouseInRect(ax, float(int(float(ay) + gH - kArrow)), w, kArrow)) gPart = INC_PART;
        if (zim_MouseInRect(ax, float(int(gStart + py)), w, float(int(gLength)))) {
            gPart = BAR_PART;
            // gGrab remembers how far into the thumb the press fell, so the thumb does not jump to
            // the pointer when a drag begins.
            gGrab = int(float(platform::MouseY()) - (gStart + py));
        }
        if (gPart == NO_PART && zim_MouseInRect(ax, ay + kArrow, w, float(int(gH - 2 * kArrow))))
            gPart = float(platform::MouseY()) >= gStart + py ? BIGINC_PART : BIGDEC_PART;
    } else {
        if (zim_MouseInRect(ax, ay, kArrow, h)) gPart = DEC_PART;
        if (zim_MouseInRect(float(int(float(ax) + gW - kArrow)), ay, kArrow, h)) gPart = INC_PART;
        if (zim_MouseInRect(float(int(gStart + px)), ay, float(int(gLength)), h)) {
            gPart = BAR_PART;
            gGrab = int(float(platform::MouseX()) - (gStart + px));
        }
        if (gPart == NO_PART && zim_MouseInRect(ax + kArrow, ay, float(int(gW - 2 * kArrow)), h))
            gPart = float(platform::MouseX()) >= gStart + px ? BIGINC_PART : BIGDEC_PART;
    }
}

int zim_TScrollBar::UpdateMouseDown(int x, int y) {
    zim_GUI::SetCursor(2);
    zim_TGadget::UpdateMouseDown(x, y);
    // The part is chosen once per press, so a drag goes on after the pointer slips off the thumb.
    if (gPart == NO_PART) TakePart(int(gX + x), int(gY + y), x, y);
    if (gPart == BAR_PART) {
        if (gAlign == VERT_ALIGN) {
            // Taking off y and gGrab turns the pointer into a thumb start relative to the parent:
            // pointer 150, y 20 and gGrab 5 give 125.
            SetPosition(float(platform::MouseY() - y - gGrab));
        } else {
            SetPosition(float(platform::MouseX() - x - gGrab));
        }
    }
    return 0;
}

int zim_TScrollBar::UpdateMouseRelease(int x, int y) {
    zim_TGadget::UpdateMouseRelease(x, y);
    // A dragged thumb falls to the default, because SetPosition has already set its value during
    // the hold.
    switch (gPart) {
        case DEC_PART:
            SetValue(gValue - gInc);
            break;
        case INC_PART:
            SetValue(gValue + gInc);
            break;
        case BIGDEC_PART:
            SetValue(gValue - gBig);
            break;
        case BIGINC_PART:
            SetValue(gValue + gBig);
            break;
        default:
            break;
    }
    // Clearing the part lets the next press choose afresh.
    gPart = NO_PART;
    return 0;
}

void zim_TScrollBar::LoseHold() {
    // A lost hold drops the part without taking its step.
    gPart = NO_PART;
    zim_TGadget::LoseHold();
}

}  // namespace toolkit
