/*
 * Answers the editor menu's buttons, working on three shared things: the selected row of the
 * circuit table, the text fields, and the current track held by race::Race(). Setting up the
 * screen fills the table; saving and deleting fill it again afterwards, so the rows follow the
 * disk. Names travel without their ending and gain ".trk" only where a file name is needed.
 * Handlers check gadgets and track for null before using them, and return 0 apart from a confirmed
 * EditorQuit, which returns 1.
 */
#include "frontend/editor_screen.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "core/resource_loaders.hpp"
#include "frontend/circuit_list.hpp"
#include "platform/files.hpp"
#include "race/circuit_names.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "toolkit/gui_functions.hpp"

namespace frontend {

namespace {

constexpr std::string_view kTrackExtension = ".trk";

// An empty result means no table or no selected row; loading and deleting stop there.
std::string SelectedCircuit() {
    const toolkit::zim_TTable* table = core::Gadgets().pan_editorloadtrack_tbl_load;
    if (!table || table->SelectedItem() < 0) return "";
    return table->GetText(table->SelectedItem(), 0);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths, so "Oval" and "Oval2" differ. The unsigned
    // char parameters keep bytes above 127 from reaching tolower as negative values, which is
    // undefined.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The file layer finds a name in any letter case, so a save may land on a
// circuit spelt otherwise; the player is asked first. True to go on.
bool ConfirmCaseClash(const std::string& file) {
    for (const std::string& entry : platform::ListFolder(core::App().saveloc + "Tracks")) {
        // An exact match is skipped, so saving over the same spelling asks nothing: "oval.trk"
        // asks when "Oval.trk" exists, but "oval.trk" alone does not. The first clash found
        // decides.
        if (entry != file && SameIgnoringCase(entry, file)) {
            return core::ShowMessageBox("CMESSAGE_REPLACETRACK", 1, entry) == 1;
        }
    }
    return true;
}

void SetFieldColour(toolkit::zim_TTextField* field) {
    if (!field) return;
    if (field->gMode == toolkit::zim_TTextField::IDLE_MODE) field->SetColour(200, 200, 200, 0, 0);
    if (field->gMode == toolkit::zim_TTextField::INPUT_MODE) field->SetColour(255, 0, 0, 0, 0);
}

}  // namespace

int SetUpScreen_Editor() {
    core::Career().QuickRace = 1;
    toolkit::zim_SetScreen("screen_editor", 1);
    EditorFillTrackList();
    return 0;
}

int EditorFillTrackList() {
    if (toolkit::zim_TTable* table = core::Gadgets().pan_editorloadtrack_tbl_load) FillCircuitTable(*table);
    return 0;
}

int EditorLoadTrack() {
    const std::string name = SelectedCircuit();
    race::TTrack* track = race::Race().CurrentTrack.get();
    if (name.empty() || !track) return 0;
    if (!track->LoadTrack(name, 0)) {
        core::ShowMessageBox("CMESSAGE_TRACKUNREADABLE", 0, name + std::string(kTrackExtension));
        return 0;
    }
    if (toolkit::zim_TTextField* field = core::Gadgets().pan_editorsavetrack_txt_name) field->SetText(name);
    return 0;
}

int EditorSaveTrack() {
    toolkit::zim_TTextField* field = core::Gadgets().pan_editorsavetrack_txt_name;
    race::TTrack* track = race::Race().CurrentTrack.get();
    if (!field || !track) return 0;
    std::string name = field->GetText();
    // The default comes before the ending is cut, and the result goes back into the field before
    // the check, so the player sees the name that will be used: "Oval.trk" becomes "Oval".
    if (name.empty()) name = "Track_0";
    if (name.ends_with(kTrackExtension)) name.resize(name.size() - kTrackExtension.size());
    field->SetText(name);
    if (!race::IsPlainCircuitName(name)) {
        core::ShowMessageBox("CMESSAGE_TRACKNOTSAVED", 0, name);
        return 0;
    }
    if (!ConfirmCaseClash(name + std::string(kTrackExtension))) return 0;
    if (!track->SaveTrack(name)) core::ShowMessageBox("CMESSAGE_TRACKNOTSAVED", 0, name);
    // Runs after a failed save too, and puts the selection back on the first row.
    EditorFillTrackList();
    return 0;
}

int EditorDeleteTrack() {
    const std::string name = SelectedCircuit();
    if (name.empty()) return 0;
    if (core::ShowMessageBox("CMESSAGE_DELETE", 1, name) != 1) return 0;
    platform::DeleteFile(CircuitFolder() + name + std::string(kTrackExtension));
    EditorFillTrackList();
    return 0;
}

int EditorLoadBackground() {
    const core::GadgetHandles& g = core::Gadgets();
    race::TTrack* track = race::Race().CurrentTrack.get();
    if (!track || !g.pan_editortrackmap_chk_map) return 0;
    // Unticking drops the picture before the name is looked at, so it works with an unusable name
    // in the field.
    if (g.pan_editortrackmap_chk_map->GetState() == 0) {
        track->img = nullptr;
        return 0;
    }
    const std::string picture = g.pan_editortrackmap_txt_name ? g.pan_editortrackmap_txt_name->GetText() : "";
    // Only a picture inside the circuit folder; any other name is no file there.
    if (!race::IsPlainCircuitName(picture)) return 0;
    const std::string path = CircuitFolder() + picture;
    // When the name is no file, the picture already set stays.
    if (platform::GetFileKind(path) == platform::FileKind::File) track->img = core::LoadImageFile(path);
    return 0;
}

int EditorQuit() {
    if (core::ShowMessageBox("CMESSAGE_QUITEDITOR", 1) != 1) return 0;
    race::TTrack* track = race::Race().CurrentTrack.get();
    // The tracing picture belongs to the editor: a later race draws its
    // ground tiles again.
    if (toolkit::zim_TCheckBox* box = core::Gadgets().pan_editortrackmap_chk_map) box->SetState(0);
    // Without a track there is nothing to end, but 1 still lets the player leave.
    if (!track) return 1;
    track->img = nullptr;
    track->editing = 0;
    track->Quit();
    return 1;
}

int UpdateTextFieldColours() {
    const core::GadgetHandles& g = core::Gadgets();
    for (toolkit::zim_TTextField* field :
         {g.pan_newplayer_txt_name, g.pan_newplayer_txt_birthplace, g.pan_newplayer_txt_savename,
          g.pan_editorsavetrack_txt_name, g.pan_editortrackmap_txt_name, g.pan_messageboxfore_txt_field}) {
        SetFieldColour(field);
    }
    return 0;
}

}  // namespace frontend
