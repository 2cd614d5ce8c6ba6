// One connection: after the real start-up (StartUp in the program folder,
// the launcher confirmed with Enter) a database opened as a session opens it,
// through the program's Database, is the one the row helpers and the nation,
// team and driver loaders read and write; closed and another opened, they
// follow. Before the mend they read a connection that was never opened.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "../common/temp_folder.hpp"
#include "career/career_database.hpp"
#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/run_game.hpp"
#include "platform/synthetic_events.hpp"
#include "support/database_copy.hpp"
#include "support/row_helpers.hpp"

namespace {

// Plain SQLite, past the game's code: what the file holds.
std::string Read(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            if (const unsigned char* text = sqlite3_column_text(stmt, 0))
                value = reinterpret_cast<const char*>(text);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

void Write(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

int Count(const std::string& file, const std::string& table) {
    return std::atoi(Read(file, "SELECT COUNT(*) FROM " + table).c_str());
}

TEST(ProgramDatabase, AfterTheRealStartUpTheHelpersAndLoadersReadTheSessionsDatabase) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display != nullptr && *display != '\0')
        << "the start-up opens its windows on the Xvfb of ./test.sh";
    TempFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    const std::string program_folder = std::string(KORVANTA_BINARY_DIR) + "/data";
    ASSERT_EQ(::chdir(program_folder.c_str()), 0) << program_folder;
    const std::string world = program_folder + "/" + std::string(career::kWorldDatabasePath);
    ASSERT_GT(Count(world, "team"), 0) << "the build makes " << world;

    // The launcher takes the Enter waiting in the queue.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    platform::PushKeyPress(SDL_SCANCODE_RETURN);
    core::StartUp();
    core::AppState& app = core::App();
    ASSERT_EQ(app.saveloc, home.path() + "/Documents/Korvanta/");

    // As the quick race opens its file: the world database copied into the
    // user's Save folder and opened for writing as the program's Database.
    const std::string quick = app.saveloc + "Save/" + std::string(career::kQuickRaceFileName);
    support::CopyDatabase(career::kWorldDatabasePath, quick);
    ASSERT_EQ(career::OpenForWriting(app.Database, quick), 0);

    const std::string team_name = Read(quick, "SELECT name FROM team WHERE id = 1");
    ASSERT_FALSE(team_name.empty());
    EXPECT_EQ(support::SelectString("name", "team", 1), team_name);
    EXPECT_EQ(support::SelectInt("driver1", "team", 1),
              std::atoi(Read(quick, "SELECT driver1 FROM team WHERE id = 1").c_str()));
    EXPECT_FLOAT_EQ(support::SelectFloat("handling", "team", 1),
                    std::strtof(Read(quick, "SELECT handling FROM team WHERE id = 1").c_str(), nullptr));

    career::TNation::SelectAll();
    career::TTeam::SelectAll();
    career::TDriver::SelectAll();
    ASSERT_TRUE(career::TNation::list && career::TTeam::list && career::TDriver::list);
    EXPECT_EQ(int(career::TNation::list->size()), Count(quick, "nation"));
    EXPECT_EQ(int(career::TTeam::list->size()), Count(quick, "team"));
    EXPECT_EQ(int(career::TDriver::list->size()), Count(quick, "driver"));
    ASSERT_TRUE(career::TTeam::GetById(1));
    EXPECT_EQ(career::TTeam::GetById(1)->name, team_name);
    const auto driver = career::TDriver::GetDriverById(1);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->name, Read(quick, "SELECT name FROM driver WHERE id = 1"));

    // A write through the helpers lands in the open file.
    support::UpdateString("team", "name", "Quick Race Team", 1);
    EXPECT_EQ(Read(quick, "SELECT name FROM team WHERE id = 1"), "Quick Race Team");

    // Closed, and a career's file opened instead: the helpers and loaders
    // follow, with nothing else to keep in step.
    app.Database.Close();
    const std::string career_file = app.saveloc + "Save/Career.db";
    support::CopyDatabase(career::kWorldDatabasePath, career_file);
    Write(career_file, "UPDATE team SET name = 'Career Team' WHERE id = 1; DELETE FROM driver WHERE id > 5;");
    ASSERT_EQ(career::OpenForWriting(app.Database, career_file), 0);
    EXPECT_EQ(support::SelectString("name", "team", 1), "Career Team");
    career::TDriver::SelectAll();
    EXPECT_EQ(int(career::TDriver::list->size()), 5);
    app.Database.Close();
}

}  // namespace
