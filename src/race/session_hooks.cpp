/*
 * Builds the one shared set of session hooks on first use and returns it by reference.
 */
#include "race/session_hooks.hpp"

namespace race {

SessionHooks& Hooks() {
    static SessionHooks hooks;
    return hooks;
}

}  // namespace race
