// The options screen and the quick-race file it stores its row in.
#include <gtest/gtest.h>

#include "career/options_table.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/quick_race.hpp"
#include "quick_race_fixture.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"

namespace {

using Options = QuickRaceTest;

const char* const kWorldTables = "driver nation options team track";

std::string Tables(const Options& test) {
    return test.Read("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
}

TEST_F(Options, AFreshQuickRaceFileIsTheWorldPlusFiveLapOptions) {
    Select(core::Gadgets().pan_start_btn_quickrace);
    EXPECT_EQ(Tables(*this), kWorldTables);
    EXPECT_EQ(Read("SELECT * FROM options"), "1,1,5,3,1.0,1.0,37,39,38,40,27,32,1,1,1,1,1,v1.03");
    const std::string world = std::string(KORVANTA_BINARY_DIR) + "/data/Database/KVTA.db";
    sqlite3* db = nullptr;
    sqlite3_open(QuickRaceFile().c_str(), &db);
    sqlite3_exec(db, ("ATTACH DATABASE '" + world + "' AS world").c_str(), nullptr, nullptr, nullptr);
    const auto count = [db](const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM (" + sql + ")").c_str(), -1, &stmt, nullptr),
                  SQLITE_OK);
        sqlite3_step(stmt);
        const int rows = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return rows;
    };
    for (const std::string table : {"driver", "nation", "team", "track"}) {
        EXPECT_GT(count("SELECT * FROM world." + table), 0) << table;
        EXPECT_EQ(count("SELECT * FROM main." + table + " EXCEPT SELECT * FROM world." + table), 0) << table;
        EXPECT_EQ(count("SELECT * FROM world." + table + " EXCEPT SELECT * FROM main." + table), 0) << table;
    }
    sqlite3_close(db);
    EXPECT_EQ(core::Options().laps, 5);
    EXPECT_EQ(core::Gadgets().pan_quickrace_cmb_driver->GetText(3), career::TDriver::GetDriverById(4)->name);
}

TEST_F(Options, AnOutdatedOrTablelessFileIsRebuiltACurrentOneKept) {
    struct Case {
        const char* change;
        int laps;
    };
    const Case cases[] = {
        {"UPDATE options SET laps = 30", 30},
        {"UPDATE options SET laps = 30, version = 'v1.02'", 5},
        {"DROP TABLE options", 5},
    };
    for (const Case& c : cases) {
        Select(core::Gadgets().pan_start_btn_quickrace);  // opens the panel, making the file
        Select(core::Gadgets().pan_start_btn_quickrace);  // closes it
        sqlite3* db = nullptr;
        sqlite3_open(QuickRaceFile().c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, c.change, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        Select(core::Gadgets().pan_start_btn_quickrace);
        EXPECT_EQ(core::Options().laps, c.laps) << c.change;
        EXPECT_EQ(Read("SELECT laps, version FROM options"), std::to_string(c.laps) + ",v1.03") << c.change;
        EXPECT_EQ(Tables(*this), kWorldTables) << c.change;
        Select(core::Gadgets().pan_start_btn_quickrace);
    }
}

TEST_F(Options, SlidersAndLabelsMapToTheValues) {
    core::GadgetHandles& g = core::Gadgets();
    Select(g.pan_start_btn_quickrace);
    Select(g.pan_quickrace_btn_options);
    ASSERT_EQ(toolkit::zim_GetScreenName(), "screen_options");
    struct Case {
        toolkit::zim_TSlider* slider;
        int value;
        toolkit::zim_TLabel* label;
        std::string shown;
    };
    const Case cases[] = {
        {g.pan_options_sld_laps, 0, g.pan_options_lbl_lap, "5"},
        {g.pan_options_sld_laps, 1, g.pan_options_lbl_lap, "10"},
        {g.pan_options_sld_laps, 11, g.pan_options_lbl_lap, "60"},
        {g.pan_options_sld_view, 1, g.pan_options_lbl_view, support::GetLocaleText("Very Low")},
        {g.pan_options_sld_view, 5, g.pan_options_lbl_view, support::GetLocaleText("Very High")},
        {g.pan_options_sld_volumefx, 7, g.pan_options_lbl_volumefx, "70%"},
        {g.pan_options_sld_volumemusic, 9, g.pan_options_lbl_volumemusic, "90%"},
    };
    for (const Case& c : cases) {
        Slide(c.slider, c.value);
        EXPECT_EQ(c.slider->GetValue(), c.value);  // the panel's refresh keeps it
        EXPECT_EQ(c.label->GetText(), c.shown);
    }
    EXPECT_EQ(core::Options().laps, 60);
    EXPECT_EQ(core::Options().view, 5);
    EXPECT_FLOAT_EQ(core::Options().volfx, 0.7f);
    EXPECT_FLOAT_EQ(core::Options().volmusic, 0.9f);

    // Values the sliders cannot give are shown as they are.
    core::Options().laps = 12;
    core::Options().view = 7;
    frontend::SetUpPanel_Options();
    EXPECT_EQ(g.pan_options_sld_laps->GetValue(), 1);
    EXPECT_EQ(g.pan_options_lbl_lap->GetText(), "12");
    EXPECT_EQ(frontend::GetViewLabel(), "7");
}

TEST_F(Options, ProceedStoresCancelRestoresAndAReopenReadsBack) {
    core::GadgetHandles& g = core::Gadgets();
    Select(g.pan_start_btn_quickrace);
    Select(g.pan_quickrace_btn_options);
    Select(g.pan_options_btn_hard);
    EXPECT_EQ(g.pan_options_btn_hard->gAlpha, 1.0f);
    EXPECT_EQ(g.pan_options_btn_easy->gAlpha, 0.5f);
    platform::PushKeyEvent(SDL_SCANCODE_Z, SDLK_z, true);
    Select(g.pan_options_btn_left);
    platform::PushKeyEvent(SDL_SCANCODE_Z, SDLK_z, false);
    platform::PollSystem();
    EXPECT_EQ(g.pan_options_btn_left->gLabel->GetText(), core::KeyNames()[90]);
    Slide(g.pan_options_sld_laps, 3);
    Select(g.btn_OpProceed);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    EXPECT_EQ(Read("SELECT difficulty, laps, keyleft, version FROM options"), "3,20,90,v1.03");

    Select(g.pan_quickrace_btn_options);
    Select(g.pan_options_btn_easy);
    Slide(g.pan_options_sld_volumefx, 2);
    Select(g.btn_OpCancel);
    EXPECT_EQ(core::Options().difficulty, 3);
    EXPECT_FLOAT_EQ(core::Options().volfx, 1.0f);
    EXPECT_EQ(Read("SELECT difficulty, volfx FROM options"), "3,1.0");

    // The panel closed and opened again reads the file.
    Select(g.pan_start_btn_quickrace);
    core::Options() = core::OptionsState{};
    Select(g.pan_start_btn_quickrace);
    EXPECT_EQ(core::Options().difficulty, 3);
    EXPECT_EQ(core::Options().laps, 20);
    EXPECT_EQ(core::Options().ControlKeys[0], 90);
}

TEST_F(Options, TheNewCareersWelcomeComesOncePerRunAfterItsFirstProceed) {
    core::GadgetHandles& g = core::Gadgets();
    // Every frame of a box answers it with Enter and is counted.
    int boxFrames = 0;
    core::SetTextFieldColourRefresh([&boxFrames] {
        if (core::App().MessageBoxOpen == 0) return;
        ++boxFrames;
        HitKey(SDL_SCANCODE_RETURN);
    });
    frontend::OptionsScreen().WelcomeShown = 0;
    core::CareerState& career = core::Career();
    career.year = career.week = career.day = 1;
    struct Case {
        const char* from;
        int week;
        bool welcome;
    };
    const Case cases[] = {{"screen_home", 2, false},
                          {"screen_start", 1, false},
                          {"screen_home", 1, true},
                          {"screen_home", 1, false}};
    for (const Case& c : cases) {
        career.week = c.week;
        toolkit::zim_SetScreen(c.from, 1);
        frontend::SetUpScreen_Options();
        boxFrames = 0;
        Select(g.btn_OpProceed);
        EXPECT_EQ(boxFrames > 0, c.welcome) << c.from << " week " << c.week;
        EXPECT_EQ(toolkit::zim_GetScreenName(), c.from);
    }
    EXPECT_EQ(frontend::OptionsScreen().WelcomeShown, 1);
    core::SetTextFieldColourRefresh(nullptr);
}

// A race paused on lap 7 of 10 with the options opened from its pause panel.
class PausedRaceOptions : public QuickRaceTest {
  protected:
    void SetUp() override {
        QuickRaceTest::SetUp();
        Select(core::Gadgets().pan_start_btn_quickrace);
        race::Race().CurrentTrack = race::TTrack::Create();
        track().mode = race::kModePaused;
        track().racestatus = race::kRaceRunning;
        track().totallaps = 10;
        race::TCar::list.emplace();
        for (int laps : {7, 6, 5}) {
            race::TCar::list->push_back(std::make_shared<race::TCar>());
            race::TCar::list->back()->lapscomplete = laps;
        }
        toolkit::zim_SetScreen("screen_racepaused", 1);
    }
    void TearDown() override {
        race::TCar::list.reset();
        race::Race().CurrentTrack.reset();
        QuickRaceTest::TearDown();
    }
    static race::TTrack& track() { return *race::Race().CurrentTrack; }
    static void ChooseLaps(int laps) { Slide(core::Gadgets().pan_options_sld_laps, (laps - 5) / 5); }
};

TEST_F(PausedRaceOptions, OnlyARaceWithoutFinisherTakesTheLapsAndCancelPutsThemBack) {
    struct Case {
        int racestatus;
        int totallaps;
        int leaderLaps;
        int chosen;
        int raced;
    };
    const Case cases[] = {
        {race::kRaceRunning, 10, 7, 5, 8},        {race::kRaceRunning, 10, 7, 20, 20},
        {race::kRaceOnGrid, 5, -1, 15, 15},       {race::kRaceRunning, 10, 10, 20, 10},
        {race::kRaceQualifying, 100, 7, 20, 100}, {race::kRacePractice, 5, 2, 20, 5},
    };
    core::GadgetHandles& g = core::Gadgets();
    for (const Case& c : cases) {
        track().racestatus = c.racestatus;
        track().totallaps = c.totallaps;
        race::TCar::list->front()->lapscomplete = c.leaderLaps;
        Select(g.pan_racepaused_btn_options);
        ChooseLaps(c.chosen);
        EXPECT_EQ(track().totallaps, c.raced) << c.racestatus << " " << c.leaderLaps << " " << c.chosen;
        Select(g.btn_OpCancel);
        EXPECT_EQ(track().totallaps, c.totallaps) << c.racestatus << " " << c.chosen;
        EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_racepaused");
    }
    track().racestatus = race::kRaceRunning;
    track().totallaps = 10;
    race::TCar::list->front()->lapscomplete = 7;
    Select(g.pan_racepaused_btn_options);
    ChooseLaps(20);
    HitKey(SDL_SCANCODE_ESCAPE);  // on the options screen: not the session's
    platform::PollSystem();
    Select(g.btn_OpProceed);
    EXPECT_EQ(platform::KeyHit(27), 0);
    EXPECT_EQ(track().totallaps, 20);
    EXPECT_EQ(Read("SELECT laps FROM options"), "20");
}

}  // namespace
