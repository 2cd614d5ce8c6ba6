// libFuzzer target for the track-file reader (built with clang, outside the
// normal build). Whatever the bytes, reading must not crash, and whatever it
// accepts must write back to bytes that read as the same circuit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "race/track_file_format.hpp"

namespace {

void CheckRoundTrip(const std::vector<std::uint8_t>& bytes) {
    const std::optional<race::TrackLayout> layout = race::ParseTrackFile(bytes);
    if (!layout) return;
    const std::vector<std::uint8_t> written = race::SerializeTrackFile(*layout);
    const std::optional<race::TrackLayout> again = race::ParseTrackFile(written);
    if (!again || !(*again == *layout) || race::SerializeTrackFile(*again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRoundTrip(std::vector<std::uint8_t>(data, data + size));
    if (size == 0) return 0;

    // Short inputs never get past the grid, so the input is also laid over a
    // valid empty grid: odd first byte from the grid's start (reaching the
    // records when long enough), even first byte as records after it.
    static const std::vector<std::uint8_t> emptyGrid = race::SerializeTrackFile(race::TrackLayout{});
    const std::uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    std::vector<std::uint8_t> bytes = emptyGrid;
    if (data[0] % 2 == 1) {
        std::memcpy(bytes.data(), rest, std::min(restSize, bytes.size()));
        if (restSize > bytes.size()) bytes.insert(bytes.end(), rest + bytes.size(), rest + restSize);
    } else {
        bytes.insert(bytes.end(), rest, rest + restSize);
    }
    CheckRoundTrip(bytes);
    return 0;
}
