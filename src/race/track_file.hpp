#pragma once
// Reading and writing track files through the platform's streams.
#include <optional>
#include <string>
#include <string_view>

#include "race/track_layout.hpp"

namespace race {

// A track file from disk or, for "incbin::" names, from the program; nullopt
// when it cannot be opened or is damaged, with the reason in problem.
std::optional<TrackLayout> ReadTrackFile(std::string_view streamName, std::string* problem = nullptr);

// Writes the whole file through platform::WriteWholeFile, so a failed save
// leaves any earlier file of that name whole.
bool WriteTrackFile(const std::string& path, const TrackLayout& layout);

}  // namespace race
