/*
 * Checks how a folder of pictures becomes a list of tiles and how a tile number is looked up in
 * that list. The loading tests fill a temporary folder, run TTileSet::LoadTiles on it and inspect
 * the names, pictures or palette positions that come back. The last argument of LoadTiles decides
 * whether companion pictures are attached. Palette positions depend on the screen size in the
 * shared app state, so that has to be set before the load.
 */
#include "race/tile_set.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_folder.hpp"
#include "core/app_state.hpp"
#include "race/race_state.hpp"

namespace race {
namespace {

// A 2x1 PNG of tarmac grey (128, 128, 128).
const unsigned char kGreyPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                  0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                  0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
                                  0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x6c, 0x68, 0x68, 0x60,
                                  0x60, 0x60, 0x00, 0x00, 0x07, 0x8e, 0x01, 0x82, 0x5c, 0xdd, 0xc9, 0x03,
                                  0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

void WritePng(const std::string& path) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kGreyPng), sizeof kGreyPng);
}

std::vector<std::string> Names(const std::vector<TTile>& tiles) {
    std::vector<std::string> names;
    for (const TTile& tile : tiles) names.push_back(tile.name);
    return names;
}

TEST(TileSet, OnlyPicturesWithoutCompanionMarksBecomeTiles) {
    TempFolder folder;
    // Empty files are enough here, since a tile is expected for a matching name even when no
    // picture can be read from it. Patio.png drops out because it starts with Pat, Grass_Mini.png
    // because Mini counts anywhere in the name, and Track_2.PNG because the extension is
    // case-sensitive.
    for (const char* name : {"Track_3.png", "Track_1.png", "PatTrack_1.png", "MiniTrack_1.png", "Track_2.PNG",
                             "Patio.png", "Grass_Mini.png", "notes.txt", "Track_4.png.bak", "Track_0.png"}) {
        std::ofstream(folder / name) << "";
    }
    std::vector<TTile> tiles;
    TTileSet::LoadTiles(folder.path() + "/", tiles, 1);
    EXPECT_EQ(Names(tiles), (std::vector<std::string>{"Track_0.png", "Track_1.png", "Track_3.png"}));
    // Ids are positions in the sorted list, not numbers from the names: Track_3.png gets id 2.
    for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i].id, static_cast<int>(i));

    std::vector<TTile> none;
    TTileSet::LoadTiles(folder / "missing/", none, 0);
    EXPECT_TRUE(none.empty());
}

TEST(TileSet, GroundAndTrackTilesTakeTheirCompanionPictures) {
    TempFolder folder;
    for (const char* name : {"Road.png", "PatRoad.png", "MiniRoad.png"}) WritePng(folder / name);
    std::vector<TTile> withExtras;
    TTileSet::LoadTiles(folder.path() + "/", withExtras, 1);
    ASSERT_EQ(withExtras.size(), 1u);
    const TTile& tile = withExtras[0];
    EXPECT_EQ(tile.id, 0);
    ASSERT_TRUE(tile.img && tile.imgmini && tile.imgpat);
    EXPECT_EQ(tile.img->Width(), 2);
    // The mask drops the alpha byte, so the check compares colour alone.
    EXPECT_EQ(tile.imgpat->ReadPixel(1, 0) & 0xffffff, platform::MakeArgb(128, 128, 128) & 0xffffff);

    std::vector<TTile> objects;
    TTileSet::LoadTiles(folder.path() + "/", objects, 0);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0].img);
    EXPECT_FALSE(objects[0].imgmini || objects[0].imgpat);
}

TEST(TileSet, PaletteSlotsFillEightRowsOnA600PixelScreen) {
    TempFolder folder;
    for (int i = 0; i < 10; ++i) std::ofstream(folder / ("Obj_" + std::to_string(i) + ".png")) << "";
    core::App().screenw = 800;
    core::App().screenh = 600;
    std::vector<TTile> tiles;
    TTileSet::LoadTiles(folder.path() + "/", tiles, 0);
    ASSERT_EQ(tiles.size(), 10u);
    EXPECT_EQ(Race().TilesPerColumn, 8);
    // Rows are 64 pixels apart, so slot i sits at 64 * (i % 8 + 1): tile 7 at 512, tile 8 back at
    // 64. The x position stays 736 for all ten.
    const int expectedY[] = {64, 128, 192, 256, 320, 384, 448, 512, 64, 128};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].setPosY, expectedY[i]) << i;
        EXPECT_EQ(tiles[i].setPosX, 800 - 64);
    }
}

TEST(TileSet, NumbersOutsideThePaletteFindNoTile) {
    std::vector<TTile> palette(3);
    EXPECT_EQ(PaletteTile(palette, 2), &palette[2]);
    // With three tiles the valid numbers are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(PaletteTile(palette, 3), nullptr);
    EXPECT_EQ(PaletteTile(palette, -1), nullptr);
}

}  // namespace
}  // namespace race
