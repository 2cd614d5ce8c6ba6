#pragma once
// TrueType text through FreeType, drawn with the drawing state (colour,
// alpha, blend, rotation, scale, origin, handle). Glyphs are rendered once
// per font and kept in one texture.
#include <memory>
#include <string_view>

namespace platform {

// Font styles.
enum FontStyle { SMOOTHFONT = 4 };  // anti-aliased edges

class ImageFont;
using ImageFontRef = std::shared_ptr<ImageFont>;

// A TrueType font file or embedded file ("incbin::") at a pixel size;
// nullptr when it cannot be read.
ImageFontRef LoadImageFont(std::string_view path, int size, int style = SMOOTHFONT);

// The font drawn when the state names none (DejaVu Sans at 12 pixels).
ImageFontRef DefaultImageFont();

// Draws UTF-8 text with its top left at (x, y) in the state's font.
void DrawText(std::string_view text, float x, float y);
// Width and height of the text in the state's font, in unscaled pixels.
int TextWidth(std::string_view text);
int TextHeight(std::string_view text = {});

// The same with a given font.
void DrawText(ImageFont& font, std::string_view text, float x, float y);
int TextWidth(ImageFont& font, std::string_view text);
int FontHeight(const ImageFont& font);

}  // namespace platform
