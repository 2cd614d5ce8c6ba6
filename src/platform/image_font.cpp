/*
 * Turns characters into glyph bitmaps with FreeType and packs them into one atlas image. GetGlyph
 * answers from a cache; on a miss it renders the character, PlaceInAtlas reserves a spot, and the
 * coverage is written there as the alpha of white pixels. FreeType measures in 64ths of a pixel,
 * hence the divisions by 64.
 */
#include "platform/image_font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A failed start is remembered as null and not tried again; fonts made after it stay invalid.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) made = nullptr;
        return made;
    }();
    return library;
}

constexpr int kAtlasWidth = 512;
// A menu font needs a strip or two of its glyphs; the atlas grows from there.
constexpr int kFirstAtlasHeight = 32;

}  // namespace

// FreeType reads the memory in place, so file_ has to live as long as the face. Every early return
// leaves face_ null, which Valid() reports.
ImageFont::ImageFont(KeptBytes file, int size, bool smooth) : file_(std::move(file)), smooth_(smooth) {
    FT_Face face = nullptr;
    if (Library() == nullptr || size <= 0 ||
        FT_New_Memory_Face(Library(), file_.bytes.data(), FT_Long(file_.bytes.size()), 0, &face) != 0)
        return;
    // A width of 0 means the same as the height. The face is closed here because face_ is not set
    // yet and the destructor would miss it.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    has_kerning_ = FT_HAS_KERNING(face);
    ascender_ = int(std::lround(face->size->metrics.ascender / 64.0));
    // The descender is negative below the baseline, so subtracting adds it: 960 and -256 give 1216
    // / 64 = 19 pixels.
    height_ = int(std::lround((face->size->metrics.ascender - face->size->metrics.descender) / 64.0));
}

ImageFont::~ImageFont() {
    if (face_ != nullptr) FT_Done_Face(face_);
}

const ImageFont::Glyph& ImageFont::GetGlyph(char32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    // Stored before rendering, so a character that fails to load stays cached as an empty glyph.
    Glyph& glyph = glyphs_[code];
    if (face_ == nullptr) return glyph;
    glyph.index = FT_Get_Char_Index(face_, FT_ULong(code));
    const FT_Int32 load = FT_LOAD_RENDER | (smooth_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face_, glyph.index, load) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = slot->advance.x / 64.0f;
    glyph.left = slot->bitmap_left;
    // With an ascender of 15 and a bitmap reaching 12 above the baseline, the glyph starts 3
    // pixels below the top line.
    glyph.top = ascender_ - slot->bitmap_top;
    PlaceInAtlas(glyph, int(bitmap.width), int(bitmap.rows));
    if (glyph.width == 0 || glyph.height == 0) return glyph;
    // Fetched only after PlaceInAtlas, which may have replaced the atlas.
    Pixmap& pixels = atlas_->FramePixels(0);
    for (int y = 0; y < int(bitmap.rows); ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < int(bitmap.width); ++x) {
            // Mono rows pack eight pixels a byte, leftmost in the highest bit: x = 10 reads byte 1
            // shifted by 5.
            const int coverage =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            pixels.WritePixel(glyph.x + x, glyph.y + y, MakeArgb(255, 255, 255, coverage));
        }
    }
    atlas_->MarkChanged();
    return glyph;
}

float ImageFont::Kerning(const Glyph& left, const Glyph& right) const {
    if (!has_kerning_ || left.index == 0 || right.index == 0) return 0.0f;
    FT_Vector delta{};
    FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_DEFAULT, &delta);
    return delta.x / 64.0f;
}

// Glyphs sit on shelves one pixel apart; the atlas is made for the first
// glyph with pixels (a font loaded but never drawn has none) and doubles its
// height when a glyph no longer fits.
void ImageFont::PlaceInAtlas(Glyph& glyph, int width, int height) {
    glyph.width = width;
    glyph.height = height;
    if (width == 0 || height == 0) return;
    if (!atlas_) atlas_ = CreateImage(kAtlasWidth, kFirstAtlasHeight, 1, FILTEREDIMAGE);
    // At shelf_x_ 500 a glyph 20 wide needs 521 columns, so it opens a new shelf below the tallest
    // glyph of this one.
    if (shelf_x_ + width + 1 > kAtlasWidth) {
        shelf_y_ += shelf_height_ + 1;
        shelf_x_ = 0;
        shelf_height_ = 0;
    }
    while (shelf_y_ + height + 1 > atlas_->Height()) GrowAtlas();
    glyph.x = shelf_x_ + 1;
    glyph.y = shelf_y_ + 1;
    shelf_x_ += width + 1;
    shelf_height_ = std::max(shelf_height_, height);
}

// Width and pixel positions stay the same, so cached glyphs remain right; an ImageRef copied
// earlier still holds the smaller atlas.
void ImageFont::GrowAtlas() {
    ImageRef bigger = CreateImage(kAtlasWidth, atlas_->Height() * 2, 1, FILTEREDIMAGE);
    const Pixmap& old = atlas_->FramePixels(0);
    bigger->FramePixels(0).CopyFrom(old, 0, 0, old.Width(), old.Height(), 0, 0);
    atlas_ = bigger;
}

}  // namespace platform
