// One step of the driving physics and the computer driver's decisions.
#include <gtest/gtest.h>

#include <cmath>

#include "core/screen_message.hpp"
#include "race/car_context.hpp"
#include "race/car_fixture.hpp"
#include "race/speed_factor.hpp"

namespace race {
namespace {

using namespace race::test;

// Checks single steps of TCar::Update and the decisions behind them: speed limits, heading, fuel,
// pit stops and the computer driver's pace. SetUp starts three cars in a running ten-lap race with
// no key held, and tests then overwrite just the state that matters to them. Tables of cases call
// one decision method directly on a car whose fields are rewritten for each row. Tuning, options,
// weather and game time are shared state, so a changed value reaches the cars without being passed
// to them.
class Physics : public ::testing::Test {
  protected:
    void SetUp() override {
        UseShippedTuning();
        InstallTestCircuit(kRaceRunning, 10);
        StartField({1, 2, 3}, 1);
        core::Options().ControlKeys = {-200, -200, -200, -200, -200, -200};  // nothing held
        core::App().GameTime = 10000;  // past the start's own acceleration
    }
    void TearDown() override { TCar::ClearAll(); }

    TCar& Car(int place) { return *(*TCar::list)[static_cast<std::size_t>(place)]; }

    // The player's car alone in the middle of the grass, away from walls.
    TCar& PlayerOnGrass(float speed) {
        // The other two cars are put far off so that they cannot touch or influence the player's
        // car during the step.
        TCar& car = Car(0);
        car.x = 2000;
        car.y = 1400;
        car.speed = speed;
        car.terrain = kTerrainGrass;
        Car(1).x = Car(2).x = 5000;
        Car(1).y = Car(2).y = 5000;
        return car;
    }
};

// Tuned decay factors are per step at 60 steps a second. At 50 steps each one must do 60 / 50 =
// 1.2 times the work, hence the exponent; at 60 the factor is used as it stands.
TEST_F(Physics, TheStepRateRulesFollowTheTuning) {
    EXPECT_FLOAT_EQ(GetSpeedFactor(), 1.3f);
    EXPECT_DOUBLE_EQ(StepDecay(0.95), std::pow(0.95, 1.2));
    core::App().updatespersecond = 60;
    EXPECT_DOUBLE_EQ(StepDecay(0.95), 0.95);
    // The rate is shared state, and the exponent of 1.2 expected by the coasting test holds only
    // at 50.
    core::App().updatespersecond = 50;
}

// Friction comes before movement: 5 becomes about 4.70, and the car then moves 4.70 * 1.3, about
// 6.11 units. Moving first would give 6.5.
TEST_F(Physics, ACoastingCarOnGrassSlowsByTheGrassFriction) {
    TCar& car = PlayerOnGrass(5);
    car.Update();
    EXPECT_FLOAT_EQ(car.speed, static_cast<float>(5 * std::pow(0.95, 1.2)));
    EXPECT_NEAR(car.x, 2000 + car.speed * 1.3, 1e-4) << "it moved along its heading by the new speed";
    EXPECT_EQ(car.terrain, kTerrainGrass);
    EXPECT_LT(car.tyrewear, 100) << "grass wears the tyres";
}

// The speed stays at 5 as well, so on the grid the step skips friction and not just the movement.
TEST_F(Physics, NoCarMovesOnTheGrid) {
    SessionTrack().racestatus = kRaceOnGrid;
    TCar& car = PlayerOnGrass(5);
    car.Update();
    EXPECT_EQ(car.x, 2000);
    EXPECT_EQ(car.speed, 5);
}

TEST_F(Physics, DamageAndTyresLimitTheTopSpeed) {
    struct Case {
        int controller;
        double damage;
        int tyretype;
        float wetness;
        int throttle;
        float speed;
        double limit;
    };
    // With a top speed of 10, damage 50 leaves 3.33 + 5 = 8.33 and damage 100 leaves the third
    // alone. The same sum at damage 25 would be 10.83, but the limit stays at 10. A car with
    // controller 0 gets no such third and stands still at full damage.
    const double third = 10.0 / 3;
    const Case cases[] = {
        {1, 25, kDryTyres, 0, 0, 5, 10},        {1, 50, kDryTyres, 0, 0, 5, third + 5},
        {1, 100, kDryTyres, 0, 0, 5, third},    {0, 100, kDryTyres, 0, 0, 5, 0},
        {1, 0, kWetTyres, 0, 0, 5, 10 * 0.94},  {1, 0, kDryTyres, 0.5f, 0, 5, 10 * 0.92},
        {1, 0, kDryTyres, 0, -1, -1, 10 * 0.4}, {1, 0, kWetTyres, 0, -1, -1, 10 * 0.94 * 0.4},
        {1, 0, kDryTyres, 0, -1, 1, 10},  // braking while still rolling forwards
    };
    // One car serves all the rows, so each field the limit depends on is set again. Tyre and
    // reverse factors multiply: wet tyres on a dry track in reverse give 10 * 0.94 * 0.4 = 3.76.
    for (const Case& c : cases) {
        TCar& car = Car(0);
        car.topspeed = 10;
        car.controller = c.controller;
        car.damage = c.damage;
        car.tyretype = c.tyretype;
        car.speed = c.speed;
        Race().Weather->wetness = c.wetness;
        EXPECT_NEAR(car.SpeedLimit(c.throttle), c.limit, 1e-9)
            << c.damage << " " << c.tyretype << " " << c.throttle;
    }
}

// 359 + 0.6 = 359.6 is stored as -0.4 and comes back as 359.6 in the next step. Code that reads
// the heading must therefore accept a small negative value. The car turns here although its speed
// is 0.
TEST_F(Physics, AHeadingJustBelowAFullTurnIsHeldNegativeForOneStep) {
    TCar& car = PlayerOnGrass(0);
    car.direction = 359.0f;
    car.steer = 1.2f;  // halved to 0.6 before it turns the car
    car.Update();
    EXPECT_NEAR(car.direction, -0.4f, 1e-4);
    car.steer = 0;
    car.Update();
    EXPECT_NEAR(car.direction, 359.6f, 1e-4);
}

TEST_F(Physics, OnlyThePlayersCarAnnouncesAnEmptyTank) {
    TCar& car = PlayerOnGrass(5);
    // Less than one step burns, so the tank must end at exactly 0 and not below it.
    car.fuel = 0.0001;
    const std::size_t before = core::TScreenMessage::List().size();
    car.Update();
    EXPECT_EQ(car.fuel, 0);
    EXPECT_EQ(core::TScreenMessage::List().size(), before + 1);
    car.Update();
    EXPECT_EQ(core::TScreenMessage::List().size(), before + 1) << "once, when the tank runs dry";
}

TEST_F(Physics, AFinishedPlayersCarIsDrivenByTheComputer) {
    TCar& car = Car(0);
    car.x = 1920 + 50;
    car.y = 896;
    // Equal to the race distance, which is what hands the car over to the computer. The pace and
    // the chosen waypoint are the visible signs of that.
    car.lapscomplete = 10;
    car.speed = 5;
    car.Update();
    EXPECT_EQ(car.limitspeed, 0.985) << "the computer's pace after the finish";
    EXPECT_NE(car.nextwp, nullptr);
}

TEST_F(Physics, AStopIsDueOnlyWhenItPaysAndNeverOnTheLastLap) {
    struct Case {
        int lapsDone;
        double tyrewear, damage, fuel, fuelconsumption;
        int tyretype;
        int raining;
        bool due;
    };
    // Laps left are 10 - lapsDone. For fuel, 3.5 is under 1.25 * 3 = 3.75, so the stop is due;
    // with no use measured yet, a fixed amount stands in for that product.
    const Case cases[] = {
        {7, 24, 0, 80, 3, kDryTyres, 0, true},    // three laps left on worn tyres
        {8, 24, 0, 80, 3, kDryTyres, 0, false},   // two left: not worth it
        {9, 0, 90, 1, 3, kDryTyres, 1, false},    // the last lap: never
        {5, 80, 45, 80, 3, kDryTyres, 0, true},   // damage over 40 with five left
        {6, 80, 45, 80, 3, kDryTyres, 0, false},  // ... but not with four
        {8, 80, 85, 80, 3, kDryTyres, 0, true},   // heavy damage with two left
        {5, 80, 0, 3.5, 3, kDryTyres, 0, true},   // less than 1.25 laps of fuel
        {5, 80, 0, 14, 0, kDryTyres, 0, true},    // not measured yet: under 15
        {5, 80, 0, 16, 0, kDryTyres, 0, false},
        {5, 80, 0, 80, 3, kDryTyres, 1, true},  // dry tyres in the rain
        {5, 80, 0, 80, 3, kWetTyres, 0, true},  // wet tyres on a dry track
        {5, 80, 0, 80, 3, kWetTyres, 1, false},
        {10, 80, 0, 80, 3, kDryTyres, 0, true},  // finished: to the bay
    };
    TCar& car = Car(1);
    for (const Case& c : cases) {
        car.lapscomplete = c.lapsDone;
        car.tyrewear = c.tyrewear;
        car.damage = c.damage;
        car.fuel = c.fuel;
        car.fuelconsumption = c.fuelconsumption;
        car.tyretype = c.tyretype;
        Race().Weather->doingweather = c.raining;
        EXPECT_EQ(car.PitStopDue(), c.due) << "laps " << c.lapsDone << " wear " << c.tyrewear << " damage "
                                           << c.damage << " fuel " << c.fuel;
    }
    // The last row left the car finished and due for a stop, so the flag alone turns the answer to
    // false.
    car.pitting = 1;
    EXPECT_FALSE(car.PitStopDue()) << "already on the way in";
}

TEST_F(Physics, TheComputersPaceFollowsDifficultyAndThePlayersPlace) {
    core::Tuning& tuning = core::RaceTuning();
    // Three clearly different divisors, so that the result tells which one was used.
    tuning.comspeed_easy = 1000;
    tuning.comspeed_normal = 2000;
    tuning.comspeed_hard = 4000;
    struct Case {
        int difficulty;
        int playerPlace;
        double turn;
        double limit;
    };
    // The base and the divisor vary separately. On normal difficulty with turn 20, a player in
    // fifth gives 0.99 - 0.01 = 0.98, a leading player 0.995 - 0.005 = 0.99, and one in sixteenth
    // 0.99 - 0.02 = 0.97. Turns of 4.9 cost nothing, and a turn of 900, which would leave 0.08, is
    // held at 0.5.
    const Case cases[] = {
        {1, 2, 20, 0.98 - 20 / 1000.0},
        {1, 18, 20, 0.97 - 20 / 1000.0},
        {2, 5, 20, 0.99 - 20 / 2000.0},
        {2, 1, 20, 0.995 - 20 / 4000.0},
        {2, 16, 20, 0.99 - 20 / 1000.0},
        {3, 5, 20, 1 - 20 / 4000.0},
        {3, 5, 4.9, 1},
        {1, 5, 4.9, 1},
        {1, 5, 900, 0.5},
    };
    TCar& player = Car(0);
    TCar& computer = Car(1);
    computer.position = 1;  // leading: no car ahead to chase
    for (const Case& c : cases) {
        core::Options().difficulty = c.difficulty;
        player.position = c.playerPlace;
        EXPECT_NEAR(computer.ComputerSpeedLimit(c.turn), c.limit, 1e-12)
            << c.difficulty << " " << c.playerPlace << " " << c.turn;
    }
    // No case matches 7, so the method returns the limit the car already had.
    core::Options().difficulty = 7;
    computer.limitspeed = 0.7;
    EXPECT_EQ(computer.ComputerSpeedLimit(20), 0.7) << "an unknown difficulty keeps the limit";
}

TEST_F(Physics, AComputerCarChasesAWeakerCarAheadHarder) {
    core::Tuning& tuning = core::RaceTuning();
    tuning.comspeed_normal = 2000;
    tuning.comspeed_hard = 4000;
    core::Options().difficulty = 2;
    TCar& player = Car(0);
    TCar& ahead = Car(1);
    TCar& chaser = Car(2);
    // Fifth place keeps the player's own position from changing the pace, as the row for normal
    // difficulty and place 5 in the test above shows.
    player.position = 5;
    ahead.position = 1;
    chaser.position = 2;
    chaser.mydriver->seasonpts = 40;
    // A lead of 10 season points over the car ahead brings the harder pace, 0.995, while a lead of
    // 5 leaves the normal 0.98.
    for (const auto& [aheadPoints, limit] :
         {std::pair(30, 1 - 20 / 4000.0), std::pair(35, 0.99 - 20 / 2000.0)}) {
        ahead.mydriver->seasonpts = aheadPoints;
        EXPECT_NEAR(chaser.ComputerSpeedLimit(20), limit, 1e-12) << aheadPoints;
    }
    core::Options().difficulty = 3;
    ahead.mydriver->seasonpts = 30;
    // On hard the base is already 1, so the chase shows in the divisor: 6000 in place of 4000,
    // which raises the limit from 0.995 to about 0.9967.
    EXPECT_NEAR(chaser.ComputerSpeedLimit(20), 1 - 20 / 6000.0, 1e-12);
}

TEST_F(Physics, WaitingComputerCarsLeaveThePitsInTurnInQualifying) {
    TTrack& track = SessionTrack();
    track.racestatus = kRaceQualifying;
    track.racestarttime = 0;
    track.timelimit = 600000;
    TCar& computer = Car(1);
    // The waiting time grows with this order: 3 means 9000 ms after the session start. One
    // millisecond earlier the car must not move, although it already has speed.
    computer.qualifyorder = 3;
    computer.x = 2000;
    computer.speed = 4;
    core::App().GameTime = 8999;
    computer.Update();
    EXPECT_EQ(computer.x, 2000) << "its turn comes at 9000 ms";
    core::App().GameTime = 9000;
    computer.Update();
    EXPECT_NE(computer.x, 2000);
}

}  // namespace
}  // namespace race
