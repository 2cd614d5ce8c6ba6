/*
 * Keeps the nations of the open database in one shared list and finds them by id or nationality.
 * SelectAll empties the list and refills it through Create; the look-ups search what is there, so
 * SelectAll has to run before them.
 */
#include "career/nation.hpp"

#include "career/list_search.hpp"
#include "career/row_reader.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"

namespace career {

std::optional<TNation::List> TNation::list;
int TNation::sortmode = 0;

int TNation::Compare(const TNation& other) const {
    if (&other == this) return 0;
    // Plain string order: capitals sort before small letters, and equal texts give -1.
    if (sortmode == kNationSortNationality) return other.nationality < nationality ? 1 : -1;
    return 0;
}

int TNation::SelectAll() {
    support::LogMessage("TNation.SelectAll");
    // Emptying keeps the list present, so a later reader can still tell a table never read with
    // success (missing) from an emptied list.
    if (list) list->clear();
    ForEachRow(support::SharedDatabase(), "nation", [](const RowReader& row) {
        Create(row.Int("id"), row.Text("name"), row.Text("tla"), row.Text("nationality"));
    });
    return 0;
}

int TNation::Create(int id, std::string name, std::string tla, std::string nationality) {
    auto nation = std::make_shared<TNation>();
    nation->id = id;
    nation->name = std::move(name);
    nation->tla = std::move(tla);
    nation->nationality = std::move(nationality);
    if (!list) list.emplace();
    list->push_back(std::move(nation));
    return 0;
}

std::shared_ptr<TNation> TNation::SelectById(int id) {
    // Returns none for an unknown id, so callers must test the result.
    return FirstMatch(list, [id](const TNation& nation) { return nation.id == id; });
}

std::shared_ptr<TNation> TNation::SelectByNationality(const std::string& nationality) {
    return FirstMatch(list,
                      [&nationality](const TNation& nation) { return nation.nationality == nationality; });
}

}  // namespace career
