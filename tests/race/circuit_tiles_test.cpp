// The shipped tile folders: every ground and track tile comes with a terrain
// map of exact colours and a mini-map picture, and shows nothing where its
// terrain is blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/pixmap.hpp"
#include "race/tile_set.hpp"

namespace race {
namespace {

const std::string kTiles = std::string(KORVANTA_SOURCE_DIR) + "/data/Media/Tiles/";

std::vector<std::string> TileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& name : platform::ListFolder(kTiles + folder)) {
        if (IsTilePictureName(name)) names.push_back(name);
    }
    return names;
}

bool IsTerrainColour(std::uint32_t argb) {
    static const std::set<std::uint32_t> colours = {
        platform::MakeArgb(0, 0, 0),   platform::MakeArgb(128, 128, 128), platform::MakeArgb(255, 0, 0),
        platform::MakeArgb(0, 255, 0), platform::MakeArgb(255, 255, 0),   platform::MakeArgb(0, 0, 255)};
    return colours.contains(argb | 0xff000000u);
}

struct TileCheck {
    std::string folder;
    bool groundLevel;
};

class TileFolder : public ::testing::TestWithParam<TileCheck> {};

TEST_P(TileFolder, TilesHaveExactTerrainAndMiniPictures) {
    const TileCheck& check = GetParam();
    const std::vector<std::string> names = TileNames(check.folder);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(check.folder + name);
        const platform::PixmapRef picture = platform::LoadPixmap(kTiles + check.folder + name);
        const platform::PixmapRef terrain = platform::LoadPixmap(kTiles + check.folder + "Pat" + name);
        const platform::PixmapRef mini = platform::LoadPixmap(kTiles + check.folder + "Mini" + name);
        ASSERT_TRUE(picture && terrain && mini);
        const int size = picture->Width();
        ASSERT_TRUE(size == 256 || size == 512 || size == 768);
        ASSERT_EQ(picture->Height(), size);
        ASSERT_EQ(terrain->Width(), size);
        ASSERT_EQ(terrain->Height(), size);
        EXPECT_EQ(mini->Width(), size / 16);
        EXPECT_EQ(mini->Height(), size / 16);
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t code = terrain->ReadPixel(x, y);
                const bool blank = (code & 0xffffffu) == 0;
                if (!IsTerrainColour(code)) ++wrong;
                // Ground covers everything; track pictures show only where they have a surface.
                if (check.groundLevel && blank) ++wrong;
                if (!check.groundLevel && blank && platform::ArgbAlpha(picture->ReadPixel(x, y)) != 0)
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// What the picture shows at a pixel, told apart by colour alone: the
// surfaces are painted in clearly different colours (grey asphalt, red and
// white kerbs, sandy gravel) and nothing shows where the tile has no surface.
enum class Shown { Nothing, Asphalt, White, Red, Sand, Other };

Shown ShownAt(std::uint32_t argb) {
    const int r = platform::ArgbRed(argb), g = platform::ArgbGreen(argb), b = platform::ArgbBlue(argb);
    if (platform::ArgbAlpha(argb) == 0) return Shown::Nothing;
    if (r > 175 && g > 175 && b > 175) return Shown::White;
    if (r > 140 && g < 80 && b < 80) return Shown::Red;
    if (r > 130 && r > b + 40 && g > b + 20) return Shown::Sand;
    if (std::abs(r - g) < 14 && std::abs(g - b) < 14 && r > 50 && r < 140) return Shown::Asphalt;
    return Shown::Other;
}

// The diagonals, 45-degree bends, sweeper, hairpin and chicane: the physics
// and the computer drivers read the terrain map, the player sees the
// picture, so the two must agree wherever one looks.
TEST(TileFolders, ShapedPiecesShowTheirTerrain) {
    int checked = 0;
    for (const std::string& name : TileNames("Track/")) {
        if (!name.starts_with("Way_")) continue;
        SCOPED_TRACE(name);
        const platform::PixmapRef picture = platform::LoadPixmap(kTiles + "Track/" + name);
        const platform::PixmapRef terrain = platform::LoadPixmap(kTiles + "Track/Pat" + name);
        ASSERT_TRUE(picture && terrain);
        int wrong = 0, tarmac = 0;
        for (int y = 2; y < picture->Height(); y += 5) {
            for (int x = 2; x < picture->Width(); x += 5) {
                const std::uint32_t code = terrain->ReadPixel(x, y) | 0xff000000u;
                const Shown shown = ShownAt(picture->ReadPixel(x, y));
                if (code == platform::MakeArgb(128, 128, 128)) {
                    tarmac += 1;
                    wrong += shown != Shown::Asphalt && shown != Shown::White;
                } else if (code == platform::MakeArgb(255, 0, 0)) {
                    wrong += shown != Shown::Red && shown != Shown::White;
                } else if (code == platform::MakeArgb(255, 255, 0)) {
                    wrong += shown != Shown::Sand;
                } else if (code == platform::MakeArgb(0, 0, 0)) {
                    wrong += shown != Shown::Nothing;
                }
                // Asphalt shows only where the cars find tarmac.
                if (shown == Shown::Asphalt) wrong += code != platform::MakeArgb(128, 128, 128);
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(tarmac, 100) << "a piece of track with hardly any road";
        checked += 1;
    }
    EXPECT_EQ(checked, 16) << "eight shaped pieces, each plain and street";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TileFolder,
                         ::testing::Values(TileCheck{"Base/", true}, TileCheck{"Track/", false}));

// Circuits store tile numbers, the places in the sorted listing: the older
// track pieces keep theirs, so every circuit drawn with them looks the same,
// and newer pieces come after them.
TEST(TileFolders, OlderTrackPiecesKeepTheirNumbers) {
    const std::vector<std::string> older = {"Corner_Tight.png",   "Corner_Tight_Street.png",
                                            "Corner_Wide.png",    "Corner_Wide_Street.png",
                                            "Pit_Entry.png",      "Pit_Exit.png",
                                            "Pit_Lane.png",       "Straight.png",
                                            "Straight_Kerbs.png", "Straight_Runoff.png",
                                            "Track_10.png",       "Track_11.png",
                                            "Track_12.png",       "Track_13.png",
                                            "Track_14.png",       "Track_15.png",
                                            "Track_18.png",       "Track_19.png",
                                            "Track_20.png",       "Track_21.png",
                                            "Track_22.png",       "Track_23.png"};
    const std::vector<std::string> track = TileNames("Track/");
    ASSERT_GT(track.size(), older.size());
    EXPECT_EQ(std::vector<std::string>(track.begin(), track.begin() + long(older.size())), older);
}

TEST(TileFolders, GridAndPitTilesAndPlainGroundAreWhereTheGameLooks) {
    const std::vector<std::string> track = TileNames("Track/");
    const std::set<std::string> names(track.begin(), track.end());
    for (int number : {10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23}) {
        EXPECT_TRUE(names.contains("Track_" + std::to_string(number) + ".png")) << number;
    }
    // Ground tile 0 fills the whole background, so it must be plain grass.
    const platform::PixmapRef ground = platform::LoadPixmap(kTiles + "Base/Pat" + TileNames("Base/")[0]);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ReadPixel(0, 0) | 0xff000000u, platform::MakeArgb(0, 255, 0));
    EXPECT_FALSE(TileNames("Objects/").empty());
}

}  // namespace
}  // namespace race
