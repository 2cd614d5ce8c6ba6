/*
 * Shows one team with its two drivers, reading their rows from the database by id and writing a
 * changed name back. The shown team's id lives in the shared profile state: SetUpScreen_Team and
 * Browse set it, and EditTeamProfile reads it to find the row to change. ShowTeamProfile only
 * displays the id it is given, and passes the ids of the team's drivers on to the two driver
 * panels. The images, flags and ratings it leaves in the profile state are what the profile
 * canvases paint.
 */
#include "frontend/team_screen.hpp"

#include <string>
#include <utility>
#include <vector>

#include "career/profiles.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "support/locale_text.hpp"
#include "support/row_helpers.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/zim_date.hpp"

namespace frontend {

namespace {

// Browsing takes the team ids to run from 1 to this number without gaps.
constexpr int kTeams = 10;
constexpr float kPlayerEditAlpha = 0.2f;

// Holds what differs between the two driver panels, so that ShowDriverProfile can fill either. The
// flag is a reference into the shared profile state, so assigning to it changes what the canvas
// paints. The gadget pointers may be null; those parts are then skipped.
struct DriverPanel {
    toolkit::zim_TButton* edit;
    platform::ImageRef& flag;
    toolkit::zim_TLabel* name;
    toolkit::zim_TLabel* dob;
    toolkit::zim_TLabel* pob;
    toolkit::zim_TTable* table;
};

void SetLabel(toolkit::zim_TLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Text(const char* key) {
    return support::GetLocaleText(key);
}

// Takes the table first and the column second, the reverse of SelectString.
std::string Column(const char* table, const char* column, int id) {
    return support::SelectString(column, table, id);
}

// Captions are localized; each figure is the column's text, "-" where a
// figure has no season or career form.
void FillProfile(toolkit::zim_TTable* table, const char* source, int id,
                 const std::vector<std::pair<const char*, std::pair<const char*, const char*>>>& rows,
                 int selected) {
    if (!table) return;
    table->ClearItems();
    for (const auto& [caption, columns] : rows) {
        const auto figure = [&](const char* column) {
            // A null column stands for a figure that is not kept, such as a driver's championships
            // in the season, and no query is made for it.
            return column ? Column(source, column, id) : std::string("-");
        };
        table->AddItem({Text(caption), figure(columns.first), figure(columns.second)}, 0, {}, {});
    }
    table->SelectItem(selected);
}

int ShowDriverProfile(const DriverPanel& panel, int driver) {
    // Dims the edit button of the player's own driver, whom EditTeamProfile refuses to rename.
    if (panel.edit) panel.edit->gAlpha = driver == core::Career().PlayerId ? kPlayerEditAlpha : 1.0f;
    panel.flag = career::LoadFlag(support::SelectInt("nationality", "driver", driver));
    SetLabel(panel.name, Column("driver", "name", driver));
    toolkit::ZimDate dob;
    // The date of birth is stored as a Julian day number, so it goes through ZimDate to become
    // readable text.
    dob.SetJulian(support::SelectInt("dob", "driver", driver));
    SetLabel(panel.dob, dob.GetString(1, 0));
    SetLabel(panel.pob, Column("driver", "pob", driver));
    FillProfile(panel.table, "driver", driver,
                {{"Races", {"seasonraces", "careerraces"}},
                 {"Points", {"seasonpts", "careerpts"}},
                 {"Wins", {"seasonwins", "careerwins"}},
                 {"Poles", {"seasonpoles", "careerpoles"}},
                 {"Podiums", {"seasonpodiums", "careerpodiums"}},
                 {"Championships", {nullptr, "championships"}},
                 {"Lap Records", {nullptr, "careerlaps"}}},
                1);
    return 0;
}

// Describes one editable name: the label whose text fills the input field, the locale key for what
// is being edited, and the table, column and row to write to. A null item_key marks an unknown
// kind.
struct EditKind {
    toolkit::zim_TLabel* preset;
    const char* item_key;
    const char* table;
    const char* column;
    int row;
};

// Kinds 1 and 2 write to the team's own row, while 3 and 4 first look up the driver's id. If
// driver1 of team 4 is 17, kind 3 for that team gives row 17 of the driver table.
EditKind EditKindOf(int kind, int team) {
    core::GadgetHandles& g = core::Gadgets();
    switch (kind) {
        case 1:
            return {g.pan_teamprofile_lbl_name, "team", "team", "name", team};
        case 2:
            return {g.pan_teamprofile_lbl_principal2, "principal", "team", "principal", team};
        case 3:
            return {g.pan_teamprofile_lbl_driver1B, "driver", "driver", "name",
                    support::SelectInt("driver1", "team", team)};
        case 4:
            return {g.pan_teamprofile_lbl_driver2B, "driver", "driver", "name",
                    support::SelectInt("driver2", "team", team)};
        default:
            return {nullptr, nullptr, nullptr, nullptr, 0};
    }
}

void Browse(int step) {
    // Being a reference, this updates the shared state itself. The id wraps at both ends: from 10
    // a step of +1 gives 11 and so 1, from 1 a step of -1 gives 0 and so 10.
    int& shown = career::Profiles().ShownTeam;
    shown += step;
    if (shown < 1) shown = kTeams;
    if (shown > kTeams) shown = 1;
    ShowTeamProfile(shown);
}

}  // namespace

int SetUpScreen_Team(int team) {
    toolkit::zim_SetScreen("screen_team", 1);
    int& shown = career::Profiles().ShownTeam;
    shown = team;
    if (team == 0) {
        const auto own = career::TTeam::GetTeamByDriverId(core::Career().PlayerId);
        // A player whom no team employs gets team 1, so that there is something to show.
        shown = own ? own->id : 1;
    }
    return ShowTeamProfile(shown);
}

int ShowTeamProfile(int team) {
    core::GadgetHandles& g = core::Gadgets();
    career::ProfileState& p = career::Profiles();
    const auto object = career::TTeam::GetById(team);
    // A team without an object gets an empty image, so the previous team's picture does not stay
    // on the canvas.
    p.ProfileTeamImage = object ? object->img : platform::ImageRef{};
    p.ProfileTeamFlag = career::LoadFlag(support::SelectInt("nationality", "team", team));
    SetLabel(g.pan_teamprofile_lbl_name, Column("team", "name", team));
    SetLabel(g.pan_teamprofile_lbl_principal2, Column("team", "principal", team));
    const int driver1 = support::SelectInt("driver1", "team", team);
    const int driver2 = support::SelectInt("driver2", "team", team);
    SetLabel(g.pan_teamprofile_lbl_driver1A, Text("Driver") + " 1");
    SetLabel(g.pan_teamprofile_lbl_driver2A, Text("Driver") + " 2");
    SetLabel(g.pan_teamprofile_lbl_driver1B, Column("driver", "name", driver1));
    SetLabel(g.pan_teamprofile_lbl_driver2B, Column("driver", "name", driver2));
    SetLabel(g.pan_teamprofile_lbl_champs,
             Text("Championships") + ": " + Column("team", "championships", team));
    FillProfile(g.pan_teamprofile_tbl_profile, "team", team,
                {{"Wins", {"seasonwins", "careerwins"}},
                 {"Poles", {"seasonpoles", "careerpoles"}},
                 {"Points", {"seasonpts", nullptr}},
                 {"Podiums", {"seasonpodiums", nullptr}},
                 {"Lap Records", {nullptr, "careerlaps"}}},
                2);
    ShowDriverProfile1(driver1);
    ShowDriverProfile2(driver2);
    if (object) career::SetProfileRatings(object->handling, object->acceleration, object->topspeed);
    return 0;
}

int ShowDriverProfile1(int driver) {
    core::GadgetHandles& g = core::Gadgets();
    return ShowDriverProfile(
        {g.btn_EditD1, career::Profiles().ProfileDriver1Flag, g.pan_driverprofile1_lbl_name2,
         g.pan_driverprofile1_lbl_dob2, g.pan_driverprofile1_lbl_pob2, g.pan_driverprofile1_tbl_profile},
        driver);
}

int ShowDriverProfile2(int driver) {
    core::GadgetHandles& g = core::Gadgets();
    return ShowDriverProfile(
        {g.btn_EditD2, career::Profiles().ProfileDriver2Flag, g.pan_driverprofile2_lbl_name2,
         g.pan_driverprofile2_lbl_dob2, g.pan_driverprofile2_lbl_pob2, g.pan_driverprofile2_tbl_profile},
        driver);
}

int TeamPrevious() {
    Browse(-1);
    return 0;
}

int TeamNext() {
    Browse(+1);
    return 0;
}

int EditTeamProfile(int kind) {
    const int team = career::Profiles().ShownTeam;
    const EditKind edit = EditKindOf(kind, team);
    if (!edit.item_key) return 0;
    // The kind has to be tested as well, since only from 3 on is the row a driver id. Without that
    // test, a player with id 5 could not rename team 5.
    if (kind >= 3 && edit.row == core::Career().PlayerId) return 0;
    toolkit::zim_TTextField* field = core::Gadgets().pan_messageboxfore_txt_field;
    // The field belongs to the message box, so the current name is put in before the box opens.
    if (field && edit.preset) field->SetText(edit.preset->GetText());
    const int answer =
        core::ShowMessageBox("CMESSAGE_EDITNAME", 1, Text(edit.item_key), Text("OK"), Text("Cancel"), "", 1);
    const std::string typed = field ? field->GetText() : std::string();
    // Only the answer 1 with some text is written; a field left empty keeps the old name.
    if (answer == 1 && !typed.empty()) support::UpdateString(edit.table, edit.column, typed, edit.row);
    // The whole screen is read again from the database, which brings a new name into every label
    // that shows it.
    return SetUpScreen_Team(team);
}

}  // namespace frontend
