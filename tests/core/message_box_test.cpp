/*
 * Opens the real message box and answers it from inside its own frame loop. ShowMessageBox does
 * not return until the box is answered, so each test first installs an action through EachFrame,
 * then makes the call and checks the result or what the action recorded. Keys go in as SDL events
 * and button clicks as toolkit events, so the two take different paths into the box.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/dispatch.hpp"
#include "core/message_box.hpp"
#include "game_interface_fixture.hpp"
#include "toolkit/event.hpp"

namespace {

class MessageBox : public GameInterfaceTest {
  protected:
    // Runs once in each frame of the box, after its key test and before it
    // takes its events: the player's action of that frame.
    void EachFrame(std::function<void(int frame)> act) {
        // The count restarts with each call, so the first frame of the next box is frame 1.
        frame_ = 0;
        core::SetTextFieldColourRefresh([this, act] { act(++frame_); });
    }
    // The hook captures the fixture and must not outlive it.
    void TearDown() override { core::SetTextFieldColourRefresh(nullptr); }

    // Queues the select event directly, so no mouse position or gadget layout is involved.
    static void Click(toolkit::zim_TGadget* button) {
        toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, button, 0, 0, 0);
    }

    int frame_ = 0;
};

TEST_F(MessageBox, KeysAndButtonsAnswer) {
    const core::GadgetHandles& g = core::Gadgets();
    struct Case {
        const char* what;
        int type;
        std::function<void()> act;
        int expected;
    };
    // Type 0 has one button and type 1 has two. Enter gives 1 and Escape 0; when both arrive in
    // the same frame, Escape wins.
    const Case cases[] = {
        {"Enter, one button", 0, [] { HitKey(SDL_SCANCODE_RETURN); }, 1},
        {"Escape, one button", 0, [] { HitKey(SDL_SCANCODE_ESCAPE); }, 0},
        {"Enter and Escape together", 1,
         [] {
             HitKey(SDL_SCANCODE_RETURN);
             HitKey(SDL_SCANCODE_ESCAPE);
         },
         0},
        {"first button", 1, [&g] { Click(g.pan_messageboxfore_btn_yes); }, 1},
        {"second button", 1, [&g] { Click(g.pan_messageboxfore_btn_no); }, 0},
    };
    for (const Case& c : cases) {
        // The keys arrive before the frame that reads them.
        EachFrame([&c](int frame) {
            if (frame == 1) c.act();
        });
        EXPECT_EQ(core::ShowMessageBox("OK", c.type), c.expected) << c.what;
        EXPECT_EQ(core::App().MessageBoxOpen, 0);
        // The box must leave nothing queued, or its own click would reach the screen beneath.
        EXPECT_EQ(toolkit::zim_CountEvents(), 0) << c.what;
    }
}

TEST_F(MessageBox, LabelsTextAndField) {
    const core::GadgetHandles& g = core::Gadgets();
    std::string shown, first, second;
    bool second_visible = false, field_visible = false;
    // Return is pushed after the frame's key test, so it closes the box in a later frame. The
    // locals keep what the last frame showed.
    EachFrame([&](int) {
        shown = g.pan_messageboxfore_lbl_Description->GetText();
        first = g.pan_messageboxfore_btn_yes->gLabel ? g.pan_messageboxfore_btn_yes->gLabel->GetText() : "";
        second = g.pan_messageboxfore_btn_no->gLabel ? g.pan_messageboxfore_btn_no->gLabel->GetText() : "";
        second_visible = g.pan_messageboxfore_btn_no->gHidden == 0;
        field_visible = g.pan_messageboxfore_txt_field->gHidden == 0;
        EXPECT_EQ(core::App().MessageBoxOpen, 1);
        HitKey(SDL_SCANCODE_RETURN);
    });
    // The name appears twice to prove that every $item is replaced, not just the first.
    support::SetLocaleText("test_two_items", "$item and $item cost $amount", "en", 0);
    core::ShowMessageBox("test_two_items", 1, "Tyres", "", "", "12", 1);
    EXPECT_EQ(shown, "Tyres and Tyres cost 12");
    EXPECT_EQ(first, support::GetLocaleText("Yes"));
    EXPECT_EQ(second, support::GetLocaleText("No"));
    EXPECT_TRUE(second_visible);
    EXPECT_TRUE(field_visible);

    // Labels passed in replace the defaults, which are Yes and No for type 1 and OK for type 0.
    core::ShowMessageBox("test_two_items", 1, "", support::GetLocaleText("OK"),
                         support::GetLocaleText("Cancel"));
    EXPECT_EQ(first, support::GetLocaleText("OK"));
    EXPECT_EQ(second, support::GetLocaleText("Cancel"));
    EXPECT_FALSE(field_visible);

    core::ShowMessageBox("test_two_items", 0);
    EXPECT_EQ(first, support::GetLocaleText("OK"));
    EXPECT_FALSE(second_visible);
    const auto* fore = g.pan_messageboxfore;
    const auto* ok = g.pan_messageboxfore_btn_yes;
    // A lone button sits in the middle of the panel, and the panel in the middle of the 800 wide
    // screen, hence 400. Both sides are cut to int so that fractions do not matter.
    EXPECT_EQ(int(ok->gX), int(fore->gW / 2 - ok->gW / 2));
    EXPECT_EQ(int(fore->gX), int(400 - fore->gW / 2));
}

TEST_F(MessageBox, EventsQueuedBeforeTheBoxNeverReachTheCaller) {
    int reached = 0;
    core::ClearDispatchRows();
    core::OnSelect(core::Gadgets().pan_start_btn_newgame, [&reached](int&) { ++reached; });
    toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, core::Gadgets().pan_start_btn_newgame, 0, 0, 0);
    // Answering in frame 2 gives the box a full frame to take the old click out of the queue.
    // ProcessEvents then finds nothing to hand to the row, and reached stays 0.
    EachFrame([](int frame) {
        if (frame == 2) HitKey(SDL_SCANCODE_RETURN);
    });
    EXPECT_EQ(core::ShowMessageBox("OK", 0), 1);
    core::ProcessEvents();
    EXPECT_EQ(reached, 0);
    core::ClearDispatchRows();
}

}  // namespace
