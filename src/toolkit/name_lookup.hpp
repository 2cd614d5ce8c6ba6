#pragma once
// The toolkit's name rules: an empty name finds nothing, names compare in
// lower case, the first match in list order wins, only direct members.
#include <string>
#include <string_view>

#include "toolkit/string_helpers.hpp"

namespace toolkit {

template <class List>
auto FindByName(const List& list, std::string_view name) -> typename List::value_type {
    if (name.empty()) return nullptr;
    const std::string wanted = LowerCase(name);
    for (const auto& item : list)
        if (item != nullptr && LowerCase(item->gName) == wanted) return item;
    return nullptr;
}

}  // namespace toolkit
