// The surface under a point, read from the terrain colour maps of the tiles.
#include <algorithm>

#include "race/car.hpp"
#include "race/car_context.hpp"

namespace race {

namespace {

// Colours must match exactly. Any other shade is grass, even (127, 128, 128), so a blended edge in
// a terrain map does not count as tarmac.
int TerrainOfColour(int r, int g, int b) {
    if (r == 0 && g == 0 && b == 0) return kTerrainBlank;
    if (r == 128 && g == 128 && b == 128) return kTerrainTarmac;
    if (r == 255 && g == 0 && b == 0) return kTerrainRumble;
    if (r == 255 && g == 255 && b == 0) return kTerrainGravel;
    if (r == 0 && g == 0 && b == 255) return kTerrainPitLane;
    return kTerrainGrass;
}

}  // namespace

int TCar::GetTerrain(int level, float x, float y) {
    const TTrack& track = SessionTrack();
    const float s = track.mastertilesize;
    // Points outside the circuit read the nearest edge cell: x = -5 gives column 0.
    int column = std::clamp(static_cast<int>(x / s), 0, track.trackw - 1);
    int row = std::clamp(static_cast<int>(y / s), 0, track.trackh - 1);
    const TTileData* cell = &track.tile_level[level][column][row];
    // A cell covered by a larger tile defers to the tile's origin cell, which holds the id and
    // rotation. Column and row move along, so that the offset below is measured from the tile's
    // own corner.
    if (cell->parentx > -1 && IsGridCell(cell->parentx, cell->parenty)) {
        column = cell->parentx;
        row = cell->parenty;
        cell = &track.tile_level[level][column][row];
    }
    // An empty ground cell is grass, while an empty cell on another level reports blank, which
    // keeps "nothing here" distinct from a surface.
    if (cell->id < 0) return level == 0 ? kTerrainGrass : kTerrainBlank;
    const TTile* tile = PaletteTile(track.tileset.GridPalette(level), cell->id);
    if (!tile || !tile->imgpat) return kTerrainGrass;
    const platform::Pixmap& map = *tile->imgpat;

    float lx = x - static_cast<float>(static_cast<int>(column * s));
    float ly = y - static_cast<float>(static_cast<int>(row * s));
    const int w = map.Width();
    // Stored circuits also hold 360, which is drawn like 0.
    const int rotation = cell->rotation % 360;
    // Each pass turns the point by a quarter, so 90 takes one pass, 180 two and 270 three. With a
    // map 128 wide, (10, 20) becomes (20, 118) after one pass.
    for (const int threshold : {0, 90, 180}) {
        if (rotation <= threshold) break;
        const float turned = static_cast<float>(w - static_cast<int>(lx));
        lx = ly;
        ly = turned;
    }
    // The clamp is needed after turning too: an offset of 0 turns into the full width, one past
    // the last pixel.
    const int px = static_cast<int>(std::clamp(lx, 0.0f, static_cast<float>(w - 1)));
    const int py = static_cast<int>(std::clamp(ly, 0.0f, static_cast<float>(map.Height() - 1)));
    const std::uint32_t colour = map.ReadPixel(px, py);
    return TerrainOfColour(platform::ArgbRed(colour), platform::ArgbGreen(colour),
                           platform::ArgbBlue(colour));
}

}  // namespace race
