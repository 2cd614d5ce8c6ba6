/*
 * Holds the program's one hook table, built on first use.
 */
#include "career/career_hooks.hpp"

namespace career {

CareerHooks& Hooks() {
    static CareerHooks hooks;
    return hooks;
}

}  // namespace career
