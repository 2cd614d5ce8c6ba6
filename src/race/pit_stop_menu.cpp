// The pit-stop menu's controls: three lines (fuel, tyres, continue) chosen
// with accelerate and brake, changed with left and right, by keys or by a
// joystick push that acts once per push.
#include <algorithm>

#include "core/app_state.hpp"
#include "core/dispatch.hpp"
#include "core/resources.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/controls.hpp"
#include "race/session_control.hpp"
#include "race/speed_factor.hpp"
#include "race/track.hpp"

namespace race {

namespace {

constexpr float kJoyPush = 0.5f;
constexpr int kFuelLine = 1;
constexpr int kTyreLine = 2;
constexpr int kContinueLine = 3;
constexpr int kKeepTyres = 1;
constexpr int kWetChoice = 3;

void Click() {
    core::PlayOnFxChannel(core::Res().SndClick);
}

// A joystick push past half way, while the latch is armed.
bool Pushed(bool beyond) {
    return SessionControl().JoyLatch != 0 && beyond;
}

void Disarm() {
    SessionControl().JoyLatch = 0;
}

void ChooseLine(TTrack& track) {
    if (ControlHit(kControlAccelerate) != 0 || Pushed(platform::JoyY() < -kJoyPush)) {
        track.pitstop_op -= 1;
        platform::FlushKeys();
        Disarm();
        Click();
    }
    if (ControlHit(kControlBrake) != 0 || Pushed(platform::JoyY() > kJoyPush)) {
        track.pitstop_op += 1;
        platform::FlushKeys();
        Disarm();
        Click();
    }
    track.pitstop_op = std::clamp(track.pitstop_op, kFuelLine, kContinueLine);
}

// The fuel order moves while a key is held; it can only top the car up.
void OrderFuel(TTrack& track) {
    const float step = GetSpeedFactor();
    if (ControlDown(kControlLeft) != 0 || Pushed(platform::JoyX() < -kJoyPush)) {
        track.pitstop_fuel -= step;
        Disarm();
        core::PlayOnFxChannel(core::Res().SndOpen);
    }
    if (ControlDown(kControlRight) != 0 || Pushed(platform::JoyX() > kJoyPush)) {
        track.pitstop_fuel += step;
        Disarm();
        core::PlayOnFxChannel(core::Res().SndOpen);
    }
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    const float inCar = player ? static_cast<float>(player->fuel) : 0.0f;
    track.pitstop_fuel = std::max(track.pitstop_fuel, 0.0f);
    track.pitstop_fuel = std::max(track.pitstop_fuel, inCar);
    track.pitstop_fuel = std::min(track.pitstop_fuel, 100.0f);
}

void ChooseTyres(TTrack& track) {
    if (ControlHit(kControlLeft) != 0 || Pushed(platform::JoyX() < -kJoyPush)) {
        track.pitstop_tyre -= 1;
        Disarm();
        Click();
    }
    if (ControlHit(kControlRight) != 0 || Pushed(platform::JoyX() > kJoyPush)) {
        track.pitstop_tyre += 1;
        Disarm();
        Click();
    }
    track.pitstop_tyre = std::clamp(track.pitstop_tyre, kKeepTyres, kWetChoice);
}

}  // namespace

void PitStopMenuStep(TTrack& track) {
    if (PauseOrEscapeHit()) {
        track.PitStop();
        Click();
        return;
    }
    ChooseLine(track);
    if (track.pitstop_op == kFuelLine) OrderFuel(track);
    if (track.pitstop_op == kTyreLine) ChooseTyres(track);
    if (track.pitstop_op == kContinueLine && ControlDown(kControlRight) != 0) {
        track.PitStop();
        Click();
    }
}

}  // namespace race
