// Table layout, row hits under scrolling, selection events and colours.
#include "toolkit/table.hpp"
#include "list_gadget_fixture.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"

using namespace toolkit;

namespace {

// Adds a table builder to the list fixture. With rows 20 pixels apart, a row's top on the screen
// is 120 + 20 * row - scroll value, and the tests derive their click points from that.
class TableTest : public ListGadgetTest {
  protected:
    // At (100, 100), 100 high, rows of 18 + 2: four rows fit below the
    // header, whose row area starts at y = 120.
    zim_TTable* MakeTable(int first_width = 200) {
        return zim_CreateTable("tbl_test", 100, 100, 100, "", first_width, nullptr, 0, 18, 1, panel);
    }

    // Row numbers restart at 0 on each call, so a second call adds another "row 0" with data 100.
    // In a table with one column the second text has no cell and is dropped.
    static void AddRows(zim_TTable* table, int count) {
        for (int row = 0; row < count; ++row)
            table->AddItem({"row " + std::to_string(row), "cell " + std::to_string(row)}, 100 + row, {}, {});
    }

    static std::vector<int> Widths(const zim_TTable* table) {
        std::vector<int> widths;
        for (const zim_TTableColumn& column : table->gColumns) widths.push_back(column.GetWidth());
        return widths;
    }
};

TEST_F(TableTest, RowsThatFitKeepFullWidthAndOneMoreCostsEighteenPixels) {
    zim_TTable* table = MakeTable(100);
    table->AddColumn(50, "", nullptr, 0, 0);
    table->AddColumn(60, "", nullptr, 0, 0);
    EXPECT_EQ(table->gScroll->GetMax(), 1);
    EXPECT_TRUE(table->gScroll->gHidden);
    AddRows(table, 4);  // 4 x 20 - 2 = 78, within the 79 pixels below the header
    EXPECT_TRUE(table->gScroll->gHidden);
    EXPECT_EQ(Widths(table), (std::vector<int>{100, 50, 60}));
    // The three widths add up to 210, and 3 pixels between neighbouring columns bring it to 216.
    EXPECT_FLOAT_EQ(table->gW, 216.0f);

    AddRows(table, 1);
    EXPECT_FALSE(table->gScroll->gHidden);
    // Five rows need 5 x 20 - 2 = 98 pixels, more than 79, so the bar appears. Its 18 pixels are
    // taken evenly, 6 from each column, which leaves a table 192 + 6 = 198 wide.
    EXPECT_EQ(Widths(table), (std::vector<int>{94, 44, 54}));
    EXPECT_FLOAT_EQ(table->gW, 198.0f);
    EXPECT_FLOAT_EQ(table->gScroll->gX, 301.0f) << "3 pixels right of the narrowed last column";
    EXPECT_FLOAT_EQ(table->gScroll->gY, 121.0f);
}

TEST_F(TableTest, HiddenColumnsTakeNoShareOfTheScrollBar) {
    zim_TTable* table = MakeTable(100);
    for (int width : {50, 0, 60, 70}) table->AddColumn(width, "", nullptr, 0, 0);
    AddRows(table, 10);
    // 18 over four visible columns: 5, 5, then 4; the remainder goes by
    // index among all columns.
    EXPECT_EQ(Widths(table), (std::vector<int>{95, 45, 0, 56, 66}));

    table->SetColumnWidth(1, 0);
    table->SetColumnWidth(3, 0);
    table->SetColumnWidth(4, 0);
    table->SetColumnWidth(0, 0);
    table->Refresh();  // no visible column left: nothing to divide by
    EXPECT_EQ(Widths(table), (std::vector<int>{0, 0, 0, 0, 0}));
    // Drawing must also cope with a table that has rows but no visible column.
    Frame();
}

TEST_F(TableTest, ReleaseOverARowSelectsItAndReportsDataColumnRowAndText) {
    zim_TTable* table = MakeTable(100);
    table->AddColumn(80, "", nullptr, 0, 0);
    AddRows(table, 3);
    DrainEvents();
    // Column 1 starts after 100 pixels and a gap of 3. Row 1 runs from y 140 to 158 and the click
    // is at 159; (159 - 120) / 20 = 1, so the gap belongs to the row above it.
    ClickAt(100 + 103 + 10, 120 + 20 + 19);  // column 1, the 2-pixel gap under row 1
    const auto events = DrainActions();
    const std::optional<SeenEvent> select = Find(events, EVENT_GADGET_SELECT, "tbl_test");
    ASSERT_TRUE(select);
    EXPECT_EQ(select->data, 101);
    // In a table's select event x and y are the column and row, not a mouse position. The data is
    // the row's own, 100 + 1, and the extra is the text of the clicked cell.
    EXPECT_EQ(select->x, 1);
    EXPECT_EQ(select->y, 1);
    EXPECT_EQ(ObjectAs<std::string>(select->extra), "cell 1");
    EXPECT_EQ(table->SelectedItem(), 1);
    EXPECT_EQ(table->GetText(zim_TTable::SELECTED_ROW, 0), "row 1");

    struct Miss {
        int y;
        const char* where;
    } misses[] = {{110, "the header"}, {120 + 3 * 20 + 5, "below the last row"}};
    for (const Miss& miss : misses) {
        ClickAt(150, miss.y);
        EXPECT_FALSE(Find(DrainActions(), EVENT_GADGET_SELECT, "tbl_test")) << miss.where;
    }
}

TEST_F(TableTest, TheRowUnderThePressIsTheOneSelected) {
    zim_TTable* table = MakeTable();
    AddRows(table, 4);
    MoveMouse(150, 120 + 3 * 20 + 5);
    Frame();
    Press();
    Frame();
    // The pointer goes from row 3 up to row 0 before the release. The row is fixed at the press,
    // so sliding off it does not select another.
    MoveMouse(150, 120 + 5);
    Frame();
    Release();
    Frame();
    const std::optional<SeenEvent> select = Find(DrainActions(), EVENT_GADGET_SELECT, "tbl_test");
    ASSERT_TRUE(select);
    EXPECT_EQ(select->y, 3);
}

TEST_F(TableTest, HitRowCountsTheScrollOffset) {
    zim_TTable* table = MakeTable();
    AddRows(table, 10);
    table->ShowItem(2);  // value 40: rows 2 to 5 show
    EXPECT_EQ(table->gScroll->GetValue(), 40);
    // The click is 5 pixels into the row area; with the scroll value added, (5 + 40) / 20 gives
    // row 2.
    ClickAt(150, 120 + 5);
    const std::optional<SeenEvent> select = Find(DrainActions(), EVENT_GADGET_SELECT, "tbl_test");
    ASSERT_TRUE(select);
    EXPECT_EQ(select->y, 2);
    EXPECT_EQ(select->data, 102);

    // Indexes outside the table are accepted: a negative one scrolls to the top, one past the end
    // as far down as possible, here 198 - 79 = 119.
    table->ShowItem(-4);
    EXPECT_EQ(table->gScroll->GetValue(), 0);
    table->ShowItem(50);  // as far as the bar goes: 10 x 20 - 2 - 79
    EXPECT_EQ(table->gScroll->GetValue(), 119);
}

TEST_F(TableTest, OnlyTheFirstNinetyNineRowsCarryColoursOfTheirOwn) {
    zim_TTable* table = MakeTable();
    table->SetColour(0, 0, 255, 0, -1);
    AddRows(table, 120);
    // Every row colour the table has is turned red, against a blue table. Rows past the end of
    // that list must fall back to blue and not read beyond it.
    for (Colour& colour : table->gRowColour) colour = {255, 0, 0};
    // 98 x 20 = 1960 is below the bar's limit of 2319, so row 98 is exactly the top row and row 99
    // follows 20 pixels lower.
    table->ShowItem(98);
    Frame();
    EXPECT_EQ(Pixel(250, 120 + 5), 0xff0000u) << "row 98";
    EXPECT_EQ(Pixel(250, 120 + 20 + 5), 0x0000ffu) << "row 99";
}

TEST_F(TableTest, ItemAccessByIndexWithMinusTwoForTheSelection) {
    zim_TTable* table = MakeTable();
    table->AddColumn(50, "", nullptr, 0, 0);
    // Texts are fitted to the two columns: a third is dropped, and a missing one, as in the next
    // row, is stored as empty.
    table->AddItem({"a", "b", "dropped"}, 5, std::string("five"), {});
    table->AddItem({"c"}, 6, {}, {});
    table->AddItem({"d"}, 5, {}, {});
    EXPECT_EQ(table->GetAllText(1), (std::vector<std::string>{"c", ""}));
    EXPECT_EQ(table->GetText(0, 7), "");
    // Nothing is selected yet, and asking for the selected row then gives an empty text, as an
    // unknown column does.
    EXPECT_EQ(table->GetText(zim_TTable::SELECTED_ROW, 0), "");
    // The search begins at the given row, so starting from 1 skips the match in row 0 and finds
    // row 2. A negative start counts as 0, and no match gives -1.
    EXPECT_EQ(table->FindData(5, 1), 2);
    EXPECT_EQ(table->FindData(5, -3), 0);
    EXPECT_EQ(table->FindData(9, 0), -1);
    table->SelectItem(0);
    EXPECT_EQ(ObjectAs<std::string>(table->GetExtra(zim_TTable::SELECTED_ROW)), "five");
    table->SetText(zim_TTable::SELECTED_ROW, 1, "B");
    EXPECT_EQ(table->GetText(0, 1), "B");
    // The count is one past the last row. Selecting such an index clears the selection instead of
    // keeping the old one.
    table->SelectItem(table->CountItems());
    EXPECT_EQ(table->SelectedItem(), -1);
    table->SetData(7, 1);  // no such row: nothing happens
}

TEST_F(TableTest, HeadingsGivenToAddColumnAreTranslated) {
    // The text has to be registered first, because AddColumn looks it up at once and stores the
    // result.
    support::SetLocaleText("tla_Pos", "Pos.", "", 0);
    zim_TTable* table = MakeTable();
    table->AddColumn(50, "tla_Pos", nullptr, 0, 0);
    EXPECT_EQ(table->gColumns[1].gHeading, "Pos.");
    table->SetColumnHeading(1, "tla_Pos");
    // SetColumnHeading takes its text literally, so a caller who wants a translated heading here
    // must look it up first.
    EXPECT_EQ(table->gColumns[1].gHeading, "tla_Pos");
}

TEST_F(TableTest, SkinColoursShadeTheColumnsAndLeaveTheTable) {
    zim_TTable* table = MakeTable();
    table->AddColumn(50, "", nullptr, 0, 0);
    zim_SetGUIColours("101010", "C8FF64", "123456", 0.8f);
    for (const zim_TTableColumn& column : table->gColumns) {
        ASSERT_TRUE(column.HasColour(0));
        // C8FF64 is (200, 255, 100); the columns get about nine tenths of it, cut to whole
        // numbers. The text colour 123456 is passed on unchanged.
        EXPECT_EQ(*column.gColour[0], (Colour{179, 229, 89}));
        EXPECT_EQ(*column.gTextColour[0], (Colour{0x12, 0x34, 0x56}));
        EXPECT_FLOAT_EQ(column.gAlpha[0], 0.8f);
    }
    // The table's own colour stays white, so the skin shows through the column colours alone.
    EXPECT_EQ(table->gColour[0], (Colour{255, 255, 255}));
}

}  // namespace
