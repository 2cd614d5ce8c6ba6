/*
 * Connects the track format to storage: reading passes a stream's bytes to ParseTrackFile, and
 * writing serialises the whole layout before the file is touched, so the format code deals only
 * with memory.
 */
#include "race/track_file.hpp"

#include "platform/file_writer.hpp"
#include "platform/stream.hpp"
#include "race/track_file_format.hpp"

namespace race {

std::optional<TrackLayout> ReadTrackFile(std::string_view streamName, std::string* problem) {
    const std::unique_ptr<platform::InputStream> stream = platform::OpenInput(streamName);
    if (stream == nullptr) {
        if (problem != nullptr) *problem = "cannot be opened";
        return std::nullopt;
    }
    return ParseTrackFile(stream->Bytes(), problem);
}

bool WriteTrackFile(const std::string& path, const TrackLayout& layout) {
    return platform::WriteWholeFile(path, SerializeTrackFile(layout));
}

}  // namespace race
