#pragma once
// The nations of the open database, read once when a database is opened.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace career {

// Sort mode of TNation::Compare.
constexpr int kNationSortNationality = 1;  // nationality text ascending

class TNation {
  public:
    using List = std::vector<std::shared_ptr<TNation>>;

    int id = 0;
    std::string name;
    std::string tla;
    std::string nationality;
    int climate = 0;  // not a column; stays 0

    int Compare(const TNation& other) const;

    // Re-reads the table "nation" of the shared database; returns 0.
    static int SelectAll();
    static int Create(int id, std::string name, std::string tla, std::string nationality);
    // First match in the list as it stands, or none; the table is not read.
    static std::shared_ptr<TNation> SelectById(int id);
    static std::shared_ptr<TNation> SelectByNationality(const std::string& nationality);

    // Missing until the first Create.
    static std::optional<List> list;
    static int sortmode;
};

}  // namespace career
