#pragma once
// Bitmap fonts in the ".fmf" format: per character up to three layers
// (shadow, border, face), each a PNG picture with draw offsets, a draw size
// and an advance. The format carries no kerning.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/image.hpp"

namespace platform {

class BitmapFont {
  public:
    enum Layer { SHADOW = 0, BORDER = 1, FACE = 2, LAYER_COUNT = 3 };

    struct Glyph {
        bool present = false;
        int atlas_x = 0, atlas_y = 0, image_width = 0, image_height = 0;
        int offset_x = 0, offset_y = 0, draw_width = 0, draw_height = 0, advance = 0;
    };

    // Reads a font file or embedded file ("incbin::"); false when it cannot
    // be opened or is damaged (LoadError() then tells why). A font is damaged
    // when a record is cut short or names no known layer, a picture does not
    // decode or is larger than kMaxGlyphSize, or an offset, draw size or
    // advance lies outside [-kMaxGlyphMetric, kMaxGlyphMetric] (draw sizes
    // not below 0).
    bool Load(std::string_view path);
    // The same from the file's bytes.
    bool LoadBytes(std::span<const std::uint8_t> bytes);

    static constexpr int kMaxGlyphSize = 1024;
    static constexpr int kMaxGlyphMetric = 4096;
    bool IsLoaded() const { return loaded_; }
    const std::string& LoadError() const { return error_; }

    // Draws text (UTF-8; characters above 255 are skipped) with the pen
    // starting at (x, y), layer by layer, in the state's colour, alpha,
    // scale and rotation.
    void DrawText(std::string_view text, float x, float y) const;
    // The sum of the advances plus the last character's draw width minus
    // its advance, held within the range of int whatever the text's length.
    int TextWidth(std::string_view text) const;
    // The draw height of the space's face layer.
    int FontHeight() const;

    const Glyph& GetGlyph(int code, Layer layer) const { return glyphs_[code][layer]; }

  private:
    // The layer whose metrics stand for the character: the face, else the
    // first layer it has.
    const Glyph* Metrics(int code) const;

    bool loaded_ = false;
    std::string error_;
    std::array<std::array<Glyph, LAYER_COUNT>, 256> glyphs_{};
    ImageRef atlas_;  // every layer picture of every character
};

// The message of a file that is not a bitmap font.
inline constexpr const char* kBitmapFontCorrupt =
    "Unable to load the bitmapfont due to corrupted or unsuported file format";

}  // namespace platform
