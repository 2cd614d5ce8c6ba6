/*
 * Fills the quick-race panel and starts a single race from it. The database is one shared object,
 * so SetUpPanel_QuickRace must make the quick-race file current there before drivers and options
 * are read, and ButtonQuickRace closes it when the panel is put away. StartQuickRace opens the
 * file again for itself before it loads what the race needs.
 */
#include "frontend/quick_race.hpp"

#include <string>

#include "career/career_database.hpp"
#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/options_table.hpp"
#include "career/title_buttons.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "frontend/circuit_list.hpp"
#include "frontend/options_screen.hpp"
#include "platform/files.hpp"
#include "race/session_starters.hpp"
#include "support/row_helpers.hpp"

namespace frontend {

namespace {

// A file of another version may lack what this one reads; so is one whose
// options table is gone.
void OpenCurrentQuickRaceFile() {
    support::TSQLiter& db = support::SharedDatabase();
    db.Open(career::QuickRacePath());
    if (support::SelectString("version", "options", 1) != core::App().VersionText) {
        db.Close();
        career::CreateQuickRaceDatabase();
        db.Open(career::QuickRacePath());
    }
    // With this setting SQLite does not wait for the disk after writes. It belongs to the
    // connection, so it has to follow whichever Open came last.
    db.Query("PRAGMA synchronous = OFF;");
}

void ListDrivers(toolkit::zim_TComboBox& box) {
    box.ClearItems();
    if (career::TDriver::list) {
        for (const auto& driver : *career::TDriver::list) box.AddItem(driver->name, 0, {}, nullptr);
    }
    box.SelectItem(0);
}

}  // namespace

int ButtonQuickRace() {
    core::GadgetHandles& g = core::Gadgets();
    // The button's opacity doubles as its enabled state: at anything but exactly 1 the click is
    // ignored.
    if (!g.pan_start_btn_quickrace || g.pan_start_btn_quickrace->gAlpha != 1.0f || !g.pan_quickrace) return 0;
    SetUpPanel_QuickRace();
    if (g.pan_quickrace->gHidden) {
        g.pan_quickrace->Show();
        career::SetTitleButtons(0.5f, 0.5f, 1.0f, 0.5f);
    } else {
        support::SharedDatabase().Close();
        g.pan_quickrace->Hide();
        career::SetTitleButtons(1.0f, 1.0f, 1.0f, 1.0f);
    }
    return 0;
}

int SetUpPanel_QuickRace() {
    if (platform::GetFileKind(career::QuickRacePath()) != platform::FileKind::File)
        career::CreateQuickRaceDatabase();
    core::GadgetHandles& g = core::Gadgets();
    if (g.pan_quickrace_tbl_load) FillCircuitTable(*g.pan_quickrace_tbl_load);
    OpenCurrentQuickRaceFile();
    career::TDriver::SelectAll();
    career::LoadOptions();
    if (g.pan_quickrace_cmb_driver) ListDrivers(*g.pan_quickrace_cmb_driver);
    return 0;
}

int ButtonQuickRaceOptions() {
    return SetUpScreen_Options();
}

int StartQuickRace() {
    core::GadgetHandles& g = core::Gadgets();
    toolkit::zim_TTable* circuits = g.pan_quickrace_tbl_load;
    // A negative index means no row is selected; returning here leaves the career state and the
    // database untouched.
    if (!circuits || circuits->SelectedItem() < 0) return 0;
    core::Career().QuickRace = 1;
    career::OpenForWriting(support::SharedDatabase(), career::QuickRacePath());
    const int item = g.pan_quickrace_cmb_driver ? g.pan_quickrace_cmb_driver->SelectedItem() : 0;
    // Rows count from 0 and driver ids from 1, so row 4 is driver 5. This relies on ListDrivers
    // adding the drivers in id order without gaps. Without a combo box driver 1 races.
    core::Career().PlayerId = item + 1;
    career::LoadOptions();
    career::TNation::SelectAll();
    race::StartRace(circuits->GetText(circuits->SelectedItem(), 0));
    return 0;
}

}  // namespace frontend
