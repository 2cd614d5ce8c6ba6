/*
 * Feeds raw server replies to ParseLeaderboard and compares the board it builds. A reply is a run
 * of name, country and milliseconds, each field closed by a comma. The parser numbers the records,
 * formats their times and looks for the row whose name and time both match the player's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/leaderboard_reply.hpp"

namespace {

// A player_rank of -1 means that no row is the player's.
struct Case {
    const char* what;
    std::string reply;
    std::vector<std::vector<std::string>> rows;  // rank, name, country, time
    int player_rank;
};

// Copies each row into a vector, so that a board compares directly with the table's expected rows.
std::vector<std::vector<std::string>> Rows(const frontend::LeaderboardBoard& board) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : board.rows) rows.emplace_back(row.begin(), row.end());
    return rows;
}

// The player is "Bob" with a best lap of 84,001 ms.
TEST(LeaderboardReply, RecordsRanksAndThePlayersRow) {
    // 83456 ms is 1 minute, 23 seconds and 456 thousandths, written 01:23:456.
    const std::vector<std::string> ann = {"1", "Ann", "Italy", "01:23:456"};
    const std::vector<std::string> bob = {"2", "Bob", "Spain", "01:24:001"};
    const Case cases[] = {
        {"two records", "Ann,Italy,83456,Bob,Spain,84001,", {ann, bob}, 2},
        {"an empty name takes no rank", ",Nowhere,80000,Ann,Italy,83456,Bob,Spain,84001,", {ann, bob}, 2},
        {"the same name with another time is not the player",
         "Ann,Italy,83456,Bob,Spain,84002,",
         {ann, {"2", "Bob", "Spain", "01:24:002"}},
         -1},
        {"the last record without its comma is dropped", "Ann,Italy,83456,Bob,Spain,84001", {ann}, -1},
        {"a record cut inside its name ends the reply", "Ann,Italy,83456,Bo", {ann}, -1},
        {"a trailing line break", "Ann,Italy,83456,\n", {ann}, -1},
        {"a trailing CR LF", "Ann,Italy,83456,\r\n", {ann}, -1},
        {"a time of 12 digits reads as 0",
         "Ann,Italy,123456789012,",
         {{"1", "Ann", "Italy", "00:00:000"}},
         -1},
        {"an empty reply is an empty board", "", {}, -1},
        {"a Latin-1 name becomes its code points",
         "J\xfcrgen,Germany,90000,",
         {{"1", "J\xc3\xbcrgen", "Germany", "01:30:000"}},
         -1},
    };
    for (const Case& c : cases) {
        const frontend::LeaderboardBoard board = frontend::ParseLeaderboard(c.reply, "Bob", 84001);
        EXPECT_EQ(Rows(board), c.rows) << c.what;
        EXPECT_EQ(board.player_rank, c.player_rank) << c.what;
    }
}

TEST(LeaderboardReply, ThePlayersRowComparesTheNameAsBytes) {
    // Rows hold names converted to UTF-8, but the match is made on the reply's own bytes, so a
    // Latin-1 player name is found and a change of case is not.
    EXPECT_EQ(frontend::ParseLeaderboard("J\xfcrgen,Germany,90000,", "J\xfcrgen", 90000).player_rank, 1);
    EXPECT_EQ(frontend::ParseLeaderboard("j\xfcrgen,Germany,90000,", "J\xfcrgen", 90000).player_rank, -1);
}

TEST(LeaderboardReply, AtMostAThousandRows) {
    std::string reply;
    for (int i = 0; i < 1001; ++i)
        reply += "Driver" + std::to_string(i) + ",Italy," + std::to_string(80000 + i) + ",";
    // The player is the 1001st record, with 80000 + 1000 = 81000 ms. It would match if it were
    // kept, so -1 shows that the search stops at the limit too.
    const frontend::LeaderboardBoard board = frontend::ParseLeaderboard(reply, "Driver1000", 81000);
    ASSERT_EQ(board.rows.size(), 1000u);
    EXPECT_EQ(board.rows.back()[1], "Driver999");
    EXPECT_EQ(board.player_rank, -1);
}

}  // namespace
