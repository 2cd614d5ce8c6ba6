/*
 * Lets the user pick a whole number by dragging a thumb along a track or pressing beside it.
 * Range, step and track length give gUnit, the pixels per step; UpdateBarPos turns the value into
 * the thumb's place, and SetPosition turns a pointer place back into a value. A press picks a part
 * in TakePart, which stays in gPart until release or loss of the hold. Values pass through
 * SetValue, which clamps, moves the thumb and raises an action event. Vertical sliders grow
 * upwards, so their pixel offsets run against the value.
 */
#include "toolkit/slider.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

namespace {

// One track picture serves both directions; the thumb has a set for each.
struct SliderSkin {
    platform::ImageRef track;
    ThumbSkin thumb;
};

SliderSkin& Skin() {
    static SliderSkin skin;
    return skin;
}

constexpr int kHalfThumb = zim_TSlider::kThumbLength / 2;
// Length of each thumb end along the track; the middle piece is stretched between them.
constexpr int kCap = 3;

}  // namespace

void zim_TSlider::RefreshSkin() {
    const std::string folder = zim_GUI::SkinFolder();
    Skin().track = platform::LoadImage(folder + "/graphics/scrollback.png");
    Skin().thumb.Load(folder + "/graphics/vscrollbar.png", folder + "/graphics/hscrollbar.png");
}

zim_TSlider* zim_TSlider::Create(std::string_view name, int x, int y, int length, int align, int start,
                                 int end, int step, zim_TGadget* parent) {
    zim_TSlider* slider = NewGadget<zim_TSlider>();
    if (align != 0) {
        slider->gAlign = HORIZ_ALIGN;
        slider->PopulateGadget(name, x, y, length, kThumbLength, parent);
        // The track starts and ends half a thumb inside the gadget, so a thumb centred on either
        // end still fits.
        slider->gSX = x + kHalfThumb;
        slider->gSY = y;
    } else {
        slider->gAlign = VERT_ALIGN;
        slider->PopulateGadget(name, x, y, kThumbLength, length, parent);
        slider->gSX = x;
        slider->gSY = y + kHalfThumb;
    }
    // Needed before SetRange, which divides this length into steps. The closing SetValue places
    // the thumb at the start value and raises an action event during creation.
    slider->gSLen = length - 2 * kHalfThumb;
    slider->SetRange(start, end);
    slider->SetIncrement(step);
    slider->SetValue(start);
    return slider;
}

zim_TSlider* zim_CreateSlider(std::string_view name, int x, int y, int length, int align, int start, int end,
                              int step, zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TSlider::Create(name, x, y, length, align, start, end, step, parent);
}

int zim_TSlider::SetValue(int value) {
    // std::clamp needs its bounds in order, which SetRange ensures. The event follows even when
    // the value stays the same.
    gValue = std::clamp(value, gStartVal, gEndVal);
    UpdateBarPos();
    zim_CreateEvent(EVENT_GADGET_ACTION, this, gValue, 0, 0);
    return 0;
}

int zim_TSlider::SetRange(int start, int end) {
    gStartVal = start;
    // A reversed range collapses onto its start: 10 to 5 becomes 10 to 10.
    gEndVal = end < start ? start : end;
    return UpdateUnitLength();
}

int zim_TSlider::SetIncrement(int step) {
    gInc = std::abs(step);
    return UpdateUnitLength();
}

int zim_TSlider::UpdateUnitLength() {
    // An empty range or a step of 0 leaves no length per step: the thumb then
    // rests at the track's start instead of at an infinite offset.
    const float steps = gInc == 0 ? 0.0f : float(gEndVal - gStartVal) / float(gInc);
    // A track of 100 with range 0 to 10 and step 1 gives 10 pixels per step.
    gUnit = steps > 0 ? float(gSLen) / steps : 0.0f;
    return UpdateBarPos();
}

int zim_TSlider::UpdateBarPos() {
    const float offset = gUnit * float(gValue - gStartVal);
    if (gAlign == VERT_ALIGN) {
        // Measured back from the track's lower end, then moved up half a thumb because gStart is
        // the thumb's edge, not its centre. At the start value the thumb is centred on the bottom
        // of the track.
        gStart = int(float(gSY + gSLen) - offset - float(kHalfThumb));
    } else {
        gStart = int(float(gSX) + offset - float(kHalfThumb));
    }
    return 0;
}

int zim_TSlider::SetPosition(int p) {
    int steps = 0;
    if (gUnit > 0) {
        // Rounds to the nearest step, with an exact half going down: at 10 pixels per step, 37
        // gives 4 steps and 35 gives 3. On a vertical slider from 0 to 10, p counts from the top,
        // so 37 becomes 10 - 4 = 6. Places beyond the track are left to SetValue's clamp.
        steps = int(float(p) / gUnit);
        if (float(p) - float(steps) * gUnit > gUnit / 2) ++steps;
    }
    SetValue(gAlign == HORIZ_ALIGN ? gStartVal + steps : gEndVal - steps);
    zim_CreateEvent(EVENT_GADGET_ACTION, this, gValue, 0, 0);
    return 0;
}

void zim_TSlider::RenderVertical(float x, float y) {
    const float bx = float(int(x + gX));
    const float sx = float(int(x + float(gSX))), sy = float(int(y + float(gSY)));
    platform::DrawImageRect(Skin().track, sx + 5, sy, 5, float(gSLen));
    // A mark at the middle of the track, 11 wide across a track of 5, both centred 7.5 from sx.
    platform::DrawImageRect(Skin().track, sx + 2, sy + float(gSLen / 2) - 1, 11, 2);
    const float top = y + float(gStart);
    platform::DrawImage(Skin().thumb.Vertical(ThumbSkin::START_CAP), bx, top);
    platform::DrawImageRect(Skin().thumb.Vertical(ThumbSkin::MIDDLE), bx, top + kCap, gW,
                            kThumbLength - 2 * kCap);
    platform::DrawImage(Skin().thumb.Vertical(ThumbSkin::END_CAP), bx, top + kThumbLength - kCap);
}

void zim_TSlider::RenderHorizontal(float x, float y) {
    const float by = float(int(y + gY));
    const float sx = float(int(x + float(gSX))), sy = float(int(y + float(gSY)));
    platform::DrawImageRect(Skin().track, sx, sy + 5, float(gSLen), 5);
    platform::DrawImageRect(Skin().track, sx + float(gSLen / 2) - 1, sy + 2, 2, 11);
    const float left = x + float(gStart);
    platform::DrawImage(Skin().thumb.Horizontal(ThumbSkin::START_CAP), left, by);
    platform::DrawImageRect(Skin().thumb.Horizontal(ThumbSkin::MIDDLE), left + kCap, by,
                            kThumbLength - 2 * kCap, gH);
    platform::DrawImage(Skin().thumb.Horizontal(ThumbSkin::END_CAP), left + kThumbLength - kCap, by);
}

int zim_TSlider::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    if (gAlign == VERT_ALIGN) {
        RenderVertical(x, y);
    } else {
        RenderHorizontal(x, y);
    }
    return zim_TGadget::Render(x, y);
}

int zim_TSlider::UpdateMouseOver(int x, int y) {
    zim_GUI::SetCursor(1);
    return zim_TGadget::UpdateMouseOver(x, y);
}

void zim_TSlider::TakePart(int x, int y) {
    const float bx = float(int(float(x) + gX)), by = float(int(float(y) + gY));
    const bool vertical = gAlign == VERT_ALIGN;
    // The thumb is tested first because it lies within the gadget's own area, which would
    // otherwise claim the press as a page step.
    const bool on_thumb = vertical ? zim_MouseInRect(bx, float(y + gStart), float(int(gW)), kThumbLength)
                                   : zim_MouseInRect(float(x + gStart), by, kThumbLength, float(int(gH)));
    if (on_thumb) {
        gPart = BAR_PART;
        gGrab = gStart + kHalfThumb;
        return;
    }
    if (!zim_MouseInRect(float(x) + gX, float(y) + gY, gW, gH)) return;
    if (vertical) {
        // Having missed the thumb, the pointer is either before its start or past its end. Above a
        // vertical thumb lie the larger values, so that side increases.
        gPart = platform::MouseY() < y + gStart ? BIGINC_PART : BIGDEC_PART;
    } else {
        gPart = platform::MouseX() < x + gStart ? BIGDEC_PART : BIGINC_PART;
    }
}

int zim_TSlider::UpdateMouseDown(int x, int y) {
    zim_GUI::SetCursor(2);
    zim_TGadget::UpdateMouseDown(x, y);
    // The part is chosen once per press, so a drag goes on after the pointer slips off the thumb.
    // The thumb's centre follows the pointer; a page part waits for the release.
    if (gPart == NO_PART) TakePart(x, y);
    if (gPart == BAR_PART) {
        if (gAlign == VERT_ALIGN) {
            SetPosition(platform::MouseY() - (y + gSY));
        } else {
            SetPosition(platform::MouseX() - (x + gSX));
        }
    }
    return 0;
}

int zim_TSlider::UpdateMouseRelease(int x, int y) {
    zim_TGadget::UpdateMouseRelease(x, y);
    if (gPart == BIGDEC_PART) SetValue(gValue - gInc);
    if (gPart == BIGINC_PART) SetValue(gValue + gInc);
    // Cleared after the tests above, so the next press chooses its part afresh.
    gPart = NO_PART;
    return 0;
}

void zim_TSlider::LoseHold() {
    // Dropping the part here cancels a pending page step.
    gPart = NO_PART;
    zim_TGadget::LoseHold();
}

}  // namespace toolkit
