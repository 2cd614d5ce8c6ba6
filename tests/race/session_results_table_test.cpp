// The race-information table over the circuit, for each session status.
#include "core/game_interface_fixture.hpp"
#include "race/car.hpp"
#include "race/track.hpp"
#include "session_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// Checks the rows, title and selection that UpdateRaceInfoTable writes into the interface's
// race-information table. The interface is set up first because the table and title are its
// gadgets, and the session state is laid over it. Each test installs a circuit with a session
// status, fills in driver times and then reads the gadgets back.
class ResultsTable : public GameInterfaceTest {
  protected:
    void SetUp() override {
        GameInterfaceTest::SetUp();
        BeginSessionTest();
    }
    void TearDown() override { EndSessionTest(); }

    static toolkit::zim_TTable& Table() { return *core::Gadgets().pan_raceinfo_tbl_info; }
    static std::string Title() { return core::Gadgets().pan_raceinfo_lbl_title->GetText(); }
};

// On equal lap times the later lap is the one shown.
TEST_F(ResultsTable, PracticeListsThePlayersLapsWithTheFastestSelected) {
    TTrack& track = InstallTestCircuit(kRacePractice, 5);
    StartField({1}, 1);
    core::Career().PlayerId = 1;
    // Times are milliseconds kept as text: 61500 becomes 01:01:500. Laps 2 and 3 tie for fastest,
    // so the selection must be row index 2.
    TCar::SelectByDriverId(1)->mydriver->l_laptimes = {"62000", "61500", "61500"};
    track.UpdateRaceInfoTable();
    EXPECT_EQ(Title(), "Practice");
    ASSERT_EQ(Table().CountItems(), 3);
    EXPECT_EQ(Table().GetAllText(1), (std::vector<std::string>{"2", "Driver 1", "Team 1", "01:01:500", ""}));
    EXPECT_EQ(Table().SelectedItem(), 2);
}

TEST_F(ResultsTable, ARaceListsTheFinishersFirstWithTheirPoints) {
    TTrack& track = InstallTestCircuit(kRaceRunning, 5);
    StartField({1, 2, 3}, 3);
    core::Career().PlayerId = 3;
    // Only driver 2 has a race time, so it moves ahead of driver 1; 300000 ms reads 05:00:000. The
    // selected row is the player's, driver 3.
    Driver(2)->lastracetime = 300000;
    track.UpdateRaceInfoTable();
    EXPECT_EQ(Title(), "Finish");
    ASSERT_EQ(Table().CountItems(), 3);
    EXPECT_EQ(Table().GetAllText(0),
              (std::vector<std::string>{"1", "Driver 2", "Team 1", "05:00:000", "10"}));
    EXPECT_EQ(Table().GetAllText(1), (std::vector<std::string>{"2", "Driver 1", "Team 1", "", ""}));
    EXPECT_EQ(Table().SelectedItem(), 2);
    EXPECT_EQ(TCar::SelectByDriverId(2)->position, 1);
}

}  // namespace
}  // namespace race
