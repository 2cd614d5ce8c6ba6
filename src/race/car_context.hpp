#pragma once
// What a car's step reads from the rest of the program, in one place.
#include "core/app_state.hpp"
#include "core/tuning.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race {

// Cars only run while a session's track exists.
inline TTrack& SessionTrack() {
    return *Race().CurrentTrack;
}

inline int GameTime() {
    return core::App().GameTime;
}

inline bool IsRaining() {
    return Race().Weather && Race().Weather->doingweather != 0;
}

inline float Wetness() {
    return Race().Weather ? Race().Weather->wetness : 0.0f;
}

}  // namespace race
