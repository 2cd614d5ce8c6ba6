// What the circuit editor shows over the circuit: timing lines, the point
// lists, the cell grid, the palette and where the next tile goes.
#include <algorithm>
#include <string>

#include "core/app_state.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/display_view.hpp"
#include "race/editor_keys.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race {

namespace {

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
        // An x2 of -1 means the line has no second end, so just its first mark and its id are
        // shown.
        if (line.x2 == -1) continue;
        const float x2 = vx + line.x2, y2 = vy + line.y2;
        DrawMark(x2, y2);
        platform::DrawLine(x1, y1, x2, y2);
    }
}

void DrawFrame(float x, float y, float w, float h) {
    platform::DrawLine(x, y, x + w, y);
    platform::DrawLine(x + w, y, x + w, y + h);
    platform::DrawLine(x + w, y + h, x, y + h);
    platform::DrawLine(x, y + h, x, y);
}

void DrawCyanToMouse(float x, float y) {
    platform::SetColor(0, 255, 255);
    platform::DrawLine(x, y, static_cast<float>(platform::MouseX()), static_cast<float>(platform::MouseY()));
}

// From the point the player's car heads for onwards the points are white.
void DrawPoints(const std::vector<TWayPoint>& points, int r, int g, int b, float vx, float vy) {
    const TCar::Ref car = TCar::SelectHumanCar();
    const TWayPoint* next = car ? car->nextwp : nullptr;
    platform::SetColor(r, g, b);
    const TWayPoint* previous = nullptr;
    for (const TWayPoint& point : points) {
        // The comparison is by address, so the colour changes only when nextwp points into this
        // very list. Without a car every point keeps the colour passed in.
        if (&point == next) platform::SetColor(255, 255, 255);
        const float x = vx + point.x, y = vy + point.y;
        DrawMark(x, y);
        DrawLabel(point.id, x, y);
        // Id 1 begins a new chain and is not joined to the point before it: ids 1, 2, 3, 1, 2
        // appear as two separate strokes.
        if (point.id > 1 && previous) platform::DrawLine(vx + previous->x, vy + previous->y, x, y);
        previous = &point;
    }
}

}  // namespace

// The marks add map coordinates to the view without scaling them, which fits because the scale is
// 1 in editing mode. The palette panel and the placement preview come last so that they cover
// marks and grid.
void TTrack::DrawEditorOverlays(float vx, float vy) {
    platform::SetScale(1, 1);
    platform::SetRotation(0);
    platform::SetAlpha(1);
    if (editlevel == 4) DrawTimingLines(l_waylines, vx, vy);
    if (editlevel == 4 && !l_waylines.empty() && platform::KeyDown(kKeyLeftCtrl)) {
        int x = 0, y = 0;
        // The mouse position goes in as a screen position, while the point comes back in map
        // coordinates, hence the view added for drawing.
        GetNearestWayLineXY(platform::MouseX(), platform::MouseY(), x, y, 1);
        DrawCyanToMouse(vx + x, vy + y);
    }
    // At level 3 the walls are shown but cannot be edited: EditedPointList gives nullptr there,
    // and Ctrl picks an object in DrawObjects instead.
    if (editlevel == 3 || editlevel == 7) DrawPoints(l_wallpoints, 64, 64, 64, vx, vy);
    if (editlevel == 5) DrawPoints(l_waypoints, 0, 0, 255, vx, vy);
    if (editlevel == 6) DrawPoints(l_pitwaypoints, 255, 255, 0, vx, vy);
    std::vector<TWayPoint>* list = EditedPointList();
    if (list && platform::KeyDown(kKeyLeftCtrl)) {
        const TWayPoint* nearest = GetNearestWaypoint(platform::MouseX(), platform::MouseY(), *list, 1);
        if (nearest) DrawCyanToMouse(vx + nearest->x, vy + nearest->y);
    }
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(0.25f);
    // Only the crossing coordinate follows the view; lengthwise the lines start at the screen's
    // edge and have a fixed length.
    for (int i = 0; i < trackw; ++i) platform::DrawLine(vx + i * tilesize, 0, vx + i * tilesize, 6000);
    for (int j = 0; j < trackh; ++j) platform::DrawLine(0, vy + j * tilesize, 8000, vy + j * tilesize);
    platform::SetAlpha(1);
    tileset.DrawTileSetPanel(editlevel);
    DrawPlacementPreview(vx, vy);
}

// The cells the selected tile will cover and the tile itself at the mouse,
// or the object at the snapped point.
void TTrack::DrawPlacementPreview(float vx, float vy) {
    const core::AppState& app = core::App();
    const int mx = platform::MouseX(), my = platform::MouseY();
    // Nothing is previewed over the palette column, nor while Ctrl is held, when the mouse picks
    // an existing element instead of placing a new one.
    if (mx >= app.screenw - kPaletteColumn || platform::KeyDown(kKeyLeftCtrl)) return;
    const std::vector<TTile>* palette = tileset.EditPalette(editlevel);
    const TTile* tile = palette ? PaletteTile(*palette, Race().SelectedTile) : nullptr;
    if (!tile || !tile->img) return;
    platform::SetColor(255, 255, 255);
    if (editlevel == 3) {
        const WorldPoint point = MouseWorldPoint();
        // A grid of 0 would divide by zero below, so anything under 1 counts as 1.
        const int grid = obgrid > 0 ? obgrid : 1;
        DrawCentred(tile->img, vx + point.x / grid * grid, vy + point.y / grid * grid,
                    static_cast<float>(currentrot), 1);
        platform::SetRotation(0);
        return;
    }
    const WorldPoint point = MouseWorldPoint();
    // The cast drops the fraction, so the highlight jumps from cell to cell while the tile follows
    // the mouse: map x 700 with cells of 256 gives 2.7 and so column 2.
    const int cx = static_cast<int>(point.x / mastertilesize),
              cy = static_cast<int>(point.y / mastertilesize);
    // Whole cells the picture spans, but at least one: with cells of 256, a picture 512 wide gives
    // 2, and one only 100 wide still gives 1.
    const int w = std::max(1, static_cast<int>(tile->img->Width() / tilesize));
    const int h = std::max(1, static_cast<int>(tile->img->Height() / tilesize));
    const float pw = static_cast<float>(tile->img->Width()), ph = static_cast<float>(tile->img->Height());
    platform::SetColor(255, 255, 0);
    platform::SetAlpha(0.5f);
    platform::DrawRect(vx + cx * tilesize, vy + cy * tilesize, w * tilesize, h * tilesize);
    platform::SetAlpha(1);
    DrawFrame(mx - pw / 2 - 1, my - ph / 2 - 1, pw + 2, ph + 2);
    platform::SetColor(255, 255, 255);
    DrawCentred(tile->img, static_cast<float>(mx), static_cast<float>(my), static_cast<float>(GridRotation()),
                1);
    platform::SetRotation(0);
}

}  // namespace race
