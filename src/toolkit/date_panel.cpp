// The calendar pop-up of a date box.
#include "support/number_text.hpp"
#include "toolkit/box_skin.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/date_box.hpp"
#include "toolkit/date_functions.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/table.hpp"

namespace toolkit {

namespace {

// One skin serves every date panel, so RefreshSkin reloads it in place and existing panels draw
// with the new picture.
NinePartSkin& Skin() {
    static NinePartSkin skin;
    return skin;
}

constexpr int kWeeks = 6;
constexpr int kDayColumnWidth = 22;

}  // namespace

void zim_TDatePanel::RefreshSkin() {
    Skin().Load(SkinFile("/graphics/menu.png"));
}

// The combo boxes and the table must exist before the closing Refresh, which fills the years and
// the grid. Each month item carries 1 to 12 as data, while its position in the list runs from 0 to
// 11.
zim_TDatePanel* zim_TDatePanel::Create(std::string_view name, zim_TDate* date_box) {
    const std::string base(name);
    zim_TDatePanel* panel = NewGadget<zim_TDatePanel>();
    panel->PopulateGadget(name, 0, 0, 180, 180, nullptr);
    zim_GUI::AddExtra(panel);
    panel->gDate = date_box;
    panel->gMonth = zim_CreateComboBox(base + ":Month", "", 5, 5, 95, 20, 95, 270, 18, panel);
    for (int month = 1; month <= 12; ++month)
        panel->gMonth->AddItem(ZimMonthName(month, 1), month, {}, nullptr);
    panel->gYear = zim_CreateComboBox(base + ":Year", "", 105, 5, 70, 20, 70, 200, 18, panel);
    // The table is created with its first column, headed S; the loop below adds the other six, to
    // match the seven weekdays of the grid.
    panel->gCalendar =
        zim_CreateTable(base + ":Results", 5, 30, 145, "S", kDayColumnWidth, nullptr, 0, 18, 1, panel);
    for (const char* heading : {"M", "T", "W", "T", "F", "S"})
        panel->gCalendar->AddColumn(kDayColumnWidth, heading, nullptr, 0, 0);
    panel->gCalendar->HexColour("000000", 2, -1);
    panel->gCalendar->SetAlpha(0.5f, 2, -1);
    panel->gCalendar->HexTextColour("FFFFFF", 2, -1);
    panel->Hide();
    panel->Refresh();
    // Without this flag AddChildEvent drops what the table reports, and ProcessEvents would find
    // no chosen day.
    panel->SetChildEvents(1);
    return panel;
}

zim_TDatePanel* zim_CreateDatePanel(std::string_view name, zim_TDate* date_box) {
    return name.empty() ? nullptr : zim_TDatePanel::Create(name, date_box);
}

int zim_TDatePanel::Render(float x, float y) {
    if (gHidden) return 0;
    DrawBody(Skin(), x, y);
    return zim_TGadget::Render(x, y);
}

int zim_TDatePanel::Update(int x, int y) {
    // The grid is rebuilt only when a combo box differs from the month and year it was last built
    // for.
    if (gMonth->SelectedData() != gMonthItem || gYear->SelectedData() != gYearItem) RefreshCalendar();
    return PopUpPanel::Update(x, y);
}

int zim_TDatePanel::ProcessEvents() {
    // Works on a copy, since the calls in the loop raise events and reach other gadgets while the
    // list is being walked.
    const std::vector<EventRef> events = gChildEvents;
    for (const EventRef& event : events) {
        if (event->gSource != gCalendar || event->gID != EVENT_GADGET_SELECT) continue;
        Deactivate();
        SelectDay(support::ParseLeadingInt(ObjectAs<std::string>(event->gExtra)));
        Hide();
    }
    return 0;
}

int zim_TDatePanel::Activate(int x, int y) {
    OpenAt(x, y);
    gCalendar->gSelected = -1;
    zim_CreateEvent(EVENT_GADGET_OPEN, this, 1, 0, 0);
    return 0;
}

int zim_TDatePanel::Deactivate() {
    LetGo();
    zim_CreateEvent(EVENT_GADGET_CLOSE, gDate, 0, 0, 0);
    return 0;
}

int zim_TDatePanel::SetRange(int first, int last) {
    gStart = first;
    // A reversed range shrinks to its first year: 2020 to 2010 offers just 2020.
    gEnd = last < first ? first : last;
    return Refresh();
}

int zim_TDatePanel::SelectDay(int day) {
    if (day >= 1 && day <= 31) gDate->SetCalendarDate(day, gMonthItem, gYearItem);
    return 0;
}

int zim_TDatePanel::SelectMonth(int month) {
    // Items count from 0, so March, month 3, is item 2.
    return gMonth->SelectItem(month - 1);
}

int zim_TDatePanel::SelectYear(int year) {
    return gYear->SelectData(year);
}

int zim_TDatePanel::Refresh() {
    // Guards against a call made while the panel is still being built. Past this point the choice
    // falls back to the first month and first year, so a date must be selected after a Refresh.
    if (gYear == nullptr) return 0;
    gYear->ClearItems();
    for (int year = gStart; year <= gEnd; ++year) gYear->AddItem(std::to_string(year), year, {}, nullptr);
    gMonth->SelectItem(0);
    gYear->SelectItem(0);
    return RefreshCalendar();
}

int zim_TDatePanel::RefreshCalendar() {
    gMonthItem = gMonth->SelectedData();
    gYearItem = gYear->SelectedData();
    gCalendar->ClearItems();
    const ZimMonthGrid grid = ZimCalendarGrid(gMonthItem, gYearItem);
    // Six rows are needed: a 31-day month starting in the last column takes 6 + 31 = 37 cells,
    // more than five weeks hold. A zero in the grid is a cell outside the month and stays blank.
    for (int week = 0; week < kWeeks; ++week) {
        gCalendar->AddItem({""}, 0, {}, {});
        for (int weekday = 0; weekday < 7; ++weekday)
            if (grid[weekday][week] != 0)
                gCalendar->SetText(week, weekday, std::to_string(grid[weekday][week]));
    }
    return 0;
}

}  // namespace toolkit
