#pragma once
// Names of circuit files in the user's track folder.
#include <optional>
#include <string_view>

namespace race {

// The database id of a career circuit's file name ("05_Spain" -> 5),
// compared exactly; nullopt for any other name.
std::optional<int> CareerCircuitId(std::string_view name);

// A name that stays inside the track folder when made into a path: not
// empty, not "." or "..", without a folder separator ("/" or "\") and
// without control characters.
bool IsPlainCircuitName(std::string_view name);

}  // namespace race
