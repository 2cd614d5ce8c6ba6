#pragma once
// The one weather object of the run: a cloud value drifting once a second,
// rain from 100 up, a track wetness that follows the rain slowly, the rain
// sound and the drops drawn over the track.
#include <memory>

#include "platform/audio.hpp"
#include "race/starfield.hpp"

namespace race {

struct TWeather {
    int doingweather = 0;
    int weatherType = 0;
    int cloud = 0;
    int cloudinc = 0;
    float wetness = 0;
    int rainFrame = 0;
    int rainTime = 0;
    float volRain = 0;
    float alphaRain = 0;
    TStarfield starfield;

    platform::ChannelRef RainChannel;
    platform::SoundRef SndRain;
    int LastCloudTick = -1;  // game time of the last once-a-second step, -1 before the first

    static std::unique_ptr<TWeather> Create();
    void SetUpWeather(int climate);
    void Update();
    void Draw();
    void StopWeather();

  private:
    void DebugToggle();
    void CloudTick();
    void Rain(float sf);
    void DryUp(float sf);
    void StepRainFrame();
    void SetRainVolume();
};

}  // namespace race
