/*
 * Works on files and folders by names that may carry markers, backslashes or the wrong letter
 * case. ParseStreamName strips the markers, and ResolvePath maps a path to the entry that exists
 * on disk before a system call uses it. ResolvePath and ListFolder call each other: a missing
 * component makes ResolvePath list the folder before it, and that folder is resolved in turn. This
 * ends because each round works on a shorter path.
 */
#include "platform/files.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/embedded_files.hpp"
#include "platform/file_writer.hpp"
#include "platform/stream.hpp"

namespace platform {

namespace {

constexpr std::string_view kUtf8Marker = "UTF8::";
constexpr std::string_view kEmbeddedMarker = "incbin::";

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; other bytes, including those of UTF-8 letters, must match
        // exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat info {};
    // A file, a folder or anything else that stat can reach counts.
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of folder that names component without regard to case, or the
// component itself when none does.
std::string MatchComponent(const std::string& folder, const std::string& component) {
    // The list is sorted, so among several matches the first in byte order wins: "readme" finds
    // "README" before "Readme".
    for (const std::string& entry : ListFolder(folder.empty() ? "." : folder)) {
        if (EqualIgnoringCase(entry, component)) return entry;
    }
    return component;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // No slash is put before the first component, so a relative path stays relative.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

StreamName ParseStreamName(std::string_view name) {
    StreamName parsed;
    // Repeats until neither marker is in front, so their order does not matter: "incbin::UTF8::a"
    // loses the first marker in one round and the second in the next, leaving "a" with both flags
    // set.
    for (bool changed = true; changed;) {
        changed = false;
        if (name.substr(0, kUtf8Marker.size()) == kUtf8Marker) {
            parsed.utf8 = true;
            name.remove_prefix(kUtf8Marker.size());
            changed = true;
        }
        if (name.substr(0, kEmbeddedMarker.size()) == kEmbeddedMarker) {
            parsed.embedded = true;
            name.remove_prefix(kEmbeddedMarker.size());
            changed = true;
        }
    }
    parsed.path.assign(name);
    std::replace(parsed.path.begin(), parsed.path.end(), '\\', '/');
    return parsed;
}

std::string ResolvePath(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    // An exact match wins and avoids listing any folder.
    if (text.empty() || Exists(text)) return text;

    // Built up component by component. With "data/cars.TXT" on disk, "Data/Cars.txt" first becomes
    // "data", then "data/cars.TXT". A component that matches nothing keeps its spelling, so paths
    // of new files can be resolved too.
    std::string resolved = text.front() == '/' ? "/" : "";
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string component = text.substr(start, end - start);
        // Empty components come from doubled, leading or trailing slashes and are skipped.
        if (!component.empty()) {
            std::string candidate = JoinPath(resolved, component);
            // ListFolder leaves out "." and "..", so these are taken as they stand.
            if (component != "." && component != ".." && !Exists(candidate)) {
                candidate = JoinPath(resolved, MatchComponent(resolved, component));
            }
            resolved = candidate;
        }
        start = end + 1;
    }
    // The loop drops a trailing slash, so it is put back here unless the result already ends in
    // one.
    if (text.back() == '/' && (resolved.empty() || resolved.back() != '/')) resolved += '/';
    return resolved;
}

FileKind GetFileKind(std::string_view path) {
    const StreamName name = ParseStreamName(path);
    // Embedded names are looked up in the registry alone and never reach the disk.
    if (name.embedded) return FindEmbeddedFile(name.path) ? FileKind::File : FileKind::None;
    struct stat info {};
    if (::stat(ResolvePath(name.path).c_str(), &info) != 0) return FileKind::None;
    if (S_ISDIR(info.st_mode)) return FileKind::Folder;
    if (S_ISREG(info.st_mode)) return FileKind::File;
    return FileKind::None;
}

bool CreateFolder(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    if (::mkdir(resolved.c_str(), 0755) == 0) return true;
    // mkdir also fails when the folder is already there, which counts as success. Missing parent
    // folders are not created.
    return GetFileKind(resolved) == FileKind::Folder;
}

std::vector<std::string> ListFolder(std::string_view path) {
    std::vector<std::string> names;
    const std::string resolved = path.empty() ? "." : ResolvePath(path);
    DIR* folder = ::opendir(resolved.c_str());
    // A folder that cannot be opened gives the same empty list as an empty one.
    if (folder == nullptr) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    // readdir promises no order; sorting makes the result, and the choice in MatchComponent,
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool CopyFile(std::string_view from, std::string_view to) {
    auto source = OpenInput(from);
    if (!source) return false;
    // Copying through WriteWholeFile means a copy that fails while writing leaves an existing
    // destination untouched.
    return WriteWholeFile(to, source->Bytes());
}

bool DeleteFile(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    // A file that is already gone counts as deleted, while a folder is refused.
    if (GetFileKind(resolved) != FileKind::File) return GetFileKind(resolved) == FileKind::None;
    return ::unlink(resolved.c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
    // An existing file at the destination is replaced.
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::string CurrentFolder() {
    std::string buffer(4096, '\0');
    // A path too long for the buffer makes getcwd fail, and "." still names the current folder.
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool ChangeFolder(std::string_view path) {
    return ::chdir(ResolvePath(path).c_str()) == 0;
}

std::string ExecutablePath() {
    std::string buffer(4096, '\0');
    // readlink adds no terminator, so the returned length alone decides where the path ends.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return "";
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

}  // namespace platform
