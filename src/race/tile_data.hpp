#pragma once
// One grid cell or one placed object of a circuit.

namespace race {

struct TTileData {
    // Cell: the tile number in the level's palette. Object: the object tile number.
    int id = -1;
    int rotation = 0;
    // Cell: the origin cell of the multi-cell tile covering it, else -1.
    // Object: its world position (the centre of its picture).
    int parentx = -1;
    int parenty = -1;

    bool operator==(const TTileData&) const = default;
};

}  // namespace race
