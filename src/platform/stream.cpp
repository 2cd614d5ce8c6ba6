/*
 * Reads and writes binary data and text by stream name. Input is held whole in memory, either as a
 * vector the stream owns or as a view of an embedded file, and the read methods move position_
 * through it. Output goes straight to a C file, and its first failure sticks in failed_, so a
 * caller may write many items and check only the result of Close. Text passes as it is on UTF-8
 * streams and is converted from or to Latin-1 on the others.
 */
#include "platform/stream.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/text_encoding.hpp"

namespace platform {

namespace {

// Reads at most limit bytes: a file that holds more (whatever its size
// claims, so a file that grows while it is read counts too) is refused.
bool ReadWholeFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                   std::string* refusal) {
    auto refuse = [&](const std::string& why) {
        if (refusal != nullptr) *refusal = path + ": " + why;
        return false;
    };
    struct stat info {};
    // A failed stat gives false without a reason, unlike the refusals below, so the caller can
    // tell the two apart.
    if (::stat(path.c_str(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode)) return refuse(S_ISDIR(info.st_mode) ? "is a folder" : "is not a file");
    const std::string too_large = "larger than " + std::to_string(limit) + " bytes, not read";
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return refuse(too_large);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return refuse(std::strerror(errno));
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t read = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), file);
    // A file that grew since stat: read on, up to the limit and one byte more.
    std::uint8_t more[4096];
    // Entered only if the first read filled the buffer. With limit 10 and a 10-byte file, one more
    // read is tried: nothing more means the file is accepted, while 3 more bytes make read 13,
    // which is refused below.
    while (!std::ferror(file) && read == out.size() && read <= limit) {
        const std::size_t got = std::fread(more, 1, sizeof more, file);
        if (got == 0) break;
        out.insert(out.end(), more, more + got);
        read += got;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return refuse("read error");
    if (read > limit) return refuse(too_large);
    // A file that shrank since stat leaves unread zeros at the end; they are cut off.
    out.resize(read);
    return true;
}

}  // namespace

InputStream::InputStream(std::vector<std::uint8_t> owned, std::span<const std::uint8_t> bytes, bool utf8)
    : owned_(std::move(owned)), bytes_(bytes), utf8_(utf8) {
    // The view must be taken from the member, after the move. An empty vector leaves the view that
    // was passed in.
    if (!owned_.empty()) bytes_ = owned_;
}

std::unique_ptr<InputStream> InputStream::Open(std::string_view name, std::size_t limit,
                                               std::string* refusal) {
    // Cleared first, so that a null result with an empty refusal never carries a reason from an
    // earlier call.
    if (refusal != nullptr) refusal->clear();
    const StreamName parsed = ParseStreamName(name);
    if (parsed.embedded) {
        const EmbeddedFile* file = FindEmbeddedFile(parsed.path);
        if (file == nullptr) return nullptr;
        if (file->size > limit) {
            if (refusal != nullptr)
                *refusal = parsed.path + ": larger than " + std::to_string(limit) + " bytes, not read";
            return nullptr;
        }
        // The stream only views the embedded data and copies none of it.
        return std::unique_ptr<InputStream>(new InputStream({}, {file->data, file->size}, parsed.utf8));
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(ResolvePath(parsed.path), limit, bytes, refusal)) return nullptr;
    return std::unique_ptr<InputStream>(new InputStream(std::move(bytes), {}, parsed.utf8));
}

// Hands over the whole content, including what was already read, and leaves the stream empty.
// Owned bytes move into a shared vector without a copy, and kept.owned keeps that vector alive for
// the view in kept.bytes.
KeptBytes InputStream::KeepBytes() {
    KeptBytes kept;
    if (owned_.empty()) {
        kept.bytes = bytes_;  // an embedded file's, or none
    } else {
        auto owned = std::make_shared<const std::vector<std::uint8_t>>(std::move(owned_));
        kept.bytes = *owned;
        kept.owned = std::move(owned);
    }
    owned_.clear();
    bytes_ = {};
    position_ = 0;
    return kept;
}

// Takes the text up to the next newline, or the rest if there is none. From "ab\r\ncd" the first
// call finds length 3, moves position_ to 4 and drops the carriage return to give "ab"; the second
// gives "cd". At the end the result is empty, just as for a blank line.
std::string InputStream::ReadLine() {
    const char* start = reinterpret_cast<const char*>(bytes_.data()) + position_;
    const std::size_t remaining = bytes_.size() - position_;
    const void* newline = remaining > 0 ? std::memchr(start, '\n', remaining) : nullptr;
    std::size_t length =
        newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) : remaining;
    position_ += length + (newline ? 1 : 0);
    if (length > 0 && start[length - 1] == '\r') --length;
    const std::string_view raw(start, length);
    return utf8_ ? std::string(raw) : Latin1ToUtf8(raw);
}

// Lowest byte first, as WriteInt stores it. Bytes past the end count as 0, so a stream ending in
// 01 02 gives 513.
std::int32_t InputStream::ReadInt() {
    std::uint8_t bytes[4] = {0, 0, 0, 0};
    Read(bytes, 4);
    const std::uint32_t value =
        bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
    return static_cast<std::int32_t>(value);
}

std::uint8_t InputStream::ReadByte() {
    std::uint8_t value = 0;
    Read(&value, 1);
    return value;
}

// Gives what is left when count asks for more. position_ thus never passes the end, which the
// subtractions of unsigned sizes here and in the other readers rely on.
std::size_t InputStream::Read(void* out, std::size_t count) {
    const std::size_t available = std::min(count, bytes_.size() - position_);
    if (available > 0) std::memcpy(out, bytes_.data() + position_, available);
    position_ += available;
    return available;
}

std::string InputStream::ReadBytes(std::size_t count) {
    // Sized by what is left, so a huge count allocates no more than the stream holds.
    std::string out(std::min(count, bytes_.size() - position_), '\0');
    Read(out.data(), out.size());
    return out;
}

std::unique_ptr<OutputStream> OutputStream::Create(std::string_view name) {
    const StreamName parsed = ParseStreamName(name);
    if (parsed.embedded) return nullptr;
    // Opening in this mode empties an existing file at once; Append keeps its content and adds to
    // the end.
    std::FILE* file = std::fopen(ResolvePath(parsed.path).c_str(), "wb");
    if (file == nullptr) return nullptr;
    return std::unique_ptr<OutputStream>(new OutputStream(file, parsed.utf8));
}

std::unique_ptr<OutputStream> OutputStream::Append(std::string_view name) {
    const StreamName parsed = ParseStreamName(name);
    if (parsed.embedded) return nullptr;
    std::FILE* file = std::fopen(ResolvePath(parsed.path).c_str(), "ab");
    if (file == nullptr) return nullptr;
    return std::unique_ptr<OutputStream>(new OutputStream(file, parsed.utf8));
}

// A failure while closing here goes unreported; call Close first to learn of it.
OutputStream::~OutputStream() {
    Close();
}

bool OutputStream::WriteLine(std::string_view text) {
    // Both bytes of the line ending are written on every platform, and are skipped if the text
    // failed.
    return WriteString(text) && Write("\r\n", 2);
}

bool OutputStream::WriteString(std::string_view text) {
    if (utf8_) return Write(text.data(), text.size());
    const std::string bytes = Utf8ToLatin1(text);
    return Write(bytes.data(), bytes.size());
}

bool OutputStream::WriteInt(std::int32_t value) {
    // Shifting the unsigned form gives the same bytes for negative values: -2 is stored as FE FF
    // FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16),
                                   static_cast<std::uint8_t>(bits >> 24)};
    return Write(bytes, 4);
}

bool OutputStream::WriteByte(std::uint8_t value) {
    return Write(&value, 1);
}

bool OutputStream::Write(const void* data, std::size_t count) {
    if (file_ == nullptr) return false;
    if (count > 0 && std::fwrite(data, 1, count, file_) != count) failed_ = true;
    // After one failure this stays false, even if a later write succeeds.
    return !failed_;
}

bool OutputStream::Flush() {
    if (file_ == nullptr) return false;
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

bool OutputStream::Close() {
    if (file_ == nullptr) return !failed_;
    if (std::fclose(file_) != 0) failed_ = true;
    // Cleared even if closing failed, as the handle may not be used again. A second Close then
    // just repeats the result.
    file_ = nullptr;
    return !failed_;
}

}  // namespace platform
