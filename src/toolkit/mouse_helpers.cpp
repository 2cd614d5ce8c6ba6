/*
 * Compares the pointer's current position with a rectangle or circle, and a square with the
 * current viewport, answering 1 or 0.
 */
#include "toolkit/mouse_helpers.hpp"

#include <cmath>

#include "platform/draw_state.hpp"
#include "platform/input.hpp"

namespace toolkit {

int zim_MouseInRect(float x, float y, float w, float h) {
    const float mx = float(platform::MouseX()), my = float(platform::MouseY());
    return (x <= mx && mx <= x + w && y <= my && my <= y + h) ? 1 : 0;
}

int zim_MouseInCircle(int cx, int cy, int r) {
    const int dx = platform::MouseX() - cx, dy = platform::MouseY() - cy;
    return std::sqrt(double(dx * dx + dy * dy)) < double(r) ? 1 : 0;
}

namespace {

// A span overlaps when it starts before the clip and reaches it, or starts within it. Touching
// counts: start 0 with size 10 overlaps a clip that begins at 10.
bool SpanOverlaps(int start, int size, int clip_start, int clip_length) {
    return (start < clip_start && clip_start <= start + size) ||
           (clip_start <= start && start <= clip_start + clip_length);
}

}  // namespace

int zim_RectInViewport(int x, int y, int size) {
    int vx, vy, vw, vh;
    platform::GetViewport(vx, vy, vw, vh);
    return SpanOverlaps(x, size, vx, vw) && SpanOverlaps(y, size, vy, vh) ? 1 : 0;
}

}  // namespace toolkit
