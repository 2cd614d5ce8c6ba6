#pragma once
// What a car's step reads from the rest of the program, in one place.
#include "core/app_state.hpp"
#include "core/tuning.hpp"
#include "race/car.hpp"
#include "race/geometry.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race {

// Cars only run while a session's track exists.
inline TTrack& SessionTrack() {
    return *Race().CurrentTrack;
}

// Distances and directions from a car as the game measures them, in
// single precision.
inline float DistanceFromCar(const TCar& car, double x, double y) {
    return GetDistance(static_cast<float>(car.x), static_cast<float>(car.y), static_cast<float>(x),
                       static_cast<float>(y));
}
inline float DistanceFromCar(const TCar& car, const TWayPoint& point) {
    return DistanceFromCar(car, point.x, point.y);
}
inline float AngleFromCar(const TCar& car, double x, double y) {
    return GetAngle(static_cast<float>(car.x), static_cast<float>(car.y), static_cast<float>(x),
                    static_cast<float>(y));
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
