#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics_canvas.hpp"
#include "image_png_writer.hpp"
#include "platform/bitmap_font.hpp"
#include "platform/embedded_files.hpp"

using namespace platform;

namespace {

struct LayerFixture {
    int code;
    std::string layer;
    std::uint32_t colour;
    int width, height;  // of the picture
    int offset_x, offset_y, draw_width, draw_height, advance;
    std::vector<png_fixture::Chunk> extra_chunks;
};

void PutInt(png_fixture::Bytes& out, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(std::uint32_t(value) >> shift));
}

void PutLine(png_fixture::Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back('\n');
}

// One record per layer, laid out as the font files hold them.
png_fixture::Bytes FontFile(const std::vector<LayerFixture>& layers) {
    png_fixture::Bytes out;
    for (const LayerFixture& layer : layers) {
        Pixmap picture(layer.width, layer.height);
        for (int y = 0; y < layer.height; ++y)
            for (int x = 0; x < layer.width; ++x) picture.WritePixel(x, y, layer.colour);
        PutInt(out, layer.code);
        PutLine(out, layer.layer);
        PutInt(out, 7816);
        const png_fixture::Bytes png = png_fixture::Rgba(picture, layer.extra_chunks);
        out.insert(out.end(), png.begin(), png.end());
        PutLine(out, "FACECHECK1");
        PutInt(out, 7816);
        for (int value : {layer.offset_x, layer.offset_y, layer.draw_width, layer.draw_height, layer.advance})
            PutInt(out, value);
        PutLine(out, "FACECHEK2");
    }
    return out;
}

// "A" has a dark shadow below its face; the face's picture carries a text
// chunk that spells IEND, which must not end the picture early.
const std::vector<LayerFixture>& SampleFont() {
    static const std::vector<LayerFixture> layers = {
        {'A', "SHADOW", MakeArgb(40, 40, 40), 6, 8, -1, -1, 6, 8, 6, {}},
        {'A',
         "FACE",
         MakeArgb(255, 255, 255),
         6,
         8,
         0,
         0,
         6,
         8,
         7,
         {{"tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'I', 'E', 'N', 'D', 'I', 'E', 'N', 'D'}}}},
        {'B', "FACE", MakeArgb(0, 255, 0), 4, 8, 0, 0, 5, 8, 4, {}},
        {' ', "FACE", MakeArgb(0, 0, 0, 0), 3, 11, 0, 0, 3, 11, 3, {}},
    };
    return layers;
}

BitmapFont LoadFromBytes(const std::string& name, const png_fixture::Bytes& bytes) {
    RegisterEmbeddedFile(name, bytes.data(), bytes.size());
    BitmapFont font;
    font.Load("incbin::" + name);
    return font;
}

TEST(BitmapFontFile, MeasuresWithoutKerning) {
    static const png_fixture::Bytes file = FontFile(SampleFont());
    const BitmapFont font = LoadFromBytes("Inc/test_font.fmf", file);
    ASSERT_TRUE(font.IsLoaded()) << font.LoadError();
    EXPECT_EQ(font.FontHeight(), 11);  // the space's face
    // Advances 7 + 4, then B's draw width 5 minus its advance 4.
    EXPECT_EQ(font.TextWidth("AB"), 12);
    EXPECT_EQ(font.TextWidth("BA"), 4 + 7 + 6 - 7);
    EXPECT_EQ(font.TextWidth("A?"), 6);  // characters the font lacks count for nothing
    EXPECT_EQ(font.TextWidth(""), 0);
    EXPECT_EQ(font.GetGlyph('A', BitmapFont::SHADOW).offset_x, -1);
    EXPECT_FALSE(font.GetGlyph('B', BitmapFont::SHADOW).present);
}

TEST(BitmapFontFile, DamagedFilesAreRefusedWithTheFormatMessage) {
    std::vector<LayerFixture> unknown_layer = SampleFont();
    unknown_layer[2].layer = "OUTLINE";
    png_fixture::Bytes truncated = FontFile(SampleFont());
    truncated.resize(truncated.size() - 25);  // into the last record's metrics
    png_fixture::Bytes broken_png = FontFile(SampleFont());
    broken_png[4 + 7 + 4 + 20] ^= 0xff;  // inside the first picture's header chunk

    for (const auto& [name, bytes] :
         {std::pair{"Inc/bad_layer.fmf", FontFile(unknown_layer)}, std::pair{"Inc/truncated.fmf", truncated},
          std::pair{"Inc/broken_png.fmf", broken_png}}) {
        static std::vector<png_fixture::Bytes> kept;  // embedded bytes must outlive the test
        kept.push_back(bytes);
        const BitmapFont font = LoadFromBytes(name, kept.back());
        EXPECT_FALSE(font.IsLoaded()) << name;
        EXPECT_EQ(font.LoadError(),
                  "Unable to load the bitmapfont due to corrupted or unsuported file format")
            << name;
    }
    BitmapFont missing;
    EXPECT_FALSE(missing.Load("incbin::Inc/none.fmf"));
    EXPECT_FALSE(missing.IsLoaded());
}

TEST(BitmapFontFile, MetricsBeyondAnyFontAreRefusedAndSumsHoldInInt) {
    const auto font_with = [](std::function<void(LayerFixture&)> change) {
        std::vector<LayerFixture> layers = SampleFont();
        change(layers[1]);
        return FontFile(layers);
    };
    const struct {
        const char* what;
        png_fixture::Bytes bytes;
        bool loaded;
    } cases[] = {
        {"an advance of 2147483647", font_with([](LayerFixture& l) { l.advance = 2147483647; }), false},
        {"an offset of -2147483648", font_with([](LayerFixture& l) { l.offset_y = -2147483647 - 1; }), false},
        {"a negative draw width", font_with([](LayerFixture& l) { l.draw_width = -1; }), false},
        {"a picture taller than a glyph can be", font_with([](LayerFixture& l) { l.height = 1025; }), false},
        {"the largest advance", font_with([](LayerFixture& l) { l.advance = BitmapFont::kMaxGlyphMetric; }),
         true},
    };
    for (const auto& c : cases) {
        BitmapFont font;
        EXPECT_EQ(font.LoadBytes(c.bytes), c.loaded) << c.what;
        EXPECT_EQ(font.LoadError(), c.loaded ? "" : kBitmapFontCorrupt) << c.what;
    }
    BitmapFont wide;
    ASSERT_TRUE(wide.LoadBytes(cases[4].bytes));
    EXPECT_EQ(wide.TextWidth(std::string(1 << 20, 'A')), 2147483647);  // 2^20 advances of 4096
}

TEST_F(Canvas, BitmapTextDrawsLayersAtMinusTheirOffsets) {
    static const png_fixture::Bytes file = FontFile(SampleFont());
    const BitmapFont font = LoadFromBytes("Inc/test_font_draw.fmf", file);
    ASSERT_TRUE(font.IsLoaded());
    SetBlend(SOLIDBLEND);  // the font blends by alpha whatever the state says
    font.DrawText("AB", 10, 10);
    EXPECT_EQ(Pixel(10, 10), 0xffffffu);  // A's face over its shadow
    EXPECT_EQ(Pixel(16, 18), 0x282828u);  // the shadow's corner, one pixel right and down
    EXPECT_EQ(Pixel(9, 9), 0x000000u);
    EXPECT_EQ(Pixel(17, 12), 0x00ff00u);  // B starts after A's advance of 7
    EXPECT_EQ(Pixel(21, 12), 0x00ff00u);  // drawn 5 wide from a 4-pixel picture
    EXPECT_EQ(Pixel(22, 12), 0x000000u);

    // Tinted and scaled by the drawing state from the pen position.
    Cls();
    SetColor(255, 0, 0);
    SetScale(2, 2);
    font.DrawText("A", 10, 10);
    EXPECT_EQ(Pixel(21, 25), 0xff0000u);  // the face, 12 by 16
    EXPECT_EQ(Pixel(23, 27), 0x280000u);  // the shadow, two pixels right and down
    EXPECT_EQ(Pixel(25, 29), 0x000000u);
}

}  // namespace
