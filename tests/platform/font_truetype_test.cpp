/*
 * Checks measuring and drawing with TrueType fonts loaded from embedded bytes. The tests share the
 * current image font, which SetImageFont sets globally, so the measuring tests set it back to null
 * when done. Measuring needs no window here; the drawing test uses the Canvas fixture and reads
 * its pixels back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "graphics_canvas.hpp"
#include "platform/embedded_files.hpp"
#include "platform/image_font.hpp"
#include "platform/text.hpp"

using namespace platform;

namespace {

// The tests need this font installed on the machine; without it the bytes read below are empty.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The font as an embedded file, the way the game's interface fonts arrive.
ImageFontRef EmbeddedFont(int size) {
    // Read once and kept for the whole process, for each call registers the same storage again
    // under the same name.
    static const std::vector<char> bytes = [] {
        std::ifstream in(kFontFile, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }();
    RegisterEmbeddedFile("Inc/test_sans.ttf", bytes.data(), bytes.size());
    return LoadImageFont("incbin::Inc/test_sans.ttf", size);
}

TEST(TrueTypeFont, MeasuresAtItsPixelSize) {
    const ImageFontRef small = EmbeddedFont(11), large = EmbeddedFont(24);
    ASSERT_TRUE(small && large);
    SetImageFont(small);
    EXPECT_GE(TextHeight(), 11);
    EXPECT_LE(TextHeight(), 15);
    EXPECT_GT(TextWidth("WWW"), TextWidth("iii"));
    EXPECT_EQ(TextWidth(""), 0);
    const int small_width = TextWidth("Korvanta");
    SetImageFont(large);
    // Width should grow with the pixel size: a small width of 50 would predict 50 * 24 / 11, about
    // 109, give or take 10. The slack leaves room for rounding at either size.
    EXPECT_NEAR(TextWidth("Korvanta"), small_width * 24.0 / 11.0, small_width * 0.2);
    // UTF-8 text: "é" is one character, not two.
    EXPECT_LT(TextWidth("\xc3\xa9"), TextWidth("\xc3\x83\xc2\xa9"));
    SetImageFont(nullptr);
    EXPECT_GT(TextWidth("default"), 0);  // the default font stands in
}

// The interface loads many fonts it never draws: they make no glyph atlas.
TEST(TrueTypeFont, TheGlyphAtlasIsMadeForTheFirstGlyphWithPixels) {
    const ImageFontRef font = EmbeddedFont(13);
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->Atlas());
    SetImageFont(font);
    EXPECT_GT(TextWidth("   "), 0);
    EXPECT_FALSE(font->Atlas()) << "spaces have no pixels";
    // Measuring is enough to make the atlas; nothing has to be drawn.
    EXPECT_GT(TextWidth("Ag"), 0);
    EXPECT_TRUE(font->Atlas());
    SetImageFont(nullptr);
}

TEST(TrueTypeFont, FilesThatAreNoFontsGiveNothing) {
    static const char junk[] = "not a font at all";
    RegisterEmbeddedFile("Inc/junk.ttf", junk, sizeof junk);
    EXPECT_FALSE(LoadImageFont("incbin::Inc/junk.ttf", 12));
    EXPECT_FALSE(LoadImageFont("incbin::Inc/missing.ttf", 12));
}

TEST_F(Canvas, TrueTypeTextDrawsInsideItsBoxInTheStateColour) {
    const ImageFontRef font = EmbeddedFont(16);
    ASSERT_TRUE(font);
    SetImageFont(font);
    SetColor(255, 0, 0);
    DrawText("HH", 10, 20);
    const int width = TextWidth("HH"), height = TextHeight();
    // One read takes in the whole 64 by 64 canvas, so pixels drawn outside the text box are found
    // as well.
    const Pixmap screen = ReadBackBuffer(0, 0, 64, 64);
    int lit = 0, outside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t p = screen.ReadPixel(x, y);
            if ((p & 0xffffff) == 0) continue;
            // Smoothed edges may be a darker red, but green and blue must stay zero in every lit
            // pixel.
            EXPECT_EQ(p & 0x00ffff, 0u) << "tinted red only";
            // The box is half open: with a width of 20, columns 10 to 29 are inside and column 30
            // is not.
            const bool inside = x >= 10 && x < 10 + width && y >= 20 && y < 20 + height;
            ++(inside ? lit : outside);
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(outside, 0);
}

}  // namespace
