// The orders the standings, grids and result tables are sorted into.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/sort_list.hpp"
#include "career/team.hpp"

namespace {

using career::SortList;
using career::TDriver;

struct DriverFigures {
    int id, seasonpts, careerpts, qualifyingtime, lastracetime, randno;
};

TDriver::List Drivers(const std::vector<DriverFigures>& figures) {
    TDriver::List drivers;
    for (const DriverFigures& f : figures) {
        auto driver = std::make_shared<TDriver>();
        driver->id = f.id;
        driver->seasonpts = f.seasonpts;
        driver->careerpts = f.careerpts;
        driver->qualifyingtime = f.qualifyingtime;
        driver->lastracetime = f.lastracetime;
        driver->randno = f.randno;
        drivers.push_back(driver);
    }
    return drivers;
}

std::vector<int> Ids(const TDriver::List& drivers) {
    std::vector<int> ids;
    for (const auto& driver : drivers) ids.push_back(driver->id);
    return ids;
}

// Ids 1..6 with ties in every key, listed out of id order.
const std::vector<DriverFigures> kField = {
    // id, season, career, qualifying, race, randno
    {4, 10, 300, 0, 5'400'000, 17}, {2, 25, 100, 81'000, 0, 900},     {6, 10, 300, 80'500, 5'300'000, 450},
    {1, 25, 200, 0, -1, 450},       {5, 3, 50, 81'000, 5'400'000, 3}, {3, 10, 100, -5, 0, 999},
};

struct SortCase {
    const char* name;
    int mode;
    bool ascending;
    std::vector<int> expected;
};

class DriverSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(DriverSort, OrdersByTheModeKeepingTiesInListOrder) {
    TDriver::sortmode = GetParam().mode;
    TDriver::List drivers = Drivers(kField);
    SortList(drivers, GetParam().ascending);
    EXPECT_EQ(Ids(drivers), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DriverSort,
    ::testing::Values(
        // Season points, most first; 2 and 1 tie, as do 4, 6 and 3.
        SortCase{"SeasonPoints", career::kDriverSortSeasonPoints, true, {2, 1, 4, 6, 3, 5}},
        // Cleared flag: fewest first, ties still in list order.
        SortCase{"SeasonPointsCleared", career::kDriverSortSeasonPoints, false, {5, 4, 6, 3, 2, 1}},
        // Race time, fastest first; no time (0 or less) last, by id.
        SortCase{"RaceTime", career::kDriverSortRaceTime, true, {6, 4, 5, 1, 2, 3}},
        // Qualifying: the timed drivers by time (2 and 5 tie), then 1, 3, 4 by id.
        SortCase{"Qualifying", career::kDriverSortQualifying, true, {6, 2, 5, 1, 3, 4}},
        SortCase{"CareerPoints", career::kDriverSortCareerPoints, true, {4, 6, 1, 2, 3, 5}},
        SortCase{"Random", career::kDriverSortRandom, true, {3, 2, 6, 1, 4, 5}},
        // An unknown mode compares everything as equal and changes nothing.
        SortCase{"UnknownMode", 0, true, {4, 2, 6, 1, 5, 3}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(Compare, SameObjectIsZeroAndEqualKeysAreMinusOneBothWays) {
    TDriver::sortmode = career::kDriverSortSeasonPoints;
    TDriver::List drivers = Drivers({{1, 7, 0, 0, 0, 1}, {2, 7, 0, 0, 0, 1}, {3, 9, 0, 0, 0, 1}});
    EXPECT_EQ(drivers[0]->Compare(*drivers[0]), 0);
    EXPECT_EQ(drivers[0]->Compare(*drivers[1]), -1);
    EXPECT_EQ(drivers[1]->Compare(*drivers[0]), -1);
    EXPECT_EQ(drivers[0]->Compare(*drivers[2]), 1);
    EXPECT_EQ(drivers[2]->Compare(*drivers[0]), -1);
}

TEST(Compare, TeamsBySeasonPointsAndNationsByNationalityCharacterCodes) {
    career::TTeam::sortmode = career::kTeamSortSeasonPoints;
    career::TTeam::List teams;
    for (int points : {4, 9, 4, 12}) {
        teams.push_back(std::make_shared<career::TTeam>());
        teams.back()->id = static_cast<int>(teams.size());
        teams.back()->seasonpts = points;
    }
    SortList(teams);
    std::vector<int> teamIds;
    for (const auto& team : teams) teamIds.push_back(team->id);
    EXPECT_EQ(teamIds, (std::vector<int>{4, 2, 1, 3}));

    career::TNation::sortmode = career::kNationSortNationality;
    career::TNation::List nations;
    for (const char* nationality : {"dutch", "Swiss", "Austrian", "Swiss"}) {
        nations.push_back(std::make_shared<career::TNation>());
        nations.back()->id = static_cast<int>(nations.size());
        nations.back()->nationality = nationality;
    }
    SortList(nations);
    std::vector<int> nationIds;
    for (const auto& nation : nations) nationIds.push_back(nation->id);
    EXPECT_EQ(nationIds, (std::vector<int>{3, 2, 4, 1}));  // capitals before lower case
}

}  // namespace
