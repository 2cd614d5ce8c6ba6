#pragma once
// What the race information panel keeps from frame to frame.
#include <string>

#include "platform/image.hpp"

namespace race {

struct RaceInfoState {
    int ForecastFrame = 0;        // 0 sun, 1 cloud, 3 rain
    int ForecastWarnTime = 0;     // game time of the last forecast warning
    int RaceInfoRefreshTime = 0;  // game time the results table was last refilled
    // Texts shown until they are worked out again.
    std::string lapTimeText, lastLapText, bestLapText, countdownText;
    platform::ImageRef ImgForecast;  // four frames: sun, cloud, showers, rain
};

RaceInfoState& RaceInfo();

// Loads the forecast strip's picture; the panel draws without it when the
// file is missing.
void LoadForecastImage();

}  // namespace race
