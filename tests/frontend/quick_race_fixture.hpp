#pragma once
// The game's interface with its dispatch rows, run from the built program
// folder (which holds the world database) with a fresh user folder, as a
// player's first quick race finds it.
#include <sqlite3.h>

#include <string>

#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/team.hpp"
#include "common/temp_folder.hpp"
#include "core/dispatch.hpp"
#include "core/game_interface_fixture.hpp"
#include "core/key_names.hpp"
#include "core/tuning.hpp"
#include "core/user_folders.hpp"
#include "frontend/interface_wiring.hpp"
#include "frontend/title_screen.hpp"
#include "support/row_helpers.hpp"
#include "toolkit/event.hpp"

class QuickRaceTest : public GameInterfaceTest {
  protected:
    static void SetUpTestSuite() {
        GameInterfaceTest::SetUpTestSuite();
        core::FillKeyNames();
        frontend::WireStartup();
        frontend::WireInterface();
    }

    void SetUp() override {
        GameInterfaceTest::SetUp();
        ASSERT_TRUE(platform::ChangeFolder(std::string(KORVANTA_BINARY_DIR) + "/data"));
        // The race tuning and step as the start-up leaves them: without them
        // the speed factor is 0 / 0 and no car of a session moves.
        core::ReadRaceTuning("Settings/Engine.ini");
        core::ApplyBuiltInTuning();
        core::App().UpdateInterval = 1000 / core::App().updatespersecond;
        core::App().saveloc = folder.path() + "/";
        core::CreateUserFolders(core::App().saveloc);
        career::TNation::list.reset();
        career::TTeam::list.reset();
        career::TDriver::list.reset();
        core::Career().QuickRace = 0;
        core::Career().PlayerId = 1;
        core::Options() = core::OptionsState{};
        frontend::SetUpScreen_Start();
    }

    void TearDown() override { support::SharedDatabase().Close(); }

    // A click on a gadget as the dispatcher receives it.
    static int Select(toolkit::zim_TGadget* gadget) {
        toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, gadget, 0, 0, 0);
        return core::ProcessEvents();
    }
    static int Slide(toolkit::zim_TSlider* slider, int value) {
        slider->SetValue(value);
        return core::ProcessEvents();
    }

    std::string QuickRaceFile() const { return folder / "Save/QuickRace.db"; }

    // A plain read of the file, outside the game's connection.
  public:
    std::string Read(const std::string& sql) const { return Query(QuickRaceFile(), sql); }

    // Values of a row comma-separated, rows space-separated.
    static std::string Query(const std::string& file, const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                if (!text.empty()) text += " ";
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    const auto* value = sqlite3_column_text(stmt, i);
                    if (i > 0) text += ",";
                    text += value ? reinterpret_cast<const char*>(value) : "NULL";
                }
            }
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return text;
    }

    TempFolder folder;
};
