#include "core/run_game.hpp"
#include "platform/system.hpp"

int main() { return platform::RunProgram(core::RunGame); }
