#pragma once
// The teams of the open database: seats, statistics and car ratings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/team_picture.hpp"

namespace career {

// Sort mode of TTeam::Compare.
constexpr int kTeamSortSeasonPoints = 2;  // seasonpts, most first

// The columns of one row of table "team".
struct TeamColumns {
    int id = 0;
    std::string name;
    int nationality = 0;
    std::string principal;
    int driver1 = 0;  // the first seat
    int driver2 = 0;
    int championships = 0;
    int careerwins = 0;
    int careerpoles = 0;
    int careerlaps = 0;
    int seasonpts = 0;
    int seasonwins = 0;
    int seasonpoles = 0;
    int seasonpodiums = 0;
    float handling = 0;
    float acceleration = 0;
    float topspeed = 0;
};

class TTeam : public TeamColumns {
  public:
    using List = std::vector<std::shared_ptr<TTeam>>;

    TeamPicture img;

    int Compare(const TTeam& other) const;
    // 1 for the first seat, 2 for the second, 0 when the driver has neither.
    int GetDriverNumber(int driverId) const;
    // Writes the seats and statistics (not the name or the ratings).
    int UpdateDb() const;
    int ResetSeasonPoints();

    // Re-reads table "team" of the shared database, loading every picture
    // again; returns 0.
    static int SelectAll();
    // Appends a team made of these columns; its picture is loaded now.
    static int Create(const TeamColumns& columns);
    // Look-ups read the table only while the list is missing; none when
    // nothing matches.
    static std::shared_ptr<TTeam> GetById(int id);
    static std::shared_ptr<TTeam> GetByName(const std::string& name);
    static std::shared_ptr<TTeam> GetTeamByDriverId(int driverId);
    // Every team of the list written in one transaction.
    static int UpdateDbAll();
    // Re-reads the teams, then zeroes and writes every team's season figures
    // in one transaction.
    static int ResetSeasonPointsAll();

    static std::optional<List> list;
    static int sortmode;
};

}  // namespace career
