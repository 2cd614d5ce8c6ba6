/*
 * Keeps a table row's cells in parallel vectors indexed by column, the texts and the pictures each
 * with their own count. Create fixes both counts, and the setters keep to them. The picture
 * offsets and content positions are derived: Refresh works them out from the columns, the item
 * height and the font, so it has to run again after a change to any of these or to the cells.
 */
#include "toolkit/table_item.hpp"

namespace toolkit {

namespace {

template <class T>
bool HasCell(const std::vector<T>& cells, int column) {
    return column >= 0 && column < int(cells.size());
}

}  // namespace

zim_TTableItem zim_TTableItem::Create(std::vector<std::string> texts, int data, Object extra,
                                      std::vector<platform::ImageRef> images) {
    zim_TTableItem item;
    item.gText = std::move(texts);
    item.gData = data;
    item.gExtra = std::move(extra);
    item.gImage = std::move(images);
    return item;
}

std::string zim_TTableItem::GetText(int column) const {
    return HasCell(gText, column) ? gText[column] : std::string();
}

platform::ImageRef zim_TTableItem::GetImage(int column) const {
    return HasCell(gImage, column) ? gImage[column] : nullptr;
}

int zim_TTableItem::GetImageY(int column) const {
    return HasCell(gImageY, column) ? gImageY[column] : 0;
}

int zim_TTableItem::SetText(int column, std::string_view text) {
    if (HasCell(gText, column)) gText[column] = std::string(text);
    return 0;
}

int zim_TTableItem::SetImage(int column, platform::ImageRef image) {
    if (HasCell(gImage, column)) gImage[column] = std::move(image);
    return 0;
}

// With three cells, two new texts leave the third empty, and five lose their last two.
int zim_TTableItem::SetAllText(std::vector<std::string> texts) {
    texts.resize(gText.size());
    gText = std::move(texts);
    return 0;
}

int zim_TTableItem::SetAllImages(std::vector<platform::ImageRef> images) {
    images.resize(gImage.size());
    gImage = std::move(images);
    return 0;
}

int zim_TTableItem::SetData(int value) {
    gData = value;
    return 0;
}

int zim_TTableItem::SetExtra(Object object) {
    gExtra = std::move(object);
    return 0;
}

int zim_TTableItem::Refresh(int item_height, const std::vector<zim_TTableColumn>& columns,
                            const FontRef& font) {
    gImageY.assign(gImage.size(), 0);
    gX.assign(gImage.size(), 0);
    for (int c = 0; c < int(columns.size()) && c < int(gImage.size()); ++c) {
        const zim_TTableColumn& column = columns[c];
        // The fit comes first because it may drop the picture through the reference; ContentX then
        // leaves room only for a picture that is still there. Cells beyond the last column keep
        // the zeros assigned above.
        gImageY[c] = FitCellPicture(gImage[c], column.gImageWidth, item_height);
        gX[c] = column.ContentX(GetText(c), gImage[c] != nullptr, font);
    }
    return 0;
}

}  // namespace toolkit
