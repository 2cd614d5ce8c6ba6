// Whole races of computer cars, watched step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "common/temp_folder.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "race/car_fixture.hpp"
#include "race/geometry.hpp"
#include "support/database_copy.hpp"
#include "support/row_helpers.hpp"

namespace race {
namespace {

using namespace race::test;

// The length of one step in milliseconds of game time. RaceRunner moves the game's clock and the
// platform's by this same amount.
constexpr int kStepMs = 20;
constexpr int kRaceLaps = 5;
// Twenty minutes of game time: far more than any five-lap race needs.
constexpr int kMaxSteps = 20 * 60 * 1000 / kStepMs;

// Where a car stood and how damaged it was in the first step that showed it in a pit stop, with
// the name of the tile under it.
struct PitStopSeen {
    double x = 0;
    double y = 0;
    std::string tile;
    double damage = 0;
};

// What one race leaves behind, compared between two runs.
struct RaceResult {
    std::map<int, std::vector<std::string>> laptimes;  // by driver id
    // The driver's lastracetime. ExpectEveryCarFinished takes zero to mean that the driver did not
    // finish.
    std::map<int, int> finishtime;
    // Compares both maps in full, so two races count as equal only if each lap time and each
    // finish time is the same.
    bool operator==(const RaceResult&) const = default;
};

// Faults seen while the race ran; each should stay empty or zero.
struct RaceWatch {
    std::vector<std::string> faults;
    int flickers = 0;
    // Stays at -1 if the steps run out first. Zero is a valid step number, so it could not serve
    // as that mark.
    int stepsToRest = -1;
    std::map<int, std::vector<PitStopSeen>> stops;  // stops before the finish, by driver id

    // Keeps the first ten faults. A car stuck outside the map would otherwise add one for each
    // remaining step and bury the cause.
    void Fault(const std::string& what) {
        if (faults.size() < 10) faults.push_back(what);
    }
};

// Gives 0 when the car's last way line is not found, which ranks it below the lines with positive
// ids in CheckOrder.
int LineOf(TTrack& track, const TCar& car) {
    const TWayLine* line = track.GetWayLine(car.lastwayline);
    return line ? line->id : 0;
}

// Tests the whole path of a step, not just where it ends, so a car fast enough to jump over a wall
// between two checks is still caught.
bool CrossesWall(const TTrack& track, double x1, double y1, double x2, double y2) {
    const std::vector<TWayPoint>& walls = track.l_wallpoints;
    for (std::size_t i = 1; i < walls.size(); ++i) {
        // The points form one list in which each is joined to the one before it. An id of zero or
        // less breaks the chain: nothing joins that point to its predecessor, and the next wall
        // can start from it.
        if (walls[i].id <= 0) continue;
        const TInterceptPoint hit =
            GetIntercept(float(x1), float(y1), float(x2), float(y2), float(walls[i].x), float(walls[i].y),
                         float(walls[i - 1].x), float(walls[i - 1].y));
        if (hit.intercept == 1) return true;
    }
    return false;
}

std::string TrackTileNameAt(const TTrack& track, double x, double y) {
    // Dividing by the cell size gives the cell: with cells 256 wide, x = 1000 is in column 3. The
    // clamp makes a position off the map read the nearest edge cell and not an index outside the
    // array.
    const int column = std::clamp(int(x / track.mastertilesize), 0, track.trackw - 1);
    const int row = std::clamp(int(y / track.mastertilesize), 0, track.trackh - 1);
    const TTile* tile = PaletteTile(track.tileset.tracktile_array, track.tile_level[1][column][row].id);
    return tile ? tile->name : "";
}

// Steps a race that is already set up and checks each step against the one before. It needs the
// cars, the circuit and the manual clock to be in place, and the track has to outlive it.
class RaceRunner {
  public:
    explicit RaceRunner(TTrack& track) : track_(track) {}

    RaceWatch Run() {
        RaceWatch watch;
        for (int step = 0; step < kMaxSteps; ++step) {
            // Positions are noted before the update and compared after it. Both clocks move before
            // the cars do, so whatever reads the time during the update sees the new step.
            Remember();
            core::App().GameTime += kStepMs;
            platform::AdvanceManualClock(kStepMs);
            TCar::UpdateAll();
            Check(watch);
            // Asked after Check, so that the step in which the cars come to rest is examined as
            // well.
            if (TCar::ParadeLapComplete()) {
                watch.stepsToRest = step;
                break;
            }
        }
        return watch;
    }

  private:
    struct Before {
        double x, y;
        int pitstop;
    };

    void Remember() {
        before_.clear();
        // Stored by driver id and not by place in the list, because sorting can move a car to
        // another place within the step.
        for (const TCar::Ref& car : *TCar::list) before_[car->mydriver->id] = {car->x, car->y, car->pitstop};
    }

    void Check(RaceWatch& watch) {
        // Car positions are in unscaled track units, so the map's size is taken from
        // mastertilesize.
        const float width = track_.trackw * track_.mastertilesize;
        const float height = track_.trackh * track_.mastertilesize;
        const TCar::List& cars = *TCar::list;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const TCar& car = *cars[i];
            const int id = car.mydriver->id;
            const Before& was = before_[id];
            if (car.x < 0 || car.y < 0 || car.x > width || car.y > height) {
                watch.Fault("driver " + std::to_string(id) + " left the map");
            }
            if (CrossesWall(track_, was.x, was.y, car.x, car.y)) {
                watch.Fault("driver " + std::to_string(id) + " passed a wall at " +
                            std::to_string(int(car.x)) + "," + std::to_string(int(car.y)));
            }
            // Only the change from zero counts, so a stop lasting many steps is recorded once. A
            // car that has done all its laps is left out, since it parks in its bay for good and
            // is not making a stop.
            if (was.pitstop == 0 && car.pitstop != 0 && car.lapscomplete < track_.totallaps) {
                watch.stops[id].push_back({car.x, car.y, TrackTileNameAt(track_, car.x, car.y), car.damage});
            }
            if (i > 0) CheckOrder(*cars[i - 1], car, watch);
        }
        // Comes after the order checks, because it sorts the list again and could put right a
        // wrong order before it was seen.
        CountFlickers(watch);
    }

    void CheckOrder(const TCar& ahead, const TCar& behind, RaceWatch& watch) {
        // A car with a negative lap count is not judged. One standing in front of a car that does
        // have a count is a fault, which the next test finds.
        if (behind.lapscomplete < 0) return;
        const auto key = [this](const TCar& car) { return std::pair(car.lapscomplete, LineOf(track_, car)); };
        if (ahead.lapscomplete < 0 || key(ahead) < key(behind)) {
            watch.Fault("driver " + std::to_string(behind.mydriver->id) + " is behind driver " +
                        std::to_string(ahead.mydriver->id) + " with more laps or lines");
        }
    }

    // Sorting again without any car moving must leave the order as it is:
    // an order that changes by itself flickers on the screen.
    void CountFlickers(RaceWatch& watch) {
        // Has to be a copy, since SortAll rearranges the shared list itself.
        const TCar::List sorted = *TCar::list;
        TCar::SortAll();
        if (*TCar::list != sorted) watch.flickers += 1;
    }

    TTrack& track_;
    std::map<int, Before> before_;
};

// Reads the result from the drivers, so it has to be called before the next StartSession, which
// clears their lap times.
RaceResult ResultOf() {
    RaceResult result;
    for (const TCar::Ref& car : *TCar::list) {
        result.laptimes[car->mydriver->id] = car->mydriver->l_laptimes;
        result.finishtime[car->mydriver->id] = car->mydriver->lastracetime;
    }
    return result;
}

std::vector<int> SortedLaps(const RaceResult& result) {
    std::vector<int> laps;
    // Pools the laps of all drivers. The times are kept as text and turned into numbers, because
    // as text 100000 would sort before 90000.
    for (const auto& [id, times] : result.laptimes)
        for (const std::string& time : times) laps.push_back(std::stoi(time));
    std::sort(laps.begin(), laps.end());
    return laps;
}

// Every lap lies within a band round the field's median lap.
void ExpectPlausibleLapTimes(const RaceResult& result) {
    const std::vector<int> sorted = SortedLaps(result);
    ASSERT_FALSE(sorted.empty());
    // The middle lap, or the upper of the two middle ones: with 100 laps it is the 51st. The check
    // for an empty list has to come first, as the indexing here relies on it.
    const int median = sorted[sorted.size() / 2];
    EXPECT_GT(median, 8000);
    EXPECT_LT(median, 240000);
    // For a median of 60000 ms, laps have to lie between 45000 and 120000. The upper side is wider
    // and leaves room for a pit stop, but a lap the counter skipped would come out near double and
    // fail.
    EXPECT_GT(sorted.front(), median * 0.75) << "fastest lap " << sorted.front() << ", median " << median;
    EXPECT_LT(sorted.back(), median * 2) << "slowest lap " << sorted.back() << ", median " << median;
}

// A career circuit's lap takes about a minute or more, as a grand prix lap does.
void ExpectGrandPrixLaps(const RaceResult& result) {
    const std::vector<int> laps = SortedLaps(result);
    ASSERT_FALSE(laps.empty());
    const int median = laps[laps.size() / 2];
    EXPECT_GE(median, 55000);
    EXPECT_LE(median, 100000);
}

void ExpectEveryCarFinished(const RaceResult& result) {
    for (const auto& [id, time] : result.finishtime) {
        EXPECT_GT(time, 0) << "driver " << id << " did not finish";
        // Exactly five laps, so one counted twice fails as much as one left out. The lookup with
        // at() is sound because ResultOf fills both maps for the same drivers.
        EXPECT_EQ(result.laptimes.at(id).size(), std::size_t(kRaceLaps)) << "driver " << id;
    }
}

void ExpectCleanRace(const RaceWatch& watch) {
    for (const std::string& fault : watch.faults) ADD_FAILURE() << fault;
    EXPECT_EQ(watch.flickers, 0);
    EXPECT_GE(watch.stepsToRest, 0) << "the race never came to rest";
}

// In a short race fuel and tyres last: only damage calls a car in.
void ExpectOnlyDamageStops(const RaceWatch& watch) {
    for (const auto& [id, stops] : watch.stops)
        for (const PitStopSeen& stop : stops) EXPECT_GT(stop.damage, 40) << "driver " << id;
}

// Tyres that wear out within two laps: every car must stop, in its own bay.
void WearTyresFast() {
    // Multiplies the shared tuning in place, so a second call without a reset would give 900 times
    // the wear and not 30.
    core::Tuning& tuning = core::RaceTuning();
    for (float* wear :
         {&tuning.tyreweartarmac, &tuning.tyrewearrumble, &tuning.tyreweargrass, &tuning.tyreweargravel})
        *wear *= 30;
}

void ExpectStopsInOwnBays(const RaceWatch& watch) {
    for (const TCar::Ref& car : *TCar::list) {
        const int id = car->mydriver->id;
        const auto stops = watch.stops.find(id);
        if (stops == watch.stops.end()) {
            ADD_FAILURE() << "driver " << id << " never stopped";
            continue;
        }
        // Two teams share a tile: teams 1 and 2 give 18, teams 3 and 4 give 19, and teams 9 and 10
        // give 22.
        const std::string bayTile = "Track_" + std::to_string(18 + (car->mydriver->team - 1) / 2) + ".png";
        for (const PitStopSeen& stop : stops->second) EXPECT_EQ(stop.tile, bayTile) << "driver " << id;
    }
    // The two drivers of a team stand in two different places.
    const auto stopsOf = [&watch](const TCar& car) {
        const auto found = watch.stops.find(car.mydriver->id);
        // A car without a stop was already reported above. An empty list lets the loops below pass
        // over it without a second failure.
        return found == watch.stops.end() ? std::vector<PitStopSeen>{} : found->second;
    };
    for (const TCar::Ref& a : *TCar::list)
        for (const TCar::Ref& b : *TCar::list) {
            if (a == b || a->mydriver->team != b->mydriver->team) continue;
            // Each stop of one driver is compared with each of the other's, so the two places have
            // to stay more than 30 units apart throughout the race, whichever stops coincide.
            for (const PitStopSeen& one : stopsOf(*a))
                for (const PitStopSeen& other : stopsOf(*b))
                    EXPECT_GT(std::hypot(one.x - other.x, one.y - other.y), 30)
                        << "team " << a->mydriver->team;
        }
}

// The session as a session starter sets it up: a fixed seed and one manual
// clock for the game and the platform, the cars in grid order, the circuit,
// then the race under way.
void StartSession(const std::vector<std::shared_ptr<career::TDriver>>& grid) {
    // The seed and both clocks return to the same values for each session, before any car is made.
    // The tests that expect two identical races depend on this.
    platform::SeedRnd(20261221);
    platform::UseManualClock(0);
    core::App().GameTime = 0;
    TCar::ClearAll();
    for (const auto& driver : grid) {
        // Drivers outlive the race, so laps from an earlier one would still be in their lists and
        // spoil the count of five.
        driver->l_laptimes.clear();
        TCar::Create(0, driver, "");
    }
}

void BeginRace(TTrack& track) {
    // The cars and the circuit both have to exist by now, in whichever order the caller made them.
    // The status then goes straight to running, without the wait on the grid.
    PrepareCarsForSession();
    track.mode = kModeDriving;
    track.racestatus = kRaceRunning;
    track.totallaps = kRaceLaps;
    track.racestarttime = core::App().GameTime;
}

std::vector<std::shared_ptr<career::TDriver>> FieldOfTwenty() {
    std::vector<std::shared_ptr<career::TDriver>> grid;
    for (int id = 1; id <= 20; ++id) grid.push_back(Driver(id));
    return grid;
}

class RaceSim : public ::testing::Test {
  protected:
    void SetUp() override {
        // Loads the tuning anew for each test, which also undoes what WearTyresFast did in an
        // earlier one.
        UseShippedTuning();
        core::Options().difficulty = 2;
        MakeField();
    }
    void TearDown() override {
        TCar::ClearAll();
        platform::UseRealClock();
    }

    RaceResult RunHandMadeRace(RaceWatch& watch) {
        // Builds circuit, field and cars again on each call, so a second race in the same test
        // takes nothing over from the first.
        TTrack& track = InstallTestCircuit(kRaceRunning, kRaceLaps);
        MakeField();
        StartSession(FieldOfTwenty());
        BeginRace(track);
        watch = RaceRunner(track).Run();
        return ResultOf();
    }
};

TEST_F(RaceSim, TwentyCarsRaceFiveLapsCleanlyAndComeToRest) {
    RaceWatch watch;
    const RaceResult first = RunHandMadeRace(watch);
    ExpectEveryCarFinished(first);
    ExpectPlausibleLapTimes(first);
    ExpectCleanRace(watch);
    ExpectOnlyDamageStops(watch);

    RaceWatch again;
    EXPECT_EQ(RunHandMadeRace(again), first) << "the same seed and clock race the same race";
}

TEST_F(RaceSim, WornTyresBringEveryCarIntoItsOwnBay) {
    // Has to come after SetUp, which loads the shipped tuning, and before the race that is to feel
    // it.
    WearTyresFast();
    RaceWatch watch;
    const RaceResult result = RunHandMadeRace(watch);
    ExpectEveryCarFinished(result);
    ExpectPlausibleLapTimes(result);
    ExpectCleanRace(watch);
    ExpectStopsInOwnBays(watch);
}

// The player's car, once finished, is driven on by the computer like any
// other: into its bay, so that the race still comes to rest.
TEST_F(RaceSim, AFinishedPlayersCarIsDrivenIntoItsBay) {
    TTrack& track = InstallTestCircuit(kRaceRunning, kRaceLaps);
    MakeField();
    StartSession(FieldOfTwenty());
    BeginRace(track);
    // Found by driver id and kept, because the car's place in the list changes as the race goes
    // on.
    const TCar::Ref player = TCar::SelectByDriverId(1);
    bool atRest = false;
    // Has its own loop and not a RaceRunner, since the controller has to be changed between steps.
    for (int step = 0; step < kMaxSteps && !atRest; ++step) {
        core::App().GameTime += kStepMs;
        platform::AdvanceManualClock(kStepMs);
        TCar::UpdateAll();
        // Its driver hands over at the flag, as the player's car does.
        if (player->RaceIsOver() != 0) player->controller = 1;
        atRest = TCar::ParadeLapComplete() != 0;
    }
    EXPECT_TRUE(atRest) << "the race never came to rest";
    EXPECT_EQ(player->controller, 1);
    EXPECT_NE(player->pitstop, 0) << "the player's car is not standing in its bay";
}

constexpr int kCareerCircuits = 17;
constexpr int kTestTrack = 18;

// The built-in circuits with the world database, as the game loads them.
class CircuitRaces : public RaceSim {
  protected:
    void SetUp() override {
        RaceSim::SetUp();
        const std::string data = std::string(KORVANTA_BINARY_DIR) + "/data";
        // A fatal failure leaves SetUp at this point, yet TearDown still runs. That is why
        // TearDown tests the saved folder and database before it restores them.
        ASSERT_TRUE(std::filesystem::exists(data + "/Database/KVTA.db"))
            << "the world database " << data << "/Database/KVTA.db is missing";
        platform::RegisterEmbeddedFiles();
        // The folder is saved before it is changed, and the database path below is relative to the
        // new one.
        previousFolder_ = platform::CurrentFolder();
        platform::ChangeFolder(data);
        // Works on a copy in memory, so nothing a race stores through the shared database reaches
        // the file.
        db_ = support::CopyDatabase("Database/KVTA.db", ":memory:");
        ASSERT_TRUE(db_);
        previousDb_ = &support::SharedDatabase();
        support::SetSharedDatabase(*db_);
        // Loads teams and drivers from the copy, so the shared database has to be switched first.
        career::TTeam::SelectAll();
        career::TDriver::SelectAll();
        Race().CurrentTrack = TTrack::Create();
        core::Career().QuickRace = 0;
    }
    void TearDown() override {
        RaceSim::TearDown();
        // The copy dies with the fixture: later tests must not reach it.
        if (previousDb_ != nullptr) support::SetSharedDatabase(*previousDb_);
        if (!previousFolder_.empty()) platform::ChangeFolder(previousFolder_);
    }

    // Grid order: every team's first driver, then every team's second.
    std::vector<std::shared_ptr<career::TDriver>> SeatedDrivers(int onlyTeam = 0) {
        std::vector<std::shared_ptr<career::TDriver>> grid;
        // The seat is the outer loop, so with ten teams places 1 to 10 go to the first drivers and
        // 11 to 20 to the second. A seat whose driver is not found is passed over, and onlyTeam 0
        // takes all teams.
        for (const int seat : {1, 2})
            for (const auto& team : *career::TTeam::list) {
                if (onlyTeam != 0 && team->id != onlyTeam) continue;
                if (auto driver = Driver(seat == 1 ? team->driver1 : team->driver2)) grid.push_back(driver);
            }
        return grid;
    }

    // Races twenty cars on every career circuit and hands each result to
    // check; a circuit that does not load fails the test with its name.
    template <typename Check>
    void ForEachCareerCircuit(Check check, void (*prepare)() = nullptr) {
        for (int id = 1; id <= kCareerCircuits; ++id) {
            SCOPED_TRACE("circuit " + std::to_string(id));
            // Runs before each circuit and not just once, so a check that restores the tuning gets
            // it changed again for the next race.
            if (prepare) prepare();
            StartSession(SeatedDrivers());
            if (!LoadCircuit(id)) {
                ADD_FAILURE() << CircuitFile(id) << " is missing or does not load";
                continue;
            }
            TTrack& track = *Race().CurrentTrack;
            BeginRace(track);
            const RaceWatch watch = RaceRunner(track).Run();
            check(id, ResultOf(), watch);
        }
    }

    static std::string CircuitFile(int id) { return "incbin::Inc/Track_" + std::to_string(id) + ".trk"; }

    bool LoadCircuit(int id) {
        // Trying the file first reports an absent circuit as false before LoadTrack is asked for
        // it.
        if (!platform::InputStream::Open(CircuitFile(id))) return false;
        return Race().CurrentTrack->LoadTrack("", id);
    }

    std::unique_ptr<support::TSQLiter> db_;
    std::string previousFolder_;
    support::TSQLiter* previousDb_ = nullptr;
};

TEST_F(CircuitRaces, EveryCareerCircuitIsRacedToTheEnd) {
    ForEachCareerCircuit([](int id, const RaceResult& result, const RaceWatch& watch) {
        ExpectEveryCarFinished(result);
        ExpectPlausibleLapTimes(result);
        ExpectGrandPrixLaps(result);
        ExpectCleanRace(watch);
        ExpectOnlyDamageStops(watch);
        // Turns steps into seconds: 15000 steps of 20 ms are 300 s.
        std::printf("circuit %d: the race came to rest after %d s\n", id, watch.stepsToRest * kStepMs / 1000);
    });
}

TEST_F(CircuitRaces, WornTyresBringEveryCarIntoItsOwnBayOnEveryCircuit) {
    // A copy made before the first race. The check puts it back after each circuit, so the factor
    // of 30 does not build up from one to the next.
    const core::Tuning shipped = core::RaceTuning();
    ForEachCareerCircuit(
        [&shipped](int, const RaceResult& result, const RaceWatch& watch) {
            ExpectEveryCarFinished(result);
            ExpectPlausibleLapTimes(result);  // no lap is lost in the pit lane
            ExpectCleanRace(watch);
            ExpectStopsInOwnBays(watch);
            core::RaceTuning() = shipped;
        },
        WearTyresFast);
}

TEST_F(CircuitRaces, EveryCircuitRacesTheSameRaceTwice) {
    std::map<int, RaceResult> first;
    ForEachCareerCircuit(
        [&first](int id, const RaceResult& result, const RaceWatch&) { first[id] = result; });
    // Looking up an id that is not there would insert an empty result, so the first round has to
    // have covered all the circuits before the second compares with it.
    ASSERT_EQ(first.size(), std::size_t(kCareerCircuits));
    ForEachCareerCircuit([&first](int id, const RaceResult& result, const RaceWatch&) {
        EXPECT_EQ(result, first[id]) << "circuit " << id;
    });
}

TEST_F(CircuitRaces, TheTestTrackIsRacedByOneTeam) {
    // Team 1 alone gives a grid of at most two cars, one for each seat.
    StartSession(SeatedDrivers(1));
    ASSERT_TRUE(LoadCircuit(kTestTrack)) << CircuitFile(kTestTrack) << " is missing or does not load";
    TTrack& track = *Race().CurrentTrack;
    BeginRace(track);
    const RaceWatch watch = RaceRunner(track).Run();
    ExpectEveryCarFinished(ResultOf());
    ExpectCleanRace(watch);
}

}  // namespace
}  // namespace race
