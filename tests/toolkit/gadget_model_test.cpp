// Name look-ups, positions and the event queue.
#include "gui_fixture.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

using GadgetModelTest = GuiTest;

// Names match in any case, and a path may begin at a nested panel. Each further part must name a
// direct child of the one before: ok is in pan_sound, so pan_options/ok finds nothing. Of two
// children with equal names the one created first is returned. An empty part, as after a trailing
// slash, gives null.
TEST_F(GadgetModelTest, PathsFollowTheNameRules) {
    zim_TPanel* outer = zim_CreatePanel("pan_Options", 50, 50, 400, 300, nullptr);
    zim_TPanel* inner = zim_CreatePanel("pan_sound", 10, 10, 200, 100, outer);
    zim_TLabel* first = zim_CreateLabel("OK", "", 0, 0, 10, 10, 0, 0, inner);
    zim_CreateLabel("ok", "", 0, 0, 10, 10, 0, 0, inner);
    struct Case {
        const char* path;
        zim_TGadget* want;
    } cases[] = {
        {"PAN_OPTIONS", outer},  {"pan_options/pan_sound", inner}, {"pan_sound/ok", first},
        {"pan_sound/OK", first}, {"pan_options/ok", nullptr},      {"pan_options/", nullptr},
        {"", nullptr},           {"pan_missing/ok", nullptr},      {"pan_sound/ok/deeper", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(zim_GetGadget(c.path), c.want) << '"' << c.path << '"';
}

TEST_F(GadgetModelTest, AbsolutePositionLeavesTheTopLevelPanelOut) {
    zim_TPanel* outer = zim_CreatePanel("pan_abs", 300, 200, 400, 300, nullptr);
    zim_TPanel* inner = zim_CreatePanel("pan_abs_inner", 10, 20, 200, 100, outer);
    zim_TLabel* label = zim_CreateLabel("lbl", "", 5, 7, 10, 10, 0, 0, inner);
    // The fraction shows that positions are cut and not rounded: 10 + 5.7 gives 15, where rounding
    // would give 16.
    label->gX = 5.7f;
    EXPECT_EQ(inner->AbsoluteX(), 10);
    EXPECT_EQ(label->AbsoluteX(), 15);
    EXPECT_EQ(label->AbsoluteY(), 27);
    EXPECT_EQ(label->GetPanel(), inner);
    EXPECT_EQ(outer->GetPanel(), nullptr);
}

TEST_F(GadgetModelTest, ColourSettersReplaceTheWholeColour) {
    zim_TLabel* label = zim_CreateLabel("lbl", "", 0, 0, 10, 10, 0, 0, nullptr);
    struct Case {
        const char* hex;
        Colour want;
    } cases[] = {
        {"ff8000", {255, 128, 0}}, {"FF8000", {255, 128, 0}}, {"FF800", {0, 0, 0}}, {"G01G00", {0, 1, 0}}};
    // All cases share one label, so the black after the five-digit text shows that the colour
    // before it is not kept. In the last text the pair G0 gives 0 and 1G gives 1: a digit before a
    // bad one still counts.
    for (const Case& c : cases) {
        label->HexColour(c.hex);
        EXPECT_EQ(label->gColour, c.want) << c.hex;
    }
}

TEST_F(GadgetModelTest, EventQueueKeepsOrderAndTheCurrentEventUntilTheNextPoll) {
    zim_TPanel* collector = zim_CreatePanel("pan_collect", 0, 0, 100, 100, nullptr);
    collector->SetChildEvents(1);
    zim_TButton* button = zim_CreateButton("btn_ok", "OK", 0, 0, 50, 20, collector);
    zim_CreateEvent(EVENT_MOUSE_OVER, button, 0, 5, 7);
    // An event without a source or a known id is still queued, but there is no panel to copy it
    // to, so the collector holds one event and the queue two.
    zim_CreateEvent(99, nullptr, 3, 0, 0);
    ASSERT_EQ(collector->gChildEvents.size(), 1u);
    EXPECT_EQ(zim_CountEvents(), 2);

    EXPECT_EQ(zim_PollEvent(), EVENT_MOUSE_OVER);
    EXPECT_EQ(zim_EventString(), "Event: MouseOver Data: 0 X: 5 Y: 7 Source: btn_ok");
    EXPECT_EQ(collector->gChildEvents.size(), 1u);  // a copy, not a removal
    EXPECT_EQ(zim_PollEvent(), 99);
    EXPECT_EQ(zim_EventString(), "Event: Unknown Event: 99 Data: 3 X: 0 Y: 0 Source: External Source");
    // An empty queue returns 0 and leaves the last event current, which is why the getters below
    // still answer for 99.
    EXPECT_EQ(zim_PollEvent(), 0);
    EXPECT_EQ(zim_EventID(), 99);
    EXPECT_EQ(zim_EventData(), 3);
}

TEST_F(GadgetModelTest, HideShowAndToggleReportThemselves) {
    zim_TPanel* panel = zim_CreatePanel("pan_toggle", 0, 0, 100, 100, nullptr);
    panel->ToggleDisplay();
    EXPECT_EQ(panel->gHidden, 1);
    zim_ShowPanel("PAN_TOGGLE");
    EXPECT_EQ(panel->gHidden, 0);
    EXPECT_EQ(Ids(DrainEvents()), (std::vector<int>{EVENT_HIDE, EVENT_SHOW}));
}

TEST_F(GadgetModelTest, ScreenUpdatesTheLastAddedPanelFirst) {
    zim_TScreen* screen = zim_CreateScreen("layers", "tests");
    zim_TPanel* bottom = zim_CreatePanel("pan_bottom", 100, 100, 200, 200, nullptr);
    zim_TPanel* top = zim_CreatePanel("pan_top", 150, 150, 200, 200, nullptr);
    zim_TButton* bottom_button = zim_CreateButton("btn_bottom", "B", 60, 60, 80, 80, bottom);
    zim_TButton* top_button = zim_CreateButton("btn_top", "T", 10, 10, 80, 80, top);
    screen->AddPanel(bottom);
    screen->AddPanel(top);
    zim_SetScreen("LAYERS", 0);
    EXPECT_EQ(zim_GetScreenFamily(), "tests");
    // Both buttons cover 160 to 239, one as 100 + 60 and the other as 150 + 10. The panel added
    // last gets the pointer first and takes the press, so the lower button stays idle.
    MoveMouse(170, 170);  // over both buttons
    Press();
    Frame();
    EXPECT_TRUE(zim_GUI::IsActiveGadget(top_button));
    EXPECT_EQ(bottom_button->gState, zim_TGadget::IDLE_STATE);
    EXPECT_EQ(zim_CreateScreen("", "tests"), nullptr);
}

}  // namespace
