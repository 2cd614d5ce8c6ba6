/*
 * Posts toolkit events by hand and checks which handlers ProcessEvents runs and what it returns. A
 * row ties a gadget's handle and an event kind to a handler; the result is 1 when the exit button
 * or a handler asks to leave, otherwise 0. Rows and queue are global, so each test starts and ends
 * by clearing both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dispatch.hpp"
#include "core/event_queue.hpp"
#include "toolkit/button.hpp"
#include "toolkit/event.hpp"

namespace {

class Dispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        core::ClearDispatchRows();
        core::DiscardEvents();
    }
    // The handlers capture the fixture, so their rows must not outlive it.
    void TearDown() override {
        core::ClearDispatchRows();
        core::DiscardEvents();
    }
    static void Post(int id, toolkit::zim_TGadget* source) { toolkit::zim_CreateEvent(id, source, 0, 0, 0); }

    // Two gadgets with one name: only the handle tells them apart.
    toolkit::zim_TButton home, play, exit, quit;
    std::vector<std::string> acted;
};

TEST_F(Dispatch, RowsAreFoundByHandleAndEventKind) {
    home.gName = play.gName = "btn_Home";
    core::OnSelect(&home, [this](int&) { acted.push_back("home"); });
    core::OnSelect(&play, [this](int&) { acted.push_back("play"); });
    core::OnValue(&home, [this](int&) { acted.push_back("home value"); });
    Post(toolkit::EVENT_GADGET_SELECT, &play);
    Post(toolkit::EVENT_MOUSE_OVER, &home);  // no row for this kind
    Post(toolkit::EVENT_GADGET_ACTION, &home);
    Post(toolkit::EVENT_GADGET_SELECT, &quit);  // no row for this gadget
    Post(toolkit::EVENT_GADGET_ACTION, &play);  // a select row does not take value events
    EXPECT_EQ(core::ProcessEvents(), 0);
    EXPECT_EQ(acted, (std::vector<std::string>{"play", "home value"}));
    EXPECT_EQ(toolkit::zim_CountEvents(), 0);
}

TEST_F(Dispatch, ExitEndsAtOnceAndLeavesTheRestQueued) {
    core::OnSelect(&home, [this](int&) { acted.push_back("home"); });
    core::SetExitButton(&exit);
    Post(toolkit::EVENT_GADGET_SELECT, &exit);
    Post(toolkit::EVENT_GADGET_SELECT, &home);
    EXPECT_EQ(core::ProcessEvents(), 1);
    EXPECT_TRUE(acted.empty());
    // The event for home is still waiting: exit returns without draining the queue.
    EXPECT_EQ(toolkit::zim_CountEvents(), 1);
}

TEST_F(Dispatch, ResultFlagStaysSetWhileTheQueueEmpties) {
    int quits = 0;
    // With true as last argument the row is passed over once the result is set. The second quit
    // event is consumed without a call, while home, registered without it, still runs.
    core::OnSelect(
        &quit,
        [&quits](int& result) {
            ++quits;
            result = 1;
        },
        true);
    core::OnSelect(&home, [this](int&) { acted.push_back("home"); });
    // A double click on quit: the session is quit once.
    Post(toolkit::EVENT_GADGET_SELECT, &quit);
    Post(toolkit::EVENT_GADGET_SELECT, &quit);
    Post(toolkit::EVENT_GADGET_SELECT, &home);
    EXPECT_EQ(core::ProcessEvents(), 1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(acted, (std::vector<std::string>{"home"}));
    // The next queue acts again.
    Post(toolkit::EVENT_GADGET_SELECT, &quit);
    // The result starts at 0 again with each call, so quit runs a second time.
    EXPECT_EQ(core::ProcessEvents(), 1);
    EXPECT_EQ(quits, 2);
}

TEST_F(Dispatch, TextFieldColoursRefreshBeforeTheQueue) {
    core::OnSelect(&home, [this](int&) { acted.push_back("home"); });
    core::SetTextFieldColourRefresh([this] { acted.push_back("colours"); });
    Post(toolkit::EVENT_GADGET_SELECT, &home);
    core::ProcessEvents();
    // The callback captures the fixture too, so it is removed before the test ends.
    core::SetTextFieldColourRefresh(nullptr);
    EXPECT_EQ(acted, (std::vector<std::string>{"colours", "home"}));
}

}  // namespace
