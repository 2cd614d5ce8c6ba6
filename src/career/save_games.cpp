/*
 * Runs the careers on the title screen: listing, opening, deleting and leaving them. Opening a
 * career fills the nation, team and driver lists from its file, checks the result, and only then
 * reads the date, relationships and options into memory and shows the home screen. Leaving goes
 * the other way, storing the game while the connection is still open.
 */
#include "career/save_games.hpp"

#include "career/calendar.hpp"
#include "career/career_database.hpp"
#include "career/career_hooks.hpp"
#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/new_player.hpp"
#include "career/options_table.hpp"
#include "career/relationships.hpp"
#include "career/save_names.hpp"
#include "career/team.hpp"
#include "career/title_buttons.hpp"
#include "core/app_state.hpp"
#include "core/event_queue.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "platform/files.hpp"
#include "support/row_helpers.hpp"

namespace career {

namespace {

int ReadGamedata(const char* column) {
    return support::SelectInt(column, "gamedata", 1);
}

void ReadCareerState() {
    core::CareerState& c = core::Career();
    c.day = ReadGamedata("day");
    c.week = ReadGamedata("week");
    c.year = ReadGamedata("year");
    c.relboss = ReadGamedata("relboss");
    c.relpitcrew = ReadGamedata("relpitcrew");
    c.relfans = ReadGamedata("relfans");
    c.relfriends = ReadGamedata("relfriends");
}

// An empty name stands for no table or no selected row, and DeleteSaveGame stops on it.
std::string SelectedSave() {
    toolkit::zim_TTable* table = core::Gadgets().pan_loadgame_tbl_load;
    if (!table || table->SelectedItem() < 0) return {};
    return table->GetText(table->SelectedItem(), 0);
}

}  // namespace

int ButtonNewGame() {
    toolkit::zim_TButton* button = core::Gadgets().pan_start_btn_newgame;
    // An alpha of exactly 1.0 counts as enabled; a button dimmed to 0.5 ignores the click.
    if (!button || button->gAlpha != 1.0f) return 0;
    core::Career().QuickRace = 0;
    return SetUpScreen_NewPlayer();
}

int ButtonLoadGame() {
    toolkit::zim_TPanel* panel = core::Gadgets().pan_loadgame;
    // Runs before the panel is tested, so the list is refilled on closing as well as on opening.
    FillSaveList();
    if (!panel) return 0;
    if (panel->gHidden) {
        panel->Show();
        SetTitleButtons(0.5f, 1.0f, 0.5f, 0.5f);
    } else {
        panel->Hide();
        SetTitleButtons(1.0f, 1.0f, 1.0f, 1.0f);
    }
    return 0;
}

int FillSaveList() {
    toolkit::zim_TTable* table = core::Gadgets().pan_loadgame_tbl_load;
    if (!table) return 0;
    table->ClearItems();
    core::DiscardEvents();
    for (const std::string& save : ListSaves()) table->AddItem({save}, 0, {}, {});
    table->SelectItem(0);
    return 0;
}

int DeleteSaveGame() {
    const std::string name = SelectedSave();
    if (name.empty()) return 0;
    if (core::ShowMessageBox("CMESSAGE_DELETE", 1, name) != 1) return 0;
    platform::DeleteFile(SavePath(name));
    // The backup with the same base name goes too, so nothing of the deleted career stays behind
    // under that name.
    platform::DeleteFile(SaveFolder() + name + ".bak");
    return FillSaveList();
}

// Call only after SelectAll has run on the open database, since the player is looked up among the
// drivers and not by a query here.
bool IsWholeCareer() {
    if (ReadGamedata("id") != 1) return false;
    const auto player = TDriver::GetDriverById(kPlayerDriverId);
    return player && player->team > 0;
}

bool LoadGame(const std::string& name) {
    core::Career().QuickRace = 0;
    // The name is checked before it becomes part of a path, and the file must exist before it is
    // opened.
    if (!IsValidSaveName(name) || platform::GetFileKind(SavePath(name)) != platform::FileKind::File)
        return false;
    support::TSQLiter& db = support::SharedDatabase();
    OpenForWriting(db, SavePath(name));
    // The lists have to be read from the new file before the check below, or it would judge the
    // drivers of the career opened before.
    TNation::SelectAll();
    TTeam::SelectAll();
    TDriver::SelectAll();
    if (!IsWholeCareer()) {
        // At this point the three lists already hold the refused file's rows, while the date,
        // relationships and options are still the earlier ones.
        db.Close();
        core::ShowMessageBox("CMESSAGE_NOTACAREER", 0, name);
        return false;
    }
    core::Career().PlayerId = kPlayerDriverId;
    ReadCareerState();
    LoadOptions();
    // Comes after the state and options are read, so the home screen is set up with this career's
    // values.
    Call(Hooks().set_up_screen_home);
    UpdateDayButtons();
    return true;
}

int QuitToTitle() {
    if (core::ShowMessageBox("CMESSAGE_QUIT", 1) != 1) return 0;
    // Must come before Close: without an open handle SaveGameData returns without writing.
    SaveGameData();
    support::SharedDatabase().Close();
    Call(Hooks().set_up_screen_start);
    return 0;
}

}  // namespace career
