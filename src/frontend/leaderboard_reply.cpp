/*
 * Turns the server's comma-separated text into display rows in one forward pass, with TakeField
 * cutting views off the front of the remaining text. A record cut short ends the pass, and the
 * rows before it are kept.
 */
#include "frontend/leaderboard_reply.hpp"

#include <climits>
#include <optional>

#include "core/format.hpp"
#include "platform/text_encoding.hpp"

namespace frontend {

namespace {

// The text before the next comma, taken off the rest with its comma; none
// when no comma is left, which ends the reply.
std::optional<std::string_view> TakeField(std::string_view& rest) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return field;
}

}  // namespace

int LeadingLapTime(std::string_view field) {
    long long value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the long long cannot overflow however long the field is.
        // "83250ms" gives 83250, and "2147483648" gives 0.
        if (value > INT_MAX) return 0;
    }
    return int(value);
}

LeaderboardBoard ParseLeaderboard(std::string_view reply, std::string_view player_name_bytes,
                                  int player_best) {
    LeaderboardBoard board;
    int rank = 1;
    std::string_view rest = reply;
    while (rest.size() >= 2 && board.rows.size() < kMaxLeaderboardRows) {
        const auto name = TakeField(rest);
        const auto country = name ? TakeField(rest) : std::nullopt;
        const auto time_field = country ? TakeField(rest) : std::nullopt;
        if (!time_field) break;
        // A nameless record uses up no rank: "A,X,1,,Y,2,B,Z,3," gives A rank 1 and B rank 2.
        if (name->empty()) continue;
        const int time = LeadingLapTime(*time_field);
        board.rows.push_back({std::to_string(rank), platform::Latin1ToUtf8(*name),
                              platform::Latin1ToUtf8(*country), core::FormatTime(time, 0)});
        // Compared as received, before the conversion to UTF-8. If several rows match, the last
        // one sets the rank.
        if (*name == player_name_bytes && time == player_best) board.player_rank = rank;
        ++rank;
    }
    return board;
}

}  // namespace frontend
