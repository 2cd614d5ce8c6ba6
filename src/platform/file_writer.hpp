#pragma once
// The one way the game writes a file of the user folder (settings, circuits,
// careers): the bytes go to a temporary file beside the destination, which
// is written, flushed and fsync'ed, then renamed over the destination, and
// the folder is fsync'ed. A write stopped at any point (a full disk, a
// read-only folder, the program killed) leaves the old file as it was; on
// an error the temporary file is removed and the caller learns what failed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Writes the bytes as the whole file name ("UTF8::" is ignored, "incbin::"
// names cannot be written). False on any error, with "<path>: <reason>" in
// error when given.
bool WriteWholeFile(std::string_view name, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
bool WriteWholeFile(std::string_view name, std::string_view bytes, std::string* error = nullptr);

// Text and numbers gathered in memory as an OutputStream writes them (lines
// end in CR LF; plain names hold one byte per character, "UTF8::" names
// keep UTF-8), then written whole by Commit.
class FileWriter {
  public:
    explicit FileWriter(std::string_view name);
    void WriteLine(std::string_view text);
    void WriteString(std::string_view text);
    void WriteInt(std::int32_t value);
    void Write(const void* data, std::size_t count);
    // Writes the gathered bytes; false with Error() saying why.
    bool Commit();
    const std::string& Error() const { return error_; }

  private:
    std::string name_;
    bool utf8_ = false;
    std::string bytes_;
    std::string error_;
};

// For tests: called after each step of a whole-file write with the step's
// name ("written", "synced", "renamed"), so a test can stop the writer
// between two steps. Nullptr (the default) calls nothing.
using WriteStepHook = void (*)(std::string_view step);
void SetWriteStepHook(WriteStepHook hook);

}  // namespace platform
