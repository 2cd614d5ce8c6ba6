/*
 * Keeps rows and columns in step, draws them clipped to the table's area, and turns pointer
 * movement and clicks into a cell under the pointer and a selection. Adding a column and adding or
 * removing a row end in Refresh, which sums the widths, decides whether the scroll bar is needed,
 * takes its room from the columns and then lays out the rows. The scroll bar's value is the source
 * of the vertical offset gOY, shared by drawing and hit testing. UpdateMouseOver records the row
 * and column that UpdateMouseRelease later selects and reports.
 */
#include "toolkit/table.hpp"

#include <algorithm>

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "platform/text.hpp"
#include "support/locale_text.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/viewport.hpp"

namespace toolkit {

namespace {

// Touching counts as overlapping: a span from 0 with size 10 passes against a clip area starting
// at 10. A cell with nothing to show may get through, but a partly visible one is not dropped.
bool SpanOverlaps(int start, int size, int clip_start, int clip_length) {
    return (start < clip_start && clip_start <= start + size) ||
           (clip_start <= start && start <= clip_start + clip_length);
}

// Cells outside the clip rectangle are not drawn at all, so long tables
// cost little beyond their visible rows.
bool CellInViewport(int x, int y, int w, int h) {
    int vx, vy, vw, vh;
    platform::GetViewport(vx, vy, vw, vh);
    return SpanOverlaps(x, w, vx, vw) && SpanOverlaps(y, h, vy, vh);
}

void UseColour(const Colour& colour, float alpha) {
    platform::SetColor(colour[0], colour[1], colour[2]);
    platform::SetAlpha(alpha);
}

bool HasRowColour(const Colour& colour) {
    return colour[0] > 0 || colour[1] > 0 || colour[2] > 0;
}

// The skin's recolouring darkens the rows by this single-precision factor.
constexpr float kRowShade = 0.9f;

// The fraction is dropped and the float factor lies just under 0.9, so 100 becomes 89, not 90.
int Shaded(int component) {
    return int(double(component) * double(kRowShade));
}

}  // namespace

// Column -1 sets the table's own value of the kind and a valid column that
// column's own; a kind outside 0..2 or any other column changes nothing.
template <class Value, class SetOnColumn>
int zim_TTable::SetByKind(std::array<Value, 3>& table_values, const Value& value, int kind, int column,
                          SetOnColumn set_on_column) {
    if (!IsColourKind(kind)) return 0;
    if (column == -1) {
        table_values[kind] = value;
    } else if (column >= 0 && column < CountColumns()) {
        set_on_column(gColumns[column]);
    }
    return 0;
}

// The width is passed as 0 because Refresh derives it from the columns, and an item height of 0
// selects 20. The scroll bar must exist before AddColumn, whose Refresh returns at once without
// one.
zim_TTable* zim_TTable::Create(std::string_view name, int x, int y, int height, std::string_view heading,
                               int column_width, platform::ImageRef image, int image_width, int item_height,
                               int header, zim_TGadget* parent) {
    zim_TTable* table = NewGadget<zim_TTable>();
    table->PopulateGadget(name, x, y, 0, height, parent);
    table->gIH = item_height == 0 ? 20 : item_height;
    table->gHeader = header;
    const int below_header = height - (table->gIH + 3);
    table->gScroll = zim_CreateScrollBar(std::string(name) + ":Scroll", x + 2, y + table->gIH + 3,
                                         below_header, 0, 0, below_header, parent);
    // One step equals one row, 22 pixels for item height 20; ShowItem relies on this when it
    // multiplies a row number by gInc.
    table->gScroll->SetInc(table->RowPitch());
    table->gScroll->SetBigInc(table->RowPitch() * 10);
    table->AddColumn(column_width, heading, std::move(image), image_width, 0);
    table->Refresh();
    return table;
}

zim_TTable* zim_CreateTable(std::string_view name, int x, int y, int height, std::string_view heading,
                            int column_width, platform::ImageRef image, int image_width, int item_height,
                            int header, zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TTable::Create(name, x, y, height, heading, column_width, std::move(image), image_width,
                              item_height, header, parent);
}

// Columns

int zim_TTable::AddColumn(int width, std::string_view heading, platform::ImageRef image, int image_width,
                          int centre) {
    // The heading goes through the locale lookup here, whereas SetColumnHeading and
    // SetColumnTextAll store their texts unchanged.
    std::string text = heading.empty() ? std::string() : support::GetLocaleText(heading);
    gColumns.push_back(
        zim_TTableColumn::Create(width, std::move(text), std::move(image), image_width, centre));
    return Refresh();
}

// Stores the width without a Refresh: the column's GetWidth follows at once, the table's total
// width and the scroll bar's place at the next Refresh. A width of 0 takes the column out of the
// total.
int zim_TTable::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < CountColumns()) gColumns[column].gWidth = std::max(width, 0);
    return 0;
}

// Columns past the end of the list get width 0, and an empty list changes nothing. Clamped values
// are written back to the caller: with two columns, {80, -5} comes back as {80, 0}.
int zim_TTable::SetColumnWidthAll(std::vector<int>& widths) {
    if (widths.empty()) return 0;
    for (int c = 0; c < CountColumns(); ++c) {
        if (c < int(widths.size())) {
            widths[c] = std::max(widths[c], 0);
            gColumns[c].gWidth = widths[c];
        } else {
            gColumns[c].gWidth = 0;
        }
    }
    return 0;
}

int zim_TTable::SetColumnTextAll(const std::vector<std::string>& headings) {
    if (headings.empty()) return 0;
    for (int c = 0; c < CountColumns(); ++c)
        gColumns[c].gHeading = c < int(headings.size()) ? headings[c] : "";
    return 0;
}

int zim_TTable::SetColumnHeading(int column, std::string_view text) {
    if (column >= 0 && column < CountColumns()) gColumns[column].gHeading = std::string(text);
    return 0;
}

int zim_TTable::CentreColumn(int column, int flag) {
    if (column >= 0 && column < CountColumns()) gColumns[column].gCentre = flag;
    return 0;
}

int zim_TTable::SetImageWidth(int column, int width) {
    if (column >= 0 && column < CountColumns()) gColumns[column].gImageWidth = std::max(width, 0);
    return 0;
}

int zim_TTable::SetItemHighlight(int flag) {
    gHighlight = flag;
    return 0;
}

int zim_TTable::SetBackground(int kind, int flag) {
    if (kind == 0 || kind == 1) gBackground[kind] = flag;
    return 0;
}

int zim_TTable::SetHeader(int flag) {
    gHeader = flag;
    return 0;
}

// Rows

int zim_TTable::AddItem(const std::vector<std::string>& texts, int data, Object extra,
                        const std::vector<platform::ImageRef>& images) {
    // The row gets one text and one picture slot per present column: with three columns, two texts
    // gain an empty third, and a fourth text is dropped.
    std::vector<std::string> cells(texts);
    cells.resize(gColumns.size());
    std::vector<platform::ImageRef> pictures(images);
    pictures.resize(gColumns.size());
    gItems.push_back(std::make_shared<zim_TTableItem>(
        zim_TTableItem::Create(std::move(cells), data, std::move(extra), std::move(pictures))));
    return Refresh();
}

int zim_TTable::RemoveItem(int row) {
    // The row is looked up first and erased by identity, so SELECTED_ROW works here too.
    zim_TTableItem* item = GetItem(row);
    if (item == nullptr) return 0;
    std::erase_if(gItems, [item](const std::shared_ptr<zim_TTableItem>& held) { return held.get() == item; });
    return Refresh();
}

// The pointer is borrowed from the row's shared owners. It is null for a row out of range and for
// SELECTED_ROW while nothing is selected; the getters below then return an empty or zero result
// and the setters do nothing.
zim_TTableItem* zim_TTable::GetItem(int row) const {
    if (row == SELECTED_ROW) return gSelectedItem.get();
    if (row < 0 || row >= CountItems()) return nullptr;
    return gItems[row].get();
}

int zim_TTable::ClearItems() {
    gItems.clear();
    // Clearing the selection also lets go of the row that gSelectedItem would otherwise keep
    // alive.
    return SelectItem(-1);
}

// gSelected and gSelectedItem change together: drawing compares the index, while SELECTED_ROW
// lookups use the shared pointer. A row outside the list, SELECTED_ROW included, clears the
// selection. No event is raised here.
int zim_TTable::SelectItem(int row) {
    if (row >= 0 && row < CountItems()) {
        gSelected = row;
        gSelectedItem = gItems[row];
    } else {
        gSelected = -1;
        gSelectedItem = nullptr;
    }
    return 0;
}

int zim_TTable::ShowItem(int row) {
    // With item height 20, row 5 asks for 5 * 22 = 110. The value is read back from the bar and
    // negated, since scrolling down moves the rows up. Negative rows, SELECTED_ROW included, ask
    // for the top.
    gScroll->SetValue(std::max(row, 0) * gScroll->gInc);
    gOY = -gScroll->GetValue();
    return Refresh();
}

std::string zim_TTable::GetText(int row, int column) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetText(column) : std::string();
}

std::vector<std::string> zim_TTable::GetAllText(int row) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetAllText() : std::vector<std::string>();
}

platform::ImageRef zim_TTable::GetImage(int row, int column) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetImage(column) : nullptr;
}

std::vector<platform::ImageRef> zim_TTable::GetAllImages(int row) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetAllImages() : std::vector<platform::ImageRef>();
}

int zim_TTable::GetImageY(int row, int column) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetImageY(column) : 0;
}

int zim_TTable::GetData(int row) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetData() : 0;
}

Object zim_TTable::GetExtra(int row) const {
    const zim_TTableItem* item = GetItem(row);
    return item ? item->GetExtra() : Object();
}

int zim_TTable::SetText(int row, int column, std::string_view text) {
    if (zim_TTableItem* item = GetItem(row)) item->SetText(column, text);
    return 0;
}

int zim_TTable::SetAllText(int row, std::vector<std::string> texts) {
    if (zim_TTableItem* item = GetItem(row)) item->SetAllText(std::move(texts));
    return 0;
}

int zim_TTable::SetImage(int row, int column, platform::ImageRef image) {
    if (zim_TTableItem* item = GetItem(row)) item->SetImage(column, std::move(image));
    return 0;
}

int zim_TTable::SetAllImages(int row, std::vector<platform::ImageRef> images) {
    if (zim_TTableItem* item = GetItem(row)) item->SetAllImages(std::move(images));
    return 0;
}

int zim_TTable::SetData(int row, int data) {
    if (zim_TTableItem* item = GetItem(row)) item->SetData(data);
    return 0;
}

int zim_TTable::SetExtra(int row, Object extra) {
    if (zim_TTableItem* item = GetItem(row)) item->SetExtra(std::move(extra));
    return 0;
}

int zim_TTable::FindData(int data, int start) const {
    // Row numbers stay within the list, so GetData's 0 for a missing row cannot give a false
    // match.
    for (int row = std::max(start, 0); row < CountItems(); ++row)
        if (GetData(row) == data) return row;
    return -1;
}

// Colours

int zim_TTable::SetColour(int r, int g, int b, int kind, int column) {
    // By the declared defaults, a call with just r, g and b colours the rows of column 0; the
    // table's own value needs column -1. The other colour and alpha setters work the same way.
    return SetByKind(gColour, Colour{r, g, b}, kind, column,
                     [&](zim_TTableColumn& own) { own.SetColour(r, g, b, kind); });
}

int zim_TTable::HexColour(std::string_view hex, int kind, int column) {
    const Colour colour = HexColourValue(hex);
    return SetColour(colour[0], colour[1], colour[2], kind, column);
}

int zim_TTable::SetTextColour(int r, int g, int b, int kind, int column) {
    return SetByKind(gTextColour, Colour{r, g, b}, kind, column,
                     [&](zim_TTableColumn& own) { own.SetTextColour(r, g, b, kind); });
}

int zim_TTable::HexTextColour(std::string_view hex, int kind, int column) {
    const Colour colour = HexColourValue(hex);
    return SetTextColour(colour[0], colour[1], colour[2], kind, column);
}

int zim_TTable::SetAlpha(float alpha, int kind, int column) {
    return SetByKind(gAlpha, alpha, kind, column, [&](zim_TTableColumn& own) { own.SetAlpha(alpha, kind); });
}

int zim_TTable::SetTextAlpha(float alpha, int kind, int column) {
    return SetByKind(gTextAlpha, alpha, kind, column,
                     [&](zim_TTableColumn& own) { own.SetTextAlpha(alpha, kind); });
}

// Sets kind 0 on the present columns, which then override the table's own row values. The
// selection and header kinds stay as they are, and the text colour is not shaded.
void zim_TTable::ApplyGUIColours(std::string_view gadget_colour, std::string_view text_colour, float alpha) {
    const Colour rows = HexColourValue(gadget_colour);
    const Colour text = HexColourValue(text_colour);
    for (zim_TTableColumn& column : gColumns) {
        column.SetColour(Shaded(rows[0]), Shaded(rows[1]), Shaded(rows[2]), 0);
        column.SetTextColour(text[0], text[1], text[2], 0);
        column.SetAlpha(alpha, 0);
    }
}

// The bar is a sibling, not a child, so it has to be hidden along with the table explicitly.
int zim_TTable::Hide() {
    zim_TGadget::Hide();
    return gScroll->Hide();
}

int zim_TTable::Show() {
    zim_TGadget::Show();
    return gScroll->Show();
}

// Layout

int zim_TTable::VisibleColumns() const {
    return int(std::count_if(gColumns.begin(), gColumns.end(),
                             [](const zim_TTableColumn& column) { return column.gWidth > 0; }));
}

int zim_TTable::RowAreaHeight() const {
    // gHeader acts as a factor and so is expected to be 0 or 1: height 200 with item height 20
    // leaves 178 with a header and 200 without.
    return int(gH - float(RowPitch() * gHeader));
}

// Expects the full width, before the bar's share is taken off, because the bar lies inside its
// right edge.
void zim_TTable::LayOutScrollBar(float width) {
    gScroll->gX = float(int(gX + width - zim_TScrollBar::kThickness));
    gScroll->gY = float(int(gY + float((gIH + 3) * gHeader)));
    const int visible = int(gH - float((gIH + 3) * gHeader));
    gScroll->SetLength(visible);
    gScroll->SetRange(visible);
    // The gap of 2 under the last row is not counted. With height 200, item height 20 and a
    // header, 177 pixels are visible: eight rows need 174 and fit, nine need 196 and scroll.
    gScroll->SetMax(CountItems() * RowPitch() - 2);
}

// Takes the bar's room from the visible columns: four columns, none of width 0, give up 5, 5, 4
// and 4 pixels, 18 together. Without the bar the shares are 0, which restores the full widths.
// gReduction is set before the column's Refresh because centring uses the reduced width.
void zim_TTable::ShareScrollBarWidth(bool scroll_bar_shown) {
    const int visible = VisibleColumns();
    // With no visible column there is nobody to give the width up.
    const int share = scroll_bar_shown && visible > 0 ? kScrollBarShare / visible : 0;
    const int remainder = scroll_bar_shown && visible > 0 ? kScrollBarShare % visible : 0;
    for (int i = 0; i < CountColumns(); ++i) {
        zim_TTableColumn& column = gColumns[i];
        if (column.gWidth <= 0) continue;
        column.gReduction = share + (i < remainder ? 1 : 0);
        column.Refresh(gIH, gFont);
    }
}

int zim_TTable::Refresh() {
    if (gScroll == nullptr) return 0;
    // Each visible column adds its width and a gap of 3, so starting at -3 cancels the gap after
    // the last: widths 100 and 50 give 153.
    float width = -3;
    for (const zim_TTableColumn& column : gColumns)
        if (column.gWidth > 0) width += float(column.gWidth + 3);
    LayOutScrollBar(width);
    const bool rows_fit = gScroll->GetRange() >= gScroll->GetMax();
    if (rows_fit) {
        gScroll->Hide();
    } else {
        gScroll->Show();
        // gW then leaves out the 18 pixels given up for the bar, 153 becoming 135, and so do the
        // pointer tests that use it.
        width -= kScrollBarShare;
    }
    ShareScrollBarWidth(!rows_fit);
    gW = width;
    // Rows come last, as they are laid out against the column widths settled above.
    for (const auto& item : gItems) item->Refresh(gIH, gColumns, gFont);
    return 0;
}

// Drawing

void zim_TTable::RenderHeader(float x0, float y0) const {
    if (gBackground[1]) {
        UseColour(gColour[2], gAlpha[2]);
        float cx = 0;
        for (const zim_TTableColumn& column : gColumns) {
            // The bracket keeps one column's own colour or alpha from carrying over to the next.
            zim_State::Push();
            if (column.gColour[2])
                platform::SetColor((*column.gColour[2])[0], (*column.gColour[2])[1], (*column.gColour[2])[2]);
            if (column.HasAlpha(2)) platform::SetAlpha(column.gAlpha[2]);
            platform::DrawRect(x0 + cx, y0, float(column.GetWidth()), float(gIH));
            zim_State::Pop();
            cx += float(column.GetWidth() + 3);
        }
    }
    UseColour(gTextColour[2], gTextAlpha[2]);
    float cx = 3;
    for (const zim_TTableColumn& column : gColumns) {
        zim_State::Push();
        // cx runs 3 ahead of the cell's left edge, hence the -3. With gX 2 in the first column, a
        // picture starts at x0 + 5 and a heading without one at x0 + 3.
        SetViewportClipped(int(x0 + cx - 3), int(y0), column.GetWidth(), gIH);
        int t = int(cx + float(column.gX));
        if (column.gImage && column.gImageWidth > 0) {
            // White at full alpha draws the picture untinted; the inner bracket then brings back
            // the text colour that the heading still needs.
            zim_State::Push();
            UseColour({255, 255, 255}, 1.0f);
            platform::DrawImage(column.gImage, x0 + float(t), y0 + float(column.gImageY));
            zim_State::Pop();
            t += column.gImageWidth + 3;
        }
        if (column.gTextColour[2])
            platform::SetColor((*column.gTextColour[2])[0], (*column.gTextColour[2])[1],
                               (*column.gTextColour[2])[2]);
        if (column.HasTextAlpha(2)) platform::SetAlpha(column.gTextAlpha[2]);
        platform::DrawText(column.gHeading, x0 + float(t) - 2, y0 + 3);
        zim_State::Pop();
        cx += float(column.GetWidth() + 3);
    }
}

// The selected row takes the selection colours (the column's own, else the
// table's); other rows the column's own row colours when it has them; a
// row's own colour, when set, replaces either (the alpha stays).
void zim_TTable::UseCellColour(int row, int kind, int column, bool text) const {
    const zim_TTableColumn& cell = gColumns[column];
    const auto& own = text ? cell.gTextColour : cell.gColour;
    const auto& own_alpha = text ? cell.gTextAlpha : cell.gAlpha;
    Colour colour = own[kind] ? *own[kind] : (text ? gTextColour : gColour)[kind];
    const float alpha = own_alpha[kind] >= 0 ? own_alpha[kind] : (text ? gTextAlpha : gAlpha)[kind];
    // The tint arrays hold kTintedRows entries, so rows from 99 on must not index them.
    if (row < kTintedRows) {
        const Colour& tint = (text ? gRowTextColour : gRowColour)[row];
        if (HasRowColour(tint)) colour = tint;
    }
    UseColour(colour, alpha);
}

void zim_TTable::RenderRowBackgrounds(int row, float x0, float ry) const {
    const int kind = row == gSelected ? 1 : 0;
    float cx = 0;
    for (int c = 0; c < CountColumns(); ++c) {
        const int w = gColumns[c].GetWidth();
        if (CellInViewport(int(x0 + cx), int(ry), w, gIH)) {
            zim_State::Push();
            UseCellColour(row, kind, c, false);
            platform::DrawRect(x0 + cx, ry, float(w), float(gIH));
            zim_State::Pop();
        }
        // Skipped cells advance cx too, or later cells would shift left.
        cx += float(w + 3);
    }
}

void zim_TTable::RenderRowTexts(int row, float x0, float ry) const {
    const int kind = row == gSelected ? 1 : 0;
    const zim_TTableItem& item = *gItems[row];
    float t = 3;
    for (int c = 0; c < CountColumns(); ++c) {
        const zim_TTableColumn& column = gColumns[c];
        const int left = int(x0 + t);
        if (CellInViewport(left - 3, int(ry), column.GetWidth(), gIH)) {
            zim_State::Push();
            SetViewportClipped(left - 3, int(ry), column.GetWidth(), gIH);
            // A row may hold fewer offsets than there are columns; a missing one counts as 0.
            int p = left + (c < int(item.gX.size()) ? item.gX[c] : 0);
            const platform::ImageRef picture = item.GetImage(c);
            if (picture && column.gImageWidth > 0) {
                // No inner bracket is needed here, unlike in the header, because UseCellColour
                // sets both colour and alpha again before the text.
                UseColour({255, 255, 255}, 1.0f);
                platform::DrawImage(picture, float(p), float(int(ry) + item.GetImageY(c)));
                p += column.gImageWidth + 3;
            }
            UseCellColour(row, kind, c, true);
            platform::DrawText(item.GetText(c), float(p - 2), float(int(ry) + 3));
            zim_State::Pop();
        }
        t += float(column.GetWidth() + 3);
    }
}

void zim_TTable::RenderRow(int row, float x0, float ry) const {
    if (gBackground[0]) RenderRowBackgrounds(row, x0, ry);
    RenderRowTexts(row, x0, ry);
}

int zim_TTable::Render(float x, float y) {
    // Refresh can show the bar again while the table is hidden, so drawing hides it once more.
    if (gHidden) {
        gScroll->Hide();
        return 0;
    }
    zim_State::Push();
    platform::SetImageFont(gFont);
    const float x0 = gX + x;
    float y0 = gY + y;
    if (gHeader) RenderHeader(x0, y0);
    // Rows are placed one pitch below y0, so without a header y0 moves up by a pitch. With the
    // table at 100 and pitch 22, the unscrolled first row lies at 122 under a header and at 78 +
    // 22 = 100 without one.
    if (!gHeader) y0 -= float(RowPitch());
    // Set after the header is drawn, so that scrolled rows are cut off beneath it while the header
    // stays whole. CellInViewport reads this area to decide which cells to skip.
    SetViewportClipped(int(x0), int(y0 + float(RowPitch())), int(gW), RowAreaHeight());
    for (int row = 0; row < CountItems(); ++row) RenderRow(row, x0, y0 + float((row + 1) * RowPitch() + gOY));
    zim_State::Pop();
    return zim_TGadget::Render(x, y);
}

// Input

int zim_TTable::Update(int x, int y) {
    gOY = -gScroll->GetValue();
    // While the table is idle gOZ follows the wheel, so that turns made elsewhere do not count
    // once the pointer arrives.
    if (gState == IDLE_STATE) gOZ = platform::MouseZ();
    return zim_TGadget::Update(x, y);
}

// Widths 100 and 50 give the limits 102 and 155, so offsets 0 to 101 belong to column 0 and 102 to
// 154 to column 1. Further right the previous column is kept.
int zim_TTable::ColumnUnderPointer(int ax) const {
    const int offset = platform::MouseX() - ax;
    int edge = -1;
    for (int c = 0; c < CountColumns(); ++c) {
        edge += gColumns[c].GetWidth() + 3;
        if (offset < edge) return c;
    }
    return gHiColumn;
}

int zim_TTable::UpdateMouseOver(int x, int y) {
    zim_TGadget::UpdateMouseOver(x, y);
    const int ax = int(gX + float(x));
    // top is where row 0 lies after scrolling; taking gOY off again gives the fixed top of the row
    // area. With the table at 100, pitch 22, a header and gOY -44, top is 78, and a pointer at 130
    // gives 52 / 22, row 2.
    int top = int(gY + float(y + RowPitch() + gOY));
    if (!gHeader) top -= RowPitch();
    if (zim_MouseInRect(float(ax), float(top - gOY), float(int(gW)), float(RowAreaHeight()))) {
        gHiRow = (platform::MouseY() - top) / RowPitch();
        gHiColumn = ColumnUnderPointer(ax);
    } else {
        gHiRow = gHiColumn = -1;
    }
    // gHiRow can reach or pass the count in the empty space under the last row, where the cursor
    // is left alone.
    if (gHiRow < CountItems()) zim_GUI::SetCursor(1);
    gScroll->StepWithWheel(gOZ);
    return 0;
}

int zim_TTable::UpdateMouseDown(int x, int y) {
    if (gHiRow < CountItems()) zim_GUI::SetCursor(2);
    return zim_TGadget::UpdateMouseDown(x, y);
}

// The row comes from the last UpdateMouseOver. The area is tested again because the pointer may
// have left it, and the count because rows may have gone since.
int zim_TTable::UpdateMouseRelease(int x, int y) {
    const int ax = int(gX + float(x));
    int top = int(gY + float(y + RowPitch()));
    if (!gHeader) top -= RowPitch();
    zim_TGadget::UpdateMouseRelease(x, y);
    if (zim_MouseInRect(float(ax), float(top), float(int(gW)), float(RowAreaHeight())) && gHiRow >= 0 &&
        gHiRow < CountItems()) {
        // Selecting comes first because the event's data is read through gSelected.
        SelectItem(gHiRow);
        zim_CreateEvent(EVENT_GADGET_SELECT, this, GetData(gSelected), gHiColumn, gHiRow,
                        GetText(gHiRow, gHiColumn));
    }
    return 0;
}

}  // namespace toolkit
