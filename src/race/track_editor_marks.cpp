// What the circuit editor shows over the circuit: timing lines, the point
// lists, the cell grid and the palette.
#include <string>

#include "core/app_state.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/display_view.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "race/track_draw.hpp"

namespace race {

namespace {

std::function<void()>& EditorPaletteHook() {
    static std::function<void()> hook;
    return hook;
}

void DrawMark(float x, float y) {
    platform::DrawRect(x - 2, y - 2, 4, 4);
}

void DrawLabel(int id, float x, float y) {
    core::App().FontMedium.DrawText(std::to_string(id), x + 4, y - 2);
}

void DrawTimingLines(const std::vector<TWayLine>& lines, float vx, float vy) {
    platform::SetColor(255, 0, 255);
    for (const TWayLine& line : lines) {
        const float x1 = vx + line.x1, y1 = vy + line.y1;
        DrawMark(x1, y1);
        DrawLabel(line.id, x1, y1);
        if (line.x2 == -1) continue;
        const float x2 = vx + line.x2, y2 = vy + line.y2;
        DrawMark(x2, y2);
        platform::DrawLine(x1, y1, x2, y2);
    }
}

// From the point the player's car heads for onwards the points are white.
void DrawPoints(const std::vector<TWayPoint>& points, int r, int g, int b, float vx, float vy) {
    const TCar::Ref car = TCar::SelectHumanCar();
    const TWayPoint* next = car ? car->nextwp : nullptr;
    platform::SetColor(r, g, b);
    const TWayPoint* previous = nullptr;
    for (const TWayPoint& point : points) {
        if (&point == next) platform::SetColor(255, 255, 255);
        const float x = vx + point.x, y = vy + point.y;
        DrawMark(x, y);
        DrawLabel(point.id, x, y);
        if (point.id > 1 && previous) platform::DrawLine(vx + previous->x, vy + previous->y, x, y);
        previous = &point;
    }
}

}  // namespace

void SetEditorPaletteHook(std::function<void()> hook) {
    EditorPaletteHook() = std::move(hook);
}

void TTrack::DrawEditorOverlays(float vx, float vy) {
    platform::SetScale(1, 1);
    platform::SetRotation(0);
    platform::SetAlpha(1);
    if (editlevel == 4) DrawTimingLines(l_waylines, vx, vy);
    if (editlevel == 3 || editlevel == 7) DrawPoints(l_wallpoints, 64, 64, 64, vx, vy);
    if (editlevel == 5) DrawPoints(l_waypoints, 0, 0, 255, vx, vy);
    if (editlevel == 6) DrawPoints(l_pitwaypoints, 255, 255, 0, vx, vy);
    if (editlevel >= 5 && editlevel <= 7 && platform::KeyDown(kKeyLeftCtrl)) {
        std::vector<TWayPoint>& list = editlevel == 5   ? l_waypoints
                                       : editlevel == 6 ? l_pitwaypoints
                                                        : l_wallpoints;
        const int mx = platform::MouseX(), my = platform::MouseY();
        if (const TWayPoint* nearest = GetNearestWaypoint(mx, my, list, 1)) {
            platform::SetColor(0, 255, 255);
            platform::DrawLine(vx + nearest->x, vy + nearest->y, static_cast<float>(mx),
                               static_cast<float>(my));
        }
    }
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(0.25f);
    for (int i = 0; i < trackw; ++i) platform::DrawLine(vx + i * tilesize, 0, vx + i * tilesize, 6000);
    for (int j = 0; j < trackh; ++j) platform::DrawLine(0, vy + j * tilesize, 8000, vy + j * tilesize);
    platform::SetAlpha(1);
    if (EditorPaletteHook()) EditorPaletteHook()();
}

}  // namespace race
