#pragma once
// What the circuit editor reads of the mouse and the keyboard: the world
// point under the mouse and the keys its levels use.
#include <cmath>

#include "platform/input.hpp"
#include "race/race_state.hpp"

namespace race {

inline constexpr int kEditorKeyLeftShift = 160;
inline constexpr int kEditorKeyLeftCtrl = 162;
inline constexpr int kEditorKeyDelete = 46;
inline constexpr int kEditorKeyA = 65;
// The palette column at the screen's right edge, and its slot height.
inline constexpr int kPaletteColumn = 64;

struct WorldPoint {
    int x = 0;
    int y = 0;
};

// In the editor the scale is 1, so the view offset alone turns the mouse
// into a world point.
inline WorldPoint MouseWorldPoint() {
    const TrackView& view = Race().view;
    return {static_cast<int>(std::fabs(view.ViewX) + platform::MouseX()),
            static_cast<int>(std::fabs(view.ViewY) + platform::MouseY())};
}

}  // namespace race
