#pragma once
// Points of the racing line, the pit lane and the walls, and timing lines.
#include <vector>

namespace race {

struct TWayPoint {
    int id = 0;
    int x = -1;
    int y = -1;

    static TWayPoint Create(int id, int x, int y) { return {id, x, y}; }
    // Equal ids compare as -1, so a stable sort by Compare keeps their order.
    int Compare(const TWayPoint& other) const { return other.id < id ? 1 : -1; }
    bool operator==(const TWayPoint&) const = default;
};

// x2 -1 means the second end is not placed yet. Line 1 is the start/finish line.
struct TWayLine {
    int id = 0;
    int x1 = -1;
    int y1 = -1;
    int x2 = -1;
    int y2 = -1;

    static TWayLine Create(int id, int x1, int y1) { return {id, x1, y1, -1, -1}; }
    int Compare(const TWayLine& other) const { return other.id < id ? 1 : -1; }
    bool operator==(const TWayLine&) const = default;
};

// The first element whose id is at least the given one, else the first of
// the list, so the successor of the last point wraps round; nullptr when
// the list is empty.
template <typename Element>
Element* FirstWithIdAtLeast(int id, std::vector<Element>& list) {
    if (list.empty()) return nullptr;
    for (Element& element : list) {
        if (element.id >= id) return &element;
    }
    return &list.front();
}

}  // namespace race
