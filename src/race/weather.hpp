#pragma once
// The one weather object of the run. A new one is dry with no weather
// running; rain, its sound and its drops belong to the weather's own code.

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
};

}  // namespace race
