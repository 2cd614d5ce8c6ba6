#pragma once
// A box showing a date ("5 March 1990") that opens a calendar pop-up: a
// month and a year combo box over a seven-column table of days, Sunday
// first. Choosing a day changes the date silently; the application reads
// it with GetDate (a day number, 1 January 1900 = 0).
#include <string>

#include "toolkit/pop_up.hpp"

namespace toolkit {

class zim_TComboBox;
class zim_TDatePanel;
class zim_TTable;

class zim_TDate : public PopUpOwner {
  public:
    std::string gText;  // empty until a date is set
    int gDate = 0;
    zim_TDatePanel* gDatePanel = nullptr;

    int SetCalendarDate(int day, int month, int year);
    int SetDate(int day_number);
    int GetDate() const { return gDate; }
    int Open(int x, int y) override;
    int Close();
    int SetRange(int first_year, int last_year);

    int Render(float x, float y) override;

    static zim_TDate* Create(std::string_view name, int x, int y, int w, int h, int first_year, int last_year,
                             zim_TGadget* parent);
    static void RefreshSkin();

  protected:
    float PopUpHeight() const override;
};

zim_TDate* zim_CreateDate(std::string_view name, int x, int y, int w, int h, int first_year, int last_year,
                          zim_TGadget* parent);

class zim_TDatePanel : public PopUpPanel {
  public:
    zim_TDate* gDate = nullptr;
    zim_TComboBox* gMonth = nullptr;
    zim_TComboBox* gYear = nullptr;
    zim_TTable* gCalendar = nullptr;
    int gMonthItem = 0;  // the month and year the calendar shows
    int gYearItem = 0;
    int gStart = 0, gEnd = 0;  // the years offered

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int Refresh() override;

    int ProcessEvents() override;
    int Activate(int x, int y) override;
    int Deactivate() override;
    int SetRange(int first, int last);
    int SelectDay(int day);
    int SelectMonth(int month);
    int SelectYear(int year);
    int RefreshCalendar();

    static zim_TDatePanel* Create(std::string_view name, zim_TDate* date_box);
    static void RefreshSkin();
};

zim_TDatePanel* zim_CreateDatePanel(std::string_view name, zim_TDate* date_box);

}  // namespace toolkit
