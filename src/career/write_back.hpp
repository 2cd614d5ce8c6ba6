#pragma once
// Writing a whole program-wide list of teams or drivers back to the shared
// database in one transaction.
#include "career/transaction.hpp"
#include "support/row_helpers.hpp"

namespace career {

// UpdateDb of every entry; with resetSeason each entry's season figures are
// zeroed first.
template <typename T>
int WriteBackAll(bool resetSeason) {
    Transaction transaction(support::SharedDatabase());
    if (!T::list) return 0;
    for (const auto& entry : *T::list) {
        if (resetSeason) entry->ResetSeasonPoints();
        entry->UpdateDb();
    }
    return 0;
}

}  // namespace career
