// Map edges, walls, car contacts, the road-ahead probe and the terrain maps.
#include <gtest/gtest.h>

#include <cmath>

#include "race/car_context.hpp"
#include "race/car_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// Gives each test a running race on the test circuit with three cars. The tests place cars by hand
// and call the checks directly, so nothing but the check under test moves a car between setup and
// expectation.
class Collisions : public ::testing::Test {
  protected:
    void SetUp() override {
        UseShippedTuning();
        InstallTestCircuit(kRaceRunning, 10);
        StartField({1, 2, 3});
        // Wall hits are stamped with this clock: the wall test expects 10000 back in
        // lastwallcollision, and the stuck-car test sets its earlier hit 2000 before it.
        core::App().GameTime = 10000;
        // The third car waits far away unless a test brings it in.
        Car(2).x = Car(2).y = 5000;
    }
    // The cars hang on a static list, so a field left standing would still be there for the next
    // test.
    void TearDown() override { TCar::ClearAll(); }

    // Place counts from 0 in list order; SetUp starts three cars, so only 0 to 2 are valid.
    TCar& Car(int place) { return *(*TCar::list)[static_cast<std::size_t>(place)]; }

    // A car standing still at (x, y) since the start of the step.
    static void Stand(TCar& car, double x, double y) {
        // The old position moves too, because a wall or map-edge hit puts the car back there.
        // Velocity and damage stay as they were, so tests that reuse a car must reset those
        // themselves.
        car.x = car.oldx = x;
        car.y = car.oldy = y;
        car.speed = 0;
    }
};

// The cars start 26.5 pixels apart and each gives way by 1.5, a to 1998.5 and b to 2028. Only b
// has speed, so only a is knocked: 4 / 4 = 1, pointing away from b. Damage is shared equally.
TEST_F(Collisions, CarsCloserThanTheirSizeArePushedApartEvenly) {
    TCar& a = Car(0);
    TCar& b = Car(1);
    Stand(a, 2000, 896);
    Stand(b, 2026.5, 896);
    b.speed = 4;
    a.CheckCollisions();
    EXPECT_NEAR(a.x, 1998.5, 1e-9);
    EXPECT_NEAR(b.x, 2028, 1e-9);
    EXPECT_NEAR(a.xvel, -1, 1e-9) << "knocked back by a quarter of the other's speed";
    EXPECT_NEAR(b.xvel, 0, 1e-9);
    EXPECT_GT(a.damage, 0);
    EXPECT_EQ(a.damage, b.damage);

    Stand(a, 2000, 896);
    Stand(b, 2027, 896);
    a.damage = b.damage = 0;
    a.CheckCollisions();
    EXPECT_EQ(b.x, 2027) << "27 pixels apart is no contact";
    EXPECT_EQ(a.damage, 0);
}

TEST_F(Collisions, CarsInThePitsOrOutOfTheRaceAreNotTouched) {
    TCar& a = Car(0);
    TCar& b = Car(1);
    struct Case {
        int pitstop, pitting;
        double fuel, damage;
    };
    // Each case has exactly one reason to be left alone: a pit stop under way, driving the pit
    // lane, an empty tank, or full damage.
    for (const Case& c : {Case{5, 0, 50, 0}, Case{0, 1, 50, 0}, Case{0, 0, 0, 0}, Case{0, 0, 50, 100}}) {
        b.pitstop = c.pitstop;
        b.pitting = c.pitting;
        b.fuel = c.fuel;
        b.damage = c.damage;
        Stand(a, 2000, 896);
        Stand(b, 2010, 896);
        a.CheckCollisions();
        EXPECT_EQ(b.x, 2010) << c.pitstop << c.pitting << c.fuel << c.damage;
    }
    // Builds on the last case of the loop: b still has damage 100 and still stands 10 pixels from
    // a, so the controller is all that changes.
    b.controller = 1;  // the player's wrecked car still counts
    a.CheckCollisions();
    EXPECT_NE(b.x, 2010);
}

TEST_F(Collisions, APushNeverCarriesACarThroughAWallOrOffTheMap) {
    // The top wall of the straight runs along y = 768; b sits just below it.
    TCar& a = Car(0);
    TCar& b = Car(1);
    Stand(a, 1000, 790);
    Stand(b, 1000, 770);
    b.CheckCollisions();
    EXPECT_EQ(b.y, 770) << "held by the wall";
    EXPECT_GT(a.y, 790) << "the other car still gives way";

    TTrack& track = SessionTrack();
    // With no walls left, only the map limit can stop a, which is pushed from (3, 3) towards the
    // corner at (0, 0).
    track.l_wallpoints.clear();
    Stand(a, 3, 3);
    Stand(b, 10, 10);
    b.CheckCollisions();
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
}

// The car goes back to its old position and is thrown down the screen, away from the wall above
// it. Damage grows with speed, here 5 times damage_wall.
TEST_F(Collisions, AWallPutsTheCarBackAndKnocksItAway) {
    TCar& car = Car(0);
    car.oldx = 1000;
    car.oldy = 780;
    car.x = 1000;
    car.y = 760;  // through the wall at y = 768
    car.speed = 5;
    car.CheckCollisions();
    EXPECT_EQ(car.x, 1000);
    EXPECT_EQ(car.y, 780);
    EXPECT_NEAR(car.yvel, 11, 1e-9);
    EXPECT_NEAR(car.xvel, 0, 1e-9);
    EXPECT_NEAR(car.damage, 5 * core::RaceTuning().damage_wall, 1e-6);
    EXPECT_EQ(car.lastwallcollision, 10000);

    core::Options().damage = 0;
    car.damage = 0;
    car.y = 760;
    car.CheckCollisions();
    EXPECT_EQ(car.damage, 0) << "damage switched off";
}

// The target moves four waypoints back and wraps round the 40-point loop: from id 3 over 2, 1 and
// 40 to 39.
TEST_F(Collisions, AStuckComputerCarIsSentBackAlongTheRacingLine) {
    TTrack& track = SessionTrack();
    track.l_waypoints.clear();
    for (int id = 1; id <= 40; ++id) track.l_waypoints.push_back({id, 100 * id, 5000});
    TCar& car = Car(1);
    car.nextwp = &track.l_waypoints[2];
    car.lastwallcollision = 8000;
    car.oldx = car.x = 1000;
    car.oldy = 780;
    car.y = 760;
    car.CheckCollisions();
    ASSERT_NE(car.nextwp, nullptr);
    EXPECT_EQ(car.nextwp->id, 39);

    // Not on the pit lane, and not with no target at all.
    car.nextwp = &track.l_pitwaypoints[1];
    car.pitting = 1;
    // The hit before this put the car back at y = 780, so each round has to drive it through the
    // wall again.
    car.y = 760;
    car.CheckCollisions();
    EXPECT_EQ(car.nextwp, &track.l_pitwaypoints[1]);
    car.pitting = 0;
    car.nextwp = nullptr;
    car.y = 760;
    car.CheckCollisions();
    EXPECT_EQ(car.nextwp, nullptr);
}

// Both axes return to the old position. Clamping to the edge would give x = 0 instead of 5.
TEST_F(Collisions, TheMapEdgeHoldsACar) {
    TCar& car = Car(0);
    car.oldx = 5;
    car.oldy = 5;
    car.x = -3;
    car.y = 6200;
    car.CheckCollisions();
    EXPECT_EQ(car.x, 5);
    EXPECT_EQ(car.y, 5);
}

// The answer is 3 for a clear road ahead, 1 for left, 2 for right and 0 for no way through; left
// is preferred when both sides are free.
TEST_F(Collisions, TheProbeFindsAWayAroundCarsAhead) {
    Cars().collisionangle = 60;
    Cars().collisioncheckdist = 2;
    Cars().collisionsize = 2;
    TCar& car = Car(0);
    TCar& other = Car(1);
    TCar& third = Car(2);
    Stand(car, 2000, 900);
    car.speed = 5;  // probes 34 pixels out with a radius of 26
    // Angles are in degrees from the car's heading along +x. As y grows downwards, negative angles
    // lie to its left.
    const auto at = [&](double angle) {
        return std::pair(2000 + 34 * std::cos(angle * M_PI / 180), 900 + 34 * std::sin(angle * M_PI / 180));
    };
    Stand(other, 5000, 5000);
    EXPECT_EQ(car.CheckRoadClear(), 3);
    std::tie(other.x, other.y) = at(0);
    EXPECT_EQ(car.CheckRoadClear(), 1) << "ahead blocked, left clear";
    std::tie(third.x, third.y) = at(-60);
    EXPECT_EQ(car.CheckRoadClear(), 2) << "ahead and left blocked";
    // Probe points 30 degrees away are 2 * 34 * sin(15) = 17.6 pixels off, inside the radius of
    // 26, so this car blocks both 0 and 60 degrees. Points 60 degrees apart are 34 pixels off,
    // which is why a car at 0 blocked neither side.
    std::tie(other.x, other.y) = at(30);
    EXPECT_EQ(car.CheckRoadClear(), 0) << "one car covers ahead and right";
    car.pitting = 1;
    EXPECT_EQ(car.CheckRoadClear(), 3) << "the pit lane is never blocked";
}

TEST(Terrain, TurnedTilesAreReadTurnedBack) {
    UseShippedTuning();
    TTrack& track = InstallTestCircuit();
    // One track tile with a single marked pixel, placed at column 20, row 10.
    auto map = platform::CreatePixmap(kCell, kCell);
    map->WritePixel(20, kCell - 10, platform::MakeArgb(255, 0, 0));
    map->WritePixel(10, 20, platform::MakeArgb(255, 255, 0));
    TTile marked;
    marked.name = "Marked.png";
    marked.imgpat = map;
    track.tileset.tracktile_array.push_back(marked);
    const int number = static_cast<int>(track.tileset.tracktile_array.size()) - 1;
    const float ox = 20 * kCell;
    const float oy = 10 * kCell;
    struct Case {
        int rotation;
        int terrain;
    };
    // The point asked for is always column 10, row 20 of the cell. Unturned, or turned a full 360,
    // that is the yellow pixel; at 90 degrees it maps back to column 20, row kCell - 10, the red
    // one.
    for (const Case& c : {Case{0, kTerrainGravel}, Case{90, kTerrainRumble}, Case{360, kTerrainGravel}}) {
        PutTile(track, 20, 10, number, c.rotation);
        EXPECT_EQ(TCar::GetTerrain(1, ox + 10, oy + 20), c.terrain) << c.rotation;
    }
    // A multi-cell tile is read from its origin cell.
    track.tile_level[1][21][10] = TTileData{-1, 0, 20, 10};
    PutTile(track, 20, 10, number, 0);
    EXPECT_EQ(TCar::GetTerrain(1, ox + kCell + 1, oy + 1), kTerrainBlank) << "transparent black";

    EXPECT_EQ(TCar::GetTerrain(1, 25 * kCell, 20 * kCell), kTerrainBlank) << "empty track cell";
    EXPECT_EQ(TCar::GetTerrain(0, 25 * kCell, 20 * kCell), kTerrainGrass);
    // An id of -1 marks an empty cell. The fallback depends on the level: grass on the ground,
    // blank on the track.
    track.tile_level[0][25][20].id = -1;
    EXPECT_EQ(TCar::GetTerrain(0, 25 * kCell, 20 * kCell), kTerrainGrass) << "empty ground is grass";
    EXPECT_EQ(TCar::GetTerrain(1, -500, 99999), kTerrainBlank) << "outside the grid: the nearest cell";
    // Unlike an empty track cell, a number past the end of the palette reads as grass even on the
    // track level.
    PutTile(track, 20, 10, 999);
    EXPECT_EQ(TCar::GetTerrain(1, ox + 10, oy + 20), kTerrainGrass) << "a tile outside the palette";
}

// At y = 1400 the track level is blank and the ground decides; at y = 896 the car is on the
// straight and the track level wins.
TEST(Terrain, ACarOffTheTrackLevelTakesTheGround) {
    UseShippedTuning();
    InstallTestCircuit();
    StartField({1});
    TCar& car = *TCar::list->front();
    car.x = car.oldx = 2000;
    car.y = car.oldy = 1400;
    car.CheckCollisions();
    EXPECT_EQ(car.terrain, kTerrainGrass);
    car.y = car.oldy = 896;
    car.CheckCollisions();
    EXPECT_EQ(car.terrain, kTerrainTarmac);
    // This test has no fixture to clear the shared car list for it.
    TCar::ClearAll();
}

}  // namespace
}  // namespace race
