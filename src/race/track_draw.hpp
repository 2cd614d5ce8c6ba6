#pragma once
// Hooks of the circuit drawing for what is drawn by later rooms.
#include <functional>

namespace race {

// The weather over the circuit (rain), drawn unless in replay.
void SetWeatherDrawHook(std::function<void()> hook);

}  // namespace race
