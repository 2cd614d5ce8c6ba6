/*
 * Builds the one shared RaceState on first use and hands out a reference to it.
 */
#include "race/race_state.hpp"

namespace race {

RaceState& Race() {
    static RaceState state;
    return state;
}

}  // namespace race
