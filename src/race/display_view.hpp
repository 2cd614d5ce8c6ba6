#pragma once
// The view as a frame draws it: blended between the last two steps.
#include "core/app_state.hpp"
#include "platform/image.hpp"
#include "race/race_state.hpp"

namespace race {

// Keys the display reads itself.
constexpr int kKeyLeftCtrl = 162;

struct ScreenPoint {
    float x = 0;
    float y = 0;
};

// A value tween of the way from its previous step to its current one.
inline float Blend(double now, double old, float tween) {
    return static_cast<float>(now * tween + old * (1 - tween));
}

inline ScreenPoint BlendedView(float tween) {
    const TrackView& view = Race().view;
    return {view.ViewX * tween + view.OldViewX * (1 - tween),
            view.ViewY * tween + view.OldViewY * (1 - tween)};
}

// Cars, particles and their lights are drawn only this near the screen.
inline bool OnScreen(float sx, float sy) {
    const core::AppState& app = core::App();
    return sx > -32 && sx < app.screenw + 32 && sy > -32 && sy < app.screenh + 32;
}

// A picture drawn with its centre at (cx, cy), turned by rotation about
// that centre whatever its handle, at the given scale; skipped when no part
// of it can reach the screen.
void DrawCentred(const platform::ImageRef& image, float cx, float cy, float rotation, float scale,
                 int frame = 0);

}  // namespace race
