#pragma once
// Searches of the program-wide lists of nations, teams and drivers.
#include <memory>
#include <optional>
#include <vector>

namespace career {

// The first entry that matches, or none; a missing list matches nothing.
template <typename T, typename Matches>
std::shared_ptr<T> FirstMatch(const std::optional<std::vector<std::shared_ptr<T>>>& list, Matches matches) {
    if (!list) return nullptr;
    for (const auto& entry : *list) {
        if (matches(*entry)) return entry;
    }
    return nullptr;
}

// The look-ups of teams and drivers read their table only while the list is
// missing; otherwise they search it as it stands, even when the database
// changed since.
template <typename T, typename Matches>
std::shared_ptr<T> LookUp(Matches matches) {
    if (!T::list) T::SelectAll();
    return FirstMatch(T::list, matches);
}

}  // namespace career
