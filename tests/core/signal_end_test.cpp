// SIGTERM on the title screen, where a window's close request is dropped,
// ends the program at the menu frame's poll: a career's write in flight is
// rolled back with its database closed (no hot journal is left behind), the
// log ends with the signal, and the process dies of the signal. A close
// request there still changes nothing.
#include <SDL.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/temp_folder.hpp"
#include "core/menu_loop.hpp"
#include "core/run_game.hpp"
#include "game_interface_fixture.hpp"
#include "platform/termination.hpp"
#include "support/log.hpp"

namespace {

class SignalEnd : public GameInterfaceTest {
  protected:
    // The child forks from the case, so it writes where the case reads.
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "fast");
        GameInterfaceTest::SetUp();
        toolkit::zim_SetScreen("screen_start", 1);
    }
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SignalEnd, SigtermOnTheTitleScreenClosesTheCareerAndTheLogAndEnds) {
    const TempFolder folder;
    const std::string career = folder / "Career.db", log = folder / "Korvanta.log";
    EXPECT_EXIT(
        {
            support::TSQLiter& database = core::App().Database;
            database.Open(career, 1);
            database.Query(
                "CREATE TABLE gamedata (id INTEGER PRIMARY KEY, cash INTEGER);"
                "BEGIN; INSERT INTO gamedata VALUES(1, 1000);");
            support::SetLogFilePath(log);
            support::SetLogging(1);
            platform::CatchTerminationSignals();
            platform::SetTerminationRoutine(core::EndOnSignal);
            std::raise(SIGTERM);
            core::RenderFrame();
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_FALSE(std::filesystem::exists(career + "-journal")) << "the career was left open mid-write";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(career.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM gamedata", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);  // the unfinished write rolled back
    sqlite3_finalize(count);
    sqlite3_close(db);
    const std::string text = ReadAll(log);
    EXPECT_NE(text.find("Ended by SIGTERM\r\nLogging stopped\r\n"), std::string::npos) << text;
}

TEST_F(SignalEnd, AWindowCloseRequestOnTheTitleScreenChangesNothing) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    core::RenderFrame();
    core::RenderFrame();
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    EXPECT_FALSE(platform::WindowCloseRequested());  // taken and dropped by the frame
    EXPECT_EQ(platform::TerminationSignal(), 0);
}

}  // namespace
