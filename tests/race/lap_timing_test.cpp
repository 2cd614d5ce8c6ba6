// Timing lines, laps, records and the end of a car's session.
#include <gtest/gtest.h>

#include <cmath>

#include "core/screen_message.hpp"
#include "race/car_context.hpp"
#include "race/car_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

class LapTiming : public ::testing::Test {
  protected:
    void SetUp() override {
        UseShippedTuning();
        InstallTestCircuit(kRaceRunning, 3);
        StartField({1, 2});
        core::Career().PlayerId = 1;
        core::App().GameTime = 1000;
    }
    void TearDown() override { TCar::ClearAll(); }

    TCar& Car(int place) { return *(*TCar::list)[static_cast<std::size_t>(place)]; }

    // Moves the car across the middle of timing line id at game time t.
    void Cross(TCar& car, int id, int t) {
        // The clock is set outright, not advanced, so a second car can be driven through a time
        // span the first has already used.
        core::App().GameTime = t;
        const TWayLine& line = *SessionTrack().GetWayLine(id);
        const double mx = (line.x1 + line.x2) / 2.0;
        const double my = (line.y1 + line.y2) / 2.0;
        // The line's direction turned by a quarter gives its normal. Dividing by its length makes
        // the step 5 units whatever the line's length, so the path from (oldx, oldy) to (x, y) is
        // 10 units long, cuts the line at its middle and runs the same way on each call.
        const double nx = -(line.y2 - line.y1);
        const double ny = line.x2 - line.x1;
        const double length = std::hypot(nx, ny);
        car.oldx = mx - nx / length * 5;
        car.oldy = my - ny / length * 5;
        car.x = mx + nx / length * 5;
        car.y = my + ny / length * 5;
        car.CheckWayLines();
    }
    void Lap(TCar& car, int start, int length) {
        for (int id : {2, 3, 4}) Cross(car, id, start + id * length / 4);
        Cross(car, 1, start + length);
    }
};

TEST_F(LapTiming, OnlyLinesCrossedInOrderMakeALap) {
    TCar& car = Car(0);
    Cross(car, 1, 1000);
    EXPECT_EQ(car.lapscomplete, 0);
    EXPECT_EQ(car.lapstarttime, 1000);
    Lap(car, 1000, 20000);
    EXPECT_EQ(car.lapscomplete, 1);
    EXPECT_EQ(car.lastlaptime, 20000);
    EXPECT_EQ(car.mydriver->l_laptimes, std::vector<std::string>{"20000"});

    for (int id : {2, 2, 4}) Cross(car, id, 25000);
    EXPECT_EQ(car.lastwayline, 2) << "line 2 again and line 4 before 3 change nothing";
    Cross(car, 3, 26000);
    Cross(car, 1, 30000);
    EXPECT_EQ(car.lapscomplete, 1) << "no lap without every line";
    EXPECT_EQ(car.lapstarttime, 30000) << "but the lap clock starts again";
}

// With one line left there is no order to keep, so each crossing after the first closes a lap:
// 1000 to 9000, then 9000 to 18000, the last one taking 9000.
TEST_F(LapTiming, OnASingleLineEveryLaterCrossingIsALap) {
    TTrack& track = SessionTrack();
    track.l_waylines.resize(1);
    TCar& car = Car(0);
    Cross(car, 1, 1000);
    EXPECT_EQ(car.lapscomplete, 0);
    Cross(car, 1, 9000);
    Cross(car, 1, 18000);
    EXPECT_EQ(car.lapscomplete, 2);
    EXPECT_EQ(car.lastlaptime, 9000);
}

// The fuel at the end of the first lap is the baseline. Until a second lap closes, the use stays
// 0; then it is the difference of the two readings, 90 - 86.5 = 3.5.
TEST_F(LapTiming, FuelUseIsMeasuredFromTheSecondLap) {
    TCar& car = Car(0);
    Cross(car, 1, 1000);
    car.fuel = 90;
    Lap(car, 1000, 20000);
    EXPECT_EQ(car.fuelconsumption, 0);
    car.fuel = 86.5;
    Lap(car, 21000, 20000);
    EXPECT_DOUBLE_EQ(car.fuelconsumption, 3.5);
}

TEST_F(LapTiming, BestLapsSetTheRecordAndTheFinishIsTimedOnce) {
    TTrack& track = SessionTrack();
    track.laprecord = 19000;
    track.lapholder = 7;
    track.racestarttime = 500;
    TCar& car = Car(0);
    Cross(car, 1, 1000);
    Lap(car, 1000, 20000);
    EXPECT_EQ(car.bestlaptime, 20000);
    EXPECT_EQ(track.laprecord, 19000) << "slower than the record";
    Lap(car, 21000, 18000);
    EXPECT_EQ(car.bestlaptime, 18000);
    EXPECT_EQ(track.laprecord, 18000);
    EXPECT_EQ(track.lapholder, car.mydriver->id);
    // This third lap reaches the race distance set in SetUp, at 39000 + 19000 = 58000. The race
    // time counts from racestarttime, hence 500 less.
    Lap(car, 39000, 19000);
    EXPECT_EQ(car.bestlaptime, 18000);
    EXPECT_EQ(car.lapscomplete, 3);
    EXPECT_EQ(car.mydriver->lastracetime, 58000 - 500);
    EXPECT_EQ(car.RaceIsOver(), 1);
    // Faster than any lap before it, so a best lap or race time still being updated after the
    // finish would show here.
    Lap(car, 58000, 15000);
    EXPECT_EQ(car.lapscomplete, 3) << "laps after the finish are not counted";
    EXPECT_EQ(car.bestlaptime, 18000);
    EXPECT_EQ(car.mydriver->lastracetime, 57500);
}

TEST_F(LapTiming, QualifyingKeepsTheBestTimeAndEndsForAllAtOnce) {
    TTrack& track = SessionTrack();
    track.racestatus = kRaceQualifying;
    // Far more laps than are driven, so that only the time limit can end the session.
    track.totallaps = 100;
    track.racestarttime = 0;
    track.timelimit = 120000;
    TCar& car = Car(0);
    Cross(car, 1, 1000);
    Lap(car, 1000, 30000);
    Lap(car, 31000, 32000);
    EXPECT_EQ(car.mydriver->qualifyingtime, 30000);
    core::App().GameTime = 119999;
    // Adding both results checks two cars at once: 0 means neither is done, 2 means both are. The
    // second car has never crossed a line, yet the limit ends its session too.
    EXPECT_EQ(car.RaceIsOver() + Car(1).RaceIsOver(), 0);
    core::App().GameTime = 120000;
    EXPECT_EQ(car.RaceIsOver() + Car(1).RaceIsOver(), 2);
}

// A step as the track loop runs it: the car crosses a line, then the
// step's replay frame is taken.
TEST_F(LapTiming, TheGhostHoldsTheBestTimedLapAndRestartsEveryLap) {
    SessionTrack().racestatus = kRacePractice;
    TCar& car = Car(0);
    car.controller = 1;
    // The order matters: the crossing is judged before its frame is stored. The frame of a closing
    // crossing therefore belongs to the next lap and is not in the ghost copied from the lap just
    // ended.
    const auto step = [&](int id, int t) {
        Cross(car, id, t);
        car.UpdateReplayData();
    };
    step(1, 1000);
    step(2, 5000);
    step(1, 9000);  // back over the start line: the lap clock starts again
    for (const auto& [id, t] : {std::pair{3, 12000}, {4, 15000}, {1, 19000}}) step(id, t);
    EXPECT_EQ(car.lastlaptime, 10000);
    ASSERT_EQ(car.l_GhostLap.size(), 3u) << "from the crossing that started the clock, not the broken lap";
    EXPECT_EQ(car.l_GhostLap[1].x, car.l_ReplayFrames[3].x) << "line 3 follows, not line 2";
    EXPECT_EQ(car.link_CurrentGhostFrame, 0);

    // The cursor is moved off the start so that the reset at the end of the slower lap, 19000 to
    // 43000, can be seen.
    car.link_CurrentGhostFrame = 2;
    for (const auto& [id, t] : {std::pair{2, 25000}, {3, 31000}, {4, 37000}, {1, 43000}}) step(id, t);
    EXPECT_EQ(car.l_GhostLap.size(), 3u) << "a slower lap keeps the ghost";
    EXPECT_EQ(car.link_CurrentGhostFrame, 0) << "and restarts it";

    for (const auto& [id, t] : {std::pair{2, 45000}, {3, 47000}, {4, 49000}, {1, 51000}}) step(id, t);
    ASSERT_EQ(car.l_GhostLap.size(), 4u) << "a faster lap replaces it";
    EXPECT_EQ(car.l_GhostLap.front().lap, 3);
    EXPECT_EQ(car.l_GhostLap.back().lap, 3);

    // More steps than the four frames allow, so the cursor must stop at index 3 and not wrap or
    // run past the end.
    for (int i = 0; i < 6; ++i) TCar::GhostStep();
    EXPECT_EQ(car.link_CurrentGhostFrame, 3) << "the ghost stops on its last frame";
    EXPECT_EQ(car.gx, car.l_GhostLap.back().x);
}

TEST_F(LapTiming, TheGapIsShownOnlyForACarThatExists) {
    TTrack& track = SessionTrack();
    TCar& player = Car(0);
    TCar& other = Car(1);
    player.position = 2;
    other.position = 1;
    track.lastcar = 99;  // no such driver in this session
    Cross(player, 1, 1000);
    const std::size_t before = core::TScreenMessage::List().size();
    Lap(player, 1000, 20000);
    EXPECT_EQ(core::TScreenMessage::List().size(), before);
    EXPECT_EQ(track.lastcar, player.mydriver->id);

    Cross(other, 1, 1000);
    Lap(other, 1000, 20500);
    // Makes the other car the last one over the line, so that the player's next lap has a real car
    // to be compared with. The count taken before the first lap also proves that neither earlier
    // lap added a message.
    track.lastcar = other.mydriver->id;
    Lap(player, 21000, 20000);
    EXPECT_EQ(core::TScreenMessage::List().size(), before + 1);
    EXPECT_EQ(core::TScreenMessage::List().back().message.substr(0, 1), "-");
}

// A car counts as standing when it is in a pit stop or out of fuel, and each car must also have
// its laps done. One car still driving is enough to hold the answer at 0.
TEST_F(LapTiming, TheRaceComesToRestWhenEveryFinishedCarStands) {
    TCar& a = Car(0);
    TCar& b = Car(1);
    EXPECT_EQ(TCar::ParadeLapComplete(), 0);
    a.lapscomplete = b.lapscomplete = 3;
    EXPECT_EQ(TCar::ParadeLapComplete(), 0) << "both still driving";
    a.pitstop = 5000;
    EXPECT_EQ(TCar::ParadeLapComplete(), 0);
    b.fuel = 0;
    EXPECT_EQ(TCar::ParadeLapComplete(), 1) << "one in its bay, one run dry";
    SessionTrack().racestatus = kRacePractice;
    EXPECT_EQ(TCar::ParadeLapComplete(), 0) << "only races come to rest";
}

}  // namespace
}  // namespace race

namespace race {
namespace {

// A line the editor has only begun (its second end unset) is no timing
// line: it neither counts among the lines nor blocks the lap as the last.
TEST_F(LapTiming, AHalfPlacedLineTakesNoPartInTiming) {
    TTrack& track = SessionTrack();
    track.l_waylines.push_back(TWayLine::Create(5, 100, 100));
    TCar& car = Car(0);
    Cross(car, 1, 1000);
    Lap(car, 1000, 20000);
    EXPECT_EQ(car.lapscomplete, 1);
    // Across the half line's first end towards (-1, -1) nothing happens.
    car.lastwayline = 4;
    car.oldx = 60;
    car.oldy = 40;
    car.x = 40;
    car.y = 60;
    car.CheckWayLines();
    EXPECT_EQ(car.lastwayline, 4);
}

}  // namespace
}  // namespace race
