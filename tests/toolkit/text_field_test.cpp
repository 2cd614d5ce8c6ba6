// Editing a text field through frames: caret, scrolling, confirmation and
// the ways editing ends.
#include "toolkit/text_field.hpp"
#include "gui_fixture.hpp"
#include "toolkit/button.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

// Drives a text field with simulated mouse and key input, frame by frame, and checks its text,
// caret, scroll offset, mode and reported actions. SetUp gives each test a fresh screen with one
// empty field. StartEditing clicks into it and discards the events so far, so that a later
// DrainActions shows just what the test caused. Input is given first and a Frame follows before
// its effect is checked.
class TextFieldTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        zim_TScreen* screen = zim_CreateScreen("edit", "menus");
        // The panel sits at 0,0, so the field's own coordinates are also screen coordinates: it
        // covers x 100 to 200 and y 100 to 124.
        panel = zim_CreatePanel("pan_edit", 0, 0, 800, 600, nullptr);
        screen->AddPanel(panel);
        zim_SetScreen(screen, 0);
        field = zim_CreateTextField("txt_name", "", 100, 100, 100, 24, 0, panel);
        // Measured from the field's own font, so the field must exist first.
        char_width = TextWidthIn(field->gFont, "a");
    }

    // Press and release fall in separate frames, so the gadgets see the button go down and then
    // come up.
    void Click(int x, int y) {
        MoveMouse(x, y);
        Press();
        Frame();
        Release();
        Frame();
    }

    void StartEditing() {
        Click(150, 110);
        DrainEvents();
    }

    zim_TPanel* panel = nullptr;
    zim_TTextField* field = nullptr;
    int char_width = 0;
};

TEST_F(TextFieldTest, TypingScrollsOnceTheCaretPassesTheRightEdgeAndHomeScrollsBack) {
    StartEditing();
    ASSERT_EQ(field->gMode, zim_TTextField::INPUT_MODE);
    ASSERT_TRUE(zim_GUI::IsActiveGadget(field));
    // With characters 8 pixels wide, 95 / 8 gives 11 that fit in 88 pixels; the twelfth puts the
    // caret at 96, so the text shifts by 95 - 96 = -1.
    const int fits = 95 / char_width;  // characters whose width stays within 95 pixels
    Type(std::string(fits, 'a'));
    Frame();
    EXPECT_EQ(field->gTX, 0);
    Type("b");
    Frame();
    EXPECT_EQ(field->gCursor, fits + 1);
    EXPECT_EQ(field->gTX, 95 - field->gCX);
    EXPECT_LT(field->gTX, 0);
    HitKey(SDL_SCANCODE_HOME);
    Frame();
    EXPECT_EQ(field->gCursor, 0);
    EXPECT_EQ(field->gTX, 0);
}

TEST_F(TextFieldTest, EditingKeysMoveTheCaretAndDelete) {
    StartEditing();
    Type("abcd");
    Frame();
    // The rows build on each other: each starts from the text and caret the row before left. The
    // second DELETE at the end of the text and the BACKSPACE at caret 0 must change nothing.
    struct Step {
        SDL_Scancode key;
        const char* text;
        int caret;
    } steps[] = {{SDL_SCANCODE_LEFT, "abcd", 3}, {SDL_SCANCODE_BACKSPACE, "abd", 2},
                 {SDL_SCANCODE_DELETE, "ab", 2}, {SDL_SCANCODE_DELETE, "ab", 2},
                 {SDL_SCANCODE_HOME, "ab", 0},   {SDL_SCANCODE_BACKSPACE, "ab", 0},
                 {SDL_SCANCODE_RIGHT, "ab", 1},  {SDL_SCANCODE_END, "ab", 2}};
    for (const Step& step : steps) {
        // Moves the clock on, so that gMillisecs can match the present time only if this key has
        // reset it.
        platform::AdvanceManualClock(700);
        HitKey(step.key);
        Frame();
        EXPECT_EQ(field->GetText(), step.text) << SDL_GetScancodeName(step.key);
        EXPECT_EQ(field->gCursor, step.caret) << SDL_GetScancodeName(step.key);
        // Every key restarts the caret's blink, even one that changed nothing.
        EXPECT_EQ(field->gMillisecs, platform::Millisecs());
    }
}

TEST_F(TextFieldTest, ReturnReportsTheTextIncludingCharactersTypedInTheSameFrame) {
    StartEditing();
    Type("ab");
    Frame();
    Type("c\x01");  // a control character never enters the text
    // Return arrives in the same frame as the "c", so the characters must be taken in before the
    // key ends editing, or the event would carry "ab".
    HitKey(SDL_SCANCODE_RETURN);
    Frame();
    const auto events = DrainActions();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EVENT_GADGET_ACTION);
    EXPECT_EQ(ObjectAs<std::string>(events[0].extra), "abc");
    EXPECT_EQ(field->gMode, zim_TTextField::IDLE_MODE);
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
}

TEST_F(TextFieldTest, TypingBeforeEditingStartsIsDiscarded) {
    Type("zz");
    HitKey(SDL_SCANCODE_BACKSPACE);
    // Takes the input in without running a Frame, before any field is being edited. If it leaked
    // into the field later, "keep" would come out altered.
    platform::PollSystem();
    field->SetText("keep");
    StartEditing();
    Frame();
    EXPECT_EQ(field->GetText(), "keep");
}

TEST_F(TextFieldTest, ClickPutsTheCaretAtTheNearerBoundaryWithATieGoingRight) {
    // A size whose characters are an even number of pixels wide has an
    // exact middle between two boundaries.
    zim_AddFont("even", "test_mono.ttf", 10);
    field->SetFont("even");
    const int width = TextWidthIn(field->gFont, "a");
    ASSERT_EQ(width % 2, 0);
    ASSERT_EQ(TextWidthIn(field->gFont, "abc"), 3 * width);
    field->SetText("abcdef");
    const int start = 100 + 3;  // the text starts 3 pixels into the field
    // With 6-pixel characters the text starts at 103: x 118 is the exact middle of the third
    // character and gives caret 3, while 117 gives 2. Points past either end of the text give the
    // nearest end.
    struct Case {
        int x;
        int caret;
    } cases[] = {{start + 2 * width + width / 2, 3},
                 {start + 2 * width + width / 2 - 1, 2},
                 {start + 6 * width, 6},
                 {start - 2, 0}};
    for (const Case& c : cases) {
        field->SetMouseCursor(c.x);
        EXPECT_EQ(field->gCursor, c.caret) << "at " << c.x;
    }
}

TEST_F(TextFieldTest, ClickElsewhereOnlyEndsEditingAndTheButtonReactsToTheNextClick) {
    zim_CreateButton("btn_other", "Other", 400, 300, 100, 30, panel);
    StartEditing();
    Type("x");
    Frame();
    Click(420, 310);
    EXPECT_EQ(field->gMode, zim_TTextField::IDLE_MODE);
    EXPECT_EQ(field->GetText(), "x");
    // The first click is used up by ending the edit: neither the field nor the button reports an
    // action.
    EXPECT_TRUE(DrainActions().empty());
    Click(420, 310);
    const auto events = DrainActions();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().source, "btn_other");
}

TEST_F(TextFieldTest, HiddenFieldOrClosedPopUpStopsTakingInput) {
    StartEditing();
    field->Hide();
    // The field gets one frame to let go of the input before more is typed.
    Frame();
    Type("lost");
    Frame();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);

    zim_TPanel* popup = zim_CreatePanel("pan_ask", 300, 200, 200, 100, nullptr);
    zim_TTextField* asked = zim_CreateTextField("txt_ask", "", 10, 10, 150, 24, 0, popup);
    zim_OpenPopUp("pan_ask");
    // The field is placed relative to the pop-up, so it starts at 310,210 on the screen and this
    // click lands inside it.
    Click(320, 220);
    ASSERT_TRUE(zim_GUI::IsActiveGadget(asked));
    zim_ClosePopUp("pan_ask");
    Frame();
    EXPECT_EQ(asked->gMode, zim_TTextField::IDLE_MODE);
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
}

TEST_F(TextFieldTest, SearchIconConfirmsTheText) {
    zim_TTextField* search = zim_CreateTextField("txt_search", "", 300, 100, 150, 24, 1, panel);
    Click(320, 110);
    Type("kart");
    Frame();
    // The field ends at x 450, so x 438 is over the icon at its right end; the earlier click at
    // 320 only started editing.
    Click(300 + 150 - 12, 105);
    const auto events = DrainActions();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, "txt_search");
    EXPECT_EQ(ObjectAs<std::string>(events[0].extra), "kart");
    EXPECT_EQ(search->gMode, zim_TTextField::IDLE_MODE);
}

// A container that acts on its field's confirmed text itself, as a search
// panel does.
class SearchingPanel : public zim_TPanel {
  public:
    bool TakeConfirmedText(std::string_view text) override {
        // The view is copied because the text it points to need not outlive the call.
        searched = std::string(text);
        return true;
    }
    std::string searched;
};

TEST_F(TextFieldTest, ContainerThatTakesTheConfirmedTextSilencesTheField) {
    // Built by hand because zim_CreatePanel would make a plain zim_TPanel without the override.
    SearchingPanel* searching = NewGadget<SearchingPanel>();
    searching->PopulateGadget("pan_search", 400, 100, 200, 50, panel);
    zim_TTextField* query = zim_CreateTextField("txt_query", "", 10, 10, 150, 24, 1, searching);
    Click(420, 120);
    ASSERT_TRUE(zim_GUI::IsActiveGadget(query));
    Type("team");
    HitKey(SDL_SCANCODE_TAB);
    Frame();
    EXPECT_EQ(searching->searched, "team");
    EXPECT_TRUE(DrainActions().empty());
}

}  // namespace
