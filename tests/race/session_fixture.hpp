#pragma once
// A session on the hand-made test circuit run through the real track loop:
// an offscreen software window, the manual clock, the shipped tuning and
// the default controls.
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/app_state.hpp"
#include "platform/clock.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/random.hpp"
#include "platform/synthetic_events.hpp"
#include "race/car_fixture.hpp"
#include "race/session_hooks.hpp"
#include "race/track_loop.hpp"

namespace race::test {

inline constexpr int kStepMs = 20;

inline void UseDefaultControls() {
    core::Options().ControlKeys = {37, 39, 38, 40, 27, 32};
}

// Holds or lets go of a key, as the keyboard would, and takes it in.
inline void HoldKey(SDL_Scancode key, bool down) {
    platform::PushKeyEvent(key, SDL_GetKeyFromScancode(key), down);
    platform::PollSystem();
}

inline void PressKey(SDL_Scancode key) {
    platform::PushKeyPress(key);
    platform::PollSystem();
}

// The state every session test starts from and leaves behind.
inline void BeginSessionTest() {
    platform::UseManualClock(100000);
    platform::SeedRnd(7);
    UseShippedTuning();
    UseDefaultControls();
    core::AppState& app = core::App();
    app.screenw = 800;
    app.screenh = 600;
    app.UpdateInterval = kStepMs;
    app.StartTime = platform::Millisecs();
    app.GameTime = 0;
    app.debug = 0;
    Hooks() = SessionHooks{};
    TrackLoop() = TrackLoopState{};
    TrackLoop().FpsTime = platform::Millisecs();
    platform::PollSystem();
    platform::FlushKeys();
}

inline void EndSessionTest() {
    TCar::ClearAll();
    Hooks() = SessionHooks{};
    TrackLoop() = TrackLoopState{};
    platform::PollSystem();
    platform::FlushKeys();
}

class SessionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
        platform::OpenOffscreen(800, 600);
    }

    void SetUp() override { BeginSessionTest(); }
    void TearDown() override { EndSessionTest(); }

    // The test circuit with a field of four, the player's car first on the
    // grid.
    TTrack& StartTestSession(int racestatus) {
        TTrack& track = InstallTestCircuit(racestatus, 5);
        StartField({1, 2, 3, 4}, 1);
        core::Career().PlayerId = 1;
        PrepareCarsForSession();
        track.rnd_racestart = platform::Rand(1, 2000);
        RestartFrameClock();
        return track;
    }

    // Frames of the given length through the loop's frame; false as soon as
    // one ends the session.
    static bool RunFrames(int frames, int ms) {
        for (int i = 0; i < frames; ++i) {
            platform::AdvanceManualClock(ms);
            if (!RunTrackFrame()) return false;
        }
        return true;
    }
};

}  // namespace race::test
