/*
 * Reads a font made of PNG pictures, one per character and layer, packs them into a single
 * texture, and draws and measures text with it. Load fetches the file and hands its bytes to
 * LoadBytes, which reads records to the end, packs them and fills glyphs_, the table by code and
 * layer that the drawing and measuring methods use. One damaged record rejects the whole font.
 * Until a load succeeds loaded_ is false, nothing is drawn and sizes are 0. Text is decoded as
 * UTF-8, but only codes up to 255 can have a glyph.
 */
#include "platform/bitmap_font.hpp"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "platform/draw_internal.hpp"
#include "platform/image_codecs.hpp"
#include "platform/stream.hpp"
#include "platform/utf8_decode.hpp"

namespace platform {

namespace {

// One picture of the file: a single layer of a single character, held until the atlas is packed.
struct LayerRecord {
    int code = 0;
    BitmapFont::Layer layer = BitmapFont::FACE;
    PixmapRef picture;
    BitmapFont::Glyph glyph;
};

// PNG stores its numbers with the highest byte first: 00 00 01 02 is 258. The caller makes sure
// four bytes are there. The casts come before the shifts because a byte of 128 or more shifted by
// 24 does not fit a signed int.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

// The length of the PNG starting at `start`: its signature and chunks up to
// and including IEND. The chunk lengths are followed rather than searching
// for the letters "IEND", which may appear inside a picture's data.
std::optional<std::size_t> PngLength(std::span<const std::uint8_t> bytes, std::size_t start) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < start + 8 || !std::equal(kSignature, kSignature + 8, bytes.begin() + start)) return {};
    std::size_t at = start + 8;
    // A chunk is 4 bytes of length, 4 of type, its data and 4 of checksum, so 12 bytes is the
    // least one takes. A 13-byte IHDR, one IDAT of 20 bytes and an empty IEND give 8 + 25 + 32 +
    // 12 = 77.
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian32(bytes, at);
        const bool last = std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND");
        // The loop condition keeps this subtraction from going below zero. With 100 bytes and a
        // chunk at 33, up to 55 bytes of data fit.
        if (length > bytes.size() - at - 12) return {};
        at += 12 + length;
        if (last) return at - start;
    }
    // The bytes ran out before IEND, so the picture is cut short.
    return {};
}

std::optional<BitmapFont::Layer> LayerNamed(const std::string& name) {
    if (name == "SHADOW") return BitmapFont::SHADOW;
    if (name == "BORDER") return BitmapFont::BORDER;
    if (name == "FACE") return BitmapFont::FACE;
    return {};
}

// Metrics a font of the game can have: every later sum of a few of them,
// and their negation, stays far inside int.
bool Plausible(const BitmapFont::Glyph& glyph) {
    constexpr int kMetric = BitmapFont::kMaxGlyphMetric;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Sizes cannot be negative, while offsets and the advance may be. The limits themselves are
    // allowed.
    return within(glyph.image_width, 0, BitmapFont::kMaxGlyphSize) &&
           within(glyph.image_height, 0, BitmapFont::kMaxGlyphSize) &&
           within(glyph.offset_x, -kMetric, kMetric) && within(glyph.offset_y, -kMetric, kMetric) &&
           within(glyph.draw_width, 0, kMetric) && within(glyph.draw_height, 0, kMetric) &&
           within(glyph.advance, -kMetric, kMetric);
}

// The order of the reads is the file's layout: code, layer name, a number, the PNG, the rest of
// its line, another number, five metrics and a line end. The two numbers are read only to step
// over them.
std::optional<LayerRecord> ReadRecord(InputStream& stream) {
    // The stream reads missing bytes as 0; a record cut short is damage.
    bool complete = true;
    // Once false, complete stays false, so a run of reads needs just one check after it.
    auto read_int = [&] {
        if (stream.Size() - stream.Position() < 4) complete = false;
        return stream.ReadInt();
    };
    LayerRecord record;
    record.code = read_int();
    const auto layer = LayerNamed(stream.ReadLine());
    // The code later indexes glyphs_ unchecked, so anything outside 0 to 255 must be turned away
    // here.
    if (!complete || record.code < 0 || record.code > 255 || !layer) return {};
    record.layer = *layer;
    read_int();
    const auto length = PngLength(stream.Bytes(), stream.Position());
    if (!length) return {};
    record.picture = DecodePng(stream.Bytes().subspan(stream.Position(), *length));
    if (!record.picture) return {};
    // The decoder worked on a view of the bytes and did not move the stream, so the picture is
    // stepped over by its measured length.
    stream.Seek(stream.Position() + *length);
    stream.ReadLine();
    read_int();
    BitmapFont::Glyph& glyph = record.glyph;
    glyph.present = true;
    glyph.offset_x = read_int();
    glyph.offset_y = read_int();
    glyph.draw_width = read_int();
    glyph.draw_height = read_int();
    glyph.advance = read_int();
    // The size comes from the decoded picture, so the area copied into the atlas matches the
    // pixels there are. The draw size is separate and may differ.
    glyph.image_width = record.picture->Width();
    glyph.image_height = record.picture->Height();
    stream.ReadLine();
    if (!complete || !Plausible(glyph)) return {};
    return record;
}

// The tallest atlas a font may need (256 characters of three layers of the
// game's sizes need a few hundred rows).
constexpr int kMaxAtlasHeight = 16384;

// Puts every picture into one pixmap on shelves one pixel apart, so a whole
// text draws from one texture; nothing when it would be taller than
// kMaxAtlasHeight.
std::optional<Pixmap> PackPictures(std::vector<LayerRecord>& records) {
    // For pictures of 10x12, 500x20 and 600x30, the first two go to (1,1) and (12,1). The third
    // would need 511 + 600 + 1 columns, so a new shelf starts at y = 21 and it goes to (1,22). The
    // atlas becomes 21 + 30 + 2 = 53 rows high.
    constexpr int kWidth = 1024;
    int x = 0, y = 0, shelf = 0;
    for (LayerRecord& record : records) {
        BitmapFont::Glyph& glyph = record.glyph;
        if (x + glyph.image_width + 1 > kWidth) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        // The free pixel around each picture keeps filtering from blending in its neighbour's
        // edge.
        glyph.atlas_x = x + 1;
        glyph.atlas_y = y + 1;
        x += glyph.image_width + 1;
        shelf = std::max(shelf, glyph.image_height);
        // Checked after each picture, so y stays small and no oversized pixmap is ever allocated.
        if (y + shelf + 2 > kMaxAtlasHeight) return std::nullopt;
    }
    // The height is known only now, so copying takes a second pass. With no records this is still
    // a pixmap of 2 rows.
    Pixmap atlas(kWidth, y + shelf + 2);
    for (const LayerRecord& record : records)
        atlas.CopyFrom(*record.picture, 0, 0, record.glyph.image_width, record.glyph.image_height,
                       record.glyph.atlas_x, record.glyph.atlas_y);
    return atlas;
}

}  // namespace

bool BitmapFont::Load(std::string_view path) {
    // Cleared before the file is opened, so a failed load leaves an empty font and not the
    // previous one.
    loaded_ = false;
    glyphs_ = {};
    atlas_.reset();
    auto stream = OpenInput(path, kReadLimitText);
    if (!stream) {
        error_ = "Could not open file: " + std::string(path);
        return false;
    }
    return LoadBytes(stream->Bytes());
}

bool BitmapFont::LoadBytes(std::span<const std::uint8_t> bytes) {
    loaded_ = false;
    glyphs_ = {};
    atlas_.reset();
    InputStream stream = InputStream::FromBytes(bytes);
    std::vector<LayerRecord> records;
    while (!stream.Eof()) {
        auto record = ReadRecord(stream);
        if (!record) {
            error_ = kBitmapFontCorrupt;
            return false;
        }
        records.push_back(std::move(*record));
    }
    std::optional<Pixmap> atlas = PackPictures(records);
    if (!atlas) {
        error_ = kBitmapFontCorrupt;
        return false;
    }
    atlas_ = LoadImage(*atlas, FILTEREDIMAGE);
    // When a code and layer occur twice, the later record wins; the earlier picture stays in the
    // atlas unused.
    for (const LayerRecord& record : records) glyphs_[record.code][record.layer] = record.glyph;
    error_.clear();
    loaded_ = true;
    return true;
}

// Picks the one layer whose metrics stand for the character: FACE, or else the first present. The
// code must be 0 to 255; nullptr means the font lacks the character.
const BitmapFont::Glyph* BitmapFont::Metrics(int code) const {
    const auto& layers = glyphs_[code];
    if (layers[FACE].present) return &layers[FACE];
    for (const Glyph& glyph : layers)
        if (glyph.present) return &glyph;
    return nullptr;
}

void BitmapFont::DrawText(std::string_view text, float x, float y) const {
    // The texture first: texture coordinates hold once it is placed.
    if (!loaded_ || text.empty() || atlas_->Texture() == nullptr) return;
    const detail::Placement placement = detail::PlaceAt(x, y);
    float pen = 0;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = detail::NextCodePoint(text, position);
        // NextCodePoint has already moved position on, so skipping cannot loop forever. A skipped
        // character takes no room.
        if (code > 255) continue;
        const Glyph* metrics = Metrics(int(code));
        if (metrics == nullptr) continue;
        // All layers of a character start from the same pen position and are drawn in index order,
        // later ones on top.
        for (const Glyph& glyph : glyphs_[code]) {
            if (!glyph.present) continue;
            // Offsets are subtracted: with the pen at 20, an offset of 3 puts the left edge at 17,
            // and a positive offset_y lifts the picture above y.
            const float x0 = pen - glyph.offset_x, y0 = float(-glyph.offset_y);
            const int w = glyph.draw_width > 0 ? glyph.draw_width : glyph.image_width;
            const int h = glyph.draw_height > 0 ? glyph.draw_height : glyph.image_height;
            float u0, v0, u1, v1;
            atlas_->PartArea(0, float(glyph.atlas_x), float(glyph.atlas_y),
                             float(glyph.atlas_x + glyph.image_width),
                             float(glyph.atlas_y + glyph.image_height), u0, v0, u1, v1);
            detail::DrawTexturedQuad(*atlas_, placement, x0, y0, x0 + w, y0 + h, u0, v0, u1, v1, ALPHABLEND);
        }
        // Moves once per character, whatever its number of layers.
        pen += metrics->advance;
    }
}

// Skips the same characters as DrawText, so the width matches what is drawn.
int BitmapFont::TextWidth(std::string_view text) const {
    if (!loaded_) return 0;
    long long width = 0;
    const Glyph* last = nullptr;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = detail::NextCodePoint(text, position);
        if (code > 255) continue;
        const Glyph* metrics = Metrics(int(code));
        if (metrics == nullptr) continue;
        width += metrics->advance;
        last = metrics;
    }
    if (last == nullptr) return 0;
    // The last character counts with its drawn width in place of its advance. Two characters with
    // advances of 10, the last drawn 12 wide, give 20 + 12 - 10 = 22.
    width += last->draw_width - last->advance;
    return int(std::clamp<long long>(width, INT_MIN, INT_MAX));
}

// The space's FACE layer sets the height for the whole font, whatever the text.
int BitmapFont::FontHeight() const {
    return loaded_ ? glyphs_[' '][FACE].draw_height : 0;
}

}  // namespace platform
