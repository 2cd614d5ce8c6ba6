/*
 * Shows a date as text in a box and leaves the choosing to a calendar panel that it creates and
 * opens as its pop-up. SetDate brings the day number, the text and the panel together;
 * SetCalendarDate converts its date to a day number and goes the same way.
 */
#include "toolkit/date_box.hpp"

#include "toolkit/box_skin.hpp"
#include "toolkit/date_functions.hpp"
#include "toolkit/gui.hpp"

namespace toolkit {

void zim_TDate::RefreshSkin() {
    SkinOf<zim_TDate>().Load("/graphics/combobox.png", "/graphics/combobox arrow.png");
}

zim_TDate* zim_TDate::Create(std::string_view name, int x, int y, int w, int h, int first_year, int last_year,
                             zim_TGadget* parent) {
    zim_TDate* date = NewGadget<zim_TDate>();
    date->PopulateGadget(name, x, y, w, h, parent);
    date->gDatePanel = zim_CreateDatePanel(std::string(name) + ":Panel", date);
    // The range is passed straight to the panel, so the panel has to exist by now.
    date->SetRange(first_year, last_year);
    return date;
}

zim_TDate* zim_CreateDate(std::string_view name, int x, int y, int w, int h, int first_year, int last_year,
                          zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TDate::Create(name, x, y, w, h, first_year, last_year, parent);
}

int zim_TDate::SetCalendarDate(int day, int month, int year) {
    return SetDate(ZimDayNumber(day, month, year));
}

// Writes the date in format 0 without the weekday, then splits it to set the panel's month and
// year. Day 0 is a real date and shows as 1 January 1900; a box not yet set also has gDate 0, but
// an empty text.
int zim_TDate::SetDate(int day_number) {
    gDate = day_number;
    gText = ZimDayNumberString(day_number, 0, 0);
    int day = 0, month = 0, year = 0;
    ZimDayToDate(day_number, day, month, year);
    gDatePanel->SelectMonth(month);
    gDatePanel->SelectYear(year);
    return 0;
}

int zim_TDate::Open(int x, int y) {
    return OpenPopUp(*gDatePanel, x, y);
}

int zim_TDate::Close() {
    return ClosePopUp(*gDatePanel);
}

int zim_TDate::SetRange(int first_year, int last_year) {
    return gDatePanel->SetRange(first_year, last_year);
}

int zim_TDate::Render(float x, float y) {
    if (gHidden) return 0;
    const float bx = float(int(gX + x)), by = float(int(gY + y));
    SkinOf<zim_TDate>().Draw(*this, bx, by, gText, nullptr, 0, 0, bx + gW - 12, by + gH - 10);
    return zim_TGadget::Render(x, y);
}

float zim_TDate::PopUpHeight() const {
    return gDatePanel->gH;
}

}  // namespace toolkit
