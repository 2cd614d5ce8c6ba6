#pragma once
// The bytes of a track file: 32-bit little-endian integers, the grid
// (level, then column, then row; id, rotation, parentx, parenty per cell),
// then tagged records to the end: 1 object, 2 timing line, 3 racing-line
// point, 4 pit-lane point, 5 wall point.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "race/track_layout.hpp"

namespace race {

constexpr std::size_t kTrackGridBytes = std::size_t{kGridLevels} * kGridColumns * kGridRows * 4 * 4;

// Far above what any circuit holds (a few thousand records); it keeps a
// damaged or hostile file from filling memory.
constexpr std::size_t kMaxTrackRecords = 200000;

// The layout, or nullopt when the bytes end inside the grid or inside a
// record, or hold more than kMaxTrackRecords records; problem then says which.
// Unknown tags are skipped one integer at a time, objects with a negative id
// are dropped, grid rotations of 360 read as 0, and a cell whose parent is
// not an origin cell inside the grid is cleared, so that removing a tile
// always ends.
std::optional<TrackLayout> ParseTrackFile(std::span<const std::uint8_t> bytes,
                                          std::string* problem = nullptr);

std::vector<std::uint8_t> SerializeTrackFile(const TrackLayout& layout);

}  // namespace race
