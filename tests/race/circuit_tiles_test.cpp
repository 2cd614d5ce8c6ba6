// The shipped tile folders: every ground and track tile comes with a terrain
// map of exact colours and a mini-map picture, and shows nothing where its
// terrain is blank.
#include <gtest/gtest.h>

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
        ASSERT_TRUE(size == 256 || size == 512);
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

INSTANTIATE_TEST_SUITE_P(Shipped, TileFolder,
                         ::testing::Values(TileCheck{"Base/", true}, TileCheck{"Track/", false}));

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
