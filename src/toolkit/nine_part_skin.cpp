/*
 * Cuts skin pictures into small images when they are loaded, so that drawing only has to place or
 * stretch ready parts. Both skin classes copy their regions out through CopyArea and keep the
 * results in arrays indexed by their Piece enums. The cutting order therefore has to match the
 * order of those enums.
 */
#include "toolkit/nine_part_skin.hpp"

#include "platform/draw.hpp"

namespace toolkit {

platform::ImageRef CopyArea(const platform::Pixmap& pixels, int x, int y, int w, int h) {
    platform::Pixmap part(w, h);
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            part.WritePixel(column, row, pixels.ReadPixel(x + column, y + row));
    return platform::LoadImage(part);
}

void NinePartSkin::Load(std::string_view path) {
    // Clearing first means a failed load leaves no parts of the previous skin behind.
    parts_ = {};
    const platform::ImageRef picture = platform::LoadImage(path);
    if (picture) Cut(picture->FramePixels(0));
}

void NinePartSkin::Cut(const platform::Pixmap& pixels) {
    // The remainder gives the column and the quotient the row, in the order of Piece. RIGHT is 5,
    // so it comes from column 2, row 1, which is pixel (10, 5).
    for (int piece = 0; piece < 9; ++piece)
        parts_[piece] = CopyArea(pixels, (piece % 3) * kPart, (piece / 3) * kPart, kPart, kPart);
}

void NinePartSkin::DrawFrame(float x, float y, float w, float h) const {
    platform::DrawImage(parts_[TOP_LEFT], x, y);
    platform::DrawImage(parts_[TOP_RIGHT], x + w - kPart, y);
    platform::DrawImage(parts_[BOTTOM_LEFT], x, y + h - kPart);
    platform::DrawImage(parts_[BOTTOM_RIGHT], x + w - kPart, y + h - kPart);
    // Edges span what the corners leave: at a width of 40 the top edge starts at x + 5 and is 30
    // wide.
    platform::DrawImageRect(parts_[TOP], x + kPart, y, w - 2 * kPart, kPart);
    platform::DrawImageRect(parts_[BOTTOM], x + kPart, y + h - kPart, w - 2 * kPart, kPart);
    platform::DrawImageRect(parts_[LEFT], x, y + kPart, kPart, h - 2 * kPart);
    platform::DrawImageRect(parts_[RIGHT], x + w - kPart, y + kPart, kPart, h - 2 * kPart);
}

void NinePartSkin::Draw(float x, float y, float w, float h) const {
    DrawFrame(x, y, w, h);
    platform::DrawImageRect(parts_[CENTRE], x + kPart, y + kPart, w - 2 * kPart, h - 2 * kPart);
}

void NinePartSkin::DrawCentre(float x, float y, float w, float h) const {
    platform::DrawImageRect(parts_[CENTRE], x, y, w, h);
}

void ThumbSkin::Load(std::string_view vertical_path, std::string_view horizontal_path) {
    // The two directions load independently, so one missing picture empties its own set and leaves
    // the other usable.
    vertical_ = {};
    horizontal_ = {};
    if (const platform::ImageRef picture = platform::LoadImage(vertical_path)) {
        const platform::Pixmap& pixels = picture->FramePixels(0);
        vertical_ = {CopyArea(pixels, 0, 0, 15, 3), CopyArea(pixels, 0, 3, 15, 1),
                     CopyArea(pixels, 0, 4, 15, 3)};
    }
    if (const platform::ImageRef picture = platform::LoadImage(horizontal_path)) {
        const platform::Pixmap& pixels = picture->FramePixels(0);
        horizontal_ = {CopyArea(pixels, 0, 0, 3, 15), CopyArea(pixels, 3, 0, 1, 15),
                       CopyArea(pixels, 4, 0, 3, 15)};
    }
}

}  // namespace toolkit
