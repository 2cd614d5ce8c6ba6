/*
 * Draws the menus one frame at a time and runs them until the player leaves. MainLoop alternates
 * RenderFrame with ProcessEvents; RenderFrame paints the background of the current screen, then
 * the interface, the debug figures and the screen messages, so each lies over the one before, and
 * then flips. Casino steps are looked up by screen name and run as part of the background. The
 * hooks and the frame counter live in function-local statics, so both setters work before the loop
 * starts.
 */
#include "core/menu_loop.hpp"

#include <map>

#include "core/app_state.hpp"
#include "core/credits.hpp"
#include "core/dispatch.hpp"
#include "core/drawing.hpp"
#include "core/message_box.hpp"
#include "core/resources.hpp"
#include "core/screen_message.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "platform/system.hpp"
#include "platform/text.hpp"
#include "toolkit/gui_functions.hpp"

namespace core {

namespace {

struct LoopHooks {
    std::map<std::string, std::function<void()>, std::less<>> casino_steps;
    std::function<void()> title_set_up;
};

LoopHooks& Hooks() {
    static LoopHooks hooks;
    return hooks;
}

struct FrameCounter {
    int FpsTime = 0, FpsFrames = 0, FpsShown = 0;
};

FrameCounter& Fps() {
    static FrameCounter counter;
    return counter;
}

void DrawFullScreen(const platform::ImageRef& image) {
    if (image) platform::DrawImageRect(image, 0, 0, float(App().screenw), float(App().screenh));
}

// A screen with no entry, or with an empty function, shows its background only. The map's
// transparent comparison lets the string_view be looked up without building a string.
void RunCasinoStep(std::string_view screen) {
    const auto step = Hooks().casino_steps.find(screen);
    if (step != Hooks().casino_steps.end() && step->second) step->second();
}

void DrawBackground(const std::string& screen) {
    const Resources& r = Res();
    const AppState& app = App();
    if (screen == "screen_casino") {
        DrawFullScreen(r.ImgBgCasino);
    } else if (screen == "screen_blackjack") {
        DrawFullScreen(r.ImgBgFeltBlue);
        RunCasinoStep(screen);
    } else if (screen == "screen_roulette") {
        DrawFullScreen(r.ImgBgFelt);
        RunCasinoStep(screen);
    } else if (screen == "screen_slots") {
        SetDrawing(130, 130, 255, 1.0f);
        platform::DrawRect(0, 0, float(app.screenw), float(app.screenh));
        // Back to white, or the machine picture would be drawn in the blue of the fill around it.
        SetDrawing(255, 255, 255, 1.0f);
        if (r.ImgBgMachine)
            platform::DrawImageRect(r.ImgBgMachine, float(app.OffsetX), float(app.OffsetY), 800, 600);
        RunCasinoStep(screen);
    } else if (screen == "screen_home") {
        DrawFullScreen(r.ImgBgHome);
    } else if (screen == "screen_finances") {
        DrawFullScreen(r.ImgBgFinances);
    } else if (screen == "screen_leaderboards") {
        DrawFullScreen(r.ImgBgTracks);
    } else if (screen == "screen_team") {
        DrawFullScreen(r.ImgBgTeams);
    } else if (screen == "screen_news") {
        DrawFullScreen(r.ImgBackground);
        if (r.ImgNews)
            platform::DrawImage(r.ImgNews, float(app.screenw / 2 - 390), float(app.screenh / 2 - 230));
    } else {
        if (screen == "screen_start") ShowNextCredit();
        DrawFullScreen(r.ImgBackground);
    }
}

void CountFrame() {
    FrameCounter& fps = Fps();
    const int now = platform::Millisecs();
    // Closes a period once more than 1000 ms have passed: after a start at 5000 a frame at 6000
    // still counts in it, and one at 6001 ends it. That frame is counted below as the first of the
    // new period.
    if (now > fps.FpsTime + 1000) {
        fps.FpsTime = now;
        fps.FpsShown = fps.FpsFrames;
        fps.FpsFrames = 0;
    }
    ++fps.FpsFrames;
}

void DrawDebugFigures() {
    platform::DrawText("FPS: " + std::to_string(Fps().FpsShown), 10, 10);
    platform::DrawText("Mem: " + std::to_string(platform::MemoryInUse()), 10, 30);
}

}  // namespace

void SetCasinoStep(const std::string& screen, std::function<void()> step) {
    Hooks().casino_steps[screen] = std::move(step);
}

void SetTitleScreenSetUp(std::function<void()> set_up) {
    Hooks().title_set_up = std::move(set_up);
}

int RenderFrame() {
    AppState& app = App();
    app.GameTime = platform::Millisecs() - app.StartTime;
    platform::Cls();
    SetDrawing(255, 255, 255, 1.0f);
    platform::SetScale(1, 1);
    DrawBackground(toolkit::zim_GetScreenName());
    toolkit::zim_RefreshGUI();
    CountFrame();
    if (app.debug != 0) DrawDebugFigures();
    TScreenMessage::DrawAll();
    platform::Flip(true);
    // A close request is dropped: the menus are left through the exit button.
    platform::PollSystem();
    platform::WindowCloseRequested();
    return 0;
}

int MainLoop() {
    if (Hooks().title_set_up) Hooks().title_set_up();
    for (;;) {
        // Set again before each frame of this loop, so a changed music volume is heard at once.
        platform::SetChannelVolume(App().MusicChannel, Options().volmusic);
        RenderFrame();
        if (ProcessEvents() != 0) return 0;
        // The question is asked only on a hit of Escape; while it is open, its own loop draws the
        // frames and this one stands still. The answer 1 is the first button, and the database is
        // closed before the loop ends.
        if (platform::KeyHit(platform::KEY_ESCAPE) > 0 && ShowMessageBox(kQuitQuestion, 1) == 1) {
            App().Database.Close();
            return 0;
        }
    }
}

}  // namespace core
