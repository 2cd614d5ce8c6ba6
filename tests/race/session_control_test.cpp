// The pit-stop menu's controls and the keys read every step.
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "session_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// Tests the pit-stop menu on a running race by feeding key events and calling the track's Update
// directly, one call for each step. OpenMenu sets the player's fuel before it calls PitStop,
// because the order starts from the fuel in the car. Held keys change the fuel order step by step,
// while single presses move between lines and tyres. The later tests cover arrival at the pit bay
// and the keys read by CheckInput.
class PitStopMenu : public SessionTest {
  protected:
    TTrack& OpenMenu(double fuelInCar) {
        TTrack& track = StartTestSession(kRaceRunning);
        player_ = TCar::SelectByDriverId(1);
        player_->fuel = fuelInCar;
        track.PitStop();
        return track;
    }
    static void Steps(TTrack& track, int steps) {
        for (int i = 0; i < steps; ++i) track.Update();
    }
    TCar::Ref player_;
};

// Held for a second at 50 steps a second the order rises by 65; it stops at
// 100 and never falls below the fuel already in the car.
TEST_F(PitStopMenu, TheFuelOrderTopsUpOnly) {
    TTrack& track = OpenMenu(20);
    EXPECT_EQ(track.mode, kModePitStopMenu);
    EXPECT_FLOAT_EQ(track.pitstop_fuel, 20);
    HoldKey(SDL_SCANCODE_RIGHT, true);
    // 65 a second over 50 steps is 1.3 a step, so 20 rises to 85; the next 50 steps would reach
    // 150 without the limit.
    Steps(track, 50);
    EXPECT_NEAR(track.pitstop_fuel, 85, 1e-3);
    Steps(track, 50);
    EXPECT_FLOAT_EQ(track.pitstop_fuel, 100);
    HoldKey(SDL_SCANCODE_RIGHT, false);
    HoldKey(SDL_SCANCODE_LEFT, true);
    // 100 steps down would take off 130, well past the 20 already in the car, so the lower limit
    // has to hold.
    Steps(track, 100);
    EXPECT_FLOAT_EQ(track.pitstop_fuel, 20);
    HoldKey(SDL_SCANCODE_LEFT, false);
}

TEST_F(PitStopMenu, LinesAndTyres) {
    TTrack& track = OpenMenu(50);
    for (int press = 0; press < 3; ++press) {
        // Each press gets its own Update, so it counts as one separate move.
        PressKey(SDL_SCANCODE_DOWN);
        track.Update();
    }
    EXPECT_EQ(track.pitstop_op, 3);
    PressKey(SDL_SCANCODE_UP);
    track.Update();
    ASSERT_EQ(track.pitstop_op, 2);
    for (int press = 0; press < 3; ++press) {
        PressKey(SDL_SCANCODE_RIGHT);
        track.Update();
    }
    EXPECT_EQ(track.pitstop_tyre, 3);
    // The choice is applied only when the menu closes.
    player_->tyrewear = 40;
    EXPECT_EQ(player_->tyretype, kDryTyres);
    // Escape closes the menu and fits the chosen wet tyres; a new set puts tyrewear back to 100
    // from 40.
    PressKey(SDL_SCANCODE_ESCAPE);
    track.Update();
    EXPECT_EQ(track.mode, kModeDriving);
    EXPECT_EQ(player_->tyretype, kWetTyres);
    EXPECT_DOUBLE_EQ(player_->tyrewear, 100);
}

TEST_F(PitStopMenu, ContinueClosesTheMenuKeepingTheTyres) {
    TTrack& track = OpenMenu(50);
    player_->tyrewear = 40;
    track.pitstop_op = 3;
    HoldKey(SDL_SCANCODE_RIGHT, true);
    track.Update();
    HoldKey(SDL_SCANCODE_RIGHT, false);
    EXPECT_EQ(track.mode, kModeDriving);
    EXPECT_EQ(player_->tyretype, kDryTyres);
    EXPECT_DOUBLE_EQ(player_->tyrewear, 40);
}

// The player's car reaching its bay before its finish opens the menu; after
// the finish it does not.
TEST_F(PitStopMenu, OpensWhenThePlayersCarReachesItsBayBeforeItsFinish) {
    TTrack& track = StartTestSession(kRaceRunning);
    const TCar::Ref player = TCar::SelectByDriverId(1);
    player->fuel = 30;
    double bayX = 0, bayY = 0;
    player->FindPitBay(bayX, bayY, 1);
    EXPECT_EQ(track.mode, kModePitStopMenu);
    EXPECT_FLOAT_EQ(track.pitstop_fuel, 30);
    // Called with the menu open, PitStop closes it, so the second arrival starts from driving
    // mode.
    track.PitStop();

    // Cleared so that the last check proves this arrival set it again.
    player->pitstop = 0;
    player->lapscomplete = track.totallaps;
    player->FindPitBay(bayX, bayY, 1);
    EXPECT_EQ(track.mode, kModeDriving);
    EXPECT_NE(player->pitstop, 0);
}

class SessionKeys : public SessionTest {};

TEST_F(SessionKeys, PauseAndDebugSwitches) {
    TTrack& track = StartTestSession(kRaceRunning);
    PressKey(SDL_SCANCODE_ESCAPE);
    track.CheckInput();
    EXPECT_EQ(track.mode, kModePaused);
    PressKey(SDL_SCANCODE_ESCAPE);
    track.CheckInput();
    EXPECT_EQ(track.mode, kModeDriving);

    HoldKey(SDL_SCANCODE_LCTRL, true);
    PressKey(SDL_SCANCODE_M);
    track.CheckInput();
    EXPECT_EQ(core::App().debug, 1);
    // Both presses are taken in by one CheckInput while Ctrl is still held and debug is on.
    PressKey(SDL_SCANCODE_T);
    PressKey(SDL_SCANCODE_F);
    track.CheckInput();
    HoldKey(SDL_SCANCODE_LCTRL, false);
    EXPECT_EQ(Race().ShowCarInfo, 0);
    EXPECT_DOUBLE_EQ(TCar::SelectByDriverId(1)->fuel, 0);  // 90 or more empties it
    // Neither BeginSessionTest nor EndSessionTest sets ShowCarInfo itself, so it is put back here
    // for later tests.
    Race().ShowCarInfo = 1;
    core::App().debug = 0;
}

}  // namespace
}  // namespace race
