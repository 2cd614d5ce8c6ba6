// The title screen's careers: the load list, deleting, loading a file that
// is no career, and quitting a career.
#include <gtest/gtest.h>

#include <fstream>

#include "career/save_games.hpp"
#include "career_fixture.hpp"

namespace {

using CareerFiles = CareerTest;

// The default content is no database, which is enough for tests that just list or delete files.
void Touch(const std::string& path, const std::string& content = "x") {
    std::ofstream(path) << content;
}

std::vector<std::string> Listed() {
    toolkit::zim_TTable* table = core::Gadgets().pan_loadgame_tbl_load;
    std::vector<std::string> names;
    for (int row = 0; row < table->CountItems(); ++row) names.push_back(table->GetText(row, 0));
    return names;
}

// Of the five files two are listed, without their ending: the quick race's database is hidden, and
// A.bak and notes.txt are no careers. Deleting A must take its .bak along, but not before the
// question is answered Yes.
TEST_F(CareerFiles, TheListHidesTheQuickRaceFileAndDeleteRemovesBothFiles) {
    for (const char* file : {"QuickRace.db", "A.db", "A.bak", "B.db", "notes.txt"}) Touch(SaveFile(file));
    core::GadgetHandles& g = core::Gadgets();
    Select(g.pan_start_btn_loadgame);
    EXPECT_EQ(g.pan_loadgame->gHidden, 0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(g.pan_start_btn_newgame->gAlpha, 0.5f);

    Answer(false);
    Select(g.pan_loadgame_btn_delgame);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B"}));

    Answer(true);
    Select(g.pan_loadgame_btn_delgame);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(platform::ListFolder(folder / "Save"),
              (std::vector<std::string>{"B.db", "QuickRace.db", "notes.txt"}));

    // With no row selected, both buttons must do nothing: no box appears and the title screen
    // stays.
    g.pan_loadgame_tbl_load->SelectItem(-1);
    boxes.clear();
    Select(g.pan_loadgame_btn_delgame);
    Select(g.pan_loadgame_btn_loadgame);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
}

// Text.db is no database at all, and World.db is a real one that holds no career. Both are refused
// with one box and leave the shared database closed, so a later load starts clean. A name without
// a file is refused silently.
TEST_F(CareerFiles, AFileThatIsNoWholeCareerIsRefusedAndClosed) {
    Touch(SaveFile("Text.db"), "not a database");
    ASSERT_TRUE(platform::CopyFile("Database/KVTA.db", SaveFile("World.db")));
    Answer(true);
    for (const char* name : {"Text", "World"}) {
        SCOPED_TRACE(name);
        boxes.clear();
        EXPECT_FALSE(career::LoadGame(name));
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(support::SharedDatabase().handle, nullptr);
        EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    }
    boxes.clear();
    EXPECT_FALSE(career::LoadGame("Gone"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CareerFiles, QuitStoresTheCareerAndLoadingItBringsItBack) {
    CreateAndProceed({"Jo", "Week1"});
    ASSERT_EQ(toolkit::zim_GetScreenName(), "screen_home");
    // Values changed in memory after the career was created, so finding them in the file proves
    // that quitting wrote them.
    core::Career().relfans = 77;
    core::Career().day = 3;
    Answer(false);
    Select(core::Gadgets().btn_HeaderQuit);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_home");
    Answer(true);
    Select(core::Gadgets().btn_HeaderQuit);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    EXPECT_EQ(support::SharedDatabase().handle, nullptr);
    // The file is queried directly, in the order of the columns: day 3, then 77 fans.
    EXPECT_EQ(Query(SaveFile("Week1.db"), "SELECT day, relfans FROM gamedata"), "3,77");

    // Wipes the career in memory, so that the values checked after loading can come from nowhere
    // but the file.
    core::Career() = core::CareerState{};
    Select(core::Gadgets().pan_start_btn_loadgame);
    Select(core::Gadgets().pan_loadgame_btn_loadgame);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_home");
    EXPECT_EQ(core::Career().relfans, 77);
    EXPECT_EQ(core::Career().PlayerId, 21);
    EXPECT_EQ(core::Gadgets().btn_Practice->gAlpha, 1.0f);
}

}  // namespace
