/*
 * Finds the program folder, makes it the working folder, and prepares the user's data folder with
 * settings and circuits. EnterProgramFolder has to run before ResolveSaveLocation, which reads
 * Engine.ini by a relative path. The resulting saveloc is handed to the functions that create
 * folders, check or write Settings.ini and install tracks. CreateUserFolders comes before those
 * writes, since they expect the subfolders to exist.
 */
#include "core/user_folders.hpp"

#include <sys/stat.h>

#include <array>
#include <cstdint>

#include "core/key_value_file.hpp"
#include "platform/file_writer.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "platform/system.hpp"
#include "platform/text_encoding.hpp"
#include "support/log.hpp"

namespace core {

namespace {

// Relative, so it is found only while the program folder is the working folder.
constexpr const char* kEngineIni = "Settings/Engine.ini";

// Ordered by circuit number: entry 0 is circuit 1. The length must agree with the 17 used in
// BuiltInTrackFileName and InstallTracks.
constexpr std::array<const char*, 17> kTrackFileNames = {
    "01_Australia.trk", "02_Malaysia.trk", "03_China.trk",   "04_Bahrain.trk",   "05_Spain.trk",
    "06_Monaco.trk",    "07_Turkey.trk",   "08_Britain.trk", "09_Germany.trk",   "10_Hungary.trk",
    "11_Europe.trk",    "12_Belgium.trk",  "13_Italy.trk",   "14_Singapore.trk", "15_Japan.trk",
    "16_Brasil.trk",    "17_Abu Dhabi.trk"};

// Strips spaces and the control characters from tab to carriage return at both ends. Text made up
// of blanks alone comes back empty.
std::string Trim(const std::string& text) {
    const auto is_blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool IsFolder(const std::string& path) {
    return platform::GetFileKind(path) == platform::FileKind::Folder;
}

// Works on the text alone: "/opt/game" gives "/opt", "/game" gives "/", and a bare "game" gives
// "game/..".
std::string ParentFolder(const std::string& folder) {
    const std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return folder + "/..";
    return slash == 0 ? "/" : folder.substr(0, slash);
}

}  // namespace

bool HasProgramFiles(const std::string& folder) {
    return IsFolder(folder + "/Skin") && IsFolder(folder + "/Languages") &&
           platform::GetFileKind(folder + "/Settings/Engine.ini") == platform::FileKind::File;
}

std::string FindProgramFolder(const std::string& start, const std::string& executable) {
    // A program kept in a "Code" folder runs from the folder above it.
    const std::string candidate = start.find("Code") != std::string::npos ? ParentFolder(start) : start;
    // The start folder takes precedence over the places near the executable.
    if (HasProgramFiles(candidate)) return candidate;
    // Cuts the program's own name off: "/opt/game/bin" leaves "/opt/game", so "/opt/game/data" is
    // tried before "/opt/game".
    const std::string beside = ParentFolder(executable);
    for (const std::string& folder : {beside + "/data", beside}) {
        if (HasProgramFiles(folder)) return folder;
    }
    // Nothing matched, yet a folder is still returned; a caller that must know can ask
    // HasProgramFiles.
    return candidate;
}

std::string EnterProgramFolder() {
    // Read before the change of folder, after which the starting place could no longer be asked
    // for.
    const std::string start = platform::CurrentFolder();
    platform::ChangeFolder(FindProgramFolder(start, platform::ExecutablePath()));
    return start;
}

std::string ResolveSaveLocation() {
    const std::string configured = Trim(LoadStringVariableKeepCase(kEngineIni, "saveloc"));
    // Counts characters, not bytes, so accented letters do not help a short value reach the
    // minimum of 4.
    if (platform::Utf8Length(configured) >= 4) return configured;
    return platform::DocumentsFolder() + "/Korvanta/";
}

// Names are appended directly to saveloc, so it must end in a separator.
void CreateUserFolders(const std::string& saveloc) {
    // Every missing level of saveloc is made, not just the last: a fresh
    // account need not have a Documents folder yet.
    for (std::size_t slash = saveloc.find('/', 1); slash != std::string::npos;
         slash = saveloc.find('/', slash + 1)) {
        // For "/home/a/Docs/" this makes "/home", "/home/a" and "/home/a/Docs" in turn, parents
        // first. The search starts at position 1 to pass over the root slash.
        platform::CreateFolder(saveloc.substr(0, slash));
    }
    for (const char* sub : {"", "Settings/", "Save/", "Tracks/"}) platform::CreateFolder(saveloc + sub);
}

bool EnsureSettingsFile(const std::string& saveloc, std::string* error) {
    const std::string settings = saveloc + "Settings\\Settings.ini";
    // stat is called directly and does not take a backslash as a separator, so it gets the
    // resolved path.
    const std::string path = platform::ResolvePath(settings);
    struct stat info {};
    // Something of that name that is not a regular file, such as a folder, counts as missing too.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        platform::Print("Settings.ini doesn't exist. Writing new one. (1)");
    } else if (info.st_size == 0 ||
               static_cast<std::uintmax_t>(info.st_size) > platform::kReadLimitSettings) {
        // Read as it is, every value would be its minimum.
        support::LogFailure(path + ": " + (info.st_size == 0 ? "empty" : "too large") +
                            ", the default settings are written again");
        platform::Print("Settings.ini is damaged. Writing new one. (1)");
    } else {
        // A size from 1 byte up to and including the limit is accepted without looking at the
        // contents.
        return true;
    }
    return WriteDefaultSettings(saveloc, error);
}

bool WriteDefaultSettings(const std::string& saveloc, std::string* error) {
    platform::FileWriter out(saveloc + "Settings/Settings.ini");
    for (const char* line : {"screenw=800", "screenh=600", "bitdepth=32", "hertz=60", "fullscreen=1",
                             "language=en", "debug=0"}) {
        out.WriteLine(line);
    }
    if (out.Commit()) return true;
    if (error != nullptr) *error = out.Error();
    return false;
}

// Numbers outside 1 to 17 give an empty string instead of reading past the table.
std::string BuiltInTrackFileName(int number) {
    return number >= 1 && number <= 17 ? kTrackFileNames[number - 1] : "";
}

// One failed copy is logged and the loop goes on, so the remaining circuits are still installed.
int InstallTracks(const std::string& saveloc) {
    for (int number = 1; number <= 17; ++number) {
        const std::string destination = saveloc + "Tracks\\" + BuiltInTrackFileName(number);
        if (platform::GetFileKind(destination) == platform::FileKind::File) continue;
        // The embedded copy is named by number without a leading zero: circuit 3 is
        // Inc/Track_3.trk and lands in Tracks as 03_China.trk.
        const std::string source = "incbin::Inc/Track_" + std::to_string(number) + ".trk";
        // A build still without the circuit carries nothing to install.
        if (platform::GetFileKind(source) != platform::FileKind::File) continue;
        if (!platform::CopyFile(source, destination))
            support::LogFailure("Could not install circuit: " + platform::ResolvePath(destination));
    }
    return 0;
}

}  // namespace core
