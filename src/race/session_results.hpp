#pragma once
// The helpers of a session's end that the results table shares.
#include <string>

namespace race {

class TCar;

// The name of the team of a car's driver, empty when it has none.
std::string TeamNameOf(const TCar& car);

}  // namespace race
