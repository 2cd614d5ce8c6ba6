// The track loop on a manual clock: steps per frame, the blend factor, the
// frame clock at a session's start, the catch-up bound, and the game clock
// held back by the pause, the pit-stop menu and the replay.
#include <algorithm>
#include <functional>
#include <vector>

#include "race/car.hpp"
#include "race/track.hpp"
#include "session_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

class TrackLoopTest : public SessionTest {};

TEST_F(TrackLoopTest, FixedStepsPerFrameWithTheRestAsBlend) {
    StartTestSession(kRaceOnGrid);
    struct Frame {
        int ms, steps;
        float tween;
    };
    // 50-ms frames at 20-ms steps alternate two and three steps; a 5-ms
    // frame runs none and is still drawn.
    const Frame frames[] = {{50, 2, 0.5f}, {50, 3, 0.0f}, {50, 2, 0.5f}, {50, 3, 0.0f}, {5, 0, 0.25f}};
    for (const Frame& f : frames) {
        const int drawn = TrackLoop().FpsFrames;
        platform::AdvanceManualClock(f.ms);
        ASSERT_TRUE(RunTrackFrame());
        EXPECT_EQ(TrackLoop().StepsLastFrame, f.steps) << f.ms << " ms";
        EXPECT_FLOAT_EQ(TrackLoop().LastTween, f.tween) << f.ms << " ms";
        EXPECT_EQ(TrackLoop().FpsFrames, drawn + 1);
    }
}

TEST_F(TrackLoopTest, AReplayRunsOneStepAFrame) {
    TTrack& track = StartTestSession(kRaceRunning);
    track.mode = kModeReplay;
    platform::AdvanceManualClock(100);
    ASSERT_TRUE(RunTrackFrame());
    EXPECT_EQ(TrackLoop().StepsLastFrame, 1);
    EXPECT_FLOAT_EQ(TrackLoop().LastTween, 19.0f / 20.0f);
}

// The time spent in the menus before a session is not run as steps, and a
// long frame runs at most the bound, its extra time taken out of the clock.
TEST_F(TrackLoopTest, NoBurstAfterTheMenusAndABoundedCatchUp) {
    TTrack& track = StartTestSession(kRaceOnGrid);
    platform::AdvanceManualClock(60000);  // a minute in the menus
    std::vector<int> steps;
    TrackLoop().after_frame = [&] {
        steps.push_back(TrackLoop().StepsLastFrame);
        if (steps.size() == 5) track.mode = kModeNoSession;
        platform::AdvanceManualClock(50);
    };
    RunTrackLoop();
    EXPECT_EQ(steps, (std::vector<int>{0, 2, 3, 2, 3}));

    track.mode = kModeDriving;
    TrackLoop().after_frame = nullptr;
    RunFrames(1, 50);
    const int before = core::App().GameTime;
    RunFrames(1, 1000);
    EXPECT_EQ(TrackLoop().StepsLastFrame, kMaxStepsPerFrame);
    EXPECT_EQ(core::App().GameTime, before + kMaxStepsPerFrame * kStepMs);
}

TEST_F(TrackLoopTest, TheParadeLapsEndQuitsWithinTheStepAndDrawsNothing) {
    TTrack& track = StartTestSession(kRaceRunning);
    core::Career().QuickRace = 1;
    int titles = 0;
    Hooks().show_title_screen = [&titles] { ++titles; };
    for (const TCar::Ref& car : *TCar::list) car->fuel = 0;
    const int drawn = TrackLoop().FpsFrames;
    EXPECT_FALSE(RunFrames(1, 50));
    EXPECT_EQ(TrackLoop().FpsFrames, drawn);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(track.mode, kModeNoSession);
    EXPECT_TRUE(TCar::list->empty());
    core::Career().QuickRace = 0;
}

// Pausing, the pit-stop menu and replays leave the race clock where it was.
TEST_F(TrackLoopTest, TimeOutOfTheRaceIsTakenOffTheGameClock) {
    struct Case {
        const char* what;
        bool raceOver;
        std::function<void(TTrack&)> enter, middle, leave;
    };
    const auto none = [](TTrack&) {};
    const auto pause = [](TTrack& t) { t.Pause(); };
    const auto pitStop = [](TTrack& t) { t.PitStop(); };
    const auto replay = [](TTrack& t) { t.Replay(); };
    const Case cases[] = {
        {"pause", false, pause, none, pause},
        {"pit-stop menu", false, pitStop, none, pitStop},
        {"replay from the pause, race over", true, pause, replay, replay},
        {"replay from the pause, race on", false, pause, replay,
         [](TTrack& t) {
             // Escape leaves the replay for the pause; resuming ends it.
             PressKey(SDL_SCANCODE_ESCAPE);
             ASSERT_TRUE(RunFrames(1, kStepMs));
             EXPECT_EQ(t.mode, kModePaused);
             t.Pause();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TTrack& track = StartTestSession(kRaceRunning);
        ASSERT_TRUE(RunFrames(10, 50));
        if (c.raceOver) TCar::SelectByDriverId(1)->fuel = 0;
        c.enter(track);
        const int held = core::App().GameTime;
        ASSERT_TRUE(RunFrames(200, 50));
        c.middle(track);
        ASSERT_TRUE(RunFrames(200, 50));
        c.leave(track);
        EXPECT_EQ(track.mode, kModeDriving);
        EXPECT_EQ(core::App().GameTime, held);
    }
}

// Lights out is decided by the steps: a session that draws nothing starts
// between 10 and 12 s after its first grid step, the same way every time.
TEST_F(TrackLoopTest, LightsGoOutFromStepsAlone) {
    struct Start {
        int lightsOut = 0;
        std::vector<double> startaccel;
    };
    const auto run = [this] {
        platform::SeedRnd(11);
        TTrack& track = StartTestSession(kRaceOnGrid);
        core::App().GameTime = 1000;
        const int first = core::App().GameTime + kStepMs;
        Start start;
        for (int step = 0; step < 1000 && track.racestatus == kRaceOnGrid; ++step) {
            core::App().GameTime += kStepMs;
            TCar::UpdateAll();
            track.Update();
        }
        start.lightsOut = track.racestarttime - first;
        for (const TCar::Ref& car : *TCar::list) start.startaccel.push_back(car->startaccel);
        return start;
    };
    const Start a = run();
    const Start b = run();
    EXPECT_GT(a.lightsOut, 10000);
    EXPECT_LE(a.lightsOut, 12000);
    EXPECT_EQ(a.lightsOut, b.lightsOut);
    EXPECT_EQ(a.startaccel, b.startaccel);
}

}  // namespace
}  // namespace race
