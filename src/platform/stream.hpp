#pragma once
// Byte streams over files and embedded files. Text lines of a plain stream
// hold one character per byte and arrive as UTF-8; a stream opened with the
// "UTF8::" marker reads and writes its lines as UTF-8 bytes unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bytes that stay readable for as long as this value lives: an embedded
// file's own bytes, or a file's bytes taken over from its stream.
struct KeptBytes {
    std::shared_ptr<const std::vector<std::uint8_t>> owned;  // empty for an embedded file
    std::span<const std::uint8_t> bytes;
};

// The largest file a whole-file read takes, by kind: a larger one is
// refused, not read (a damaged or sparse file may claim any size).
inline constexpr std::size_t kReadLimitSettings = std::size_t{1}
                                                  << 20;             // Settings.ini, Engine.ini, key=value
inline constexpr std::size_t kReadLimitText = std::size_t{4} << 20;  // XML descriptions, help pages
inline constexpr std::size_t kReadLimitLanguage = std::size_t{16} << 20;  // language files
inline constexpr std::size_t kReadLimitAny = std::size_t{256} << 20;      // pictures, sounds, fonts, circuits

class InputStream {
  public:
    // Reads a whole file into memory, or refers to an embedded file's bytes.
    // nullptr when the file cannot be read or holds more than limit bytes;
    // refusal then says "<path>: ..." for a file that exists but was not
    // read (empty for a missing one).
    static std::unique_ptr<InputStream> Open(std::string_view name, std::size_t limit = kReadLimitAny,
                                             std::string* refusal = nullptr);

    // A stream over bytes the caller keeps alive as long as the stream.
    static InputStream FromBytes(std::span<const std::uint8_t> bytes, bool utf8 = false) {
        return InputStream({}, bytes, utf8);
    }

    bool Eof() const { return position_ >= bytes_.size(); }
    std::size_t Position() const { return position_; }
    std::size_t Size() const { return bytes_.size(); }
    void Seek(std::size_t position) { position_ = std::min(position, bytes_.size()); }

    // A line up to the next LF (not included); a CR right before it is
    // dropped. The last line may lack its LF.
    std::string ReadLine();
    // A 32-bit little-endian integer; missing bytes at the end read as 0.
    std::int32_t ReadInt();
    std::uint8_t ReadByte();
    // Up to count bytes; returns how many were read.
    std::size_t Read(void* out, std::size_t count);
    std::string ReadBytes(std::size_t count);

    // Everything, wherever the stream stands.
    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    // Everything, kept beyond the stream's life without a copy; the stream
    // is empty afterwards.
    KeptBytes KeepBytes();

  private:
    InputStream(std::vector<std::uint8_t> owned, std::span<const std::uint8_t> bytes, bool utf8);

    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool utf8_ = false;
};

class OutputStream {
  public:
    // Creates or truncates a file; embedded files cannot be written.
    static std::unique_ptr<OutputStream> Create(std::string_view name);
    // Opens a file for appending, creating it when missing.
    static std::unique_ptr<OutputStream> Append(std::string_view name);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // The text followed by CR LF.
    bool WriteLine(std::string_view text);
    // The text without a line end.
    bool WriteString(std::string_view text);
    bool WriteInt(std::int32_t value);
    bool WriteByte(std::uint8_t value);
    bool Write(const void* data, std::size_t count);
    bool Flush();
    // Flushes and closes; false when anything written was lost.
    bool Close();

  private:
    OutputStream(std::FILE* file, bool utf8) : file_(file), utf8_(utf8) {}

    std::FILE* file_;
    bool utf8_;
    bool failed_ = false;
};

// Shorthands of the two constructors.
inline std::unique_ptr<InputStream> OpenInput(std::string_view name, std::size_t limit = kReadLimitAny,
                                              std::string* refusal = nullptr) {
    return InputStream::Open(name, limit, refusal);
}
inline std::unique_ptr<OutputStream> CreateOutput(std::string_view name) {
    return OutputStream::Create(name);
}

}  // namespace platform
