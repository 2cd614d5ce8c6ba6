#include "race/track_file.hpp"

#include "platform/files.hpp"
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
    const std::string temporary = path + ".tmp";
    const std::vector<std::uint8_t> bytes = SerializeTrackFile(layout);
    std::unique_ptr<platform::OutputStream> stream = platform::CreateOutput(temporary);
    if (stream == nullptr) return false;
    const bool written = stream->Write(bytes.data(), bytes.size());
    if (stream->Close() && written && platform::RenameFile(temporary, path)) return true;
    platform::DeleteFile(temporary);
    return false;
}

}  // namespace race
