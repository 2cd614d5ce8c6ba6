#pragma once
// The neighbour-exchange sort that orders the program-wide lists of nations,
// teams and drivers by their type's Compare and sort mode.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace career {

// Compare(other) of the element type gives 1 when other belongs before this
// element, -1 otherwise (also for equal keys), 0 for the same object.
// Ascending puts the list in Compare's order; with ascending false the order
// is reversed. Either way entries with equal keys keep their list order,
// because a pair is only exchanged when its later entry strictly belongs first.
template <typename T>
void SortList(std::vector<std::shared_ptr<T>>& items, bool ascending = true) {
    for (std::size_t end = items.size(); end > 1; --end) {
        bool exchanged = false;
        for (std::size_t i = 0; i + 1 < end; ++i) {
            T& left = *items[i];
            T& right = *items[i + 1];
            const bool rightFirst = ascending ? left.Compare(right) > 0 : right.Compare(left) > 0;
            if (rightFirst) {
                std::swap(items[i], items[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
}

// The program-wide lists start out missing; sorting a missing list does nothing.
template <typename T>
void SortList(std::optional<std::vector<std::shared_ptr<T>>>& list, bool ascending = true) {
    if (list) SortList(*list, ascending);
}

}  // namespace career
