/*
 * Keeps the program-wide state in function-local statics, built on first use, so callers find them
 * constructed in whatever order start-up runs.
 */
#include "core/app_state.hpp"

#include <cstdlib>

namespace core {

AppState& App() {
    static AppState state;
    return state;
}

CareerState& Career() {
    static CareerState state;
    return state;
}

OptionsState& Options() {
    static OptionsState state;
    return state;
}

}  // namespace core

namespace core {

void EndProgram(int status) {
    // Static objects are destroyed here, but the locals of functions still running are not.
    std::exit(status);
}

}  // namespace core
