// The home and team screens on a career whose rows are set as a season
// would leave them.
#include <gtest/gtest.h>

#include "career/profiles.hpp"
#include "career_fixture.hpp"
#include "core/format.hpp"
#include "core/resources.hpp"
#include "frontend/home_screen.hpp"
#include "frontend/profile_canvases.hpp"
#include "frontend/team_screen.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/pixmap.hpp"

namespace {

// Each test starts on the home screen of a new career, writes the rows it needs with SQL and then
// sets the screen up again so that it shows them. The team in CreateAndProceed counts from zero: 8
// is the team with id 9.
class CareerScreens : public CareerTest {
  protected:
    void SetUp() override {
        CareerTest::SetUp();
        core::LoadRelationshipPictures();
        // The player takes the first seat of the ninth team.
        CreateAndProceed({"Jo", "Screens", 8, 0});
        ASSERT_EQ(toolkit::zim_GetScreenName(), "screen_home");
    }
    static void Sql(const std::string& sql) { support::SharedDatabase().Query(sql); }
    static std::string Cell(toolkit::zim_TTable* table, int row, int column) {
        return table->GetText(row, column);
    }
};

TEST_F(CareerScreens, MondayShowsTheResultOfLastWeeksCircuitWithTheDriversWhoDidNotFinish) {
    // Race times rise with the id, 5001000 for driver 1 and 5002000 for driver 2, so the finishing
    // order is known. Driver 3 then gets 0, the mark of not finishing.
    Sql("UPDATE driver SET lastracetime = 5000000 + id * 1000");
    Sql("UPDATE driver SET lastracetime = 0 WHERE id = 3");
    core::Career().week = 5;
    core::Career().day = 1;
    frontend::SetUpScreen_Home();
    core::GadgetHandles& g = core::Gadgets();
    // On Monday the screen looks back: in week 5 the circuit shown is number 4.
    EXPECT_EQ(core::Career().ShownTrack, 4);
    const std::string circuit = support::SelectString("name", "track", 4);
    EXPECT_EQ(g.pan_trackprofile_lbl_name->GetText(), circuit);
    EXPECT_EQ(g.pan_results_lbl_title->GetText(), circuit + " " + support::GetLocaleText("Result"));
    EXPECT_EQ(g.pan_results->gHidden, 0);
    EXPECT_NE(g.pan_relationships->gHidden, 0);
    toolkit::zim_TTable* table = g.pan_results_tbl_results;
    ASSERT_EQ(table->CountItems(), 20);  // the displaced driver takes no place
    EXPECT_EQ(Cell(table, 0, 4), "10");
    const int last = table->CountItems() - 1;
    // A time of 0 is the smallest number but must not win: driver 3 comes last, with a zero time
    // and the short text for not finishing.
    EXPECT_EQ(Cell(table, last, 1), support::SelectString("name", "driver", 3));
    EXPECT_EQ(Cell(table, last, 3), core::FormatTime(0, 0));
    EXPECT_EQ(Cell(table, last, 4), support::GetLocaleText("tla_DidNotFinish"));

    // In week 1 there is no earlier race to show, so the results panel gives way to the
    // relationships panel.
    core::Career().week = 1;
    frontend::SetUpScreen_Home();
    EXPECT_NE(g.pan_results->gHidden, 0);
    EXPECT_EQ(g.pan_relationships->gHidden, 0);
}

TEST_F(CareerScreens, SundayShowsTheGridWithThePlayerInViewAndTheTeamsTableScrolled) {
    // The times place the player by arithmetic. The formula gives at most 60200 for driver 20, so
    // the 99999 of driver 21 is the slowest time set. Seventeen faster drivers fill rows 0 to 16,
    // the player follows in row 17, and drivers 1 and 2, with no time, take rows 18 and 19.
    Sql("UPDATE driver SET qualifyingtime = 60000 + id * 10");
    Sql("UPDATE driver SET qualifyingtime = 0 WHERE id IN (1, 2)");
    Sql("UPDATE driver SET qualifyingtime = 99999 WHERE id = 21");
    // Points fall by 5 with each id, 95 for team 1 and 55 for team 9, so the table follows the ids
    // and the player's team stands in row 8.
    Sql("UPDATE team SET seasonpts = 100 - id * 5");
    Sql("UPDATE track SET nation = 159 WHERE id = 3");
    // On day 7 the screen shows the circuit of the current week, number 3, where Monday shows the
    // one before.
    core::Career().week = 3;
    core::Career().day = 7;
    frontend::SetUpScreen_Home();
    core::GadgetHandles& g = core::Gadgets();
    toolkit::zim_TTable* grid = g.pan_results_tbl_results;
    EXPECT_EQ(g.pan_results_lbl_title->GetText(),
              support::SelectString("name", "track", 3) + " " + support::GetLocaleText("Grid"));
    ASSERT_EQ(grid->CountItems(), 20);
    EXPECT_EQ(grid->SelectedItem(), 17);
    EXPECT_EQ(Cell(grid, 17, 1), "Jo");
    EXPECT_LT(grid->gOY, 0);  // scrolled so the player's row shows
    EXPECT_EQ(Cell(grid, 19, 3), support::GetLocaleText("tla_DidNotQualify"));

    toolkit::zim_TTable* teams = g.pan_driverchampionship_tbl_championship_teams;
    EXPECT_EQ(teams->SelectedItem(), 8);
    EXPECT_LT(teams->gOY, 0);
    // Nation 159 has the blank flag but its own name.
    EXPECT_EQ(g.pan_trackprofile_lbl_nation->GetText(), support::SelectString("name", "nation", 159));
    // These three nations fall back to flag 0, while 58 keeps its own number. The track profile
    // still gets a picture for the blank flag.
    EXPECT_EQ(career::FlagNumber(159), 0);
    EXPECT_EQ(career::FlagNumber(61), 0);
    EXPECT_EQ(career::FlagNumber(203), 0);
    EXPECT_EQ(career::FlagNumber(58), 58);
    EXPECT_TRUE(career::Profiles().ProfileTrackFlag);
}

// Stars drawn by a canvas function into the top left of the screen: the
// brightness of each star's centre, step pixels apart.
std::vector<int> DrawnStars(int (*draw)(), int step, int size, int count) {
    platform::SetOrigin(0, 0);
    platform::SetViewport(0, 0, 800, 600);
    // On black, a star that isn't drawn reads as 0, which is what the counts below rely on.
    platform::SetClsColor(0, 0, 0);
    platform::Cls();
    draw();
    const platform::ImageRef grab = platform::CreateImage(step * count, size, 1, 0);
    platform::GrabImage(grab, 0, 0);
    platform::Pixmap& pixels = platform::LockImage(grab);
    std::vector<int> brightness;
    for (int i = 0; i < count; ++i) {
        // Samples the middle of star i. With a step of 28 and a size of 26, the third star is read
        // at x = 28 * 2 + 13 = 69, y = 13.
        const std::uint32_t p = pixels.ReadPixel(step * i + size / 2, size / 2);
        // The three channels are added up, so brightness runs from 0 for black to 765 for white.
        brightness.push_back(int((p >> 16) & 255) + int((p >> 8) & 255) + int(p & 255));
    }
    return brightness;
}

// The upper bound is not included, so callers pass 766 to count pure white at 765.
int Counted(const std::vector<int>& brightness, int from, int to) {
    int n = 0;
    for (int b : brightness) n += b >= from && b < to;
    return n;
}

TEST_F(CareerScreens, StarsAsTheyAreDrawn) {
    // Ten points make one star and the rest is dropped: 59 gives five white stars and leaves five
    // grey.
    core::Career().relfans = 59;
    const std::vector<int> relation = DrawnStars(frontend::DrawCanvas_RelationsFansStars, 28, 26, 10);
    EXPECT_EQ(Counted(relation, 300, 766), 5);  // white
    EXPECT_EQ(Counted(relation, 1, 300), 5);    // grey
    core::Career().relfans = 100;
    EXPECT_EQ(Counted(DrawnStars(frontend::DrawCanvas_RelationsFansStars, 28, 26, 10), 300, 766), 10);

    // Fractions are cut off, so 3.7 draws three stars, but a rating between 0 and 1 still draws
    // one. Zero and negative ratings draw none.
    const std::pair<float, int> ratings[] = {{3.7f, 3}, {1.0f, 1}, {0.5f, 1}, {0.0f, 0}, {-2.0f, 0}};
    for (const auto& [rating, stars] : ratings) {
        career::Profiles().ProfileTeamHandling = rating;
        EXPECT_EQ(Counted(DrawnStars(frontend::DrawCanvas_TeamRating1, 16, 16, 6), 1, 766), stars) << rating;
    }
    Sql("UPDATE team SET handling = 7 WHERE id = 2");
    // The SQL changed only the database row, so the teams are read again before the screen is set
    // up from them.
    career::TTeam::SelectAll();
    frontend::SetUpScreen_Team(2);
    // Six places are sampled although five stars are expected, so a sixth star drawn for a
    // handling of 7 would be counted.
    EXPECT_EQ(Counted(DrawnStars(frontend::DrawCanvas_TeamRating1, 16, 16, 6), 1, 766), 5);
}

TEST_F(CareerScreens, TheTeamScreenRenamesAllButThePlayer) {
    core::GadgetHandles& g = core::Gadgets();
    Select(g.btn_Team);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_team");
    EXPECT_EQ(career::Profiles().ShownTeam, 9);
    // The first seat is the player's own. Its edit button is dimmed, and selecting it below must
    // open no box.
    EXPECT_EQ(g.btn_EditD1->gAlpha, 0.2f);
    EXPECT_EQ(g.btn_EditD2->gAlpha, 1.0f);
    boxes.clear();
    Answer(true);
    Select(g.btn_EditD1);
    EXPECT_TRUE(boxes.empty());

    // Each box gets the typed text, then Enter or Escape.
    const auto type = [](const std::string& text, bool ok) {
        // The hook outlives this call, so it keeps its own copies of the text and the key choice.
        // It does nothing until a box is open.
        core::SetTextFieldColourRefresh([text, ok] {
            if (!core::App().MessageBoxOpen) return;
            core::Gadgets().pan_messageboxfore_txt_field->SetText(text);
            HitKey(ok ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE);
        });
    };
    const std::string team = support::SelectString("name", "team", 9);
    const std::string principal = support::SelectString("principal", "team", 9);
    // The apostrophe would end a quoted SQL string early. The name must come back whole from both
    // the label and the database.
    type("Niamh O'Hara", true);
    Select(g.btn_EditD2);
    EXPECT_EQ(g.pan_teamprofile_lbl_driver2B->GetText(), "Niamh O'Hara");
    EXPECT_EQ(support::SelectString("name", "driver", support::SelectInt("driver2", "team", 9)),
              "Niamh O'Hara");
    // Drops keys left over from the last box, which could otherwise close the next one before its
    // text is set.
    platform::PollSystem();
    platform::FlushKeys();
    type("Renamed", false);
    Select(g.btn_EditTeam);
    platform::PollSystem();
    platform::FlushKeys();
    type("", true);
    Select(g.btn_EditP);
    // Neither a name dismissed with Escape nor an empty one confirmed with Enter may replace what
    // was stored.
    EXPECT_EQ(support::SelectString("name", "team", 9), team);
    EXPECT_EQ(support::SelectString("principal", "team", 9), principal);

    Select(g.btn_TeamProfile_Fwd);
    EXPECT_EQ(career::Profiles().ShownTeam, 10);
    // Stepping forward from team 10, the last, wraps round to team 1.
    Select(g.btn_TeamProfile_Fwd);
    EXPECT_EQ(career::Profiles().ShownTeam, 1);
    EXPECT_EQ(g.pan_teamprofile_lbl_name->GetText(), support::SelectString("name", "team", 1));
}

}  // namespace
