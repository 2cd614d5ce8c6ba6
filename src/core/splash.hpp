#pragma once
#include <string_view>

namespace core {

// A full-screen picture rising from black, held for ms once fully shown,
// then sinking back; Escape or a click cuts it short, a close request ends
// the program. 0 when the picture cannot be loaded, else 1.
int ShowSplash(std::string_view path, int ms);

}  // namespace core
