// The replay's cursors, lap jumps, followed car and real-time pace on a
// hand-made recording.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.hpp"
#include "race/car_context.hpp"
#include "race/car_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// Checks where the replay calls of TCar leave each car's cursor, link_CurrentFrame, and which
// driver is followed. SetUp gives the cars twelve frames each and resets the cursors; Step moves
// the manual clock before it asks for a move, because the replay is paced by that clock. The speed
// argument is 1 for normal play, 2 for slow motion and 0.1 for fast forward, and a negative value
// rewinds. The last test replaces the recordings with long ones to measure pace over a whole
// second.
constexpr int kFramesPerLap = 4;
constexpr int kLaps = 3;

// Three cars, three laps of four frames each; in every frame driver 2
// leads, driver 1 is second and driver 3 last.
class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        UseShippedTuning();
        // Step advances the clock by the same 20 ms, so one Step at normal speed is due exactly
        // one frame.
        core::App().UpdateInterval = 20;
        platform::UseManualClock(50000);
        InstallTestCircuit(kRaceRunning, kLaps);
        StartField({1, 2, 3}, 1);
        core::Career().PlayerId = 1;
        // Indexed like the car list: Car(1), driver 2, gets place 1 and is the leader.
        const int places[] = {2, 1, 3};
        for (int c = 0; c < 3; ++c) Record(Car(c), places[c], kFramesPerLap * kLaps);
        Race().ReplayDriverId = 1;
        TCar::ResetReplayFramesAll();
    }
    void TearDown() override {
        TCar::ClearAll();
        platform::UseRealClock();
    }

    static void Record(TCar& car, int place, int frames) {
        for (int k = 0; k < frames; ++k) {
            TReplayFrame frame;
            // x equals the frame's index, so a car's x shows which frame was applied to it.
            frame.x = static_cast<float>(k);
            // Integer division groups the frames: k = 3 still gives lap 1, k = 4 gives lap 2 and k
            // = 11 gives lap 3.
            frame.lap = 1 + k / kFramesPerLap;
            frame.pos = place;
            car.l_ReplayFrames.push_back(frame);
        }
    }
    static TCar& Car(int c) { return *(*TCar::list)[static_cast<std::size_t>(c)]; }
    static int Cursor() { return TCar::SelectByDriverId(1)->link_CurrentFrame; }
    static void SetCursors(int k) {
        for (const TCar::Ref& car : *TCar::list) car->link_CurrentFrame = k;
    }
    static void Step(float speed) {
        platform::AdvanceManualClock(20);
        TCar::ReplayStepAll(speed);
    }
};

TEST_F(Replay, CursorsStopAtTheEndsAndFastMovesThree) {
    Step(-1);
    EXPECT_EQ(Cursor(), 0) << "rewind at the first frame";
    Step(-0.1f);
    EXPECT_EQ(Cursor(), 0);
    Step(0.1f);
    EXPECT_EQ(Cursor(), 3);
    EXPECT_EQ(Car(1).x, 3.0) << "the frame is applied";
    Step(1);
    EXPECT_EQ(Cursor(), 4);
    TCar::ReplayLastFrameAll();
    Step(0.1f);
    EXPECT_EQ(Cursor(), 11) << "fast forward at the last frame";
}

TEST_F(Replay, LapJumpsWrapAtTheEnds) {
    struct Case {
        const char* what;
        int from;
        bool next;
        int to;
    };
    // Lap 1 is frames 0 to 3, lap 2 is 4 to 7 and lap 3 is 8 to 11. A jump forward lands on the
    // first frame of the next lap. A jump back lands one frame before the previous lap, so from 9
    // it goes to 3, not 4.
    const Case cases[] = {
        {"next lap from lap 1", 1, true, 4},
        {"next lap on the last lap wraps to the start", 9, true, 0},
        {"previous lap in lap 1 wraps to the end", 2, false, 11},
        {"previous lap in lap 3 stops on lap 1's last frame", 9, false, 3},
    };
    for (const Case& c : cases) {
        SetCursors(c.from);
        c.next ? TCar::ReplayNextLapAll() : TCar::ReplayPreviousLapAll();
        EXPECT_EQ(Cursor(), c.to) << c.what;
        for (int car = 0; car < 3; ++car) EXPECT_EQ(Car(car).link_CurrentFrame, c.to) << c.what;
    }
    // The last case left the cursors at 3, so this step moves them to 4.
    Step(1);
    EXPECT_EQ(Car(0).l_ReplayFrames[static_cast<std::size_t>(Cursor())].lap, 2)
        << "the next step shows lap 2's first frame";
}

TEST_F(Replay, AheadOfTheLeaderIsTheLastCarAndBehindTheLastTheLeader) {
    TCar::ReplayCarAhead();
    EXPECT_EQ(Race().ReplayDriverId, 2);
    TCar::ReplayCarAhead();
    EXPECT_EQ(Race().ReplayDriverId, 3) << "ahead of the leader wraps to the last car";
    EXPECT_EQ(TCar::sortmode, kSortReplay);
    TCar::ReplayCarBehind();
    EXPECT_EQ(Race().ReplayDriverId, 2) << "behind the last car wraps to the leader";
    TCar::ReplayCarBehind();
    EXPECT_EQ(Race().ReplayDriverId, 1);
    EXPECT_EQ(TCar::SelectReplayCar()->mydriver->id, 1);
}

TEST_F(Replay, NothingMovesWithoutFramesAFollowedCarOrAList) {
    TCar& bare = Car(2);
    bare.l_ReplayFrames.clear();
    // No index is valid without frames, so the cursor is -1 and must come through every speed and
    // both jumps unchanged. Driver 1, the followed car, still has its frames.
    bare.link_CurrentFrame = -1;
    bare.x = 777;
    bare.fuel = 12.5;
    for (float speed : {1.0f, -1.0f, 0.1f, 2.0f}) Step(speed);
    TCar::ReplayNextLapAll();
    TCar::ReplayPreviousLapAll();
    TCar::LastReplayFrameAll();
    EXPECT_EQ(bare.x, 777) << "a car without frames keeps its state";
    EXPECT_EQ(bare.fuel, 12.5);
    EXPECT_EQ(bare.link_CurrentFrame, -1);

    SetCursors(5);
    // No car has driver 99 and no car keeps a controller, so there is nothing for SelectReplayCar
    // to return.
    Race().ReplayDriverId = 99;
    for (const TCar::Ref& car : *TCar::list) car->controller = 0;
    EXPECT_EQ(TCar::SelectReplayCar(), nullptr);
    TCar::ReplayNextLapAll();
    EXPECT_EQ(Car(0).link_CurrentFrame, 5) << "no followed car: no lap jump";

    TCar::list->clear();
    TCar::ReplayCarAhead();
    TCar::ReplayCarBehind();
    EXPECT_EQ(Race().ReplayDriverId, 99);
    // Goes one step beyond the empty list: the list pointer itself is null, and the calls must
    // return without reading it.
    TCar::list.reset();
    TCar::ReplayCarAhead();
    TCar::ReplayStepAll(1);
    TCar::ReplayNextLapAll();
    EXPECT_EQ(TCar::SelectReplayCar(), nullptr);
}

// A second of frames at the display's rate moves the replay at real-time
// speed: 50 frames at normal speed, 1000 / 70 in slow motion, three times
// 50 fast; a stall moves it once.
TEST_F(Replay, PlaysAtRealTimeSpeedWhateverTheDisplay) {
    for (const TCar::Ref& car : *TCar::list) {
        car->l_ReplayFrames.clear();
        // Twelve frames would stop the cursor at 11; a thousand leave room for the 150 moves of
        // fast play and the stall after them.
        Record(*car, 1, 1000);
    }
    struct Case {
        float speed;
        int moves;
        int stallMoves;
    };
    const Case cases[] = {{1, 50, 1}, {2, 14, 1}, {0.1f, 150, 3}};
    for (int hertz : {60, 144}) {
        for (const Case& c : cases) {
            TCar::ResetReplayFramesAll();
            const int start = platform::Millisecs();
            for (int frame = 1; frame <= hertz; ++frame) {
                // Each due time is computed from the start, so rounding does not add up: at 60 Hz
                // the frames fall at 17, 33 and 50 ms, and the last one at exactly 1000.
                const int due = start + static_cast<int>(std::lround(frame * 1000.0 / hertz));
                platform::AdvanceManualClock(due - platform::Millisecs());
                TCar::ReplayStepAll(c.speed);
            }
            EXPECT_NEAR(Cursor(), c.moves, 1) << hertz << " Hz, speed " << c.speed;
            const int before = Cursor();
            // At 20 ms a frame, two seconds would be 100 frames if the missed time were caught up.
            platform::AdvanceManualClock(2000);
            TCar::ReplayStepAll(c.speed);
            EXPECT_EQ(Cursor() - before, c.stallMoves) << "a stall adds no burst";
            // One millisecond is too short for another move, unless time left over from the stall
            // were still counted.
            platform::AdvanceManualClock(1);
            TCar::ReplayStepAll(c.speed);
            EXPECT_EQ(Cursor() - before, c.stallMoves) << "and the clock starts again from the stall";
        }
    }
}

}  // namespace
}  // namespace race
