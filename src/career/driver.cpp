/*
 * Reads the driver table into a shared list, ties each driver to a team seat, and orders, searches
 * and writes back the entries. SelectAll turns each row into DriverColumns and hands it to Create,
 * which adds the random number and the seat taken from the team list. Compare follows the static
 * sortmode, so a caller sets that before sorting. Changes to an entry stay in memory until
 * UpdateDb stores them, and a new SelectAll drops those not stored.
 */
#include "career/driver.hpp"

#include "career/list_search.hpp"
#include "career/row_reader.hpp"
#include "career/row_update.hpp"
#include "career/team.hpp"
#include "career/write_back.hpp"
#include "platform/random.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"

namespace career {

std::optional<TDriver::List> TDriver::list;
int TDriver::sortmode = 0;

namespace {

// Drivers without a time sort after every timed driver, among themselves by id.
constexpr long long kNoTimeBase = 999'999'999;

// A time of 83,456 ms is its own key, while driver 7 without a time gets 999,999,999 + 7 =
// 1,000,000,006 and so lands behind the timed drivers and behind driver 6 without a time. The sum
// needs long long only for very large ids, but the keys are compared in that type throughout.
long long TimeKey(int time, int id) {
    return time > 0 ? time : kNoTimeBase + id;
}

// 1 when other belongs first by a key that sorts lowest first, else -1.
int LowestFirst(long long mine, long long others) {
    // Equal keys give -1, which leaves the entry being compared in front.
    return others < mine ? 1 : -1;
}
int HighestFirst(long long mine, long long others) {
    return others > mine ? 1 : -1;
}

// Columns are fetched by name, so their order in the table does not matter here, unlike in
// InsertPlayerDriver.
DriverColumns ReadDriverRow(const RowReader& row) {
    DriverColumns driver;
    driver.id = row.Int("id");
    driver.name = row.Text("name");
    driver.nationality = row.Int("nationality");
    driver.dob = row.Int("dob");
    driver.pob = row.Text("pob");
    driver.careerraces = row.Int("careerraces");
    driver.careerpts = row.Int("careerpts");
    driver.championships = row.Int("championships");
    driver.careerwins = row.Int("careerwins");
    driver.careerpoles = row.Int("careerpoles");
    driver.careerpodiums = row.Int("careerpodiums");
    driver.careerlaps = row.Int("careerlaps");
    driver.seasonraces = row.Int("seasonraces");
    driver.seasonpts = row.Int("seasonpts");
    driver.seasonwins = row.Int("seasonwins");
    driver.seasonpoles = row.Int("seasonpoles");
    driver.seasonpodiums = row.Int("seasonpodiums");
    driver.qualifyingtime = row.Int("qualifyingtime");
    driver.lastracetime = row.Int("lastracetime");
    return driver;
}

}  // namespace

int TDriver::Compare(const TDriver& other) const {
    // An entry met with itself must give 0, since the helpers below would answer -1 for equal
    // keys.
    if (&other == this) return 0;
    switch (sortmode) {
        case kDriverSortSeasonPoints:
            return HighestFirst(seasonpts, other.seasonpts);
        case kDriverSortRaceTime:
            return LowestFirst(TimeKey(lastracetime, id), TimeKey(other.lastracetime, other.id));
        case kDriverSortQualifying:
            return LowestFirst(TimeKey(qualifyingtime, id), TimeKey(other.qualifyingtime, other.id));
        case kDriverSortCareerPoints:
            return HighestFirst(careerpts, other.careerpts);
        case kDriverSortRandom:
            return HighestFirst(randno, other.randno);
        default:
            return 0;
    }
}

int TDriver::UpdateDb() const {
    support::LogMessage("Update: " + name);
    // Name, nationality, birth details and careerlaps are left out, so changes to them in memory
    // are not stored. The seat is not here either: it belongs to the team table.
    UpdateRow(support::SharedDatabase(), "driver",
              {{"careerraces", careerraces},
               {"careerpts", careerpts},
               {"championships", championships},
               {"careerwins", careerwins},
               {"careerpoles", careerpoles},
               {"careerpodiums", careerpodiums},
               {"seasonraces", seasonraces},
               {"seasonpts", seasonpts},
               {"seasonwins", seasonwins},
               {"seasonpoles", seasonpoles},
               {"seasonpodiums", seasonpodiums},
               {"qualifyingtime", qualifyingtime},
               {"lastracetime", lastracetime}},
              id);
    return 0;
}

// Clears the season figures and both times in memory, and leaves the career totals alone; the row
// changes once UpdateDb runs.
int TDriver::ResetSeasonPoints() {
    seasonraces = 0;
    seasonpts = 0;
    seasonwins = 0;
    seasonpoles = 0;
    seasonpodiums = 0;
    qualifyingtime = 0;
    lastracetime = 0;
    return 0;
}

int TDriver::SelectAll() {
    // An existing list is emptied but kept, while a missing one is made by the first Create. A
    // table without rows therefore leaves a missing list missing, and the next look-up reads the
    // table again.
    if (list) list->clear();
    ForEachRow(support::SharedDatabase(), "driver", [](const RowReader& row) { Create(ReadDriverRow(row)); });
    support::LogMessage("TDriver.SelectAll:" + std::to_string(list ? list->size() : 0));
    return 0;
}

int TDriver::Create(const DriverColumns& columns) {
    auto driver = std::make_shared<TDriver>();
    // Assigns just the base part, so the random number, seat and lap times keep the defaults of a
    // new driver.
    static_cast<DriverColumns&>(*driver) = columns;
    // Drawn anew on each read, so a random grid changes after SelectAll.
    driver->randno = platform::Rand(1, 1000);
    // A driver found in no team keeps team 0 and seat 0.
    if (const auto seat = TTeam::GetTeamByDriverId(columns.id)) {
        driver->team = seat->id;
        driver->drivernumber = seat->GetDriverNumber(columns.id);
    }
    if (!list) list.emplace();
    list->push_back(std::move(driver));
    return 0;
}

int TDriver::UpdateDbAll() {
    return WriteBackAll<TDriver>(false);
}

int TDriver::ResetSeasonPointsAll() {
    // Starts from the stored rows, so unsaved changes in the list are lost here.
    SelectAll();
    return WriteBackAll<TDriver>(true);
}

std::shared_ptr<TDriver> TDriver::GetDriverById(int id) {
    // The pointer returned keeps its driver alive after SelectAll, but that object is then no
    // longer in the list; look it up again after a reload.
    return LookUp<TDriver>([id](const TDriver& driver) { return driver.id == id; });
}

std::shared_ptr<TDriver> TDriver::GetDriverByName(const std::string& name) {
    return LookUp<TDriver>([&name](const TDriver& driver) { return driver.name == name; });
}

}  // namespace career
