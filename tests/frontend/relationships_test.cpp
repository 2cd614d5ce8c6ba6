// Relationships, the day's buttons, the boss's verdict and the career's
// money on a new career.
#include <gtest/gtest.h>

#include "career/calendar.hpp"
#include "career/money.hpp"
#include "career/relationships.hpp"
#include "career/team.hpp"
#include "career_fixture.hpp"
#include "core/resource_loaders.hpp"
#include "core/resources.hpp"
#include "core/screen_message.hpp"
#include "frontend/home_screen.hpp"

namespace {

using CareerRules = CareerTest;

TEST_F(CareerRules, ARelationshipChangeDropsTheFractionKeepsToItsRangeAndShowsAFace) {
    core::Resources& res = core::Res();
    res.ImgSmiley1 = core::LoadImageFile("Media/Interface/Smiley_1.png");
    res.ImgSmiley2 = core::LoadImageFile("Media/Interface/Smiley_2.png");
    res.ImgSmiley3 = core::LoadImageFile("Media/Interface/Smiley_3.png");
    struct Case {
        int kind, start;
        float delta;
        int expected;
        // Points at the resource slot, so the check can tell that the message carries that very
        // image and not merely an equal one.
        const platform::ImageRef* face;
        const char* label;
    };
    // The fraction is dropped after adding: 50 + 0.5 stays 50, while 50 - 0.5 = 49.5 becomes 49.
    // Then the range applies: 5 - 10 ends at 0 and 95 + 10 at 100. The face follows the sign of
    // the delta, not the stored result, so +0.5 shows the first face although nothing moved, and 0
    // shows the second. Kind 5 changes no value but still posts a message, with an empty text.
    const Case cases[] = {
        {1, 50, 0.5f, 50, &res.ImgSmiley1, "Boss"}, {2, 50, -0.5f, 49, &res.ImgSmiley3, "Pit Crew"},
        {3, 50, 2.5f, 52, &res.ImgSmiley1, "Fans"}, {4, 5, -10, 0, &res.ImgSmiley3, "Friends"},
        {3, 95, 10, 100, &res.ImgSmiley1, "Fans"},  {1, 50, 0, 50, &res.ImgSmiley2, "Boss"},
        {5, 50, 3, 50, &res.ImgSmiley1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.delta));
        core::CareerState& s = core::Career();
        // All four start equal, so a change that lands on the wrong relationship shows up in the
        // loop below.
        s.relboss = s.relpitcrew = s.relfans = s.relfriends = c.start;
        core::TScreenMessage::List().clear();
        career::ChangeRelationship(c.kind, c.delta, 0);
        const int values[] = {s.relboss, s.relpitcrew, s.relfans, s.relfriends};
        // Kinds count from 1 and the array from 0. Kind 5 never matches, so all four values must
        // then equal the start.
        for (int kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(values[kind - 1], kind == c.kind ? c.expected : c.start);
        ASSERT_EQ(core::TScreenMessage::List().size(), 1u);
        const core::TScreenMessage& message = core::TScreenMessage::List().front();
        EXPECT_EQ(message.img.get(), c.face->get());
        EXPECT_EQ(message.message, c.label ? support::GetLocaleText(c.label) : "");
    }
    core::TScreenMessage::List().clear();
    // Without a career nothing is stored and nothing complains.
    support::SharedDatabase().Close();
    EXPECT_EQ(career::SaveGameData(), 0);
    career::ChangeRelationship(1, 1, 1);
    EXPECT_EQ(platform::ListFolder(folder / "Save"), std::vector<std::string>{});
}

TEST_F(CareerRules, TheDaysActivityByDayAndWeek) {
    core::GadgetHandles& g = core::Gadgets();
    struct Case {
        int day, week;
        float alpha;
    };
    // Day 1 depends on the week: full in week 1, dimmed in week 2. Days 2 and 5 are open here, and
    // days 6 and 7 are dimmed.
    const Case cases[] = {{1, 1, 1.0f}, {1, 2, 0.5f}, {2, 1, 1.0f}, {5, 9, 1.0f}, {6, 1, 0.5f}, {7, 4, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.week));
        // What an earlier career of the run left.
        career::DisableDailyActions();
        core::Career().day = c.day;
        core::Career().week = c.week;
        career::UpdateDayButtons();
        for (toolkit::zim_TButton* button :
             {g.btn_Practice, g.btn_Casino, g.btn_Relations_PitCrewCasino, g.btn_Relations_FriendsCasino})
            EXPECT_EQ(button->gAlpha, c.alpha);
    }
    core::Career().day = 6;
    career::UpdateDayButtons();
    EXPECT_EQ(g.btn_Play->gTip, support::GetLocaleText("btn_NavBar_PlayQualify"));
    // Day 3 comes straight after day 6 on purpose: the qualifying tip is still expected, and only
    // day 7 brings the race tip.
    core::Career().day = 3;
    career::UpdateDayButtons();
    EXPECT_EQ(g.btn_Play->gTip, support::GetLocaleText("btn_NavBar_PlayQualify"));
    core::Career().day = 7;
    career::UpdateDayButtons();
    EXPECT_EQ(g.btn_Play->gTip, support::GetLocaleText("btn_NavBar_PlayRace"));
}

// Driver 21 is the created player. The team is looked up on each call, so the answer stays right
// after the teams have been reloaded.
int PlayerSeat() {
    return career::TTeam::GetTeamByDriverId(21)->GetDriverNumber(21);
}

TEST_F(CareerRules, TheBossMovesOnlyAPlayerWhoseSeatTheVerdictChanges) {
    CreateAndProceed({"Jo", "Boss", 4, 0});
    struct Case {
        int seat, relboss, week;
        int after;
    };
    // In week 3 the first seat is lost at 30 but kept at 31, and in week 2 even 10 costs nothing.
    // The second seat turns into the first at 70 but not at 69, and not in week 1 even at 90. A
    // low value in the second seat or a high one in the first has nowhere to move the player.
    const Case cases[] = {{1, 30, 3, 2}, {1, 31, 3, 1}, {1, 70, 3, 1}, {1, 10, 2, 1},
                          {2, 70, 3, 1}, {2, 69, 9, 2}, {2, 30, 3, 2}, {2, 90, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + " " + std::to_string(c.relboss) + " " + std::to_string(c.week));
        // An earlier case may have moved the player, so the two seats are swapped only when
        // needed. The swap is made in the database, and the lists of teams and drivers must be
        // read again before the rules see it.
        if (PlayerSeat() != c.seat) {
            const auto team = career::TTeam::GetTeamByDriverId(21);
            support::SharedDatabase().Query("UPDATE team SET driver1 = " + std::to_string(team->driver2) +
                                            ", driver2 = " + std::to_string(team->driver1) + " WHERE id = 5");
            career::TTeam::SelectAll();
            career::TDriver::SelectAll();
        }
        ASSERT_EQ(PlayerSeat(), c.seat);
        core::Career().relboss = c.relboss;
        core::Career().week = c.week;
        boxes.clear();
        career::CheckBossRelationship();
        EXPECT_EQ(PlayerSeat(), c.after);
        // A message box belongs to a move; a verdict that leaves the seat as it was stays silent.
        EXPECT_EQ(boxes.size(), c.after != c.seat ? 1u : 0u);
    }
    // Promoted at the first home screen, the player then stays in the first
    // seat however often the home screen is set up.
    ASSERT_EQ(PlayerSeat(), 2);
    core::Career().relboss = 70;
    core::Career().week = 5;
    boxes.clear();
    // The first pass promotes at 70. The other nine find the player in seat 1 with the same 70,
    // which must neither move him back nor show a second box.
    for (int i = 0; i < 10; ++i) frontend::SetUpScreen_Home();
    EXPECT_EQ(PlayerSeat(), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{support::GetLocaleText("CMESSAGE_BOSSPROMOTION")});
}

TEST_F(CareerRules, CashIsRefusedWhenShortStopsAtZeroAndShowsExactAmounts) {
    CreateAndProceed({"Jo", "Money"});
    core::GadgetHandles& g = core::Gadgets();
    // Writes the balance straight into the row, so the test starts from exactly 100 without going
    // through ChangeCash.
    support::UpdateInt("gamedata", "cash", 100, 1);
    boxes.clear();
    // With 1 as second argument a charge above the balance is refused: the result is 0, a box
    // appears and the 100 stays. With 0 the same charge goes through, and 100 - 150 ends at 0
    // instead of -50.
    EXPECT_EQ(career::ChangeCash(-150, 1), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{support::GetLocaleText("CMESSAGE_NOFUNDS")});
    EXPECT_EQ(career::GetCash(), 100);
    EXPECT_EQ(career::ChangeCash(-150, 0), 1);
    EXPECT_EQ(career::GetCash(), 0);
    // The three bytes are the euro sign in UTF-8. The literal is split because a hex escape takes
    // in every hex digit that follows, so a 0 written directly after AC would become part of it.
    EXPECT_EQ(g.pan_header_prg_title->gText,
              "\xE2\x82\xAC"
              "0");
    core::TScreenMessage::List().clear();
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. An amount passed
    // through a float on its way to the text would show as 16,777,216.
    EXPECT_EQ(career::ChangeCash(16777217, 1), 1);
    EXPECT_EQ(g.pan_header_prg_title->gText,
              "\xE2\x82\xAC"
              "16,777,217");
    ASSERT_EQ(core::TScreenMessage::List().size(), 1u);
    EXPECT_EQ(core::TScreenMessage::List().front().message,
              "\xE2\x82\xAC"
              "16,777,217");
    core::TScreenMessage::List().clear();
    // A change of nothing succeeds but posts no message.
    EXPECT_EQ(career::ChangeCash(0, 1), 1);
    EXPECT_TRUE(core::TScreenMessage::List().empty());
}

}  // namespace
