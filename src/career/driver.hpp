#pragma once
// The drivers of the open database with their seats and statistics.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace career {

// Sort modes of TDriver::Compare.
constexpr int kDriverSortSeasonPoints = 2;  // seasonpts, most first
constexpr int kDriverSortRaceTime = 3;      // lastracetime, fastest first, no time last
constexpr int kDriverSortQualifying = 5;    // qualifyingtime, fastest first, no time last
constexpr int kDriverSortCareerPoints = 7;  // careerpts, most first
constexpr int kDriverSortRandom = 9;        // randno, highest first

// The id of the player's driver in every career.
constexpr int kPlayerDriverId = 21;

// The columns of one row of table "driver", in table order.
struct DriverColumns {
    int id = 0;
    std::string name;
    int nationality = 0;
    int dob = 0;  // Julian day number
    std::string pob;
    int careerraces = 0;
    int careerpts = 0;
    int championships = 0;
    int careerwins = 0;
    int careerpoles = 0;
    int careerpodiums = 0;
    int careerlaps = 0;  // read by the team screen only; never written back
    int seasonraces = 0;
    int seasonpts = 0;
    int seasonwins = 0;
    int seasonpoles = 0;
    int seasonpodiums = 0;
    int qualifyingtime = 0;  // milliseconds; 0 or less: no time
    int lastracetime = 0;    // milliseconds; 0 or less: no time
};

class TDriver : public DriverColumns {
  public:
    using List = std::vector<std::shared_ptr<TDriver>>;

    int randno = 0;        // 1..1000, orders a random grid
    int team = 0;          // id of the team whose seat the driver holds, 0 for none
    int drivernumber = 0;  // which seat of that team, 0 for none
    std::vector<std::string> l_laptimes;

    int Compare(const TDriver& other) const;
    // Writes the statistics that a session or a season end changes.
    int UpdateDb() const;
    int ResetSeasonPoints();

    // Re-reads table "driver" of the shared database; the seats come from
    // the team list as it stands, so teams are read first. Returns 0.
    static int SelectAll();
    static int Create(const DriverColumns& columns);
    static int UpdateDbAll();
    static int ResetSeasonPointsAll();
    // Look-ups read the table only while the list is missing; none when
    // nothing matches.
    static std::shared_ptr<TDriver> GetDriverById(int id);
    static std::shared_ptr<TDriver> GetDriverByName(const std::string& name);

    static std::optional<List> list;
    static int sortmode;
};

}  // namespace career
