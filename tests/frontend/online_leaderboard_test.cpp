#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "career/driver.hpp"
#include "common/temp_folder.hpp"
#include "frontend/http_get.hpp"
#include "frontend/interface_wiring.hpp"
#include "frontend/local_server_test.hpp"
#include "frontend/online_leaderboard.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"
#include "toolkit/event.hpp"
#include "toolkit/table.hpp"

namespace {

class OnlineLeaderboard : public LocalServerTest {
  protected:
    static void SetUpTestSuite() {
        LocalServerTest::SetUpTestSuite();
        frontend::WireInterface();
    }

    void SetUp() override {
        LocalServerTest::SetUp();
        sqlite3* file = nullptr;
        sqlite3_open((folder_ / "career.db").c_str(), &file);
        sqlite3_exec(file,
                     "CREATE TABLE track (id INTEGER PRIMARY KEY, playerlaprecord INTEGER);"
                     "INSERT INTO track VALUES (1, 0)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(file);
        ASSERT_EQ(support::SharedDatabase().Open(folder_ / "career.db", 1), SQLITE_OK);
        Reset();
        support::SetLogging(1, [this](const std::string& line) { log_ += line; });
    }
    void TearDown() override {
        support::SetLogging(0);
        support::SharedDatabase().Close();
        career::TDriver::list.reset();
        LocalServerTest::TearDown();
    }

    // The state of a fresh test, for each case of a table.
    void Reset() {
        ResetServer();
        core::App().leaderboardserver = server_->Base();
        core::App().leaderboardsalt = kSalt;
        core::Career() = core::CareerState{};
        SetPlayer("Bob", 0);
    }

    static void SetPlayer(const std::string& name, int best) {
        auto driver = std::make_shared<career::TDriver>();
        driver->id = core::Career().PlayerId;
        driver->name = name;
        career::TDriver::list = career::TDriver::List{driver};
        support::SharedDatabase().Query("UPDATE track SET playerlaprecord = " + std::to_string(best) +
                                        " WHERE id = 1");
    }

    static toolkit::zim_TTable& Board() { return *core::Gadgets().pan_leaderboard_tbl_leaderboard; }
    static std::string Text(const char* key) { return support::GetLocaleText(key); }
    static std::vector<std::string> OneMessageRow(const char* key) { return {"", Text(key), "", ""}; }

    TempFolder folder_;
    std::string log_;
};

TEST_F(OnlineLeaderboard, SubmittedTimesAreEncodedCheckedAndReadBack) {
    const struct {
        const char* name;
        const char* encoded;
        int laptime;
    } cases[] = {
        {"Jo & Ann", "name=Jo%20%26%20Ann&", 83456},
        {"J\xc3\xbcrgen Wei\xc3\x9f", "name=J%FCrgen%20Wei%DF&", 84001},
    };
    for (const auto& c : cases) {
        boxes_.clear();
        SetPlayer(c.name, c.laptime);
        frontend::SubmitOnlineLapTime(c.name, 1, c.laptime, "Italy");
        EXPECT_NE(server_->Requests().find(c.encoded), std::string::npos) << c.name;
        EXPECT_EQ(boxes_, std::vector<std::string>{Text("CMESSAGE_LEADERBOARDSUBMITTED")}) << c.name;
        const int row = Board().SelectedItem();
        ASSERT_GE(row, 0) << c.name;
        EXPECT_EQ(Board().GetText(row, 1), c.name);
        EXPECT_EQ(Board().GetText(row, 2), "Italy");
    }
    EXPECT_EQ(Board().CountItems(), 2);
    EXPECT_EQ(Board().GetText(0, 1), "Jo & Ann");
    // The log names the request but gives away neither digest nor salt.
    EXPECT_NE(log_.find("submittime.php?name="), std::string::npos);
    EXPECT_EQ(log_.find("mdfive"), std::string::npos);
    EXPECT_EQ(log_.find(kSalt), std::string::npos);
}

TEST_F(OnlineLeaderboard, FailedSubmissionsSayNotSubmitted) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"wrong salt", [] { core::App().leaderboardsalt = "aaaaaaaaa"; }},
        {"refused port", [] { core::App().leaderboardserver = "http://127.0.0.1:1/leaderboard/"; }},
        {"status 500 with the success text", [] { server_->SetMode("status500"); }},
        {"no answer within the time-out", [] { server_->SetMode("hang"); }},
    };
    for (const auto& c : cases) {
        Reset();
        c.arrange();
        const auto start = std::chrono::steady_clock::now();
        frontend::SubmitOnlineLapTime("Bob", 1, 84001, "Spain");
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(boxes_, std::vector<std::string>{Text("CMESSAGE_LEADERBOARDNOTSUBMITTED")}) << c.what;
        EXPECT_LT(seconds, 8.0) << c.what;
    }
    EXPECT_EQ(server_->Requests().find("GET /leaderboard/kvtaleaderboard.php"), std::string::npos);
}

TEST_F(OnlineLeaderboard, AFailedReadOffersToSwitchTheBoardOff) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        int answer;
        std::vector<std::string> boxes;
        int enabled_after;
    } cases[] = {
        {"refused, kept on",
         [] { core::App().leaderboardserver = "http://127.0.0.1:1/"; },
         0,
         {Text("CMESSAGE_LEADERBOARDCONNECTION")},
         1},
        {"refused, switched off",
         [] { core::App().leaderboardserver = "http://127.0.0.1:1/"; },
         1,
         {Text("CMESSAGE_LEADERBOARDCONNECTION"), Text("CMESSAGE_LEADERBOARDDISABLED2")},
         0},
        {"status 500", [] { server_->SetMode("status500"); }, 0, {Text("CMESSAGE_LEADERBOARDCONNECTION")}, 1},
    };
    for (const auto& c : cases) {
        Reset();
        c.arrange();
        answers_ = {c.answer};
        EXPECT_EQ(frontend::GetOnlineLeaderboard(1), 0) << c.what;
        EXPECT_EQ(boxes_, c.boxes) << c.what;
        EXPECT_EQ(core::Career().LeaderboardEnabled, c.enabled_after) << c.what;
        ASSERT_EQ(Board().CountItems(), 1) << c.what;
        EXPECT_EQ(Board().GetAllText(0), OneMessageRow("CMESSAGE_CANNOTCONNECT")) << c.what;
    }
}

TEST_F(OnlineLeaderboard, ASwitchedOffBoardSendsNothingUntilRefreshed) {
    core::Career().LeaderboardEnabled = 0;
    EXPECT_EQ(frontend::GetOnlineLeaderboard(1), 0);
    EXPECT_EQ(Board().GetAllText(0), OneMessageRow("CMESSAGE_LEADERBOARDDISABLED1"));
    EXPECT_EQ(server_->Requests(), "");
    EXPECT_TRUE(boxes_.empty());

    server_->SetMode("fixed", "Ann,Italy,83456,");
    toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, core::Gadgets().pan_leaderboard_btn_refresh, 0, 0,
                             0);
    core::ProcessEvents();
    EXPECT_EQ(core::Career().LeaderboardEnabled, 1);
    EXPECT_NE(server_->Requests().find("kvtaleaderboard.php?trackno=1 "), std::string::npos);
    EXPECT_EQ(Board().GetText(0, 1), "Ann");
}

TEST_F(OnlineLeaderboard, TheBoardIsParsedIntoTheTable) {
    SetPlayer("Bob", 84001);
    server_->SetMode("fixed", "Ann,Italy,83456,Bob,Spain,84001,");
    EXPECT_EQ(frontend::GetOnlineLeaderboard(1), 1);
    ASSERT_EQ(Board().CountItems(), 2);
    EXPECT_EQ(Board().GetAllText(0), (std::vector<std::string>{"1", "Ann", "Italy", "01:23:456"}));
    EXPECT_EQ(Board().SelectedItem(), 1);
    EXPECT_NE(server_->Requests().find("GET /leaderboard/kvtaleaderboard.php?trackno=1 "), std::string::npos);

    server_->SetMode("fixed", "");
    EXPECT_EQ(frontend::GetOnlineLeaderboard(1), 1);
    EXPECT_EQ(Board().CountItems(), 0);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(OnlineLeaderboard, FramesAreDrawnWhileAReplyIsSlow) {
    server_->SetMode("slow");
    int frames = 0;
    frontend::HttpRequest request;
    request.address = server_->Address("/help");
    const frontend::HttpReply reply = frontend::HttpGet(request, [&frames] { ++frames; });
    EXPECT_TRUE(reply.Succeeded());
    EXPECT_EQ(reply.body, "<html><body>Help</body></html>");
    EXPECT_GT(frames, 20);
}

TEST_F(OnlineLeaderboard, RepliesOverTheLimitOrOtherProtocolsFail) {
    frontend::HttpRequest request;
    request.address = server_->Address("/help");
    request.max_body = 10;
    const frontend::HttpReply too_long = frontend::HttpGet(request, nullptr);
    EXPECT_FALSE(too_long.Succeeded());

    request.address = "file:///etc/hostname";
    request.max_body = 1 << 20;
    const frontend::HttpReply file = frontend::HttpGet(request, nullptr);
    EXPECT_FALSE(file.Succeeded());
    EXPECT_EQ(file.body, "");
}

}  // namespace
