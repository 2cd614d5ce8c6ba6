#pragma once

namespace core {

// The program's entry routine: from nothing to the title screen and back out.
int RunGame();

}  // namespace core
