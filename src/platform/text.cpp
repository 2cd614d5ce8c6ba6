/*
 * Lays out and draws a line of text glyph by glyph. The overloads without a font pick one through
 * StateFont and pass it to those that take one. Drawing and measuring walk the text with the same
 * kerning and advances, so they agree on where each glyph goes.
 */
#include "platform/text.hpp"

#include <cmath>

#include "platform/draw_internal.hpp"
#include "platform/image_font.hpp"
#include "platform/render_context.hpp"
#include "platform/stream.hpp"
#include "platform/utf8_decode.hpp"

namespace platform {

namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kDefaultFontSize = 12;

ImageFont* StateFont() {
    ImageFont* font = detail::CurrentDrawState().font.get();
    if (font != nullptr) return font;
    // The raw pointer stays valid after this reference is gone because DefaultImageFont keeps its
    // own static reference. It is null when the default font could not be loaded.
    const ImageFontRef& fallback = DefaultImageFont();
    return fallback.get();
}

}  // namespace

ImageFontRef LoadImageFont(std::string_view path, int size, int style) {
    auto stream = OpenInput(path);
    if (!stream) return nullptr;
    // The stream ends with this function, so the font takes over the bytes instead of referring to
    // them through it.
    auto font = std::make_shared<ImageFont>(stream->KeepBytes(), size, (style & SMOOTHFONT) != 0);
    return font->Valid() ? font : nullptr;
}

ImageFontRef DefaultImageFont() {
    // Loaded on the first call only; a failed load is remembered too and gives nullptr from then
    // on.
    static ImageFontRef font = LoadImageFont(kDefaultFontFile, kDefaultFontSize, SMOOTHFONT);
    return font;
}

void DrawText(ImageFont& font, std::string_view text, float x, float y) {
    if (detail::Renderer() == nullptr || detail::ViewportEmpty() || text.empty()) return;
    // Measuring renders every glyph first, so a changed atlas goes to the
    // renderer once rather than once per new glyph.
    TextWidth(font, text);
    if (!font.Atlas()) return;  // no glyph with pixels
    Image& atlas = *font.Atlas();
    if (atlas.Texture() == nullptr) return;
    const DrawState& state = detail::CurrentDrawState();
    const detail::Placement placement = detail::PlaceAt(x, y);
    // Glyph positions are relative to the placement, starting at minus the handle: with handle_x
    // 10, a glyph whose left is 1 begins at -9.
    float pen = -state.handle_x;
    const float top = -state.handle_y;
    const ImageFont::Glyph* previous = nullptr;
    for (std::size_t position = 0; position < text.size();) {
        // NextCodePoint moves position forward, so the loop has no step of its own.
        const ImageFont::Glyph& glyph = font.GetGlyph(detail::NextCodePoint(text, position));
        if (previous != nullptr) pen += font.Kerning(*previous, glyph);
        previous = &glyph;
        // A glyph without pixels, such as a space, draws nothing but still advances the pen.
        if (glyph.width > 0) {
            const float x0 = pen + glyph.left, y0 = top + glyph.top;
            float u0, v0, u1, v1;
            atlas.PartArea(0, float(glyph.x), float(glyph.y), float(glyph.x + glyph.width),
                           float(glyph.y + glyph.height), u0, v0, u1, v1);
            detail::DrawTexturedQuad(atlas, placement, x0, y0, x0 + glyph.width, y0 + glyph.height, u0, v0,
                                     u1, v1, state.blend);
        }
        pen += glyph.advance;
    }
}

int TextWidth(ImageFont& font, std::string_view text) {
    float width = 0;
    const ImageFont::Glyph* previous = nullptr;
    for (std::size_t position = 0; position < text.size();) {
        const ImageFont::Glyph& glyph = font.GetGlyph(detail::NextCodePoint(text, position));
        if (previous != nullptr) width += font.Kerning(*previous, glyph);
        width += glyph.advance;
        previous = &glyph;
    }
    // Rounding once at the end keeps fractions from piling up: three advances of 5.4 give 16, not
    // 15.
    return int(std::lround(width));
}

int FontHeight(const ImageFont& font) {
    return font.Height();
}

void DrawText(std::string_view text, float x, float y) {
    if (ImageFont* font = StateFont()) DrawText(*font, text, x, y);
}

int TextWidth(std::string_view text) {
    ImageFont* font = StateFont();
    return font != nullptr ? TextWidth(*font, text) : 0;
}

int TextHeight(std::string_view) {
    ImageFont* font = StateFont();
    return font != nullptr ? font->Height() : 0;
}

}  // namespace platform
