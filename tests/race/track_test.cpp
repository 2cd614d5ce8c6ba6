/*
 * Checks the track object around a circuit layout: names and ids, lookups of points and objects,
 * view scale, mini-map offsets, and loading and saving. The lookup and scale tests use a plain
 * TTrack, while the file tests share a fixture that points the save location at a temporary
 * folder. LoadTrack reads a player's file or a built-in one depending on QuickRace, then sets the
 * id, lap records and session state. Many inputs live in shared state such as the view, options,
 * career and database, so tests that change these put values back for those that follow.
 */
#include "race/track.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/temp_folder.hpp"
#include "core/app_state.hpp"
#include "platform/embedded_files.hpp"
#include "race/car_fixture.hpp"
#include "race/circuit_names.hpp"
#include "race/race_state.hpp"
#include "race/track_file_format.hpp"
#include "support/row_helpers.hpp"

namespace race {
namespace {

TEST(CircuitNames, CareerNamesGiveTheirIds) {
    struct Case {
        const char* name;
        std::optional<int> id;
    };
    // The whole name must match, including case and trailing spaces, so 05_spain gives no id
    // although its number is right.
    for (const Case& c :
         {Case{"01_Australia", 1}, Case{"05_Spain", 5}, Case{"16_Brasil", 16}, Case{"17_Abu Dhabi", 17},
          Case{"05_spain", std::nullopt}, Case{"05_Spain ", std::nullopt}, Case{"Track_5", std::nullopt},
          Case{"", std::nullopt}}) {
        EXPECT_EQ(CareerCircuitId(c.name), c.id) << c.name;
    }
}

TEST(CircuitNames, OnlyPlainNamesStayInTheFolder) {
    // Dots are harmless inside a longer name. What gets refused is an empty name, exactly . or ..,
    // and anything with a slash or backslash.
    for (const char* name : {"My Circuit", "05_Spain", "..a", "a.."})
        EXPECT_TRUE(IsPlainCircuitName(name)) << name;
    for (const char* name : {"", ".", "..", "../evil", "a/b", "a\\b", "/abs"}) {
        EXPECT_FALSE(IsPlainCircuitName(name)) << name;
    }
}

TEST(TrackCreate, ANewTrackIsAnEmptyEditorCircuitWithDryWeather) {
    // Cleared first, so the weather found below must have been set up by Create.
    Race().Weather.reset();
    const std::unique_ptr<TTrack> track = TTrack::Create();
    EXPECT_EQ(track->totallaps, 10);
    EXPECT_EQ(track->mode, kModeEditing);
    EXPECT_EQ(track->tile_level[1][29][23], TTileData{});
    EXPECT_TRUE(track->l_objects.empty() && track->l_wallpoints.empty());
    ASSERT_TRUE(Race().Weather);
    EXPECT_EQ(Race().Weather->wetness, 0.0f);
    EXPECT_EQ(Race().Weather->doingweather, 0);
}

TEST(TrackLookups, WayPointAndWayLineWrapToTheFirst) {
    TTrack track;
    std::vector<TWayPoint> points = {{1, 0, 0}, {2, 0, 0}, {7, 0, 0}};
    // The lookup takes the first point whose id is at or above the one asked for, which bridges
    // gaps: 5 finds id 7. Past the last id, as with 8, it wraps to the first point.
    EXPECT_EQ(track.GetWayPoint(5, points), &points[2]);
    EXPECT_EQ(track.GetWayPoint(8, points), &points[0]);
    EXPECT_EQ(track.GetWayPoint(2, points), &points[1]);
    EXPECT_EQ(track.GetWayPoint(-3, points), &points[0]);
    std::vector<TWayPoint> none;
    EXPECT_EQ(track.GetWayPoint(1, none), nullptr);

    // With no lines there is nothing to wrap to, so callers must be ready for null.
    EXPECT_EQ(track.GetWayLine(1), nullptr);
    track.l_waylines = {{1, 0, 0, 5, 5}, {3, 0, 0, 5, 5}};
    EXPECT_EQ(track.GetWayLine(2), &track.l_waylines[1]);
    EXPECT_EQ(track.GetWayLine(4), &track.l_waylines[0]);
}

TEST(TrackLookups, CompareOrdersByIdAndKeepsEqualIdsInPlace) {
    const TWayPoint three{3, 0, 0};
    EXPECT_EQ(three.Compare({2, 0, 0}), 1);
    EXPECT_EQ(three.Compare({4, 0, 0}), -1);
    // Equal ids give -1 rather than 0, and the coordinates play no part. Code that swaps on a
    // positive result therefore leaves equal entries in their order.
    EXPECT_EQ(three.Compare({3, 9, 9}), -1);
    EXPECT_EQ((TWayLine{3}).Compare(TWayLine{2}), 1);
    EXPECT_EQ((TWayLine{3}).Compare(TWayLine{3}), -1);
}

TEST(TrackLookups, ClosestObjectPrefersTheEarlierOfEqualDistances) {
    TTrack track;
    EXPECT_EQ(track.GetClosestOb(0, 0), -1);
    track.l_objects = {{0, 0, 500, 500}, {0, 0, 110, 100}, {0, 0, 90, 100}, {0, 0, 100, 110}};
    // The result is a number counted from 1, with -1 for an empty list. Three objects lie 10 away
    // from (100, 100), and the earliest, at index 1, gives 2.
    EXPECT_EQ(track.GetClosestOb(100, 100), 2);
    // Moving two down puts the last object 8 away and the other two just over 10, so index 3 wins
    // and gives 4.
    EXPECT_EQ(track.GetClosestOb(100, 102), 4);
}

TEST(TrackLookups, NearestWaypointAddsTheViewOffsetOnlyForScreenPoints) {
    TTrack track;
    std::vector<TWayPoint> points = {{1, 600, 400}, {2, 100, 100}, {3, 100, 100}, {4, 620, 400}};
    Race().view.ViewX = -500;
    Race().view.ViewY = -300;
    EXPECT_EQ(track.GetNearestWaypoint(105, 100, points, 0), &points[1]) << "ties go to the earlier point";
    // With the flag set, (105, 100) becomes (605, 400), which is 5 from the first point and 15
    // from the fourth.
    EXPECT_EQ(track.GetNearestWaypoint(105, 100, points, 1), &points[0]);
    Race().view.ViewX = 500;  // the view's size counts, not its sign
    // The point becomes (618, 400) and is 2 from the fourth waypoint. Subtracting 500 instead
    // would put it at x = -382, nearest to the second one.
    EXPECT_EQ(track.GetNearestWaypoint(118, 100, points, 1), &points[3]);
    std::vector<TWayPoint> empty;
    EXPECT_EQ(track.GetNearestWaypoint(0, 0, empty, 1), nullptr);
    Race().view = TrackView{};
}

TEST(TrackScale, ViewOptionSetsTheScaleOutsideTheEditor) {
    struct Case {
        int mode, view;
        float scale;
    };
    // Modes 2, 3 and 4 take the scale from the view option. Views 0 and 7 are outside the table
    // and leave the starting 0.7 alone, while modes 6 and 1 give 1.0 whatever the view.
    for (const Case& c :
         {Case{2, 1, 1.5f}, Case{2, 2, 1.25f}, Case{4, 3, 1.0f}, Case{2, 4, 0.8f}, Case{3, 5, 0.6f},
          Case{2, 6, 0.4f}, Case{2, 0, 0.7f}, Case{2, 7, 0.7f}, Case{6, 1, 1.0f}, Case{1, 5, 1.0f}}) {
        TTrack track;
        track.mode = c.mode;
        track.scale = 0.7f;
        core::Options().view = c.view;
        track.UpdateTrackScale();
        EXPECT_FLOAT_EQ(track.scale, c.scale) << "mode " << c.mode << " view " << c.view;
    }
    // The option is shared, so it is left at the view that gives a scale of 1.0.
    core::Options().view = 3;
}

TEST(TrackScale, MiniMapOffsetsFollowTheTopLeftTrackTile) {
    TTrack track;
    track.UpdateMapOffsets();
    // Without any track tile both offsets are -1.
    EXPECT_EQ(track.mapoffsetx, -1);
    EXPECT_EQ(track.mapoffsety, -1);
    track.tile_level[0][0][0].id = 0;  // ground tiles do not count
    track.tile_level[1][2][9].id = 0;
    track.tile_level[1][7][4].id = 3;
    track.tile_level[1][1][1].parentx = 0;  // covered cells hold no tile
    track.UpdateMapOffsets();
    // Column 2 gives 10 - 32 = -22. The ground tile in column 0 and the covered cell in column 1
    // lie further left and must not shift the result.
    EXPECT_EQ(track.mapoffsetx, -22);
    EXPECT_EQ(track.mapoffsety, -54);
}

// Gives each test its own save folder with a Tracks folder inside, and resets the shared state
// afterwards. QuickRace is 1, so LoadTrack looks among the player's files unless a test changes
// it.
class TrackFiles : public testing::Test {
  protected:
    void SetUp() override {
        // The trailing slash matters because the save location is used as a prefix for file paths.
        core::App().saveloc = folder.path() + "/";
        core::Career().QuickRace = 1;
        core::App().GameTime = 4321;
        std::filesystem::create_directories(folder / "Tracks");
    }
    void TearDown() override {
        core::App().saveloc.clear();
        core::Career().QuickRace = 0;
        core::App().GameTime = 0;
    }

    // Puts a single track tile on the diagonal, at (n, n). Circuits made with different numbers
    // can thus be told apart by checking one cell.
    static TrackLayout Circuit(int firstTrackTile) {
        TrackLayout layout;
        layout.tile_level[1][firstTrackTile][firstTrackTile].id = 1;
        layout.l_waypoints = {{1, 5, 5}};
        return layout;
    }

    // Writes the file without going through SaveTrack, so the loading tests do not depend on
    // saving.
    std::string Store(const std::string& name, const TrackLayout& layout) {
        const auto bytes = SerializeTrackFile(layout);
        return Touch("Tracks/" + name + ".trk", std::string(bytes.begin(), bytes.end()));
    }

    std::string Touch(const std::string& name, const std::string& content) const {
        const std::string file = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before the path is returned.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    TempFolder folder;
};

TEST_F(TrackFiles, CareerNamesOverrideTheIdAndOtherNamesKeepIt) {
    Store("05_Spain", Circuit(2));
    Store("Harbour", Circuit(3));
    TTrack track;
    track.mode = kModeDriving;
    // The name's id 5 wins over the 9 passed in. Harbour below is no career name and keeps the 3
    // it is given.
    ASSERT_TRUE(track.LoadTrack("05_Spain", 9));
    EXPECT_EQ(track.id, 5);
    EXPECT_EQ(track.mapoffsetx, 10 - 32);
    // The race start time is taken from the game clock, which SetUp put at 4321.
    EXPECT_EQ(track.racestarttime, 4321);
    EXPECT_EQ(track.gridstarttime, 0);
    EXPECT_GE(track.rnd_racestart, 1);
    EXPECT_LE(track.rnd_racestart, 2000);
    ASSERT_TRUE(track.LoadTrack("Harbour", 3));
    EXPECT_EQ(track.id, 3);
    EXPECT_EQ(track.tile_level[1][2][2].id, -1) << "the grid is replaced";
    EXPECT_EQ(track.tile_level[1][3][3].id, 1);
    EXPECT_EQ(track.l_waypoints.size(), 1u) << "the lists are replaced, not added to";
}

TEST_F(TrackFiles, LapRecordsComeFromTheCircuitsRow) {
    support::TSQLiter& before = support::SharedDatabase();
    support::TSQLiter db;
    ASSERT_EQ(db.Open(folder / "world.db", 1), 0);
    db.Query(
        "CREATE TABLE track (id INTEGER, laprecord INTEGER, lapholder INTEGER, playerlaprecord INTEGER);");
    // Row 6 is a decoy. The load below passes 6, so a lookup by that argument instead of the id
    // from the name would show a record of 1.
    db.Query("INSERT INTO track VALUES (5, 83000, 7, 85000), (6, 1, 1, 1);");
    support::SetSharedDatabase(db);
    Store("05_Spain", Circuit(2));
    Store("Harbour", Circuit(3));
    TTrack track;
    ASSERT_TRUE(track.LoadTrack("05_Spain", 6));
    EXPECT_EQ(track.laprecord, 83000);
    EXPECT_EQ(track.lapholder, 7);
    EXPECT_EQ(track.playerlaprecord, 85000);
    ASSERT_TRUE(track.LoadTrack("Harbour", 0));
    // The same track object still held 83000 from the load before, so the record has to be cleared
    // when no row is found.
    EXPECT_EQ(track.laprecord, 0) << "a circuit without a row has no record";
    // The earlier database goes back before the local one is closed, so later tests do not query a
    // closed connection.
    support::SetSharedDatabase(before);
    db.Close();
}

TEST_F(TrackFiles, CareerSessionsReadTheBuiltInCircuit) {
    // With QuickRace at 0 the file name is built from the id, and the name argument can be empty.
    core::Career().QuickRace = 0;
    Store("Track_4", Circuit(2));  // a player's file of that name is not raced
    // The registration receives just a pointer and a length, so static storage keeps the bytes
    // valid after the test returns. The tile at (6, 6), not (2, 2), shows which source was read.
    static const std::vector<std::uint8_t> builtIn = SerializeTrackFile(Circuit(6));
    platform::RegisterEmbeddedFile("Inc/Track_4.trk", builtIn.data(), builtIn.size());
    TTrack track;
    ASSERT_TRUE(track.LoadTrack("", 4));
    EXPECT_EQ(track.id, 4);
    EXPECT_EQ(track.tile_level[1][6][6].id, 1);
}

TEST_F(TrackFiles, AFailedLoadLeavesTheCircuitAsItWas) {
    Store("Good", Circuit(4));
    // The grid has at least 2 * 30 * 24 = 1440 cells, so 1000 bytes cannot hold it and parsing
    // fails.
    Touch("Tracks/Short.trk", std::string(1000, '\0'));
    TTrack track;
    ASSERT_TRUE(track.LoadTrack("Good", 12));
    // Differs from the game clock's 4321, so a load that restarted the session before failing
    // would be noticed.
    track.racestarttime = 77;
    const TrackLayout before = track;
    for (const char* name : {"Short", "Missing"}) {
        EXPECT_FALSE(track.LoadTrack(name, 2)) << name;
        EXPECT_EQ(static_cast<const TrackLayout&>(track), before) << name;
        EXPECT_EQ(track.id, 12) << name;
        EXPECT_EQ(track.racestarttime, 77) << name << ": the session steps do not run";
    }
}

TEST_F(TrackFiles, LoadingTheCurrentTrackPreparesTheSessionsCars) {
    test::UseShippedTuning();
    core::Career().QuickRace = 1;
    TTrack& track = test::InstallTestCircuit(kRaceOnGrid);
    Store("Grid", track);
    test::StartField({1, 2});
    TCar& pole = *TCar::GetCarByPosition(1);
    // Position and tyres are set wrong on purpose, so the values checked below can only come from
    // the load.
    pole.x = pole.y = 0;
    pole.tyretype = kWetTyres;
    ASSERT_TRUE(track.LoadTrack("Grid", 0));
    EXPECT_EQ(pole.x, 6 * test::kCell + 236) << "on the first grid place";
    EXPECT_EQ(pole.y, 3 * test::kCell + 98);
    EXPECT_EQ(pole.tyretype, kDryTyres) << "tyres for a dry track";
    // Cars and the current track are shared. The reference named track is no longer valid once the
    // current track is reset.
    TCar::ClearAll();
    Race().CurrentTrack.reset();
}

TEST_F(TrackFiles, SaveWritesTheTrackFolderAndRefusesNamesThatLeaveIt) {
    TTrack track;
    // Assigns the layout part alone and leaves the track's other members as they were.
    static_cast<TrackLayout&>(track) = Circuit(5);
    ASSERT_TRUE(track.SaveTrack("My Circuit"));
    TTrack loaded;
    ASSERT_TRUE(loaded.LoadTrack("My Circuit", 0));
    EXPECT_EQ(static_cast<const TrackLayout&>(loaded), static_cast<const TrackLayout&>(track));

    for (const char* name : {"../Escape", "sub/Name", "sub\\Name", "..", "."}) {
        EXPECT_FALSE(track.SaveTrack(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "Escape.trk"));
    // One entry means the folder holds My Circuit.trk and that the refused names left neither
    // files nor folders behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Tracks"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(TrackFiles, AFailedSaveKeepsTheFileOnDiskAndLeavesNoTemporary) {
    TTrack track;
    static_cast<TrackLayout&>(track) = Circuit(5);
    const std::string old = Store("Old", Circuit(7));
    // A folder where the temporary file goes (platform::WriteWholeFile's
    // name beside it) makes the write fail.
    const std::string temporary = ".trk.tmp" + std::to_string(::getpid());
    std::filesystem::create_directories(folder / ("Tracks/.Old" + temporary + "/keep"));
    EXPECT_FALSE(track.SaveTrack("Old"));
    TTrack reread;
    ASSERT_TRUE(reread.LoadTrack("Old", 0));
    // Circuit 7 is what was on disk and circuit 5 what the save tried to write, so this shows the
    // old file was not touched.
    EXPECT_EQ(static_cast<const TrackLayout&>(reread), Circuit(7));

    // A folder in the file's place makes the final rename fail after the write.
    std::filesystem::create_directories(folder / "Tracks/Busy.trk/keep");
    EXPECT_FALSE(track.SaveTrack("Busy"));
    // The write had succeeded by the time the rename failed, so the temporary file must be removed
    // on that path as well.
    EXPECT_FALSE(std::filesystem::exists(folder / ("Tracks/.Busy" + temporary)));
    // A missing folder is an error here and is not created.
    EXPECT_FALSE(track.SaveTrackFile(folder / "NoSuchFolder/x.trk"));
}

}  // namespace
}  // namespace race
