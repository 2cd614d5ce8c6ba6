#pragma once
// The race room's program-wide state.
#include <memory>

#include "platform/image.hpp"
#include "race/track.hpp"
#include "race/weather.hpp"

namespace race {

// Where the world origin is drawn on screen, now and one step earlier.
struct TrackView {
    float ViewX = 0;
    float ViewY = 0;
    float OldViewX = 0;
    float OldViewY = 0;
};

struct RaceState {
    std::unique_ptr<TTrack> CurrentTrack;
    std::unique_ptr<TWeather> Weather;
    int SelectedTile = 0;    // the tile picked in the editor palette
    int TilesPerColumn = 0;  // palette rows on one page
    TrackView view;
    platform::ImageRef ImgSpark;  // the particle picture, also the cars' rain light
    // Session control: the debug switches of the race display and the
    // driver the replay follows.
    int ShowCarInfo = 1;
    int ShowObjects = 1;
    int ReplayDriverId = 0;
    int LastReplayStep = 0;  // system clock at the last replay move
};

RaceState& Race();

}  // namespace race
