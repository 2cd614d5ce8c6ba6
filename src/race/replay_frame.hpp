#pragma once
// One recorded state of one car, taken every driving step; the replay plays
// the recordings back and the ghost lap drives one lap of them again.

namespace race {

struct TReplayFrame {
    int controller = 0;
    float x = 0;
    float y = 0;
    float direction = 0;
    float wheels = 0;
    int lap = 0;  // lapscomplete + 1 when recorded
    int pos = 0;
    int fuel = 0;
    int damage = 0;
    int tyrewear = 0;

    static TReplayFrame New() { return TReplayFrame{}; }
    static TReplayFrame Copy(const TReplayFrame& frame) { return frame; }
};

}  // namespace race
