/*
 * Starts the game, runs the menus between two splash pictures and ends the program. StartUp works
 * in a fixed order: program folder, step length, user folder, launcher, window, resources,
 * interface, casino. Earlier steps fill the AppState that later ones read, for example the save
 * location under which the screen settings are found. Other parts of the game join in through the
 * functions in Startup(), which must be set before RunGame reaches them. A missing display,
 * window, settings file or bitmap font ends the program.
 */
#include "core/run_game.hpp"

#include <cstdio>
#include <cstdlib>

#include "core/app_state.hpp"
#include "core/credits.hpp"
#include "core/drawing.hpp"
#include "core/gadget_handles.hpp"
#include "core/key_names.hpp"
#include "core/key_value_file.hpp"
#include "core/launcher.hpp"
#include "core/menu_loop.hpp"
#include "core/resources.hpp"
#include "core/splash.hpp"
#include "core/tuning.hpp"
#include "core/user_folders.hpp"
#include "core/user_interface.hpp"
#include "platform/clock.hpp"
#include "platform/draw_state.hpp"
#include "platform/embedded_files.hpp"
#include "platform/graphics.hpp"
#include "platform/random.hpp"
#include "platform/system.hpp"
#include "platform/termination.hpp"
#include "support/log.hpp"
#include "support/sqliter.hpp"

namespace core {

namespace {

constexpr const char* kEngineIni = "Settings/Engine.ini";

// Where the "Error 1" notice sends the player; Engine.ini's `supportpage`
// overrides it.
constexpr const char* kDefaultSupportPage = "https://korvanta.example/support";

// A hook that was not set is passed over; calling an empty std::function would throw.
void Run(const std::function<void()>& step) {
    if (step) step();
}

// One line on standard error and a failed exit: the game cannot be played
// unseen, so it does not run on without its window.
[[noreturn]] void EndWithoutWindow(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::exit(1);
}

void RequireWindow(bool opened) {
    if (!opened) EndWithoutWindow("Korvanta could not open its window: " + platform::WindowError());
}

void RequireDisplay() {
    std::string why;
    if (!platform::StartDisplay(why))
        EndWithoutWindow("Korvanta needs a graphical display (X11 or Wayland): " + why);
}

// The fraction is cut off, so 59.9 becomes 59.
int ReadInt(const std::string& path, const char* key, float min, float max) {
    return int(LoadFloatVariable(path, key, min, max));
}

void FixStepLength() {
    AppState& app = App();
    app.updatespersecond = ReadInt(kEngineIni, "updatespersecond", 10, 120);
    app.gamespeed = ReadInt(kEngineIni, "gamespeed", 10, 100);
    // Whole milliseconds: 60 updates a second give 16, not 16.67. The divisor must not be 0, so
    // the lower limit above has to stay positive.
    app.UpdateInterval = 1000 / app.updatespersecond;
    app.StartTime = platform::Millisecs();
}

void PrepareUserFolder() {
    AppState& app = App();
    app.saveloc = ResolveSaveLocation();
    CreateUserFolders(app.saveloc);
    std::string error;
    // On failure the reason goes to the log and to the player, and the program ends before the
    // tracks are installed.
    if (!EnsureSettingsFile(app.saveloc, &error)) {
        std::string page = LoadStringVariableKeepCase(kEngineIni, "supportpage");
        if (page.empty()) page = kDefaultSupportPage;
        const std::string message = "Error 1: Unable to create save folder (" + error + "). Please go to " +
                                    page + " for assistance.";
        support::LogFailure(message);
        platform::Notify(message, true);
        EndProgram(1);
    }
    InstallTracks(app.saveloc);
}

void ReadScreenSettings() {
    AppState& app = App();
    const std::string settings = app.saveloc + "Settings/Settings.ini";
    app.screenw = ReadInt(settings, "screenw", 800, 1440);
    app.screenh = ReadInt(settings, "screenh", 600, 900);
    app.bitdepth = ReadInt(settings, "bitdepth", 16, 32);
    app.fullscreen = ReadInt(settings, "fullscreen", 0, 1);
    // Left and top margins that centre an 800 by 600 area: a screen of 1024 by 768 gives 112 and
    // 84, and one of 800 by 600 gives 0 and 0.
    app.OffsetX = (app.screenw - 800) / 2;
    app.OffsetY = (app.screenh - 600) / 2;
}

void ReadSkinColours() {
    AppState& app = App();
    app.colpanel = LoadStringVariable(kEngineIni, "colpanel");
    app.colbutton = LoadStringVariable(kEngineIni, "colbutton");
    app.coltext = LoadStringVariable(kEngineIni, "coltext");
    app.col4 = LoadStringVariable(kEngineIni, "col4");
    app.panalpha = LoadFloatVariable(kEngineIni, "panalpha", 0, 1);
}

void LoadBitmapFont(platform::BitmapFont& font, const char* path) {
    if (font.Load(path) && font.IsLoaded()) return;
    support::LogFailure("Font has not been loaded: " + std::string(path) + ": " + font.LoadError());
    platform::Notify("Font has not been loaded.", false);
    EndProgram(1);
}

void OpenGameWindow() {
    // The driver is chosen before the window opens, and the screen settings are read before
    // SetGraphics, which takes its size and colour depth from them.
    platform::SetGraphicsDriver(platform::GraphicsBackend::OpenGL);
    ReadScreenSettings();
    SetGraphics(App().fullscreen);
    ReadSkinColours();
    BuildGameInterface();
    platform::HideMouse();
    platform::SeedRnd(platform::Millisecs());
    platform::SetBlend(platform::ALPHABLEND);
    LoadBitmapFont(App().FontMedium, "incbin::Inc/eras_medium.fmf");
    LoadBitmapFont(App().FontSmall, "incbin::Inc/eras_small.fmf");
}

void LoadResources() {
    AppState& app = App();
    // Comes first so that the loaders below log according to the debug setting.
    support::SetLogging(app.debug);
    StartAudio();
    LoadRaceImages();
    ReadRaceTuning(kEngineIni);
    LoadPictures();
    Run(Startup().set_up_particle_image);
    LoadRelationshipPictures();
    SetUpPanelImages();
    Run(Startup().set_up_currencies);
    Options().ControlKeys = {65, 68, 87, 83, 27, 32};
    Run(Startup().create_current_track);
    app.port = ReadInt(kEngineIni, "port", 0, 100000000);
    app.proxy = LoadStringVariableKeepCase(kEngineIni, "proxy");
    app.leaderboardserver = LoadStringVariableKeepCase(kEngineIni, "leaderboardserver");
    app.leaderboardsalt = LoadStringVariableKeepCase(kEngineIni, "leaderboardsalt");
    app.onlinehelp = LoadStringVariableKeepCase(kEngineIni, "onlinehelp");
    ApplyBuiltInTuning();
}

void SetUpCasino() {
    LoadCasinoResources();
    platform::SeedRnd(platform::Millisecs());
    Run(Startup().set_up_casino_games);
    Run(Startup().create_radio_queue);
}

}  // namespace

StartupHooks& Startup() {
    static StartupHooks hooks;
    return hooks;
}

void SetGraphics(int mode) {
    const AppState& app = App();
    // Mode 0 opens a window and 1 a full screen; any other mode opens nothing and is not treated
    // as a failure.
    bool opened = true;
    if (mode == 0) opened = platform::OpenWindow(app.screenw, app.screenh, 0, 60, false);
    if (mode == 1) opened = platform::OpenWindow(app.screenw, app.screenh, app.bitdepth, 1, true);
    RequireWindow(opened);
}

void OpenLauncherWindow(int width, int height) {
    RequireWindow(platform::OpenWindow(width, height, 0, 60, false));
}

// StartUp registers this as the termination routine. The signal is logged while logging is still
// on, then the SQLite connections are closed, and logging stops last.
void EndOnSignal(int signal) {
    support::LogMessage(std::string("Ended by ") + platform::SignalName(signal));
    for (support::TSQLiter* connection : support::TSQLiter::Instances()) connection->Close();
    support::SetLogging(0);
}

void StartUp() {
    AppState& app = App();
    // Set before all else, so that a signal during start-up also closes the databases.
    platform::SetTerminationRoutine(EndOnSignal);
    RequireDisplay();
    // Paths that begin with "incbin::" refer to embedded files, so this has to precede the first
    // load of one.
    platform::RegisterEmbeddedFiles();
    // The program folder first: the tuning file read next lives there.
    app.StartFolder = EnterProgramFolder();
    Run(Startup().create_program_objects);
    app.raindrops = ReadInt(kEngineIni, "raindrops", 100, 10000);
    platform::SetWindowTitle("Korvanta");
    FixStepLength();
    PrepareUserFolder();
    // The launcher saves the player's choices, so the language and the screen settings are read
    // after it.
    RunSettingsLauncher();
    app.language = LoadStringVariable(app.saveloc + "Settings/Settings.ini", "language");
    LoadCredits();
    OpenGameWindow();
    LoadResources();
    FillKeyNames();
    // OpenGameWindow has built the interface by now; binding must come after that and before the
    // hook that wires it.
    BindGadgets();
    Run(Startup().wire_interface);
    SetUpCasino();
    // Taken last, so the time spent loading lies before it.
    app.LastFrameTime = platform::Millisecs();
}

int RunGame() {
    StartUp();
    ShowSplash("incbin::Inc/Splash1.jpg", 3000);
    MainLoop();
    ShowSplash("incbin::Inc/Splash2.jpg", 3000);
    // There is no return statement after this, so EndProgram has to end the process itself.
    EndProgram();
}

}  // namespace core
