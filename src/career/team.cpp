/*
 * Keeps the program's teams in one static list, filled from the team table and written back to it.
 * SelectAll passes each row through ReadTeamRow to Create, which adds the picture and appends the
 * team. The lookups search that list, so they find nothing until it has been filled. Changes stay
 * in memory until UpdateDb or one of the write-back methods stores them.
 */
#include "career/team.hpp"

#include "career/list_search.hpp"
#include "career/row_reader.hpp"
#include "career/row_update.hpp"
#include "career/write_back.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"

namespace career {

// Missing until the first Create; SelectAll later empties it but doesn't remove it.
std::optional<TTeam::List> TTeam::list;
int TTeam::sortmode = 0;

namespace {

TeamColumns ReadTeamRow(const RowReader& row) {
    TeamColumns team;
    team.id = row.Int("id");
    team.name = row.Text("name");
    team.nationality = row.Int("nationality");
    team.principal = row.Text("principal");
    team.driver1 = row.Int("driver1");
    team.driver2 = row.Int("driver2");
    team.championships = row.Int("championships");
    team.careerwins = row.Int("careerwins");
    team.careerpoles = row.Int("careerpoles");
    team.careerlaps = row.Int("careerlaps");
    team.seasonpts = row.Int("seasonpts");
    team.seasonwins = row.Int("seasonwins");
    team.seasonpoles = row.Int("seasonpoles");
    team.seasonpodiums = row.Int("seasonpodiums");
    team.handling = row.Float("handling");
    team.acceleration = row.Float("acceleration");
    team.topspeed = row.Float("topspeed");
    return team;
}

}  // namespace

// By season points the higher total comes first: a team with 40 compared to one with 55 gives 1,
// so the other moves ahead. Equal totals give -1, which leaves the pair as it is. In any other
// mode the result is 0 and sorting changes nothing.
int TTeam::Compare(const TTeam& other) const {
    if (&other == this) return 0;
    if (sortmode == kTeamSortSeasonPoints) return other.seasonpts > seasonpts ? 1 : -1;
    return 0;
}

int TTeam::GetDriverNumber(int driverId) const {
    if (driverId == driver1) return 1;
    if (driverId == driver2) return 2;
    return 0;
}

// Writes the seats and the results only. Name, nationality, principal and the three car ratings
// are left out, so changes to those in memory don't reach the database here.
int TTeam::UpdateDb() const {
    support::LogMessage("Update: " + name);
    UpdateRow(support::SharedDatabase(), "team",
              {{"driver1", driver1},
               {"driver2", driver2},
               {"championships", championships},
               {"careerwins", careerwins},
               {"careerpoles", careerpoles},
               {"careerlaps", careerlaps},
               {"seasonpts", seasonpts},
               {"seasonwins", seasonwins},
               {"seasonpoles", seasonpoles},
               {"seasonpodiums", seasonpodiums}},
              id);
    return 0;
}

// Clears this object only; the career totals stay, and the row keeps its old figures until the
// team is written.
int TTeam::ResetSeasonPoints() {
    seasonpts = 0;
    seasonwins = 0;
    seasonpoles = 0;
    seasonpodiums = 0;
    return 0;
}

int TTeam::SelectAll() {
    support::LogMessage("TTeam.SelectAll");
    // Without this a second read would append every team again. Pointers taken earlier stay valid
    // but refer to the old objects, which are no longer in the list.
    if (list) list->clear();
    ForEachRow(support::SharedDatabase(), "team", [](const RowReader& row) { Create(ReadTeamRow(row)); });
    support::LogMessage(std::to_string(list ? list->size() : 0) + " Teams Selected");
    return 0;
}

int TTeam::Create(const TeamColumns& columns) {
    auto team = std::make_shared<TTeam>();
    // Assigns just the column part of the team, so the picture is set separately below.
    static_cast<TeamColumns&>(*team) = columns;
    team->img = LoadTeamPicture(TeamPicturePath(columns.id));
    if (!list) list.emplace();
    list->push_back(std::move(team));
    return 0;
}

std::shared_ptr<TTeam> TTeam::GetById(int id) {
    return LookUp<TTeam>([id](const TTeam& team) { return team.id == id; });
}

std::shared_ptr<TTeam> TTeam::GetByName(const std::string& name) {
    return LookUp<TTeam>([&name](const TTeam& team) { return team.name == name; });
}

// GetDriverNumber gives 0 for a driver in neither seat, so a team matches if the driver holds seat
// 1 or 2.
std::shared_ptr<TTeam> TTeam::GetTeamByDriverId(int driverId) {
    return LookUp<TTeam>([driverId](const TTeam& team) { return team.GetDriverNumber(driverId) != 0; });
}

int TTeam::UpdateDbAll() {
    return WriteBackAll<TTeam>(false);
}

int TTeam::ResetSeasonPointsAll() {
    // Reads the table first, so the rows are written from stored figures; team changes not yet
    // saved are lost.
    SelectAll();
    return WriteBackAll<TTeam>(true);
}

}  // namespace career
