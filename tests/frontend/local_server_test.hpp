#pragma once
// Tests of the game's HTTP requests: the real interface, the local test
// server for the suite (no proxy from the environment), and every message
// box answered and its text kept.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/dispatch.hpp"
#include "core/game_interface_fixture.hpp"
#include "frontend/leaderboard_server_fixture.hpp"

class LocalServerTest : public GameInterfaceTest {
  protected:
    static constexpr const char* kSalt = "qhzvmrtwk";

    static void SetUpTestSuite() {
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy"})
            unsetenv(name);
        GameInterfaceTest::SetUpTestSuite();
        server_ = new LeaderboardServer(kSalt);
        ASSERT_GT(server_->port(), 0) << "the local test server did not start";
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    // Each box is answered with the next answer (1 Yes or OK, 0 No; Yes
    // when none is left) and its text kept. The answer takes a frame to
    // arrive; a box that has its answer is marked 2 until it closes.
    void SetUp() override {
        GameInterfaceTest::SetUp();
        ResetServer();
        core::SetTextFieldColourRefresh([this] {
            if (core::App().MessageBoxOpen != 1) return;
            core::App().MessageBoxOpen = 2;
            boxes_.push_back(core::Gadgets().pan_messageboxfore_lbl_Description->GetText());
            const bool yes = answers_.empty() || answers_.front() == 1;
            if (!answers_.empty()) answers_.erase(answers_.begin());
            HitKey(yes ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE);
        });
    }
    void TearDown() override {
        core::SetTextFieldColourRefresh(nullptr);
        server_->SetMode("normal");
    }

    void ResetServer() {
        server_->SetMode("normal");
        server_->ClearRequests();
        boxes_.clear();
        answers_.clear();
    }

    std::vector<int> answers_;
    std::vector<std::string> boxes_;
    static inline LeaderboardServer* server_ = nullptr;
};
