/*
 * Steps the weather of a session in Update: the debug key and the cloud tick settle the cloud
 * value first, and that value alone then picks the raining or the drying branch. Both branches
 * move sound volume, drop opacity and wetness by small amounts scaled with the speed factor, so a
 * change of weather fades in and out. SetUpWeather starts the rain sound, and later updates only
 * change its volume. Draw relies on the opacity the last update left.
 */
#include "race/weather.hpp"

#include <algorithm>

#include "core/app_state.hpp"
#include "core/resource_loaders.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "platform/random.hpp"
#include "race/race_info.hpp"
#include "race/session_control.hpp"
#include "race/speed_factor.hpp"
#include "support/log.hpp"

namespace race {

namespace {

constexpr int kRainCloud = 100;
constexpr int kKeyR = 82;
constexpr float kRainRate = 0.0002f;
constexpr float kDryingRate = 0.00015f;
constexpr float kFullRainAlpha = 0.5f;
constexpr int kRainFrameMs = 70;
constexpr int kRainFrames = 8;
constexpr int kCloudTickMs = 1000;

// The starting cloud of a climate: one roll decides whether the session
// may start cloudy, a second how cloudy.
void DrawStartingCloud(int climate, int& cloud) {
    struct Chance {
        int roll, most;
    };
    // Indexed by climate - 1, so the caller must pass 1 to 3. Climate 3 draws at most 50 and
    // cannot start wet. A first roll other than 1 becomes the cloud itself: climate 2 rolling 4
    // starts at cloud 4.
    constexpr Chance kChances[] = {{3, 150}, {6, 100}, {10, 50}};
    const Chance& chance = kChances[climate - 1];
    const int r = platform::Rand(1, chance.roll);
    cloud = r == 1 ? platform::Rand(1, chance.most) : r;
}

// Clamping makes the value land exactly on its limit, which the exact comparison of volRain with 1
// in CloudTick depends on.
float Rise(float value, float by, float most) {
    return std::min(most, value + by);
}

float Fall(float value, float by) {
    return std::max(0.0f, value - by);
}

}  // namespace

std::unique_ptr<TWeather> TWeather::Create() {
    auto weather = std::make_unique<TWeather>();
    weather->starfield = TStarfield::Create();
    weather->RainChannel = platform::AllocChannel();
    weather->SndRain = core::LoadSoundFile("Media/Sounds/Rain.ogg", platform::SOUND_LOOP);
    LoadForecastImage();
    weather->wetness = 0;
    support::LogMessage("Created Weather Object");
    return weather;
}

void TWeather::SetUpWeather(int climate) {
    weatherType = climate;
    if (climate >= 1 && climate <= 3) {
        DrawStartingCloud(climate, cloud);
    } else {
        // No climate picks a drift, so whatever trend the last session had
        // would otherwise run on for good.
        cloudinc = 0;
    }
    platform::SetChannelVolume(RainChannel, 0);
    // Started at volume 0 even for a dry session, so that rain arriving later only has to raise
    // the volume.
    if (SndRain && RainChannel) platform::PlaySound(SndRain, RainChannel);
    volRain = 0;
    wetness = 0;
    doingweather = 0;
    // Makes the next CloudTick take the current game time as its starting point.
    LastCloudTick = -1;
    if (cloud >= kRainCloud) {
        // A wet start is wet for the cars as well: their tyres are chosen
        // before the first weather step.
        doingweather = 1;
        volRain = 1;
        alphaRain = kFullRainAlpha;
        wetness = 0.5f;
    }
}

void TWeather::Update() {
    const float sf = GetSpeedFactor();
    DebugToggle();
    CloudTick();
    // Derived after the tick: cloud 99 with a drift of 1 starts raining in this same update.
    doingweather = cloud >= kRainCloud ? 1 : 0;
    if (doingweather != 0) {
        Rain(sf);
    } else {
        DryUp(sf);
    }
}

void TWeather::DebugToggle() {
    const int hit = platform::KeyHit(kKeyR);
    if (core::App().debug == 0 || !platform::KeyDown(kKeyLeftControl) || hit == 0) return;
    const bool dry = cloud < kRainCloud;
    cloud = dry ? kRainCloud : 0;
    // Holds the toggled weather until a later tick draws a new trend.
    cloudinc = 0;
    wetness = dry ? 1.0f : 0.0f;
}

void TWeather::CloudTick() {
    const int now = core::App().GameTime;
    if (LastCloudTick < 0) LastCloudTick = now;
    if (now <= LastCloudTick + kCloudTickMs) return;
    LastCloudTick = now;
    // A new trend only while the rain sound is settled, not mid-fade.
    const bool settled = volRain == 0.0f || volRain == 1.0f;
    if (platform::Rand(1, 10) == 1 && settled) {
        if (weatherType == 1 || weatherType == 2) {
            // A draw of 0 stops the drift. Climate 3 must pass a second roll, so its trend changes
            // far less often.
            cloudinc = platform::Rand(-1, 1);
        } else if (weatherType == 3 && platform::Rand(1, 10) == 1) {
            cloudinc = platform::Rand(-1, 1);
        }
    }
    cloud += cloudinc;
}

void TWeather::Rain(float sf) {
    // From silence to full volume takes 1 / 0.0002 = 5000 units of sf; the opacity stops at 0.5
    // after 2500.
    volRain = Rise(volRain, kRainRate * sf, 1.0f);
    SetRainVolume();
    alphaRain = Rise(alphaRain, kRainRate * sf, kFullRainAlpha);
    platform::SetAlpha(alphaRain);
    StepRainFrame();
    starfield.Update();
    wetness = Rise(wetness, kRainRate * sf, 1.0f);
}

void TWeather::DryUp(float sf) {
    volRain = Fall(volRain, kRainRate * sf);
    SetRainVolume();
    // The drops keep moving until they have faded out, then their animation rests.
    if (alphaRain > 0) {
        alphaRain = Fall(alphaRain, kRainRate * sf);
        platform::SetAlpha(alphaRain);
        StepRainFrame();
        starfield.Update();
    }
    wetness = Fall(wetness, kDryingRate * sf);
}

void TWeather::StepRainFrame() {
    const int now = core::App().GameTime;
    if (now <= rainTime + kRainFrameMs) return;
    // Counts down from 7 to 0 and wraps to 7.
    rainFrame = rainFrame > 0 ? rainFrame - 1 : kRainFrames - 1;
    rainTime = now;
}

void TWeather::SetRainVolume() {
    // volRain stays unscaled, so the player's effects volume does not disturb the fade.
    platform::SetChannelVolume(RainChannel, volRain * core::Options().volfx);
}

void TWeather::Draw() {
    if (alphaRain > 0) starfield.Draw(alphaRain);
}

// Leaves cloud as it is: an Update after this would bring the rain back if cloud is still 100 or
// more.
void TWeather::StopWeather() {
    alphaRain = 0;
    volRain = 0;
    platform::SetChannelVolume(RainChannel, 0);
    wetness = 0;
}

}  // namespace race
