/*
 * Loads the tile pictures of three folders into palettes and finds a tile by its number. Each
 * accepted picture takes the next number and is appended, so a tile's id equals its index, which
 * PaletteTile relies on. The slot positions are worked out once, from the screen size at loading
 * time.
 */
#include "race/tile_set.hpp"

#include "core/app_state.hpp"
#include "core/resource_loaders.hpp"
#include "platform/files.hpp"
#include "race/race_state.hpp"
#include "support/log.hpp"

namespace race {

namespace {

constexpr int kPaletteSlot = 64;
constexpr int kPaletteColumnWidth = 64;

}  // namespace

// Case matters here, so a name ending in ".PNG" is not accepted.
bool IsTilePictureName(std::string_view name) {
    return name.ends_with(".png") && name.find("Pat") == std::string_view::npos &&
           name.find("Mini") == std::string_view::npos;
}

const TTile* PaletteTile(const std::vector<TTile>& palette, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= palette.size()) return nullptr;
    return &palette[static_cast<std::size_t>(id)];
}

TTileSet TTileSet::Create() {
    support::LogMessage("CreateTileSet");
    TTileSet set;
    LoadTiles("Media/Tiles/Base/", set.basetile_array, 1);
    LoadTiles("Media/Tiles/Track/", set.tracktile_array, 1);
    // Object tiles have no companions, so their imgpat and imgmini stay empty.
    LoadTiles("Media/Tiles/Objects/", set.objecttile_array, 0);
    return set;
}

void TTileSet::LoadTiles(const std::string& folder, std::vector<TTile>& array, int extras) {
    support::LogMessage("LoadTiles:" + folder);
    const int rows = core::App().screenh / kPaletteSlot - 1;
    // Depends on the screen height alone, so each of the three calls stores the same value.
    Race().TilesPerColumn = rows;
    int n = 0;
    int y = kPaletteSlot;
    for (const std::string& name : platform::ListFolder(folder)) {
        if (!IsTilePictureName(name)) continue;
        TTile tile;
        // Skipped files use up no number. A picture added earlier in the listing shifts all later
        // ids, and with them what stored circuits refer to.
        tile.id = n;
        tile.name = name;
        tile.setPosX = core::App().screenw - kPaletteColumnWidth;
        tile.setPosY = y;
        tile.img = core::LoadImageFile(folder + name);
        if (extras == 1) {
            tile.imgpat = core::LoadPixmapFile(folder + "Pat" + name);
            tile.imgmini = core::LoadImageFile(folder + "Mini" + name);
        }
        array.push_back(std::move(tile));
        n += 1;
        // With 11 rows, tiles 0 to 10 lie at 64 to 704 and tile 11 starts the next page at 64
        // again.
        y += kPaletteSlot;
        // A screen too low for one palette row keeps every slot in the first row.
        if (rows < 1 || n % rows == 0) y = kPaletteSlot;
    }
}

}  // namespace race
