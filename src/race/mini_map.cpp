// The mini map: the track tiles small and faint, the cars' markers on top.
#include <cmath>

#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/display_view.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race {

namespace {

// Draws level 1 of the tile grid as small pictures 16 pixels apart, starting at the map offset,
// and then has TCar::DrawAllMini put the cars over them. In the editor the tile under the mouse is
// tinted yellow.
constexpr int kMiniCell = 16;

}  // namespace

void TTrack::DrawMiniMap() {
    if (core::Options().map == 0) return;
    const TrackView& view = Race().view;
    // The view offset without its sign plus the mouse gives a place on the circuit: offset -300,
    // mouse 100 and tiles of 128 give 400 / 128, column 3.
    const int mouseColumn = static_cast<int>((std::fabs(view.ViewX) + platform::MouseX()) / tilesize);
    const int mouseRow = static_cast<int>((std::fabs(view.ViewY) + platform::MouseY()) / tilesize);
    const std::vector<TTile>& palette = tileset.tracktile_array;
    const TTile* fallback = PaletteTile(palette, 0);
    core::SetDrawing(255, 255, 255, 0.2f);
    platform::SetScale(1, 1);
    for (int x = 0; x < trackw; ++x) {
        for (int y = 0; y < trackh; ++y) {
            const TTileData& cell = tile_level[1][x][y];
            if (cell.id < 0) continue;
            const TTile* tile = PaletteTile(palette, cell.id);
            platform::ImageRef mini = tile ? tile->imgmini : nullptr;
            // A tile without a small picture borrows that of palette entry 0; if that is missing
            // too, the cell stays blank.
            if (!mini && fallback) mini = fallback->imgmini;
            if (!mini) continue;
            const bool underMouse = mode == kModeEditing && x == mouseColumn && y == mouseRow;
            platform::SetColor(255, 255, underMouse ? 0 : 255);
            // Half the picture's size turns the cell's corner into the centre.
            DrawCentred(mini, mapoffsetx + kMiniCell * x + mini->Width() / 2.0f,
                        mapoffsety + kMiniCell * y + mini->Height() / 2.0f, static_cast<float>(cell.rotation),
                        1);
        }
    }
    platform::SetRotation(0);
    TCar::DrawAllMini();
}

}  // namespace race
