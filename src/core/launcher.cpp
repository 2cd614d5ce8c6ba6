/*
 * Shows the settings window ahead of the game and writes the player's choices to the settings
 * file. RunSettingsLauncher loads the skin in the saved language, looks up the gadgets, fills and
 * preselects the boxes, then loops until the player confirms or leaves. The steps share one
 * Launcher object and depend on that order, since each uses what the one before put there. Picking
 * a language saves at once and restarts the program, so the new run loads its texts in that
 * language.
 */
#include "core/launcher.hpp"

#include "core/app_state.hpp"
#include "core/event_queue.hpp"
#include "core/key_value_file.hpp"
#include "core/resource_loaders.hpp"
#include "core/run_game.hpp"
#include "core/settings_file.hpp"
#include "core/user_interface.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "platform/system.hpp"
#include "support/languages.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/label.hpp"

namespace core {

namespace {

struct Launcher {
    int LauncherDone = 0;
    platform::ImageRef LauncherLogo, LanguageFlag;
    // Milliseconds since App().StartTime, not an absolute clock value.
    int LastJoyCheck = 0;
    // The language code as read from the file; CurrentChoice falls back on it when the box has no
    // selection.
    std::string saved_language;
    // The full list from the platform. The resolution box shows only its QualifyingModes, so a row
    // number there need not be an index into this vector.
    std::vector<platform::DisplayMode> modes;
    toolkit::zim_TGadget* pan_settings_btn_ok = nullptr;
    toolkit::zim_TComboBox* pan_settings_cmb_language = nullptr;
    toolkit::zim_TComboBox* pan_settings_cmb_screen = nullptr;
    toolkit::zim_TComboBox* pan_settings_cmb_res = nullptr;
    toolkit::zim_TLabel* pan_settings_lbl_joypad = nullptr;
};

Launcher& State() {
    static Launcher launcher;
    return launcher;
}

std::string SettingsPath() {
    return App().saveloc + "Settings/Settings.ini";
}

// Reads the file anew on each call. A missing key counts as 0 and is lifted to min, so an absent
// screenw gives 800; fractions are cut off, so a hertz of 59.94 gives 59.
int ReadSetting(const char* key, float min, float max) {
    return int(LoadFloatVariable(SettingsPath(), key, min, max));
}

// Needs the interface loaded by LoadLauncherSkin. A gadget of another type than expected leaves
// its pointer null, which is why the users of these pointers test them first.
void LookUpLauncherGadgets() {
    Launcher& l = State();
    l.pan_settings_btn_ok = toolkit::zim_GetGadget("pan_settings/btn_ok");
    l.pan_settings_cmb_language =
        dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_language"));
    l.pan_settings_cmb_screen =
        dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_screen"));
    l.pan_settings_cmb_res =
        dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_res"));
    l.pan_settings_lbl_joypad =
        dynamic_cast<toolkit::zim_TLabel*>(toolkit::zim_GetGadget("pan_settings/lbl_joypad"));
}

void FillBoxes() {
    Launcher& l = State();
    LanguageCodes() = support::GetLocaleLanguages();
    if (auto* box = l.pan_settings_cmb_language) {
        // Rows go in in the order of LanguageCodes(). PreselectSavedChoices and CurrentChoice use
        // row numbers as language indices, so sorting or skipping entries here alone would select
        // and save the wrong language.
        for (const std::string& code : LanguageCodes())
            box->AddItem(support::GetLanguageName(code, 0), 0, {}, nullptr);
    }
    if (auto* box = l.pan_settings_cmb_screen) {
        // Row 0 is the window and row 1 the full screen, matching the 0 and 1 of the "fullscreen"
        // setting that is later passed to SelectItem.
        box->AddItem(support::GetLocaleText("Window"), 0, {}, nullptr);
        box->AddItem(support::GetLocaleText("Full Screen"), 0, {}, nullptr);
    }
    const platform::DisplayMode saved{ReadSetting("screenw", 800, 1440), ReadSetting("screenh", 600, 900),
                                      ReadSetting("bitdepth", 16, 32), ReadSetting("hertz", 0, 1000)};
    l.modes = platform::GraphicsModes();
    if (auto* box = l.pan_settings_cmb_res) {
        for (const auto& mode : QualifyingModes(l.modes))
            box->AddItem(DisplayModeLabel(mode), 0, {}, nullptr);
        box->SelectItem(PreselectedModeIndex(l.modes, saved));
    }
}

void PreselectSavedChoices() {
    Launcher& l = State();
    // A saved language the file does not offer keeps the box as it is, so
    // the saved code is written back unchanged.
    const int language = GetLanguageIndex(l.saved_language);
    if (l.pan_settings_cmb_language && language >= 0) l.pan_settings_cmb_language->SelectItem(language);
    if (l.pan_settings_cmb_screen) l.pan_settings_cmb_screen->SelectItem(ReadSetting("fullscreen", 0, 1));
    // Debug has no gadget here; it is kept in App() so that CurrentChoice can hand it back when
    // the settings are saved.
    App().debug = ReadSetting("debug", 0, 1);
}

LauncherChoice CurrentChoice() {
    const Launcher& l = State();
    LauncherChoice choice;
    // -1 stands for no resolution selected, whereas a missing screen choice becomes 0, the window.
    choice.resolution_index = l.pan_settings_cmb_res ? l.pan_settings_cmb_res->SelectedItem() : -1;
    choice.screen_index = l.pan_settings_cmb_screen ? l.pan_settings_cmb_screen->SelectedItem() : 0;
    if (choice.screen_index < 0) choice.screen_index = 0;
    const int language = l.pan_settings_cmb_language ? l.pan_settings_cmb_language->SelectedItem() : -1;
    choice.language = language >= 0 ? GetLanguageCode(language) : l.saved_language;
    choice.debug = App().debug;
    return choice;
}

// False, after telling the player and the log, when the settings could not
// be written; the old file then stays as it was.
bool SaveLauncherSettings() {
    std::string error;
    if (SaveSettings(App().saveloc, State().modes, CurrentChoice(), &error)) return true;
    const std::string message = "The settings could not be saved: " + error;
    support::LogFailure(message);
    platform::Notify(message, true);
    return false;
}

// A language whose settings could not be saved would not be the next run's,
// so the launcher then stays.
void RestartInNewLanguage() {
    // The save comes before the restart because the new run takes its language from the settings
    // file.
    if (!SaveLauncherSettings()) return;
    // The program's own executable, started again from the folder this run
    // was started in.
    platform::ChangeFolder(App().StartFolder);
    platform::RestartProgram();
    EndProgram();
}

void ProcessLauncherEvents() {
    Launcher& l = State();
    while (toolkit::zim_CountEvents() > 0) {
        if (toolkit::zim_PollEvent() != toolkit::EVENT_GADGET_SELECT) continue;
        const toolkit::zim_TGadget* source = toolkit::zim_EventSource();
        // The test for a null source matters: without it, an event with no source would equal a
        // button pointer that was not found and count as a confirmation.
        if (source && source == l.pan_settings_btn_ok) l.LauncherDone = 1;
        if (source && source == l.pan_settings_cmb_language) RestartInNewLanguage();
    }
}

void RefreshJoystickLabel() {
    Launcher& l = State();
    const int now = platform::Millisecs() - App().StartTime;
    // Checks the joysticks at most once in 1500 ms. With LastJoyCheck at 0, a call at 1500 still
    // returns and one at 1501 goes on.
    if (now - l.LastJoyCheck <= 1500) return;
    l.LastJoyCheck = now;
    App().JoyCount = platform::JoyCount();
    if (l.pan_settings_lbl_joypad) {
        l.pan_settings_lbl_joypad->SetText(
            support::GetLocaleText(App().JoyCount > 0 ? "JOYFOUND" : "JOYNOTFOUND"));
    }
}

void DrawLauncherPictures() {
    const Launcher& l = State();
    // Centred on x = 300, the middle of the 600 wide window: a logo 200 wide starts at 200.
    if (l.LauncherLogo)
        platform::DrawImage(l.LauncherLogo, float(300 - platform::ImageWidth(l.LauncherLogo) / 2), 20);
    if (l.LanguageFlag && l.pan_settings_cmb_language) {
        const auto* box = l.pan_settings_cmb_language;
        platform::DrawImage(l.LanguageFlag, box->gX + box->gW + 20, box->gY - 12);
    }
}

// True when the player confirmed.
bool RunLauncherLoop() {
    Launcher& l = State();
    for (;;) {
        platform::Cls();
        toolkit::zim_RefreshGUI();
        // Drawn after the gadgets, so the logo and flag lie on top of them.
        DrawLauncherPictures();
        platform::PollSystem();
        ProcessLauncherEvents();
        RefreshJoystickLabel();
        if (platform::KeyHit(platform::KEY_ENTER) > 0) l.LauncherDone = 1;
        platform::Flip(true);
        const bool leave = platform::KeyHit(platform::KEY_ESCAPE) > 0;
        const bool close = platform::WindowCloseRequested();
        // A confirmation wins over leaving: if Escape and Enter arrive in the same pass, the
        // result is true and the settings are saved.
        if (leave || close || l.LauncherDone == 1) return l.LauncherDone == 1;
    }
}

}  // namespace

void LoadLauncherSkin() {
    support::LoadLocaleFile("Languages/KVTA.blf");
    State().saved_language = LoadStringVariable(SettingsPath(), "language");
    // Set before any GetLocaleText call, as the flag's file name is itself a locale text.
    support::SetLocaleLanguage(State().saved_language);
    // Lets go of the flag from an earlier call before the next is loaded.
    State().LanguageFlag = nullptr;
    State().LanguageFlag =
        LoadImageFile("Media/Nations/NationIm_" + support::GetLocaleText("NationId") + ".png");
    RegisterInterfaceGadgetTypes();
    LoadInterface("trebucbd.ttf");
    toolkit::zim_SetScreen("screen_settings", 1);
}

void RunSettingsLauncher() {
    platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
    OpenLauncherWindow(600, 400);
    LoadLauncherSkin();
    platform::HideMouse();
    platform::SetColor(255, 255, 255);
    platform::SetBlend(platform::ALPHABLEND);
    State().LauncherLogo = LoadImageFile("Skin/Graphics/Buttons/LogoKVTA_Small.png");
    LookUpLauncherGadgets();
    FillBoxes();
    PreselectSavedChoices();
    // Drops events left over from the setup. A select event from the language box still in the
    // queue would be taken for the player's choice and restart the program.
    DiscardEvents();
    // Escape or closing the window ends the program here, ahead of the save below.
    if (!RunLauncherLoop()) EndProgram();
    SaveLauncherSettings();
}

}  // namespace core
