/*
 * Exchanges lap times with the leaderboard server by GET requests. GetOnlineLeaderboard fills the
 * table with the parsed reply, or with a message row when the board is off or unreachable;
 * SubmitOnlineLapTime sends a time and, once it is accepted, reads the board again through the
 * same function. Both wait in HttpGetInGame, which draws frames meanwhile, so what the table holds
 * before a request is what the player sees during it.
 */
#include "frontend/online_leaderboard.hpp"

#include <utility>

#include "career/driver.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "frontend/http_get.hpp"
#include "frontend/leaderboard_reply.hpp"
#include "frontend/md5.hpp"
#include "platform/text_encoding.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"
#include "toolkit/table.hpp"

namespace frontend {

namespace {

constexpr const char* kDefaultServer = "http://korvanta.example/leaderboard/";
constexpr int kReadTimeout = 3;
constexpr int kSubmitTimeout = 5;

// The board's requests use neither proxy nor port: the server's address says
// where it is.
HttpRequest BoardRequest(std::string address, int timeout_seconds) {
    HttpRequest request;
    request.address = std::move(address);
    request.timeout_seconds = timeout_seconds;
    return request;
}

void AddMessageRow(toolkit::zim_TTable& table, const char* key) {
    // The message goes into the second column, where the names stand, and the other three stay
    // blank.
    table.AddItem({"", support::GetLocaleText(key), "", ""}, 0, {}, {});
}

// Gives the name in the one-byte form that ParseLeaderboard compares with. An unknown player gives
// an empty name, which matches no row because nameless records are skipped.
std::string PlayerNameBytes() {
    const auto driver = career::TDriver::GetDriverById(core::Career().PlayerId);
    return driver ? platform::Utf8ToLatin1(driver->name) : std::string();
}

void ShowBoard(toolkit::zim_TTable& table, const LeaderboardBoard& board) {
    for (const auto& row : board.rows) table.AddItem({row.begin(), row.end()}, 0, {}, {});
    support::LogMessage("Leaderboard player row: " + std::to_string(board.player_rank));
    if (board.player_rank < 1) return;
    // Ranks count from 1 and table items from 0, so rank 3 selects item 2.
    table.SelectItem(board.player_rank - 1);
    table.ShowItem(board.player_rank - 1);
}

void OfferSwitchOff() {
    // Any answer other than 1 leaves the board switched on, and the next read tries the server
    // again.
    if (core::ShowMessageBox("CMESSAGE_LEADERBOARDCONNECTION", 1) != 1) return;
    core::ShowMessageBox("CMESSAGE_LEADERBOARDDISABLED2", 0);
    core::Career().LeaderboardEnabled = 0;
}

}  // namespace

std::string LeaderboardServer() {
    const std::string& configured = core::App().leaderboardserver;
    // Script names are appended directly to this address, so a configured one needs its closing
    // slash.
    return configured.empty() ? kDefaultServer : configured;
}

int GetOnlineLeaderboard(int track) {
    toolkit::zim_TTable* table = core::Gadgets().pan_leaderboard_tbl_leaderboard;
    if (!table) return 0;
    table->ClearItems();
    if (core::Career().LeaderboardEnabled == 0) {
        AddMessageRow(*table, "CMESSAGE_LEADERBOARDDISABLED1");
        return 0;
    }
    // Added before the request so that the frames drawn during the wait show it, and cleared once
    // the reply is in.
    AddMessageRow(*table, "CMESSAGE_LEADERBOARDCONNECTING");
    const std::string address = LeaderboardServer() + "kvtaleaderboard.php?trackno=" + std::to_string(track);
    const HttpReply reply = HttpGetInGame(BoardRequest(address, kReadTimeout));
    table->ClearItems();
    if (!reply.Succeeded()) {
        // A completed transfer that still failed has a status outside 200 to 299, which is logged;
        // otherwise libcurl's error text says more.
        support::LogMessage("Leaderboard not read: " +
                            (reply.transferred ? "status " + std::to_string(reply.status) : reply.error));
        OfferSwitchOff();
        AddMessageRow(*table, "CMESSAGE_CANNOTCONNECT");
        return 0;
    }
    const int best = support::SelectInt("playerlaprecord", "track", core::Career().ShownTrack);
    ShowBoard(*table, ParseLeaderboard(reply.body, PlayerNameBytes(), best));
    return 1;
}

int SubmitOnlineLapTime(const std::string& name, int track, int laptime, const std::string& country) {
    // Digest and query carry the same bytes, so the server checks what it got.
    const std::string name_bytes = platform::Utf8ToLatin1(name);
    const std::string country_bytes = platform::Utf8ToLatin1(country);
    const std::string numbers = std::to_string(track) + std::to_string(laptime);
    // The parts are joined without separators in a fixed order: name, track, lap time, country,
    // salt. Track 3 and 83250 ms contribute "383250". Another order would give another digest.
    const std::string digest = MD5(name_bytes + numbers + country_bytes + core::App().leaderboardsalt);
    const std::string fields = LeaderboardServer() + "submittime.php?name=" + EscapeQueryValue(name_bytes) +
                               "&trackno=" + std::to_string(track) + "&laptime=" + std::to_string(laptime) +
                               "&country=" + EscapeQueryValue(country_bytes);
    // The digest stays out of the log: with the fields beside it, it would
    // give the salt away to a search.
    support::LogMessage("Submit lap time: " + fields);
    const HttpReply reply = HttpGetInGame(BoardRequest(fields + "&mdfive=" + digest, kSubmitTimeout));
    // A good status is not enough: a page without this sentence counts as a refusal.
    if (reply.Succeeded() && reply.body.find("Time submitted!") != std::string::npos) {
        // The success box waits for the board to be read as well, so that it appears over the new
        // list.
        if (GetOnlineLeaderboard(core::Career().ShownTrack) == 1) {
            core::ShowMessageBox("CMESSAGE_LEADERBOARDSUBMITTED", 0);
        }
        return 0;
    }
    core::ShowMessageBox("CMESSAGE_LEADERBOARDNOTSUBMITTED", 0);
    return 0;
}

}  // namespace frontend
