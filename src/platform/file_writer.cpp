/*
 * Replaces files as a whole by filling a temporary file and renaming it over the destination.
 * FileWriter only collects bytes in memory; the disk is first touched when Commit hands them to
 * WriteWholeFile. There each stage runs only if the one before succeeded, and Step reports the
 * finished stage to the hook.
 */
#include "platform/file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.hpp"
#include "platform/text_encoding.hpp"

namespace platform {

namespace {

WriteStepHook& StepHook() {
    static WriteStepHook hook = nullptr;
    return hook;
}

void Step(std::string_view name) {
    if (StepHook() != nullptr) StepHook()(name);
}

bool Fail(std::string* error, const std::string& path, int number) {
    if (error != nullptr) *error = path + ": " + std::strerror(number);
    return false;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t count) {
    // A write may take fewer bytes than asked, so the loop moves on by what was taken; an
    // interrupted call is simply repeated.
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the error message.
            if (written == 0) errno = EIO;
            return false;
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // Closing may overwrite errno, so the reason of the fsync is kept across it.
    const int number = errno;
    ::close(fd);
    errno = number;
    return synced;
}

}  // namespace

bool WriteWholeFile(std::string_view name, std::span<const std::uint8_t> bytes, std::string* error) {
    const StreamName parsed = ParseStreamName(name);
    if (parsed.embedded) return Fail(error, std::string(name), EROFS);
    // Resolving first means an existing file spelled in another case is replaced instead of
    // gaining a twin.
    const std::string path = ResolvePath(parsed.path);
    const std::size_t slash = path.rfind('/');
    // "saves/a.txt" gives the folder "saves" and the base "a.txt"; "/a.txt" gives "/", and a bare
    // name gives ".".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The temporary file sits in the same folder because a rename cannot cross file systems. The
    // process id keeps two running programs from sharing one: "saves/.a.txt.tmp123" for process
    // 123.
    const std::string temporary = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + "." + base +
                                  ".tmp" + std::to_string(::getpid());

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    const mode_t mode =
        ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return Fail(error, path, errno);
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (ok) Step("written");
    ok = ok && ::fsync(fd) == 0;
    // Saved before the close can change it; it has meaning only when ok is false.
    int number = errno;
    // A failed close counts as a failed write, but an earlier error keeps its own number.
    if (::close(fd) != 0 && ok) {
        ok = false;
        number = errno;
    }
    if (ok) Step("synced");
    // The rename swaps the name in one step, so a reader opening it finds either the old content
    // or the new.
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        number = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Fail(error, path, number);
    }
    // From here on the destination already holds the new bytes.
    Step("renamed");
    // The rename itself reaches the disk only with the folder.
    if (!SyncFolder(folder)) return Fail(error, folder, errno);
    return true;
}

bool WriteWholeFile(std::string_view name, std::string_view bytes, std::string* error) {
    return WriteWholeFile(name, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                          error);
}

// name_ keeps its markers, since WriteWholeFile parses them itself.
FileWriter::FileWriter(std::string_view name) : name_(name), utf8_(ParseStreamName(name).utf8) {}

void FileWriter::WriteLine(std::string_view text) {
    WriteString(text);
    bytes_ += "\r\n";
}

void FileWriter::WriteString(std::string_view text) {
    if (utf8_) {
        bytes_.append(text);
    } else {
        bytes_ += Utf8ToLatin1(text);
    }
}

void FileWriter::WriteInt(std::int32_t value) {
    // Lowest byte first, whatever the machine: 258 is written as 02 01 00 00. Going through
    // unsigned makes negative values shift cleanly, so -1 becomes four FF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>((bits >> shift) & 0xff);
}

void FileWriter::Write(const void* data, std::size_t count) {
    bytes_.append(static_cast<const char*>(data), count);
}

bool FileWriter::Commit() {
    // The gathered bytes are kept, so a failed Commit can be tried again without the old message
    // remaining.
    error_.clear();
    return WriteWholeFile(name_, bytes_, &error_);
}

void SetWriteStepHook(WriteStepHook hook) {
    StepHook() = hook;
}

}  // namespace platform
