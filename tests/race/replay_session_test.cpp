// Replays inside a running session: what is recorded, and that watching
// leaves the race exactly as it was.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "race/session_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

using CarOutcome = std::tuple<int, double, double, int, int, double, double>;

class ReplaySession : public SessionTest {
  protected:
    // The same race twice: watched in the middle, or only paused as long.
    static std::vector<CarOutcome> RaceWithABreak(bool watch, TTrack& track) {
        // The checks in here are EXPECT and not ASSERT, because an ASSERT can only be used in a
        // function that returns nothing.
        EXPECT_TRUE(RunFrames(1500, kStepMs));
        // Pause works as a switch: this call stops the race and the one after the break lets it go
        // on.
        track.Pause();
        if (watch) {
            track.Replay();
            HoldKey(SDL_SCANCODE_LEFT, true);
            EXPECT_TRUE(RunFrames(40, kStepMs));
            HoldKey(SDL_SCANCODE_LEFT, false);
            PressKey(SDL_SCANCODE_UP);
            PressKey(SDL_SCANCODE_PAGEDOWN);
            EXPECT_TRUE(RunFrames(60, kStepMs));
            PressKey(SDL_SCANCODE_ESCAPE);
            // The escape key takes effect in this frame. Together with the 40 and 60 before it
            // that makes 101 frames, the same as the plain pause below, so both races resume at
            // the same game time.
            EXPECT_TRUE(RunFrames(1, kStepMs));
            EXPECT_EQ(track.mode, kModePaused);
        } else {
            EXPECT_TRUE(RunFrames(101, kStepMs));
        }
        track.Pause();
        EXPECT_TRUE(RunFrames(1500, kStepMs));
        std::vector<CarOutcome> outcome;
        for (const TCar::Ref& car : *TCar::list) {
            // Positions, fuel and tyres go in unrounded, so even a tiny trace of the replay in the
            // cars shows up in the comparison.
            outcome.emplace_back(car->mydriver->id, car->x, car->y, car->lapscomplete, car->lastlaptime,
                                 car->fuel, car->tyrewear);
        }
        return outcome;
    }

    static std::size_t Frames() { return TCar::SelectByDriverId(1)->l_ReplayFrames.size(); }
    static TCar& Player() { return *TCar::SelectByDriverId(1); }
};

TEST_F(ReplaySession, RecordsWhileDrivingOffTheGridAndGivesTheExactStateBack) {
    TTrack& track = StartTestSession(kRaceOnGrid);
    ASSERT_TRUE(RunFrames(100, kStepMs));
    EXPECT_EQ(Frames(), 0u) << "nothing on the grid";
    track.racestatus = kRaceRunning;
    ASSERT_TRUE(RunFrames(10, kStepMs));
    EXPECT_EQ(Frames(), 10u);
    for (const TCar::Ref& car : *TCar::list)
        EXPECT_EQ(car->l_ReplayFrames.size(), 10u) << "one frame a car a step";
    track.Pause();
    ASSERT_TRUE(RunFrames(10, kStepMs));
    EXPECT_EQ(Frames(), 10u) << "nothing while paused";

    track.Pause();
    // A value with a fraction, since the recording cuts fuel to whole numbers: after one more step
    // the frame holds 55. The exact value is read once the race is paused again, to compare with
    // later.
    Player().fuel = 55.7;
    ASSERT_TRUE(RunFrames(1, kStepMs));
    track.Pause();
    const double fuel = Player().fuel;
    const double x = Player().x;
    // A copy of the list, because the replay sorts the shared one.
    const TCar::List order = *TCar::list;
    EXPECT_EQ(Player().l_ReplayFrames.back().fuel, 55);

    track.Replay();
    EXPECT_EQ(track.mode, kModeReplay);
    HoldKey(SDL_SCANCODE_END, true);
    HoldKey(SDL_SCANCODE_UP, true);  // the car ahead: the list is sorted by the replay's order
    ASSERT_TRUE(RunFrames(5, kStepMs));
    HoldKey(SDL_SCANCODE_END, false);
    HoldKey(SDL_SCANCODE_UP, false);
    // The replay writes its frames into the live cars, so the exact state has to be put back on
    // leaving it. The checks after the escape key test that.
    EXPECT_EQ(Player().fuel, 55.0) << "the replay shows whole numbers";
    PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(RunFrames(1, kStepMs));
    EXPECT_EQ(track.mode, kModePaused) << "an unfinished race goes back to the pause";
    EXPECT_EQ(Player().fuel, fuel) << "the fraction is back";
    EXPECT_EQ(Player().x, x);
    EXPECT_EQ(*TCar::list, order);
}

TEST_F(ReplaySession, ARaceWatchedMidwayEndsExactlyLikeOneNot) {
    std::vector<CarOutcome> outcomes[2];
    for (bool watch : {false, true}) {
        // Each run gets a session of its own, so the second cannot inherit anything from the
        // first. The one opened by the fixture is closed here too.
        EndSessionTest();
        BeginSessionTest();
        TTrack& track = StartTestSession(kRaceRunning);
        outcomes[watch ? 1 : 0] = RaceWithABreak(watch, track);
    }
    ASSERT_FALSE(outcomes[0].empty());
    // Guards against an empty success: two races in which nobody moved would also be equal.
    EXPECT_GT(std::get<3>(outcomes[0].front()), 0) << "laps were run";
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

// A replay watched after the player's finish, with every car put on its
// last frame: the finished cars drive on from there and the race still
// comes to rest.
TEST_F(ReplaySession, AfterThePlayersFinishTheRaceStillComesToRest) {
    TTrack& track = StartTestSession(kRaceRunning);
    track.totallaps = 1;
    core::Career().QuickRace = 1;
    int titles = 0;
    Hooks().show_title_screen = [&titles] { ++titles; };
    // Zero hands the car to the computer, so it can reach the finish without any keys being held.
    Player().controller = 0;  // a computer drives the player's car
    int frames = 0;
    while (Player().RaceIsOver() == 0 && frames < 20000) {
        ASSERT_TRUE(RunFrames(1, kStepMs));
        ++frames;
    }
    ASSERT_NE(Player().RaceIsOver(), 0) << "the player never finished";
    // Replay also works as a switch: the first call opens it and the second closes it after 50
    // frames.
    track.Replay();
    ASSERT_TRUE(RunFrames(50, kStepMs));
    track.Replay();
    EXPECT_EQ(track.mode, kModeDriving) << "a finished race goes back to driving";
    // Counts afresh for the drive to the bays. The loop ends when RunFrames returns false, and the
    // limit stops a race that does not come to rest.
    frames = 0;
    while (RunFrames(1, kStepMs) && frames < 40000) ++frames;
    EXPECT_EQ(titles, 1) << "the race came to rest and ended";
    // The career data is shared between tests, so the flag is set back by hand.
    core::Career().QuickRace = 0;
}

}  // namespace
}  // namespace race
