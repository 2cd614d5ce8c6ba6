#pragma once
// A TrueType face at one pixel size with its cache of rendered glyphs.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/image.hpp"
#include "platform/stream.hpp"

struct FT_FaceRec_;

namespace platform {

class ImageFont {
  public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // in the atlas
        int left = 0, top = 0;  // offset of the bitmap from the pen, y down from the top line
        float advance = 0;
        unsigned index = 0;  // the face's glyph index, for kerning
    };

    // Reads the font file's bytes where they are kept (an embedded file's
    // are not copied); Valid() tells whether FreeType read them.
    ImageFont(KeptBytes file, int size, bool smooth);
    ~ImageFont();
    ImageFont(const ImageFont&) = delete;
    ImageFont& operator=(const ImageFont&) = delete;

    bool Valid() const { return face_ != nullptr; }
    int Height() const { return height_; }
    int Ascender() const { return ascender_; }

    // The glyph of a code point, rendered into the atlas on first use.
    const Glyph& GetGlyph(char32_t code);
    // Extra advance between two glyphs.
    float Kerning(const Glyph& left, const Glyph& right) const;
    // The rendered glyphs; none until the first glyph with pixels.
    const ImageRef& Atlas() const { return atlas_; }

  private:
    void PlaceInAtlas(Glyph& glyph, int width, int height);
    void GrowAtlas();

    KeptBytes file_;
    FT_FaceRec_* face_ = nullptr;
    bool smooth_;
    bool has_kerning_ = false;
    int height_ = 0, ascender_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    ImageRef atlas_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
};

}  // namespace platform
