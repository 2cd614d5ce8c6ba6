/*
 * Narrows the drawing viewport by intersecting it with a rectangle, one axis at a time, and builds
 * outlines from single lines. Because the viewport in force is read first, nested calls can shrink
 * the area but not widen it again.
 */
#include "toolkit/viewport.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"

namespace toolkit {

namespace {

// One axis of the intersection: the new start and length, summed wide so
// that no start and length overflow.
void ClipSpan(int start, int length, int clip_start, int clip_length, int& new_start, int& new_length) {
    const long long clip_end = static_cast<long long>(clip_start) + clip_length;
    // Start 10, length 50 in a clip from 30 to 130 gives 30 and length 30. A span wholly past the
    // clip is pinned to the clip's end with length 0.
    const long long from = std::min(std::max<long long>(start, clip_start), clip_end);
    const long long to = std::min(static_cast<long long>(start) + length, clip_end);
    new_start = static_cast<int>(from);
    // A span that ends before the clip starts gives a negative difference, which becomes 0.
    new_length = static_cast<int>(std::max(to - from, 0LL));
}

}  // namespace

void SetViewportClipped(int x, int y, int w, int h) {
    int vx, vy, vw, vh;
    platform::GetViewport(vx, vy, vw, vh);
    int nx, ny, nw, nh;
    ClipSpan(x, w, vx, vw, nx, nw);
    ClipSpan(y, h, vy, vh, ny, nh);
    platform::SetViewport(nx, ny, nw, nh);
}

void DrawRectOutline(float x, float y, float w, float h) {
    platform::DrawLine(x, y, x + w, y);
    platform::DrawLine(x + w, y, x + w, y + h);
    platform::DrawLine(x + w, y + h, x, y + h);
    platform::DrawLine(x, y + h, x, y);
}

void DrawCircleShape(float x, float y, float radius, int fill) {
    if (fill) {
        platform::DrawOval(x - radius, y - radius, 2 * radius, 2 * radius);
        return;
    }
    constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;
    float px = radius, py = 0.0f;
    // Joins points 10 degrees apart, starting at (radius, 0); the step to 360 closes the ring.
    for (int angle = 10; angle <= 360; angle += 10) {
        const float nx = radius * std::cos(angle * kDegree), ny = radius * std::sin(angle * kDegree);
        platform::DrawLine(x + px, y + py, x + nx, y + ny);
        px = nx;
        py = ny;
    }
}

}  // namespace toolkit
