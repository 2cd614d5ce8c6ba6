#pragma once
// The online board of the best lap times per career circuit: read into the
// leaderboards screen's table, and the player's best lap sent on request.
#include <string>

namespace frontend {

// The server's base address, ending in "/", from "Settings/Engine.ini".
std::string LeaderboardServer();

// Fills "pan_leaderboard/tbl_leaderboard" with the board of the circuit; 1
// when it was read, 0 when it is switched off or could not be read.
int GetOnlineLeaderboard(int track);

// Sends one lap time with its digest and tells the player how it went;
// name and country as the game shows them.
int SubmitOnlineLapTime(const std::string& name, int track, int laptime, const std::string& country);

}  // namespace frontend
