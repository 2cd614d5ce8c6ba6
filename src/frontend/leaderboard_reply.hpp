#pragma once
// The leaderboard server's reply: records of name, country and lap time in
// milliseconds, each field followed by a comma, best first. The reply is
// outside input: it is read in one bounded pass that never throws.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct LeaderboardBoard {
    // rank, name, country, lap time as shown; names and countries as UTF-8
    std::vector<std::array<std::string, 4>> rows;
    int player_rank = -1;  // the rank of the player's own row, -1 when absent
};

constexpr std::size_t kMaxLeaderboardRows = 1000;

// player_name_bytes: the player's driver name in the reply's one byte per
// character form; player_best: his best lap on the circuit in milliseconds.
LeaderboardBoard ParseLeaderboard(std::string_view reply, std::string_view player_name_bytes,
                                  int player_best);

// The decimal number at the start of a field; 0 when it has no digits or
// does not fit an int.
int LeadingLapTime(std::string_view field);

}  // namespace frontend
