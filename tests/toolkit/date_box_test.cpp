// The date box and its calendar pop-up.
#include "list_gadget_fixture.hpp"
#include "toolkit/date_functions.hpp"
#include "toolkit/table.hpp"

using namespace toolkit;

namespace {

class DateBoxTest : public ListGadgetTest {
  protected:
    // The calendar's day cells: 7 columns of 22 + 3 pixels from x + 5, rows
    // of 20 pixels below a 20-pixel header from y + 30.
    static int CellX(const zim_TDatePanel* panel, int weekday) {
        // Aims 10 pixels into a 22-pixel cell, clear of the 3-pixel gap. Weekday 0 is Sunday, so
        // Thursday, 4, gives x + 5 + 100 + 10.
        return int(panel->gX) + 5 + weekday * 25 + 10;
    }
    static int CellY(const zim_TDatePanel* panel, int week) {
        // Weeks count from 0 below the header, so the third week gives y + 30 + 20 + 40 + 8.
        return int(panel->gY) + 30 + 20 + week * 20 + 8;
    }
};

TEST_F(DateBoxTest, WithoutADateTheBoxIsEmptyAndARangeBackwardsOffersOneYear) {
    zim_TDate* date = zim_CreateDate("dat_birth", 100, 100, 150, 20, 2000, 1990, panel);
    EXPECT_EQ(date->gText, "");
    EXPECT_EQ(date->GetDate(), 0);
    // With the last year before the first, only the first year, 2000, is offered, so the year list
    // is never empty.
    ASSERT_EQ(date->gDatePanel->gYear->CountItems(), 1);
    EXPECT_EQ(date->gDatePanel->gYear->GetData(0), 2000);
}

TEST_F(DateBoxTest, ClickingADaySetsTheDateSilentlyAndAnEmptyCellOnlyCloses) {
    zim_TDate* date = zim_CreateDate("dat_birth", 100, 100, 150, 20, 1980, 1995, panel);
    date->SetCalendarDate(5, 3, 1990);
    EXPECT_EQ(date->gText, "5 March 1990");
    zim_TDatePanel* calendar = date->gDatePanel;
    Frame();  // the calendar follows the combo boxes in its next update
    EXPECT_EQ(calendar->gMonthItem, 3);
    EXPECT_EQ(calendar->gYearItem, 1990);

    ClickAt(150, 110);
    ASSERT_FALSE(calendar->gHidden);
    EXPECT_FLOAT_EQ(calendar->gY, 122.0f);
    DrainEvents();
    // An empty cell closes the calendar and posts the close event, but leaves the date alone.
    ClickAt(CellX(calendar, 0), CellY(calendar, 0));  // before the 1st (a Thursday)
    auto events = DrainActions();
    EXPECT_TRUE(calendar->gHidden);
    EXPECT_TRUE(Find(events, EVENT_GADGET_CLOSE, "dat_birth"));
    EXPECT_EQ(date->GetDate(), ZimDayNumber(5, 3, 1990));

    // The click on the empty cell closed the calendar, so it has to be opened again.
    ClickAt(150, 110);
    DrainEvents();
    ClickAt(CellX(calendar, 4), CellY(calendar, 2));  // Thursday of the third week: the 15th
    events = DrainActions();
    EXPECT_EQ(date->GetDate(), ZimDayNumber(15, 3, 1990));
    EXPECT_EQ(date->gText, "15 March 1990");
    // Picking a day posts no select event from the box, so code that needs the new date has to ask
    // for it with GetDate.
    EXPECT_FALSE(Find(events, EVENT_GADGET_SELECT, "dat_birth"));
}

TEST_F(DateBoxTest, ChangingTheMonthRebuildsTheGridOnTheNextFrame) {
    zim_TDate* date = zim_CreateDate("dat_birth", 100, 100, 150, 20, 1990, 1990, panel);
    date->SetCalendarDate(5, 3, 1990);
    zim_TDatePanel* calendar = date->gDatePanel;
    Frame();
    EXPECT_EQ(calendar->gCalendar->GetText(0, 4), "1");
    // This only changes the month's combo box; the grid still shows March until the next frame
    // compares the two.
    calendar->SelectMonth(9);  // September 1990 begins on a Saturday
    Frame();
    EXPECT_EQ(calendar->gMonthItem, 9);
    EXPECT_EQ(calendar->gCalendar->GetText(0, 6), "1");
    // March had its 1st in this cell, so an empty text shows that the old month was cleared.
    EXPECT_EQ(calendar->gCalendar->GetText(0, 4), "");
    // GetText takes the row first. Row 5, column 0 holds 1 + 5 * 7 - 6 = 30, as the 1st stands in
    // column 6.
    EXPECT_EQ(calendar->gCalendar->GetText(5, 0), "30");
}

TEST_F(DateBoxTest, AtTheBottomOfTheScreenTheCalendarOpensAboveTheBox) {
    zim_TDate* date = zim_CreateDate("dat_low", 100, 500, 150, 20, 1990, 1990, panel);
    ClickAt(150, 510);
    // Below the box the calendar, 180 pixels high, would run from 522 to 702; above it starts at
    // 318.
    EXPECT_FLOAT_EQ(date->gDatePanel->gY, 500 - 2 - 180.0f);
}

}  // namespace
