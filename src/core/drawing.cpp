/*
 * Paints panels of varying size from nine small images and sets up option sliders.
 * SetUpPanelImages must succeed before DrawPanel shows anything, since the pieces start empty and
 * empty ones are skipped.
 */
#include "core/drawing.hpp"

#include "core/event_queue.hpp"
#include "core/resource_loaders.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "toolkit/slider.hpp"

namespace core {

void SetDrawing(int r, int g, int b, float alpha) {
    platform::SetBlend(platform::ALPHABLEND);
    platform::SetAlpha(alpha);
    platform::SetColor(r, g, b);
    platform::SetRotation(0);
}

std::array<platform::ImageRef, 9>& PanelPieces() {
    static std::array<platform::ImageRef, 9> pieces;
    return pieces;
}

void SetUpPanelImages() {
    const platform::ImageRef source = LoadImageFile("Skin/graphics/panel.png");
    // Nine pieces of 5 by 5 need at least 15 by 15 pixels; with less, the pieces stay as they
    // were.
    if (!source || source->Width() < 15 || source->Height() < 15) return;
    const platform::Pixmap& pixels = platform::LockImage(source);
    auto& pieces = PanelPieces();
    for (int piece = 0; piece < 9; ++piece) {
        pieces[piece] = platform::CreateImage(5, 5, 1, platform::DEFAULT_IMAGE_FLAGS);
        platform::Pixmap& target = platform::LockImage(pieces[piece]);
        // Piece 5 gives left 10 and top 5, the right edge of the middle row.
        const int left = piece % 3 * 5, top = piece / 3 * 5;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) target.WritePixel(x, y, pixels.ReadPixel(left + x, top + y));
        }
        platform::UnlockImage(pieces[piece]);
    }
    platform::UnlockImage(source);
}

void DrawPanel(int x, int y, int w, int h, int r, int g, int b, float alpha) {
    SetDrawing(r, g, b, alpha);
    const auto& p = PanelPieces();
    const auto at = [](const platform::ImageRef& image, int px, int py) {
        if (image) platform::DrawImage(image, float(px), float(py));
    };
    const auto stretched = [](const platform::ImageRef& image, int px, int py, int pw, int ph) {
        // A panel 10 wide or narrower has no room between its corners, so its stretched parts are
        // left out.
        if (image && pw > 0 && ph > 0)
            platform::DrawImageRect(image, float(px), float(py), float(pw), float(ph));
    };
    at(p[0], x, y);
    at(p[2], x + w - 5, y);
    at(p[6], x, y + h - 5);
    at(p[8], x + w - 5, y + h - 5);
    // Corners keep their size and the rest fills the gap: a panel 100 wide gets a top edge 90
    // wide, starting 5 in.
    stretched(p[1], x + 5, y, w - 10, 5);
    stretched(p[7], x + 5, y + h - 5, w - 10, 5);
    stretched(p[3], x, y + 5, 5, h - 10);
    stretched(p[5], x + w - 5, y + 5, 5, h - 10);
    stretched(p[4], x + 5, y + 5, w - 10, h - 10);
}

void SetUpSlider(toolkit::zim_TSlider* slider, int min, int max, int value, int increment) {
    if (slider) {
        slider->SetRange(min, max);
        slider->SetIncrement(increment);
        slider->SetValue(value);
    }
    // This empties the whole queue, so events raised earlier by other gadgets go too, even when
    // the slider is null.
    DiscardEvents();
}

}  // namespace core
