// Starting places, pit bays and stops, tyre changes and the orders of the list.
#include <gtest/gtest.h>

#include "race/car_context.hpp"
#include "race/car_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// Covers where cars stand and how they are ranked: grid places, pit bays, service during a stop,
// and the comparison behind each sort mode. Most tests start a field, set car state by hand, call
// one TCar method and read the fields it changed. FindPitBay does double duty: with 1 as its last
// argument it puts the car into its bay and begins the stop, and with 0 it looks for the bay or,
// during a stop, carries the service on by one step. Sort mode, weather and view are shared, so
// tests set or restore them around their checks.
class PitAndGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        UseShippedTuning();
        InstallTestCircuit(kRaceRunning, 10);
        core::App().GameTime = 50000;
    }
    void TearDown() override { TCar::ClearAll(); }

    static TCar& Car(int place) { return *(*TCar::list)[static_cast<std::size_t>(place)]; }
    static TTrack& Track() { return SessionTrack(); }

    void ClearTrackLevel() {
        // Removes the tiles the circuit came with, so that the grid tiles a test puts down are the
        // only ones to be found.
        for (auto& column : Track().tile_level[1])
            for (TTileData& cell : column) cell = TTileData{};
    }

    // Runs standing steps in the bay until the car leaves or a minute passes.
    void StandUntilItLeaves(TCar& car) {
        // 3000 steps of 20 ms make the minute. The bound matters for a car that never leaves,
        // which would otherwise loop forever. The bay position returned is of no interest here.
        for (int step = 0; step < 3000 && car.pitstop != 0; ++step) {
            core::App().GameTime += 20;
            double bx = 0, by = 0;
            car.FindPitBay(bx, by, 0);
        }
    }
};

TEST_F(PitAndGrid, GridPlacesFollowTheGridTilesAndTheirTurn) {
    StartField({1, 2, 3, 4, 5});
    ClearTrackLevel();
    PutTile(Track(), 3, 5, kGridTile);
    PutTile(Track(), 8, 5, kGridTile + 1);
    TCar::ResetStartingPositions();
    struct Case {
        int car;
        double x, y;
    };
    // Tiles are 256 units wide. Car 0 stands at 3 * 256 + 236 = 1004 and 5 * 256 + 98 = 1378. A
    // tile holds four cars, so car 4 goes to the second tile, at the same offset as car 0: 8 * 256
    // + 236 = 2284.
    for (const Case& c : {Case{0, 1004, 1378}, Case{3, 797, 1437}, Case{4, 2284, 1378}}) {
        EXPECT_EQ(Car(c.car).x, c.x) << c.car;
        EXPECT_EQ(Car(c.car).y, c.y) << c.car;
        EXPECT_EQ(Car(c.car).direction, 0);
    }
    PutTile(Track(), 3, 5, kGridTile, 90);
    TCar::ResetStartingPositions();
    // A quarter turn maps an offset (dx, dy) within the tile to (256 - dy, dx): (236, 98) becomes
    // (158, 236). The car's heading turns with the tile.
    EXPECT_EQ(Car(0).x, 3 * 256 + 256 - 98);
    EXPECT_EQ(Car(0).y, 5 * 256 + 236);
    EXPECT_EQ(Car(0).direction, 90);
}

TEST_F(PitAndGrid, EachDriverHasABayOnHisTeamsPitTile) {
    StartField({8, 1});
    TCar& second = Car(0);  // team 4, second seat: on "Track_19.png" at column 9
    TCar& first = Car(1);   // team 1, first seat: on "Track_18.png" at column 8
    double bx = 0, by = 0;
    second.FindPitBay(bx, by, 1);
    // The offset within the tile depends on the seat: 223 for the second and 32 for the first. The
    // team decides which tile is used.
    EXPECT_EQ(bx, 9 * 256 + 223);
    EXPECT_EQ(by, 2 * 256 + 61);
    EXPECT_EQ(second.x, bx) << "placed into it";
    EXPECT_NE(second.pitstop, 0) << "and the stop has begun";
    first.FindPitBay(bx, by, 1);
    EXPECT_EQ(bx, 8 * 256 + 32);

    // Out of reach: too far, or too soon after the last stop.
    TCar& car = Car(1);
    car.pitstop = 0;
    car.x = 8 * 256 + 32 + 250;
    car.y = 573;
    // The value -1 marks an untouched result: when no bay is in reach, FindPitBay leaves both
    // outputs as they were. Callers must therefore give them a value first.
    bx = by = -1;
    car.FindPitBay(bx, by, 0);
    EXPECT_EQ(bx, -1);
    car.x = 8 * 256 + 32 + 150;
    // Now the distance is fine and only the 9000 ms since the last stop stand in the way. The
    // later value of -100000 lifts that bar as well.
    car.lastpitstop = core::App().GameTime - 9000;
    car.FindPitBay(bx, by, 0);
    EXPECT_EQ(bx, -1);
    car.lastpitstop = -100000;
    car.FindPitBay(bx, by, 0);
    EXPECT_EQ(bx, 8 * 256 + 32) << "in reach: the bay becomes the target";
    EXPECT_EQ(car.pitstop, 0) << "but the car is not there yet";
}

TEST_F(PitAndGrid, ThePitCrewServesThePlayerByTheirMood) {
    StartField({1}, 1);
    TCar& car = Car(0);
    double bx = 0, by = 0;
    car.FindPitBay(bx, by, 1);
    // Set after the car has been placed, so that exactly one service step works on it.
    car.damage = 50;
    core::Career().relpitcrew = 100;
    core::App().GameTime += 20;
    car.FindPitBay(bx, by, 0);
    // In the best mood one step repairs 0.15 times the speed factor of 1.3, so 0.195, leaving
    // 49.805.
    EXPECT_NEAR(car.damage, 50 - 0.15 * 1.3, 1e-6);

    const int change = static_cast<int>(core::RaceTuning().tyrechangetime);
    car.ChangeTyre(kWetTyres);
    EXPECT_EQ(car.minimumpit, change);
    EXPECT_EQ(car.tyretype, kWetTyres);
    EXPECT_EQ(car.tyrewear, 100);
    core::Career().relpitcrew = 0;
    car.ChangeTyre(kDryTyres);
    // The worst mood adds a second to the tyre change. The time is set and not summed: the first
    // change does not add to it.
    EXPECT_EQ(car.minimumpit, change + 1000);
}

TEST_F(PitAndGrid, AComputerCarFitsTyresForTheWeatherAndAFreshSetWhenWorn) {
    struct Case {
        int raining;
        int tyretype;
        double tyrewear, damage, fuel;
        int fitted;  // the tyre type afterwards
        bool fresh;  // a new set (wear 100) was fitted
    };
    // The wrong type for the weather is swapped whatever its wear. The right type is kept at wear
    // 80 with little damage and enough fuel, and one reason is enough for a fresh set: wear of 74,
    // damage of 51 or fuel of 49.
    const Case cases[] = {
        {1, kDryTyres, 90, 0, 90, kWetTyres, true}, {1, kWetTyres, 60, 0, 90, kWetTyres, true},
        {0, kWetTyres, 90, 0, 90, kDryTyres, true}, {0, kDryTyres, 80, 0, 60, kDryTyres, false},
        {0, kDryTyres, 74, 0, 60, kDryTyres, true}, {0, kDryTyres, 80, 51, 60, kDryTyres, true},
        {0, kDryTyres, 80, 0, 49, kDryTyres, true}, {1, kWetTyres, 80, 0, 60, kWetTyres, false},
    };
    StartField({2});
    TCar& car = Car(0);
    for (const Case& c : cases) {
        Race().Weather->doingweather = c.raining;
        car.tyretype = c.tyretype;
        car.tyrewear = c.tyrewear;
        car.damage = c.damage;
        car.fuel = c.fuel;
        car.ComChooseTyre();
        EXPECT_EQ(car.tyretype, c.fitted) << c.raining << " " << c.tyretype << " " << c.tyrewear;
        // Without a fresh set the wear must be untouched, so the old value is expected exactly.
        EXPECT_EQ(car.tyrewear, c.fresh ? 100 : c.tyrewear)
            << c.raining << " " << c.tyretype << " " << c.tyrewear;
    }
    Race().Weather->doingweather = 0;
}

TEST_F(PitAndGrid, AComputerCarTakesTheFuelItNeedsAndNeverLosesAny) {
    StartField({3});
    TCar& car = Car(0);
    struct Case {
        double fuel, fuelconsumption;
        int lapsLeft;
        double leaves;
    };
    for (const Case& c :
         {Case{20, 3, 10, 55}, Case{20, 3, 30, 100}, Case{20, 0.5, 10, 100}, Case{60.7, 1.5, 10, 60}}) {
        // The same car stops once per row. Clearing the stop and moving the last one far back lets
        // each new stop begin.
        car.pitstop = 0;
        car.lastpitstop = -100000;
        Track().totallaps = 40;
        // The laps left decide the fuel: ten laps at 3 need 30 and the car leaves with 55, while
        // thirty need 90 and it leaves with the full 100.
        car.lapscomplete = 40 - c.lapsLeft;
        double bx = 0, by = 0;
        car.FindPitBay(bx, by, 1);
        car.fuel = c.fuel;
        car.damage = 10;
        car.fuelconsumption = c.fuelconsumption;
        StandUntilItLeaves(car);
        EXPECT_EQ(car.pitstop, 0) << "the stop ends";
        EXPECT_EQ(car.fuel, c.leaves) << c.fuel << " " << c.fuelconsumption << " " << c.lapsLeft;
        EXPECT_EQ(car.damage, 0);
        // The stamp is written in the step in which the car leaves, which is also the step that
        // ends the loop, so both times agree.
        EXPECT_EQ(car.lastpitstop, core::App().GameTime);
    }
}

TEST_F(PitAndGrid, AFinishedCarStaysInItsBay) {
    StartField({3});
    TCar& car = Car(0);
    // With no laps left there is nothing to go back out for, so the loop is expected to run its
    // full minute and find the car still in its stop.
    car.lapscomplete = Track().totallaps;
    double bx = 0, by = 0;
    car.FindPitBay(bx, by, 1);
    car.damage = 0;
    StandUntilItLeaves(car);
    EXPECT_NE(car.pitstop, 0);
}

TEST_F(PitAndGrid, PracticeAndQualifyingStartInTheBays) {
    StartField({1, 2, 3}, 1);
    Track().racestatus = kRacePractice;
    Race().view.ViewX = -3000;  // the view is elsewhere: only world positions count
    Race().view.ViewY = -3000;
    TCar::ResetStartingPositions();
    TCar& player = Car(0);
    EXPECT_EQ(player.x, 8 * 256 + 32);
    EXPECT_EQ(player.fuel, 50) << "the player's own driver";
    EXPECT_EQ(player.pitting, 1);
    ASSERT_NE(player.nextwp, nullptr);
    EXPECT_EQ(player.nextwp->id, 3) << "the pit waypoint nearest to the bay";
    EXPECT_EQ(Car(1).fuel, 100) << "only the player's car is placed in practice";

    Track().racestatus = kRaceQualifying;
    // Another driver becomes the player, which shows that the 50 units of fuel follow the player's
    // id and not the place in the list. The first car now gets 70 like a computer car.
    core::Career().PlayerId = 2;
    TCar::ResetStartingPositions();
    for (int place : {0, 1, 2}) {
        EXPECT_EQ(Car(place).pitting, 1);
        EXPECT_EQ(Car(place).y, 573);
        ASSERT_NE(Car(place).nextwp, nullptr);
        EXPECT_EQ(Car(place).nextwp->id, 4) << "the waypoint after the nearest";
    }
    EXPECT_EQ(Car(0).fuel, 70);
    EXPECT_EQ(Car(1).fuel, 50);
    // The view is shared, and the shifted one must not reach later tests.
    Race().view = TrackView{};
}

TEST_F(PitAndGrid, FinishAndBestLapOrdersPutCarsWithoutATimeLastInTheirOrder) {
    StartField({1, 2, 3, 4});
    const int times[] = {0, 62000, 0, 61000};
    for (const int mode : {kSortFinishTime, kSortBestLap}) {
        for (int i = 0; i < 4; ++i) {
            // Cars without a time have nothing to be ranked by, so their recorded positions give
            // them an order: drivers 1 and 3 stay in that sequence behind 4 and 2.
            Car(i).position = i + 1;
            // Only the key of the mode under test gets times. Sorting by the wrong one would find
            // nothing but zeros.
            Car(i).mydriver->lastracetime = mode == kSortFinishTime ? times[i] : 0;
            Car(i).bestlaptime = mode == kSortBestLap ? times[i] : 0;
        }
        TCar::sortmode = mode;
        TCar::SortAll();
        std::vector<int> order;
        for (const TCar::Ref& car : *TCar::list) order.push_back(car->mydriver->id);
        EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3})) << mode;
        // The list is put back in id order, because the next round finds its cars by their place
        // in it.
        std::sort(TCar::list->begin(), TCar::list->end(),
                  [](const TCar::Ref& a, const TCar::Ref& b) { return a->mydriver->id < b->mydriver->id; });
    }
}

TEST_F(PitAndGrid, RunningOrderGoesByLapsLinesAndWaypoints) {
    StartField({1, 2});
    TCar::sortmode = kSortRunningOrder;
    TCar& a = Car(0);
    TCar& b = Car(1);
    const auto place = [](TCar& car, int laps, int line, double x, double y) {
        car.lapscomplete = laps;
        car.lastwayline = line;
        car.x = x;
        car.y = y;
    };
    place(a, 2, 2, 3000, 896);
    place(b, 1, 4, 3000, 896);
    // A result of -1 puts this car ahead and 1 puts it behind. Each pair of states below ties on
    // the earlier criteria, so that only the next one can decide.
    EXPECT_EQ(a.Compare(b), -1) << "more laps first";
    EXPECT_EQ(b.Compare(a), 1);
    place(b, 2, 3, 3000, 896);
    EXPECT_EQ(a.Compare(b), 1) << "a later line first";
    place(b, 2, 2, 3000 - 256, 896);
    EXPECT_EQ(a.Compare(b), -1) << "a later waypoint first";
    place(b, 2, 2, 3000 - 10, 896);
    EXPECT_EQ(a.Compare(b), -1) << "nearer to the next waypoint first";
    EXPECT_EQ(b.Compare(a), 1);
    place(b, 2, 2, 3000, 896);
    // On a full tie both calls answer -1, so the result is not the mirror image of the reverse
    // call. Only a positive answer asks for an exchange.
    EXPECT_EQ(a.Compare(b), -1) << "a tie keeps the order";
    EXPECT_EQ(b.Compare(a), -1);
    place(b, -1, 0, 3000, 896);
    EXPECT_EQ(a.Compare(b), -1) << "not started: behind";
}

// Whatever two cars' states, they never both claim to be behind the other:
// the sort would then exchange them on every step.
TEST_F(PitAndGrid, RunningOrderNeverComparesPositiveBothWays) {
    StartField({1, 2});
    TCar::sortmode = kSortRunningOrder;
    TCar& a = Car(0);
    TCar& b = Car(1);
    // A fixed seed makes a failing pair of states come back on the next run.
    platform::SeedRnd(3);
    const std::vector<TWayPoint>& line = Track().l_waypoints;
    for (int i = 0; i < 20000; ++i) {
        for (TCar* car : {&a, &b}) {
            const TWayPoint& near = line[static_cast<std::size_t>(platform::Rand(0, int(line.size()) - 1))];
            car->x = near.x + platform::Rand(-60, 60);
            car->y = near.y + platform::Rand(-60, 60);
            car->lapscomplete = platform::Rand(-1, 1);
            car->lastwayline = platform::Rand(0, 4);
        }
        // About one round in four puts both cars on the same spot, a tie that random offsets would
        // seldom produce.
        if (platform::Rand(0, 3) == 0) b.x = a.x, b.y = a.y;
        ASSERT_FALSE(a.Compare(b) > 0 && b.Compare(a) > 0)
            << a.x << "," << a.y << " line " << a.lastwayline << " / " << b.x << "," << b.y << " line "
            << b.lastwayline;
    }
}

TEST_F(PitAndGrid, ReplayOrderFollowsTheRecordedPlaces) {
    StartField({1, 2});
    TCar::sortmode = kSortReplay;
    TCar& a = Car(0);
    TCar& b = Car(1);
    // Neither car has a cursor yet, and the answer is -1, so the other car's cursor is looked at
    // before this one's.
    EXPECT_EQ(a.Compare(b), -1) << "no cursor on the other";
    a.l_ReplayFrames = {TReplayFrame{.pos = 2}};
    b.l_ReplayFrames = {TReplayFrame{.pos = 1}};
    b.link_CurrentFrame = 0;
    EXPECT_EQ(a.Compare(b), 1) << "no cursor here";
    a.link_CurrentFrame = 0;
    EXPECT_EQ(a.Compare(b), 1);
    EXPECT_EQ(b.Compare(a), -1);
    // A mode without an order of its own treats all cars as equal.
    TCar::sortmode = 0;
    EXPECT_EQ(a.Compare(b), 0);
}

}  // namespace
}  // namespace race
