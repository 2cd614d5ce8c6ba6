#pragma once
// The three tile palettes. A tile's number is its place among the picture
// files of its folder's sorted listing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.hpp"
#include "platform/pixmap.hpp"

namespace race {

struct TTile {
    int id = 0;
    std::string name;  // the file name, e.g. "Track_18.png"
    platform::ImageRef img;
    platform::ImageRef imgmini;  // mini-map picture (ground and track tiles)
    platform::PixmapRef imgpat;  // terrain colour map (ground and track tiles)
    int setPosX = 0;             // palette slot in the editor
    int setPosY = 0;
};

struct TTileSet {
    std::vector<TTile> basetile_array;
    std::vector<TTile> tracktile_array;
    std::vector<TTile> objecttile_array;
    int page = 0;  // palette page shown in the editor

    static TTileSet Create();
    // extras 1: also the terrain map "Pat" + name and the mini-map picture "Mini" + name.
    static void LoadTiles(const std::string& folder, std::vector<TTile>& array, int extras);

    // The editor palette of an edit level: 1 base, 2 track and 3 object
    // tiles; nullptr at the other levels.
    const std::vector<TTile>* EditPalette(int level) const;
    // The palette's clicks: the page square (every level) and the tile slots.
    int Update(int level);
    // The level's title, its key help and, with the mouse over the palette
    // column at levels 1 to 3, the palette page.
    int DrawTileSetPanel(int level);

    // The palette of a grid level: 0 ground (base tiles), 1 track.
    const std::vector<TTile>& GridPalette(int level) const {
        return level == 0 ? basetile_array : tracktile_array;
    }
};

// A listed file that is a tile picture: it ends exactly in ".png" and holds
// neither "Pat" nor "Mini", which mark a picture's companions.
bool IsTilePictureName(std::string_view name);

// The tile of that number, or nullptr when the number lies outside the
// palette; circuits keep such numbers, and nothing draws or reads them.
const TTile* PaletteTile(const std::vector<TTile>& palette, int id);

}  // namespace race
