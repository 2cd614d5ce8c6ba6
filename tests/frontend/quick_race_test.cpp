// The title screen's quick-race panel and the race it starts.
#include <gtest/gtest.h>

#include "frontend/quick_race.hpp"
#include "quick_race_fixture.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/track_loop.hpp"

namespace {

using QuickRacePanel = QuickRaceTest;

TEST_F(QuickRacePanel, OpensAndClosesOnlyWhileItsButtonIsEnabled) {
    core::GadgetHandles& g = core::Gadgets();
    // The load-game panel open dims the quick-race button.
    g.pan_start_btn_quickrace->gAlpha = 0.5f;
    // At half alpha the press must be ignored before any work is done: the panel stays hidden and
    // the quick-race file does not even come into being.
    Select(g.pan_start_btn_quickrace);
    EXPECT_NE(g.pan_quickrace->gHidden, 0);
    EXPECT_EQ(platform::GetFileKind(QuickRaceFile()), platform::FileKind::None);

    g.pan_start_btn_quickrace->gAlpha = 1.0f;
    Select(g.pan_start_btn_quickrace);
    EXPECT_EQ(g.pan_quickrace->gHidden, 0);
    EXPECT_NE(support::SharedDatabase().handle, nullptr);
    // The order is new game, load game, quick race, editor. Opening dims the other three but
    // leaves its own button at 1.0, because that same button has to close the panel again.
    const float opened[] = {g.pan_start_btn_newgame->gAlpha, g.pan_start_btn_loadgame->gAlpha,
                            g.pan_start_btn_quickrace->gAlpha, g.pan_start_btn_editor->gAlpha};
    EXPECT_EQ(std::vector<float>(opened, opened + 4), (std::vector<float>{0.5f, 0.5f, 1.0f, 0.5f}));

    Select(g.pan_start_btn_quickrace);
    EXPECT_NE(g.pan_quickrace->gHidden, 0);
    EXPECT_EQ(support::SharedDatabase().handle, nullptr);
    EXPECT_EQ(g.pan_start_btn_newgame->gAlpha, 1.0f);
    EXPECT_EQ(g.pan_start_btn_editor->gAlpha, 1.0f);
}

TEST_F(QuickRacePanel, WithoutASelectedCircuitTheRaceButtonDoesNothing) {
    core::GadgetHandles& g = core::Gadgets();
    Select(g.pan_start_btn_quickrace);  // the track folder is empty
    ASSERT_EQ(g.pan_quickrace_tbl_load->CountItems(), 0);
    // Item 3 is a driver other than the default, so PlayerId still being 1 shows that the press
    // stopped before the chosen driver was taken over.
    g.pan_quickrace_cmb_driver->SelectItem(3);
    Select(g.pan_quickrace_btn_race);
    EXPECT_EQ(core::Career().QuickRace, 0);
    EXPECT_EQ(core::Career().PlayerId, 1);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
}

TEST_F(QuickRacePanel, TheFourthDriverRacesAsDriverFourAndTheTitleScreenFollows) {
    // The circuits have to be in place before the panel opens, or its list would be as empty as in
    // the test above.
    core::InstallTracks(core::App().saveloc);
    race::Race().CurrentTrack = race::TTrack::Create();
    core::GadgetHandles& g = core::Gadgets();
    Select(g.pan_start_btn_quickrace);
    ASSERT_GT(g.pan_quickrace_tbl_load->CountItems(), 0);
    g.pan_quickrace_cmb_driver->SelectItem(3);

    int driving = 0;
    int laps = 0;
    // The race runs inside the Select call below, so this hook is the test's only way in. It moves
    // the manual clock by 20 on each frame. The first frame also notes driver and laps and posts
    // the continue event; later frames return early because driving is no longer 0.
    race::TrackLoop().after_frame = [&] {
        platform::AdvanceManualClock(20);
        if (driving != 0) return;
        driving = race::TCar::SelectHumanCar()->mydriver->id;
        laps = race::Race().CurrentTrack->totallaps;
        // The results panel's continue button ends the session.
        toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, g.pan_raceinfo_btn_continue, 0, 0, 0);
    };
    Select(g.pan_quickrace_btn_race);
    // The hook holds references to this test's locals and must not outlive them.
    race::TrackLoop().after_frame = nullptr;

    // List items count from 0 and driver ids from 1, so item 3 is driver 4.
    EXPECT_EQ(driving, 4);
    EXPECT_EQ(laps, 5);
    EXPECT_EQ(core::Career().PlayerId, 1);  // the title screen gives it back
    EXPECT_EQ(core::Career().QuickRace, 1);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    EXPECT_TRUE(!race::TCar::list || race::TCar::list->empty());
    EXPECT_EQ(support::SharedDatabase().handle, nullptr);
    // The race state is shared by the whole process, so the track is released here rather than
    // left for the next test.
    race::Race().CurrentTrack.reset();
}

}  // namespace
