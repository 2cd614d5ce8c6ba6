// The list, colour, geometry and animation helpers.
#include <gtest/gtest.h>

#include "../common/temp_folder.hpp"
#include "png_fixture.hpp"
#include "toolkit/anim_image.hpp"
#include "toolkit/array_helpers.hpp"
#include "toolkit/colour_helpers.hpp"
#include "toolkit/line_intersection.hpp"
#include "toolkit/string_helpers.hpp"

using namespace toolkit;

namespace {

// Each separator adds one part, and empty parts are kept: a//b has two separators and so three
// parts. Empty text still gives one empty part, never an empty list.
TEST(StringToArrayTest, SplitsOnEverySeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {{"", {""}},        {"a/b", {"a", "b"}}, {"a//b", {"a", "", "b"}}, {"/", {"", ""}},
                 {"a/", {"a", ""}}, {"/a", {"", "a"}},   {"abc", {"abc"}}};
    for (const Case& c : cases) EXPECT_EQ(StringToArray(c.text, "/"), c.parts) << '"' << c.text << '"';
}

TEST(ColourHelpersTest, HexReadsPairsAndOtherLengthsLeaveTheOutputs) {
    int r = 1, g = 2, b = 3;
    HexToRGB("FF800", r, g, b);
    // Five digits are refused, and the caller's values survive. This differs from a label's
    // HexColour, which turns such text into black.
    EXPECT_EQ((Colour{r, g, b}), (Colour{1, 2, 3}));
    HexToRGB("ff8000", r, g, b);
    EXPECT_EQ((Colour{r, g, b}), (Colour{255, 128, 0}));
    EXPECT_EQ(RGBToHex({255, 128, 0}), "FF8000");
    // Only the low byte of a channel is written: 0x1ab becomes AB.
    EXPECT_EQ(RGBToHex({0x1ab, 5, 0}), "AB0500");
}

TEST(ArrayHelpersTest, WeightedIndexNeverPicksAZeroWeight) {
    const std::vector<int> weights = {1, 0, 3};
    const int want[] = {0, 2, 2, 2, 3};
    // The running sums are 1, 1 and 4, and the first one that reaches r wins. So r = 1 picks index
    // 0 and 2 to 4 pick index 2, while index 1 adds nothing and is passed over. An r above the
    // total gives the list's size, 3.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(WeightedIndexFor(weights, r), want[r - 1]) << "r " << r;
    EXPECT_EQ(WeightedRandomIndex({}, 4), -1);
}

TEST(ArrayHelpersTest, RemovalMovesTheLastElementAndFindsLookBothWays) {
    std::vector<int> values = {10, 20, 30, 40};
    EXPECT_EQ(ArrayRemoveInt(values, 1), 20);
    // The gap is filled with the last element, so removal does not keep the order.
    EXPECT_EQ(values, (std::vector<int>{10, 40, 30}));
    EXPECT_EQ(FindIntInArray({5, 7, 5}, 5), 0);
    EXPECT_EQ(FindIntInArray({5}, 6), -1);
    // The string search ignores case and returns the last match, whereas the integer search
    // returns the first. They also report a miss differently, with -1000 and -1.
    EXPECT_EQ(FindStringInArray({"Kart", "kart", "x"}, "KART"), 1);
    EXPECT_EQ(FindStringInArray({"x"}, "y"), -1000);
    // Popping from an empty list gives 0, which a caller cannot tell from a stored 0.
    EXPECT_EQ(ArrayPopRandom(values = {}), 0);
}

TEST(ArrayHelpersTest, ListTypeRemovesItselfFromItsList) {
    ListType::List list;
    ListType a, b;
    a.AddLast(list);
    b.AddFirst(list);
    // The list holds pointers to the elements themselves, not copies.
    EXPECT_EQ(list.front(), &b);
    a.Remove();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(a.Linked());
    a.Remove();  // a second removal changes nothing
    EXPECT_EQ(list.size(), 1u);
}

TEST(LinesIntersectTest, MeetsInsideAndAtEndPointsOnly) {
    struct Case {
        float x1, y1, x2, y2, x3, y3, x4, y4;
        int meets;
        float x, y;
    } cases[] = {{0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1},
                 {0, 0, 2, 2, 2, 2, 4, 0, 1, 2, 2},
                 {0, 0, 0.5f, 0.5f, 0, 2, 2, 0, 0, 0, 0},
                 {0, 0, 2, 2, 1, 0, 1, 3, 0, 0, 0},
                 {0, 0, 2, 0, 0, 1, 2, 1, 0, 0, 0}};
    // The first pair crosses at (1, 1) and the second shares the end point (2, 2). In the third
    // the first segment stops at 0.5, short of the crossing of the two lines. The last pair is
    // parallel.
    for (const Case& c : cases) {
        float x = -1, y = -1;
        EXPECT_EQ(LinesIntersect(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.meets);
        if (c.meets) {
            EXPECT_FLOAT_EQ(x, c.x);
            EXPECT_FLOAT_EQ(y, c.y);
        }
    }
}

TEST(FloatToStringTest, CutsToTheDigitsAfterThePoint) {
    EXPECT_EQ(FloatToString(3.14159f, 2), "3.14");
    EXPECT_EQ(FloatToString(-2.5f, 3), "-2.500");
    EXPECT_EQ(FloatToString(7.0f, 1), "7.0");
    // A request for more digits than are available is no error: asking for 20 yields seven.
    // Shorter fractions are filled up with zeros, as in -2.500.
    EXPECT_EQ(FloatToString(12.5f, 20), "12.5000000");
}

TEST(AnimImageTest, SheetFramesRunAcrossThenDownInPowerOfTwoTextureCoordinates) {
    EXPECT_EQ(zim_TAnimImage::Pow2Size(100), 128);
    EXPECT_EQ(zim_TAnimImage::Pow2Size(128), 128);
    EXPECT_EQ(zim_TAnimImage::Pow2Size(1), 1);
    TempFolder folder;
    png_fixture::SaveFilled(folder / "sheet.png", 256, 64, 0xffffffff);
    // Cells of 64 by 32 give four columns and two rows. Frame 5 is the second cell of the second
    // row, so u runs from 64 / 256 = 0.25 to 0.5 and v from 32 / 64 = 0.5 to 1.
    const auto sheet = zim_TAnimImage::Load(folder / "sheet.png", 64, 32, 0, 0, 0);
    ASSERT_EQ(sheet->Frames(), 8);
    EXPECT_FLOAT_EQ(sheet->u0[5], 0.25f);
    EXPECT_FLOAT_EQ(sheet->u1[5], 0.5f);
    EXPECT_FLOAT_EQ(sheet->v0[5], 0.5f);
    EXPECT_FLOAT_EQ(sheet->v1[5], 1.0f);

    // A width of 100 needs a texture 128 wide, so the last frame ends at 100 / 128 and not at 1.
    png_fixture::SaveFilled(folder / "odd.png", 100, 10, 0xffffffff);
    const auto odd = zim_TAnimImage::Load(folder / "odd.png", 50, 10, 0, 0, 0);
    ASSERT_EQ(odd->Frames(), 2);
    EXPECT_FLOAT_EQ(odd->u1[1], 100.0f / 128.0f);
}

TEST(AnimationTest, NextFrameLoops) {
    const auto animation = zim_TAnimation::Create();
    animation->AddFrame(4, 0.5f);
    animation->AddFrame(7, 1.5f);
    EXPECT_EQ(animation->GetFrame(1), 7);
    EXPECT_FLOAT_EQ(animation->FrameTime(0), 0.5f);
    // NextFrame works on positions in the animation, not on the stored frame numbers 4 and 7.
    // After the last position it returns to 0.
    EXPECT_EQ(animation->NextFrame(0), 1);
    EXPECT_EQ(animation->NextFrame(1), 0);
}

}  // namespace
