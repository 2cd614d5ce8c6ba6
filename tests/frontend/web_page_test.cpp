/*
 * Checks when a web address is handed to the browser, by asking a local test server for the page
 * and replacing the browser with a script that records its arguments. OpenWebPage requests the
 * page first; the tests then look at the recorded arguments, the message boxes and the requests
 * the server saw. Proxy, port and full-screen values live in the shared application state, so
 * SetUp resets them before each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/temp_folder.hpp"
#include "frontend/local_server_test.hpp"
#include "frontend/web_page.hpp"

namespace {

// The browser is a recording xdg-open first on PATH: it writes its
// argument count and each argument on a line of its own.
class WebPage : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        const std::string script = bin_ / "xdg-open";
        // The script writes to a temporary name and then renames it, so a reader that finds the
        // file finds it complete. The stream is a temporary that closes at the end of the
        // statement, before the script can be run.
        std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '"
                              << (bin_ / "opened") << ".tmp'\nmv '" << (bin_ / "opened") << ".tmp' '"
                              << (bin_ / "opened") << "'\n";
        // Without the execute bit the search through PATH would pass this file over.
        chmod(script.c_str(), 0755);
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // replaces the value.
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin_.path() + ":" + old_path_).c_str(), 1);
        core::App().proxy.clear();
        core::App().port = 0;
        core::App().fullscreen = 0;
    }
    void TearDown() override {
        setenv("PATH", old_path_.c_str(), 1);
        LocalServerTest::TearDown();
    }

    // The browser's arguments, waited for a little since it runs on its own;
    // empty when it was not started.
    std::vector<std::string> Opened(int wait_ms = 3000) const {
        // Looks every 20 ms, so 3000 allows 150 tries. Tests that expect no browser pass 500 to
        // avoid the full wait, since only the time running out can show that nothing started.
        for (int waited = 0; waited < wait_ms; waited += 20) {
            std::ifstream in(bin_ / "opened");
            if (in) {
                std::vector<std::string> lines;
                for (std::string line; std::getline(in, line);) lines.push_back(line);
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    TempFolder bin_;
    std::string old_path_;
};

TEST_F(WebPage, APageThatAnswersOpensWithOneArgument) {
    // The address is full of characters a shell would act on. It must arrive unchanged as a single
    // argument, recorded as the count 1 followed by the address.
    const std::string address = server_->Address("/help?a=1&b=$(id);x`y`");
    frontend::OpenWebPage(address);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"1", address}));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(WebPage, AnErrorPageWithABodyCountsAsReachable) {
    frontend::OpenWebPage(server_->Address("/missing"));
    // Two lines are the argument count and the one address.
    EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(WebPage, AnEmptyPageOpensNothingAndSaysNothing) {
    frontend::OpenWebPage(server_->Address("/empty"));
    EXPECT_TRUE(Opened(500).empty());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(WebPage, ARefusedConnectionSaysSo) {
    frontend::OpenWebPage("http://127.0.0.1:1/help");
    EXPECT_EQ(boxes_, std::vector<std::string>{support::GetLocaleText("CMESSAGE_INTERNETCONNECTION")});
    EXPECT_TRUE(Opened(500).empty());
}

TEST_F(WebPage, AShortProxyIsNotUsedButThePortIs) {
    core::App().proxy = "abc";
    // The address names port 1, yet the request reaches the test server because the configured
    // port takes its place. The request line holds only the path, which shows that the server was
    // addressed directly and not as a proxy.
    core::App().port = server_->port();
    frontend::OpenWebPage("http://127.0.0.1:1/help");
    EXPECT_EQ(Opened().size(), 2u);
    EXPECT_NE(server_->Requests().find("GET /help HTTP"), std::string::npos);
}

TEST_F(WebPage, ALongerProxyCarriesTheRequest) {
    core::App().proxy = server_->Address("");
    // Port 1 must not draw the request away from the proxy. A proxy is sent the whole address in
    // the request line, and that is what the last check looks for.
    core::App().port = 1;
    frontend::OpenWebPage("http://korvanta.example/help");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"1", "http://korvanta.example/help"}));
    EXPECT_NE(server_->Requests().find("GET http://korvanta.example/help HTTP"), std::string::npos);
}

TEST_F(WebPage, FullScreenGoesWindowedFirstAndKeepsTheSetting) {
    TempFolder user;
    // The settings file lies in a temporary folder and says 1, like the running value. Only the
    // running value may drop to 0; the file must keep its text.
    core::App().saveloc = user.path() + "/";
    const std::string settings = user / "Settings.ini";
    std::ofstream(settings) << "fullscreen=1\n";
    core::App().fullscreen = 1;
    frontend::OpenWebPage(server_->Address("/help"));
    EXPECT_EQ(core::App().fullscreen, 0);
    EXPECT_EQ(Opened().size(), 2u);
    std::stringstream kept;
    kept << std::ifstream(settings).rdbuf();
    EXPECT_EQ(kept.str(), "fullscreen=1\n");
}

}  // namespace
