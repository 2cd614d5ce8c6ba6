/*
 * Works out where a column's heading and picture go and holds the colours that override the
 * table's. The table sets gReduction before it calls Refresh, which checks the picture and then
 * places the content by the reduced width. An unset colour or a negative alpha leaves the choice
 * to the table.
 */
#include "toolkit/table_column.hpp"

#include <algorithm>

namespace toolkit {

zim_TTableColumn zim_TTableColumn::Create(int width, std::string heading, platform::ImageRef image,
                                          int image_width, int centre) {
    zim_TTableColumn column;
    column.gWidth = width;
    column.gHeading = std::move(heading);
    column.gImage = std::move(image);
    column.gImageWidth = image_width;
    column.gCentre = centre;
    return column;
}

int FitCellPicture(platform::ImageRef& picture, int image_width, int item_height) {
    if (!picture) return 0;
    // Item height 20 and picture height 16 give y = 2, the smallest margin accepted; height 18
    // gives 1. An unfit picture is cleared through the reference, so a wider column does not bring
    // it back.
    const int y = item_height / 2 - picture->Height() / 2;
    if (picture->Width() > image_width || y < 2) picture = nullptr;
    return y;
}

int zim_TTableColumn::ContentX(std::string_view text, bool with_picture, const FontRef& font) const {
    if (!gCentre) return 2;
    // Width 100 and text width 40 give 30; a picture width of 16 moves this left by 19 / 2 = 9, to
    // 21.
    int x = GetWidth() / 2 - TextWidthIn(font, text) / 2;
    if (with_picture) x -= (gImageWidth + 3) / 2;
    return x;
}

int zim_TTableColumn::Refresh(int item_height, const FontRef& font) {
    if (gImage) gImageY = FitCellPicture(gImage, gImageWidth, item_height);
    // This comes second because the picture may just have been dropped.
    gX = ContentX(gHeading, gImage != nullptr, font);
    return 0;
}

int zim_TTableColumn::GetWidth() const {
    return std::max(gWidth - gReduction, 0);
}

int zim_TTableColumn::SetColour(int r, int g, int b, int kind) {
    if (IsColourKind(kind)) gColour[kind] = Colour{r, g, b};
    return 0;
}

int zim_TTableColumn::SetTextColour(int r, int g, int b, int kind) {
    if (IsColourKind(kind)) gTextColour[kind] = Colour{r, g, b};
    return 0;
}

// A negative alpha counts as unset, as after ResetColours.
int zim_TTableColumn::SetAlpha(float alpha, int kind) {
    if (IsColourKind(kind)) gAlpha[kind] = alpha;
    return 0;
}

int zim_TTableColumn::SetTextAlpha(float alpha, int kind) {
    if (IsColourKind(kind)) gTextAlpha[kind] = alpha;
    return 0;
}

int zim_TTableColumn::ResetColours(int kind) {
    if (!IsColourKind(kind)) return 0;
    gColour[kind].reset();
    gTextColour[kind].reset();
    gAlpha[kind] = -1.0f;
    gTextAlpha[kind] = -1.0f;
    return 0;
}

int zim_TTableColumn::HasColour(int kind) const {
    // kind is checked first because it indexes the array.
    return IsColourKind(kind) && gColour[kind].has_value() ? 1 : 0;
}
int zim_TTableColumn::HasTextColour(int kind) const {
    return IsColourKind(kind) && gTextColour[kind].has_value() ? 1 : 0;
}
int zim_TTableColumn::HasAlpha(int kind) const {
    return IsColourKind(kind) && gAlpha[kind] >= 0.0f ? 1 : 0;
}
int zim_TTableColumn::HasTextAlpha(int kind) const {
    return IsColourKind(kind) && gTextAlpha[kind] >= 0.0f ? 1 : 0;
}

}  // namespace toolkit
