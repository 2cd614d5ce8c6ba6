/*
 * Does the startup wiring first, then runs the game through the platform.
 */
#include "core/run_game.hpp"
#include "frontend/interface_wiring.hpp"
#include "platform/system.hpp"

int main() {
    frontend::WireStartup();
    return platform::RunProgram(core::RunGame);
}
