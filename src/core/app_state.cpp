#include "core/app_state.hpp"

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
