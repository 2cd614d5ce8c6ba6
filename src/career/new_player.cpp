/*
 * Runs the new-player screen and builds the career file from its choices. SetUpScreen_NewPlayer
 * reads the world database into the shared lists and fills the boxes from them. CreateNewPlayer
 * checks the entries, asks before replacing a save, builds the career in a side file, renames it
 * into place and then loads it like any other save. The boxes hand back positions, not ids, so the
 * order in which they are filled matters to the code that reads them.
 */
#include "career/new_player.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "career/career_database.hpp"
#include "career/career_hooks.hpp"
#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/profiles.hpp"
#include "career/save_games.hpp"
#include "career/save_names.hpp"
#include "career/shop_table.hpp"
#include "career/sort_list.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/event_queue.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/zim_date.hpp"

namespace career {

namespace {

constexpr int kBirthYear = 1988;
constexpr int kNewCareerDifficulty = 2;
constexpr std::string_view kNoNations = "Database error: No Nations";

// Names a player may not take: the game's own legends and officials.
constexpr std::array<std::string_view, 21> kReservedNames = {
    "Aurelio Vantaggi", "Bram Oosterveld", "Casimir Lundqvist", "Dario Ferrazzi", "Elin Marsk",
    "Fedor Kalinov",    "Gaspard Rouleau", "Hakon Brenn",       "Ines Varrow",    "Jasper Quill",
    "Kaito Mirune",     "Lorens Havik",    "Mateo Cordell",     "Nils Drummar",   "Orla Kestrel",
    "Piet Vandermolen", "Quentin Sarre",   "Rosalind Teague",   "Stellan Voss",   "Tobias Wendt",
    "Ulrik Fennimore"};

constexpr std::array<const char*, 12> kMonthKeys = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

void Hide(toolkit::zim_TGadget* gadget) {
    if (gadget) gadget->Hide();
}

// Marked noreturn because the callers go on to use the lists without testing them again.
[[noreturn]] void NoWorld() {
    platform::Notify(kNoNations, true);
    core::EndProgram();
}

void ReadWorld() {
    support::TSQLiter& db = support::SharedDatabase();
    // The shared database is open just for these reads; the screen then works from the lists.
    // Teams are read before drivers, who take their seats from them.
    db.Open(kWorldDatabasePath);
    TNation::SelectAll();
    TTeam::SelectAll();
    TDriver::SelectAll();
    db.Close();
    if (!TNation::list || !TTeam::list) NoWorld();
}

void FillNations(toolkit::zim_TComboBox& box) {
    box.ClearItems();
    core::DiscardEvents();
    TNation::sortmode = kNationSortNationality;
    // This sorts the shared list itself, so later readers of the nations see them by nationality,
    // not in table order.
    SortList(*TNation::list);
    for (const auto& nation : *TNation::list) box.AddItem(nation->nationality, 0, {}, {});
    box.SelectItem(0);
}

void FillTeams(toolkit::zim_TComboBox& box) {
    box.ClearItems();
    core::DiscardEvents();
    // Teams stay in list order, because ChosenTeam takes the position in this box plus one as the
    // team's id. Sorting them here would seat the player in the wrong team.
    for (const auto& team : *TTeam::list) box.AddItem(team->name, 0, {}, {});
    box.SelectItem(0);
}

void FillDates(toolkit::zim_TComboBox& days, toolkit::zim_TComboBox& months) {
    days.ClearItems();
    months.ClearItems();
    // Offers 31 days whatever the month; IsBirthDate turns away a choice such as 31 April later.
    for (int day = 1; day <= 31; ++day) days.AddItem(std::to_string(day), 0, {}, {});
    days.SelectItem(0);
    for (const char* key : kMonthKeys) months.AddItem(support::GetLocaleText(key), 0, {}, {});
    months.SelectItem(0);
}

int Selected(const toolkit::zim_TComboBox* box) {
    // A missing box counts as its first entry.
    return box ? box->SelectedItem() : 0;
}

std::string Text(const toolkit::zim_TTextField* field) {
    return field ? field->GetText() : std::string();
}

int ChosenTeam() {
    // Entry 0 is team id 1, which holds while the ids run from 1 without gaps in list order.
    return Selected(core::Gadgets().pan_newplayer_cmb_team) + 1;
}

// The overwrite question for every file this save would open; false when
// the player keeps one.
bool MayReplace(const std::string& save) {
    // One refusal ends the questions, and a name that matches no save passes without any.
    for (const std::string& entry : SavesMatching(save)) {
        if (core::ShowMessageBox("CMESSAGE_OVERWRITE", 1, entry) != 1) return false;
    }
    return true;
}

bool CheckChoices(const std::string& name, const std::string& save, int day, int month) {
    // The checks run in turn and stop at the first failure, so the player sees one message at a
    // time.
    const char* refusal = nullptr;
    if (IsTakenDriverName(name))
        refusal = "CMESSAGE_INVALIDNAME";
    else if (!IsValidSaveName(save))
        refusal = "CMESSAGE_INVALIDSAVENAME";
    else if (!IsBirthDate(day, month))
        refusal = "CMESSAGE_INVALIDDATE";
    if (refusal) core::ShowMessageBox(refusal, 0);
    return refusal == nullptr;
}

NewPlayer ChosenPlayer(const std::string& name, int day, int month) {
    core::GadgetHandles& g = core::Gadgets();
    NewPlayer player;
    player.name = name;
    const toolkit::zim_TComboBox* nations = g.pan_newplayer_cmb_nationality;
    // The box holds nationality texts, so the nation is found again by its text; if two share one,
    // the first in the list wins.
    const auto nation =
        nations ? TNation::SelectByNationality(nations->GetText(nations->SelectedItem())) : nullptr;
    player.nation = nation ? nation->id : 0;
    player.dob = toolkit::ZimDate::Create(day, month, kBirthYear).GetJulian();
    player.birthplace = Text(g.pan_newplayer_txt_birthplace);
    // An empty birthplace becomes the nation's name; without a nation it stays empty.
    if (player.birthplace.empty() && nation) player.birthplace = nation->name;
    player.team = ChosenTeam();
    // The second entry of the driver box means seat 2; any other position, or a missing box, means
    // seat 1.
    player.seat = Selected(g.pan_newplayer_cmb_driver) == 1 ? 2 : 1;
    return player;
}

// The new career is built beside the save under a name the load list does
// not show, and takes the save's place only once it is whole.
bool BuildCareerFile(const std::string& building, const NewPlayer& player) {
    // Clears what an interrupted build may have left under this name before the copy is made.
    platform::DeleteFile(building);
    if (!platform::CopyFile(kWorldDatabasePath, building)) return false;
    support::TSQLiter& db = support::SharedDatabase();
    if (OpenForWriting(db, building) != 0) {
        db.Close();
        return false;
    }
    WriteNewCareer(db, player, core::Options().difficulty, core::App().VersionText);
    SetUpShopDatabase(db);
    // The lists still hold the world's drivers, so they are read again from the new file, teams
    // first, before the career is checked. The check comes before the close.
    TTeam::SelectAll();
    TDriver::SelectAll();
    const bool whole = IsWholeCareer();
    db.Close();
    return whole;
}

bool ReplaceSave(const std::string& save, const NewPlayer& player) {
    const std::string building = SaveFolder() + save + ".new";
    // The file layer would open a save differing only in case for this
    // name, so the new career takes that file's place.
    const std::vector<std::string> existing = SavesMatching(save);
    // If MySave is on disk and the player types mysave, the target is the existing file, not a
    // second one.
    const std::string target = existing.empty() ? SavePath(save) : SaveFolder() + existing.front();
    // The rename is tried only after a build reported whole, so a failed build leaves the old save
    // as it was. Either failure falls through to removing the side file.
    if (BuildCareerFile(building, player) && platform::RenameFile(building, target)) return true;
    platform::DeleteFile(building);
    core::ShowMessageBox("CMESSAGE_SAVEFAILED", 0, save);
    return false;
}

// Sets the same day, week, year and relationships in memory that CreateGamedata wrote to the file.
void StartCareerState() {
    core::CareerState& c = core::Career();
    c.PlayerId = kPlayerDriverId;
    c.week = c.day = c.year = 1;
    core::Options().difficulty = kNewCareerDifficulty;
    c.relboss = c.relpitcrew = c.relfans = c.relfriends = kStartingRelationship;
}

}  // namespace

bool IsTakenDriverName(const std::string& name) {
    // Both comparisons are exact, so a name that differs only in case passes. Without a driver
    // list, just the reserved names are tested.
    for (std::string_view reserved : kReservedNames) {
        if (name == reserved) return true;
    }
    if (!TDriver::list) return false;
    for (const auto& driver : *TDriver::list) {
        if (driver->name == name) return true;
    }
    return false;
}

bool IsBirthDate(int day, int month) {
    constexpr int kDaysIn1988[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1988 was a leap year, so 29 February passes and 30 February does not. The month is tested
    // first because it indexes the table: 0 or 13 would read outside it.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDaysIn1988[month - 1];
}

int SetUpScreen_NewPlayer() {
    core::GadgetHandles& g = core::Gadgets();
    toolkit::zim_SetScreen("screen_newplayer", 1);
    Hide(g.pan_header_prg_title);
    Hide(g.btn_HeaderOptions);
    Hide(g.btn_HeaderQuit);
    if (g.pan_newplayer_cmb_nationality) g.pan_newplayer_cmb_nationality->ClearItems();
    core::DiscardEvents();
    ReadWorld();
    if (g.pan_newplayer_cmb_nationality) FillNations(*g.pan_newplayer_cmb_nationality);
    if (g.pan_newplayer_cmb_team) FillTeams(*g.pan_newplayer_cmb_team);
    // Needs the team box filled, since the driver box and the profile panel follow its selected
    // entry.
    NewPlayerSelectTeam();
    if (g.pan_newplayer_cmb_dobday && g.pan_newplayer_cmb_dobmonth)
        FillDates(*g.pan_newplayer_cmb_dobday, *g.pan_newplayer_cmb_dobmonth);
    if (g.pan_newplayer_txt_savename) g.pan_newplayer_txt_savename->SetText("MySave");
    return 0;
}

int NewPlayerSelectTeam() {
    toolkit::zim_TComboBox* drivers = core::Gadgets().pan_newplayer_cmb_driver;
    if (drivers) drivers->ClearItems();
    core::DiscardEvents();
    // ReadWorld tests the nations and teams; the drivers are tested here, before the loop uses
    // their list.
    if (!TDriver::list) NoWorld();
    const int team = ChosenTeam();
    if (drivers) {
        for (const auto& driver : *TDriver::list) {
            if (driver->team == team) drivers->AddItem(driver->name, 0, {}, {});
        }
        drivers->SelectItem(0);
    }
    if (const auto chosen = TTeam::GetById(team)) {
        Profiles().ProfileTeamImage = chosen->img;
        SetProfileRatings(chosen->handling, chosen->acceleration, chosen->topspeed);
    }
    return 0;
}

int ButtonNewPlayerCancel() {
    Call(Hooks().set_up_screen_start);
    return 0;
}

int CreateNewPlayer() {
    core::GadgetHandles& g = core::Gadgets();
    std::string name = Text(g.pan_newplayer_txt_name);
    if (name.empty()) name = "Player";
    const std::string save = Text(g.pan_newplayer_txt_savename);
    const int day = Selected(g.pan_newplayer_cmb_dobday) + 1;
    const int month = Selected(g.pan_newplayer_cmb_dobmonth) + 1;
    if (!CheckChoices(name, save, day, month) || !MayReplace(save)) return 0;
    const NewPlayer player = ChosenPlayer(name, day, month);
    const int difficulty = core::Options().difficulty;
    // Set before the build because BuildCareerFile writes the current difficulty into the options
    // row. The earlier value is kept so a failed save can put it back.
    core::Options().difficulty = kNewCareerDifficulty;
    if (!ReplaceSave(save, player)) {
        core::Options().difficulty = difficulty;
        return 0;
    }
    StartCareerState();
    // The options screen opens only once the new save has loaded.
    if (!LoadGame(save)) return 0;
    Call(Hooks().set_up_screen_options);
    if (g.btn_OpCancel) g.btn_OpCancel->Hide();
    return 0;
}

}  // namespace career
