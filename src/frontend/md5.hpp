#pragma once
// The 128-bit message digest the leaderboard server checks a submitted lap
// time by; our own, so the game needs no crypto library.
#include <string>
#include <string_view>

namespace frontend {

// The digest of the bytes as 32 lower-case hexadecimal digits.
std::string MD5(std::string_view bytes);

}  // namespace frontend
