// The editor's test drives through the real track loop: fresh cars each
// time, targets that follow the edited lists, a session that only its exit
// button ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/temp_folder.hpp"
#include "platform/files.hpp"
#include "race/editor_fixture.hpp"
#include "race/race_info.hpp"

namespace race::test {
namespace {

class EditorSession : public SessionTest {
  protected:
    // Starts an ordinary running session and then switches it to editing. The 1000 laps stay above
    // the 999 a test gives its cars, so the lap count does not finish the race.
    TTrack& StartEditorSession() {
        TTrack& track = StartTestSession(kRaceRunning);
        track.editing = 1;
        track.mode = kModeEditing;
        track.totallaps = 1000;
        return track;
    }

    // Each car's nextwp points straight at an element of one of the track's lists, so any change
    // that moves or removes elements can leave it dangling. Only addresses are compared, and a
    // stale target is found without being read. A car without a target passes.
    static bool TargetsAreValid(TTrack& track) {
        for (const TCar::Ref& car : *TCar::list) {
            if (!car->nextwp) continue;
            const auto inside = [&car](const std::vector<TWayPoint>& list) {
                return std::any_of(list.begin(), list.end(),
                                   [&car](const TWayPoint& point) { return &point == car->nextwp; });
            };
            if (!inside(track.l_waypoints) && !inside(track.l_pitwaypoints)) return false;
        }
        return true;
    }

    // Must be called in editing mode, since the same key starts the drive and ends it. A failed
    // assertion here leaves only this helper, not the calling test.
    static void TestDrive(int frames) {
        PressKey(SDL_SCANCODE_E);
        ASSERT_TRUE(RunFrames(frames, kStepMs));
        PressKey(SDL_SCANCODE_E);
        ASSERT_TRUE(RunFrames(2, kStepMs));
    }
};

TEST_F(EditorSession, EveryTestDriveStartsWithFreshCarsAndEmptyTanksEndNothing) {
    TTrack& track = StartEditorSession();
    for (const TCar::Ref& car : *TCar::list) {
        car->fuel = 0;
        car->damage = 100;
        car->tyrewear = 3;
        car->lapscomplete = 999;
    }
    ASSERT_TRUE(RunFrames(3, kStepMs)) << "dry cars ended the editor";
    PressKey(SDL_SCANCODE_E);
    ASSERT_TRUE(RunFrames(1, kStepMs));
    EXPECT_EQ(track.mode, kModeDriving);
    for (const TCar::Ref& car : *TCar::list) {
        // The bounds leave room for what the one frame already driven may have used.
        EXPECT_GT(car->fuel, 99);
        EXPECT_LT(car->damage, 1);
        EXPECT_GT(car->tyrewear, 99);
        EXPECT_LT(car->lapscomplete, 1);
    }
    // A tank run dry on the drive shows no results, whose continue would
    // end the editor.
    RaceInfo().RaceInfoRefreshTime = -100000;
    TCar::SelectHumanCar()->fuel = 0;
    ASSERT_TRUE(RunFrames(3, kStepMs));
    EXPECT_EQ(RaceInfo().RaceInfoRefreshTime, -100000) << "the results table was shown";
    PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(RunFrames(1, kStepMs));
    EXPECT_EQ(track.mode, kModeEditing) << "Escape while test-driving goes back to editing";
}

TEST_F(EditorSession, TargetsFollowTheListsThroughEditsAndLoads) {
    TTrack& track = StartEditorSession();
    // Driving first gives the cars targets inside the lists, without which the edits below would
    // have nothing to leave dangling.
    TestDrive(150);
    ASSERT_TRUE(TargetsAreValid(track));

    // Racing line: the last point goes, then grows past its capacity, then
    // empties; the pit lane empties; then a load replaces every list.
    track.editlevel = 5;
    MoveMouse(300, 300);
    // Makes one edit without running the track loop, so the targets are checked right after it,
    // before a frame could choose new ones.
    const auto edit = [&track](SDL_Scancode key, int button) {
        if (key != SDL_SCANCODE_UNKNOWN) PressKey(key);
        if (button != 0) PushClick(button);
        track.EditorStep();
        EXPECT_TRUE(TargetsAreValid(track));
    };
    edit(SDL_SCANCODE_UNKNOWN, 2);
    for (int i = 0; i < 40; ++i) edit(SDL_SCANCODE_UNKNOWN, 1);
    TestDrive(50);
    EXPECT_TRUE(TargetsAreValid(track));
    edit(SDL_SCANCODE_DELETE, 0);
    EXPECT_TRUE(track.l_waypoints.empty());
    track.editlevel = 6;
    // Both lists are empty from here on, so the check passes only if every car has dropped its
    // target, and the next drive runs with no points to follow.
    edit(SDL_SCANCODE_DELETE, 0);
    TestDrive(50);
    EXPECT_TRUE(TargetsAreValid(track));

    TempFolder folder;
    core::App().saveloc = folder.path() + "/";
    ASSERT_TRUE(platform::CreateFolder(folder / "Tracks"));
    core::Career().QuickRace = 1;
    // Saved from a second track, so that loading it brings back full lists in place of the emptied
    // ones.
    TTrack saved;
    LayTiles(saved);
    LayLines(saved);
    LayWalls(saved);
    ASSERT_TRUE(saved.SaveTrack("Loop"));
    ASSERT_TRUE(track.LoadTrack("Loop", 0));
    EXPECT_TRUE(TargetsAreValid(track));
    // TestDrive needs the editing mode to be on before its first key press.
    track.mode = kModeEditing;
    TestDrive(100);
    EXPECT_TRUE(TargetsAreValid(track));
}

}  // namespace
}  // namespace race::test
