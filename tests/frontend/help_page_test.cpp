/*
 * Checks how help text becomes lines, pages and pictures, and how the panel opens and closes. The
 * layout tests feed paragraphs straight to AddToPage with a page of 20 lines. The others write a
 * text file into a temporary program folder and let LoadHelp read it, which also works out the
 * lines per page and the last page. Lines, page size and current page live in the shared Help()
 * state, so SetUp resets them before each test. Language and current screen must be set before
 * LoadHelp, since together they choose the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/temp_folder.hpp"
#include "core/game_interface_fixture.hpp"
#include "core/menu_loop.hpp"
#include "frontend/help_page.hpp"
#include "frontend/interface_wiring.hpp"
#include "platform/draw_state.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "support/log.hpp"
#include "toolkit/canvas.hpp"
#include "toolkit/event.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/label.hpp"

namespace {

using frontend::Help;
using frontend::THelpPage;

class HelpPages : public GameInterfaceTest {
  protected:
    static void SetUpTestSuite() {
        GameInterfaceTest::SetUpTestSuite();
        frontend::WireInterface();
    }

    void SetUp() override {
        GameInterfaceTest::SetUp();
        // Lines() dereferences HelpLines, so it must hold a list, even an empty one, before a test
        // adds to it.
        Help().HelpLines.emplace();
        Help().HelpLinesPerPage = 20;
        Help().HelpCurrentPage = Help().HelpLastPage = 0;
        core::App().language = "en";
        toolkit::zim_SetScreen("screen_home", 0);
        // The callback writes into this fixture, so TearDown turns logging off before the fixture
        // is destroyed.
        support::SetLogging(1, [this](const std::string& line) { log_ += line; });
    }
    void TearDown() override {
        support::SetLogging(0);
        // UseHelpFile moves the process into the temporary folder. Going back here comes before
        // that folder is removed and before the next test looks for the shipped files.
        ASSERT_TRUE(platform::ChangeFolder(program_folder_));
    }

    static const std::vector<std::string>& Lines() { return *Help().HelpLines; }
    static int Width(const std::string& text) {
        return toolkit::TextWidthIn(toolkit::zim_GetFont("Medium"), text);
    }

    // A program folder of the test's own with one help page in language
    // "xx" for the home screen, and the shipped skin for the pictures.
    void UseHelpFile(const std::vector<std::string>& lines) {
        std::filesystem::create_directories(folder_ / "Languages/xx/Help");
        // Opening the file empties it, so a second call in the same test replaces the page instead
        // of adding to it.
        std::ofstream file(folder_ / "Languages/xx/Help/screen_home.txt");
        for (const std::string& line : lines) file << line << "\n";
        // A test may call this more than once, and then the Skin link is already there. The error
        // code takes that failure, which would otherwise be thrown.
        std::error_code exists;
        std::filesystem::create_directory_symlink(program_folder_ + "/Skin", folder_ / "Skin", exists);
        ASSERT_TRUE(platform::ChangeFolder(folder_.path()));
        core::App().language = "xx";
    }

    // The most words "x" that fit 740 pixels on one line.
    static std::string WordsThatFit() {
        // Stops at the last line within the limit, so the result fits and one more word does not.
        // The wrap cases need exactly that edge.
        std::string line = "x";
        while (Width(line + " x") <= 740) line += " x";
        return line;
    }

    TempFolder folder_;
    std::string log_;
};

TEST_F(HelpPages, ParagraphsWrapAt740Pixels) {
    const std::string fits = WordsThatFit();
    // With 200 letters, anything wider than 3.7 pixels each passes 740, so this one word can't fit
    // a line by itself.
    const std::string wide(200, 'W');
    const struct {
        const char* what;
        std::string paragraph;
        std::vector<std::string> lines;
    } cases[] = {
        {"up to 740 pixels stays", fits, {fits}},
        {"one word more wraps", fits + " yy", {fits, "yy"}},
        {"a wider word stands alone", "a " + wide + " b", {"a", wide, "b"}},
        {"double spaces are kept", "a  b", {"a  b"}},
        {"an empty paragraph is an empty line", "", {""}},
    };
    for (const auto& c : cases) {
        Help().HelpLines.emplace();
        THelpPage::AddToPage(c.paragraph);
        EXPECT_EQ(Lines(), c.lines) << c.what;
    }
}

TEST_F(HelpPages, HeadingsAndPageBreaksStartPages) {
    // A heading that would end a page is pushed behind a one-space line.
    for (int i = 0; i < 19; ++i) THelpPage::AddToPage("line");
    // At 20 lines a page, index 19 is the last line of the first page. The filler line takes it,
    // and the heading opens the second page at index 20.
    THelpPage::AddToPage("c/Heading");
    ASSERT_EQ(Lines().size(), 21u);
    EXPECT_EQ(Lines()[19], " ");
    EXPECT_EQ(Lines()[20], "c/Heading");

    // A page break in the third line fills the page with 17 blanks.
    Help().HelpLines.emplace();
    THelpPage::AddToPage("one");
    THelpPage::AddToPage("two");
    THelpPage::AddToPage("pagebreak/");
    THelpPage::AddToPage("next page");
    ASSERT_EQ(Lines().size(), 21u);
    for (int i = 2; i < 19; ++i) EXPECT_EQ(Lines()[i], "blank/") << i;
    EXPECT_EQ(Lines()[19], "pagebreak/");
    EXPECT_EQ(Lines()[20], "next page");
}

TEST_F(HelpPages, PagesAreCountedAndTurned) {
    std::vector<std::string> one_page(40, "line");
    UseHelpFile({});
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    // The page size depends on the height of the panel, so it is taken from a first load and not
    // written into the test.
    const int per_page = Help().HelpLinesPerPage;
    ASSERT_GT(per_page, 1);

    // Exactly a page of lines shows an empty second page.
    UseHelpFile(std::vector<std::string>(per_page, "line"));
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    // With as many lines as fit a page the last page index is 1, hence "Page 1/2". The previous
    // button is dimmed because the first page is showing.
    THelpPage::DrawHelp();
    EXPECT_EQ(core::Gadgets().pan_helpfore_lbl_page->GetText(), "Page 1/2");
    EXPECT_EQ(core::Gadgets().pan_helpfore_btn_prev->gAlpha, 0.5f);
    THelpPage::PageNext();
    // The second step has nowhere to go: the page stays at index 1. Going back twice stops at 0 in
    // the same way.
    THelpPage::PageNext();
    EXPECT_EQ(Help().HelpCurrentPage, 1);
    EXPECT_EQ(core::Gadgets().pan_helpfore_btn_next->gAlpha, 0.5f);
    THelpPage::PagePrevious();
    THelpPage::PagePrevious();
    EXPECT_EQ(Help().HelpCurrentPage, 0);

    // A text shorter than a page has no more pages.
    UseHelpFile({"short"});
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    THelpPage::PageNext();
    EXPECT_EQ(Help().HelpCurrentPage, 0);
    EXPECT_NE(log_.find("No more pages"), std::string::npos);
}

TEST_F(HelpPages, APanelTooShortForALineShowsOneLineAPage) {
    toolkit::zim_TPanel* panel = core::Gadgets().pan_helpfore;
    const float height = panel->gH;
    panel->gH = 50;
    UseHelpFile({"a", "b", "c"});
    // An EXPECT, not an ASSERT, so that a failure still reaches the next line. The panel belongs
    // to the shared interface and must get its height back.
    EXPECT_EQ(THelpPage::LoadHelp(), 1);
    panel->gH = height;
    EXPECT_EQ(Help().HelpLinesPerPage, 1);
    // Three lines at one a page give last index 3, a fourth and empty page, by the same rule as a
    // text that exactly fills its page.
    EXPECT_EQ(Help().HelpLastPage, 3);
}

TEST_F(HelpPages, APictureTagDrawsTheButtonBeforeItsWords) {
    // The tag alone: every lit pixel there is the picture's.
    UseHelpFile({"btn_NavBar_Home/"});
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    // The buffer is cleared first, so that what is lit afterwards comes from DrawHelp.
    platform::Cls();
    platform::SetOrigin(0, 0);
    THelpPage::DrawHelp();
    // The home button's own picture, drawn at (10, 10).
    const platform::ImageRef picture = core::Gadgets().btn_Home->gButtonImage;
    ASSERT_TRUE(picture);
    const int w = platform::ImageWidth(picture), h = platform::ImageHeight(picture);
    const platform::Pixmap drawn = platform::ReadBackBuffer(10, 10, w, h);
    // The mask drops the top byte, so alpha alone doesn't count as lit. More than a tenth must be
    // lit: for a picture of 100 by 40, over 400 of its 4000 pixels.
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) lit += (drawn.ReadPixel(x, y) & 0xffffff) != 0;
    EXPECT_GT(lit, w * h / 10);
}

TEST_F(HelpPages, ThePlayPicturesLoadOncePerOpening) {
    UseHelpFile({"btn_NavBar_Play/ Race", "btn_NavBar_PlayRace/ Race"});
    // The panel closes itself after some frames of its own.
    int frames = 0;
    // ShowHelp returns only when the panel closes, so the OK event has to come from inside its own
    // drawing. Comparing with exactly 5 queues it once, even if more frames follow.
    core::Gadgets().can_Help->SetDraw([&frames] {
        THelpPage::DrawHelp();
        if (++frames == 5)
            toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, core::Gadgets().pan_helpfore_btn_ok, 0, 0,
                                     0);
    });
    frontend::ShowHelp();
    // The earlier draw function refers to the local frame counter, so it is replaced before that
    // counter goes out of scope.
    core::Gadgets().can_Help->SetDraw([] { THelpPage::DrawHelp(); });
    EXPECT_GE(frames, 5);
    // Counts each mention of the file in the log. Two tags drawn over at least five frames must
    // leave just one.
    int loads = 0;
    for (std::size_t at = log_.find("Buttons/Play.png"); at != std::string::npos;
         at = log_.find("Buttons/Play.png", at + 1))
        ++loads;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(core::App().MessageBoxOpen, 0);
    EXPECT_NE(log_.find("Returning"), std::string::npos);
}

TEST_F(HelpPages, EscapeClosesThePanel) {
    UseHelpFile({"text"});
    // The key is pressed before the panel opens and is waiting when ShowHelp starts.
    HitKey(SDL_SCANCODE_ESCAPE);
    frontend::ShowHelp();
    EXPECT_EQ(core::App().MessageBoxOpen, 0);
    // No event may be left over for the screen under the panel.
    EXPECT_EQ(toolkit::zim_CountEvents(), 0);
}

TEST_F(HelpPages, EveryScreenWithAHelpButtonHasItsPageInBothLanguages) {
    for (const char* language : {"en", "de"}) {
        for (const char* screen :
             {"screen_home", "screen_team", "screen_finances", "screen_leaderboards", "screen_news",
              "screen_newcontract", "screen_newplayer", "screen_options", "screen_casino", "screen_blackjack",
              "screen_roulette", "screen_slots", "screen_editor"}) {
            core::App().language = language;
            toolkit::zim_SetScreen(screen, 0);
            // Had the screen not changed, LoadHelp would read the previous screen's page and the
            // check would pass for the wrong name.
            ASSERT_STREQ(toolkit::zim_GetScreenName().c_str(), screen);
            EXPECT_EQ(THelpPage::LoadHelp(), 1) << language << " " << screen;
            EXPECT_GT(Lines().size(), 3u) << language << " " << screen;
        }
    }
}

}  // namespace
