#pragma once
// A multi-column list: a header of column headings, rows with a text and a
// picture per cell, one selected row, colours by kind (0 rows, 1 the
// selected row, 2 the header) for the whole table or one column, and its
// own vertical scroll bar, a sibling in the table's parent. A release over
// a row selects it and reports GadgetSelect. Row -2 is the selected row
// wherever a row is taken.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/table_column.hpp"
#include "toolkit/table_item.hpp"

namespace toolkit {

class zim_TScrollBar;

class zim_TTable : public zim_TGadget {
  public:
    static constexpr int SELECTED_ROW = -2;
    static constexpr int kTintedRows = 99;  // rows that can carry a colour of their own
    static constexpr int kScrollBarShare = 18;

    std::vector<zim_TTableColumn> gColumns;
    std::vector<std::shared_ptr<zim_TTableItem>> gItems;
    int gIH = 20;
    int gHeader = 1;
    int gHighlight = 1;
    zim_TScrollBar* gScroll = nullptr;
    int gSelected = -1;
    std::shared_ptr<zim_TTableItem> gSelectedItem;
    int gOY = 0;
    int gHiRow = 0;
    int gHiColumn = 0;
    int gOZ = 0;
    // These hide the base's single colour set.
    std::array<Colour, 3> gColour{Colour{255, 255, 255}, Colour{0, 0, 0}, Colour{255, 255, 255}};
    std::array<Colour, 3> gTextColour{Colour{0, 0, 0}, Colour{255, 255, 255}, Colour{0, 0, 0}};
    // A row whose three values are all 0 has no colour of its own.
    std::array<Colour, kTintedRows> gRowColour{};
    std::array<Colour, kTintedRows> gRowTextColour{};
    std::array<float, 3> gAlpha{1.0f, 1.0f, 1.0f};
    std::array<float, 3> gTextAlpha{1.0f, 1.0f, 1.0f};
    std::array<int, 2> gBackground{1, 1};  // rows, header

    int AddColumn(int width, std::string_view heading, platform::ImageRef image, int image_width, int centre);
    int CountColumns() const { return int(gColumns.size()); }
    int SetColumnWidth(int column, int width);
    int SetColumnWidthAll(std::vector<int>& widths);
    int SetColumnTextAll(const std::vector<std::string>& headings);
    int SetColumnHeading(int column, std::string_view text);
    int CentreColumn(int column, int flag);
    int SetImageWidth(int column, int width);
    int SetItemHighlight(int flag);
    int SetBackground(int kind, int flag);
    int SetHeader(int flag);

    int AddItem(const std::vector<std::string>& texts, int data, Object extra,
                const std::vector<platform::ImageRef>& images);
    int RemoveItem(int row);
    zim_TTableItem* GetItem(int row) const;
    int CountItems() const { return int(gItems.size()); }
    int ClearItems();
    int SelectItem(int row);
    int ShowItem(int row);
    int SelectedItem() const { return gSelected; }
    std::string GetText(int row, int column) const;
    std::vector<std::string> GetAllText(int row) const;
    platform::ImageRef GetImage(int row, int column) const;
    std::vector<platform::ImageRef> GetAllImages(int row) const;
    int GetImageY(int row, int column) const;
    int GetData(int row) const;
    Object GetExtra(int row) const;
    int SetText(int row, int column, std::string_view text);
    int SetAllText(int row, std::vector<std::string> texts);
    int SetImage(int row, int column, platform::ImageRef image);
    int SetAllImages(int row, std::vector<platform::ImageRef> images);
    int SetData(int row, int data);
    int SetExtra(int row, Object extra);
    // From the start row on (a negative start searches from row 0); -1
    // when no row carries the data.
    int FindData(int data, int start) const;

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int SetColour(int r, int g, int b, int kind = 0, int column = 0) override;
    int HexColour(std::string_view hex, int kind = 0, int column = 0) override;
    int SetTextColour(int r, int g, int b, int kind = 0, int column = 0) override;
    int HexTextColour(std::string_view hex, int kind = 0, int column = 0) override;
    int SetAlpha(float alpha, int kind = 0, int column = 0) override;
    int SetTextAlpha(float alpha, int kind = 0, int column = 0) override;
    int Hide() override;
    int Show() override;
    int Refresh() override;
    // The table keeps its own colours; its columns take the rows' colours.
    void ApplyGUIColours(std::string_view gadget_colour, std::string_view text_colour, float alpha) override;

    static zim_TTable* Create(std::string_view name, int x, int y, int height, std::string_view heading,
                              int column_width, platform::ImageRef image, int image_width, int item_height,
                              int header, zim_TGadget* parent);

  private:
    int RowPitch() const { return gIH + 2; }
    int VisibleColumns() const;
    int RowAreaHeight() const;
    void LayOutScrollBar(float width);
    void ShareScrollBarWidth(bool scroll_bar_shown);
    int ColumnUnderPointer(int ax) const;
    void RenderHeader(float x0, float y0) const;
    void RenderRow(int row, float x0, float ry) const;
    void RenderRowBackgrounds(int row, float x0, float ry) const;
    void RenderRowTexts(int row, float x0, float ry) const;
    void UseCellColour(int row, int kind, int column, bool text) const;
    template <class Value, class SetOnColumn>
    int SetByKind(std::array<Value, 3>& table_values, const Value& value, int kind, int column,
                  SetOnColumn set_on_column);
};

zim_TTable* zim_CreateTable(std::string_view name, int x, int y, int height, std::string_view heading,
                            int column_width, platform::ImageRef image, int image_width, int item_height,
                            int header, zim_TGadget* parent);

}  // namespace toolkit
