/*
 * Drives single frames and the whole main loop with no player present. Hooks set by the tests act
 * as the casino screens, the title screen's set-up and the player's keys. RenderFrame is called
 * alone to see which step the showing screen gets, while MainLoop runs until an exit click or a
 * confirmed quit question ends it. Hooks, messages, credits and dispatch rows are global, so what
 * one test sets must be cleared before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_folder.hpp"
#include "core/credits.hpp"
#include "core/dispatch.hpp"
#include "core/menu_loop.hpp"
#include "core/screen_message.hpp"
#include "game_interface_fixture.hpp"
#include "toolkit/event.hpp"

namespace {

class MenuLoop : public GameInterfaceTest {
  protected:
    void SetUp() override {
        GameInterfaceTest::SetUp();
        for (const char* screen : {"screen_blackjack", "screen_roulette", "screen_slots"}) {
            // The step captures the fixture, so TearDown has to remove it before the fixture is
            // destroyed.
            core::SetCasinoStep(screen, [this, screen] { steps.push_back(screen); });
        }
        core::TScreenMessage::List().clear();
        core::Credits().CreditLines = {"first", "second"};
        core::Credits().CreditIndex = 0;
        core::Credits().LastCreditTime = 0;
    }
    void TearDown() override {
        for (const char* screen : {"screen_blackjack", "screen_roulette", "screen_slots"}) {
            core::SetCasinoStep(screen, nullptr);
        }
        core::TScreenMessage::List().clear();
        core::Credits().CreditLines.clear();
    }
    std::vector<std::string> steps;
};

TEST_F(MenuLoop, EachFrameRunsTheStepOfTheScreenShowing) {
    // GameTime is the clock less StartTime: 7000 - 1000 = 6000.
    core::App().StartTime = 1000;
    platform::AdvanceManualClock(7000);  // the clock reads 7000
    // Four frames leave three entries in steps, because screen_home has no step set.
    for (const char* screen : {"screen_home", "screen_slots", "screen_blackjack", "screen_roulette"}) {
        toolkit::zim_SetScreen(screen, 0);
        core::RenderFrame();
    }
    EXPECT_EQ(core::App().GameTime, 6000);
    EXPECT_EQ(steps, (std::vector<std::string>{"screen_slots", "screen_blackjack", "screen_roulette"}));
    // The credits roll on the title screen only.
    EXPECT_TRUE(core::TScreenMessage::List().empty());
    toolkit::zim_SetScreen("screen_start", 0);
    core::RenderFrame();
    ASSERT_EQ(core::TScreenMessage::List().size(), 1u);
    EXPECT_EQ(core::TScreenMessage::List().front().message, "first");
}

TEST_F(MenuLoop, RunsUntilTheExitButtonClosesTheDatabase) {
    // A career open when the player quits.
    const TempFolder folder;
    support::TSQLiter& database = core::App().Database;
    ASSERT_EQ(database.Open(folder / "Career.db", 1), 0);
    database.Query("CREATE TABLE gamedata (id INTEGER PRIMARY KEY, cash INTEGER);");
    database.Query("INSERT INTO gamedata VALUES(1, 1000);");
    ASSERT_NE(database.handle, nullptr);
    core::ClearDispatchRows();
    core::SetExitButton(core::Gadgets().btn_ExitGame);
    int set_ups = 0;
    // The exit click queued here is what lets MainLoop return. The lambda refers to the local
    // set_ups, so it is taken out again before the test ends.
    core::SetTitleScreenSetUp([&set_ups] {
        ++set_ups;
        toolkit::zim_SetScreen("screen_start", 1);
        toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, core::Gadgets().btn_ExitGame, 0, 0, 0);
    });
    EXPECT_EQ(core::MainLoop(), 0);
    EXPECT_EQ(set_ups, 1);
    EXPECT_EQ(database.handle, nullptr) << "the database is still open";
    core::SetTitleScreenSetUp(nullptr);
    core::ClearDispatchRows();
    // Closed whole: its row is there and nothing holds the file.
    support::TSQLiter reopened;
    ASSERT_EQ(reopened.Open(folder / "Career.db", 1), 0);
    reopened.Query("INSERT INTO gamedata VALUES(2, 5)");
    reopened.Query("SELECT COUNT(*) AS rows FROM gamedata");
    EXPECT_EQ(reopened.GetValue("rows"), "2") << "the file is still locked";
}

TEST_F(MenuLoop, EscapeAsksTheQuitQuestionSoAScreenWithoutItsExitButtonCanBeLeft) {
    core::ClearDispatchRows();  // the exit button a damaged skin lost
    core::SetTitleScreenSetUp([] { toolkit::zim_SetScreen("screen_start", 1); });
    // The player's keys, once in every frame of the loop and of the box:
    // Escape, "no" to the first question, Escape again, "yes".
    int boxes = 0;
    bool in_box = false, pressed = false;
    std::string asked;
    // This hook runs in frames of the loop and of the box, and MessageBoxOpen tells them apart.
    // The first loop frame sends Escape, which opens box 1; there Escape answers no. Back in the
    // loop in_box is still set, so Escape goes out once more, and box 2 gets Return, which ends
    // the loop. The in_box test keeps it to one key per box.
    core::SetTextFieldColourRefresh([&] {
        if (core::App().MessageBoxOpen != 0) {
            if (in_box) return;
            in_box = true;
            asked = core::Gadgets().pan_messageboxfore_lbl_Description->GetText();
            HitKey(++boxes == 1 ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_RETURN);
        } else if (in_box || !pressed) {
            in_box = false;
            pressed = true;
            HitKey(SDL_SCANCODE_ESCAPE);
        }
    });
    EXPECT_EQ(core::MainLoop(), 0);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(asked, support::GetLocaleText(core::kQuitQuestion));
    core::SetTextFieldColourRefresh(nullptr);
    core::SetTitleScreenSetUp(nullptr);
}

}  // namespace
