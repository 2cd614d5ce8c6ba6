/*
 * Edits and searches plain arrays, picks random or weighted entries, and links objects into lists.
 * A linked object remembers its list and its own iterator there, which lets it leave without a
 * search; that list must therefore stay in place while the object is linked.
 */
#include "toolkit/array_helpers.hpp"

#include "platform/random.hpp"
#include "toolkit/string_helpers.hpp"

namespace toolkit {

int ArrayRemoveInt(std::vector<int>& array, int index) {
    // A bad index also gives 0, so the result alone does not tell it from a removed 0.
    if (index < 0 || index >= int(array.size())) return 0;
    const int removed = array[index];
    array[index] = array.back();
    array.pop_back();
    return removed;
}

int ArrayPopRandom(std::vector<int>& array) {
    if (array.empty()) return 0;
    return ArrayRemoveInt(array, platform::Rand(0, int(array.size()) - 1));
}

int WeightedIndexFor(const std::vector<int>& weights, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Weights {2, 3, 5} with r = 3 give sums 2, then 5, so index 1; it owns r from 3 to 5.
        sum += weights[i];
        if (sum >= r) return int(i);
    }
    return int(weights.size());
}

int WeightedRandomIndex(const std::vector<int>& weights, int total) {
    if (weights.empty()) return -1;
    return WeightedIndexFor(weights, platform::Rand(1, total));
}

int FindStringInArray(const std::vector<std::string>& array, std::string_view text) {
    for (int i = int(array.size()) - 1; i >= 0; --i)
        if (NamesMatch(array[i], text)) return i;
    return -1000;
}

int FindIntInArray(const std::vector<int>& array, int value) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == value) return int(i);
    return -1;
}

void SwapInts(int& a, int& b) {
    std::swap(a, b);
}
void ArrayAppendInt(std::vector<int>& array, int value) {
    array.push_back(value);
}
void ArrayAppendInts(std::vector<int>& array, const std::vector<int>& other) {
    array.insert(array.end(), other.begin(), other.end());
}

void ListType::AddLast(List& list) {
    // Leaving the old list first keeps the object in one list at a time, as there is only one
    // iterator to remember.
    Remove();
    gLink = list.insert(list.end(), this);
    gList = &list;
}

void ListType::AddFirst(List& list) {
    Remove();
    gLink = list.insert(list.begin(), this);
    gList = &list;
}

void ListType::Remove() {
    if (gList == nullptr) return;
    gList->erase(gLink);
    gList = nullptr;
}

}  // namespace toolkit
