#include "core/user_folders.hpp"

#include <array>

#include "core/key_value_file.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "platform/system.hpp"
#include "platform/text_encoding.hpp"

namespace core {

namespace {

constexpr const char* kEngineIni = "Settings/Engine.ini";

constexpr std::array<const char*, 17> kTrackFileNames = {
    "01_Australia.trk", "02_Malaysia.trk", "03_China.trk",   "04_Bahrain.trk", "05_Spain.trk",
    "06_Monaco.trk",    "07_Turkey.trk",   "08_Britain.trk", "09_Germany.trk", "10_Hungary.trk",
    "11_Europe.trk",    "12_Belgium.trk",  "13_Italy.trk",   "14_Singapore.trk", "15_Japan.trk",
    "16_Brasil.trk",    "17_Abu Dhabi.trk"};

std::string Trim(const std::string& text) {
    const auto is_blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool IsProgramFolder(const std::string& folder) {
    return platform::GetFileKind(folder + "/Skin") == platform::FileKind::Folder;
}

}  // namespace

void EnterProgramFolder() {
    const std::string self = platform::ExecutablePath();
    const std::string beside = self.substr(0, self.rfind('/') + 1) + "data";
    if (platform::GetFileKind(beside) == platform::FileKind::Folder) platform::ChangeFolder(beside);
    const std::string here = platform::CurrentFolder();
    if (here.find("Code") != std::string::npos && !IsProgramFolder(here)) platform::ChangeFolder("../");
}

std::string ResolveSaveLocation() {
    const std::string configured = Trim(LoadStringVariable(kEngineIni, "saveloc"));
    if (platform::Utf8Length(configured) >= 4) return configured;
    return platform::DocumentsFolder() + "/Korvanta/";
}

void CreateUserFolders(const std::string& saveloc) {
    // Every missing level of saveloc is made, not just the last: a fresh
    // account need not have a Documents folder yet.
    for (std::size_t slash = saveloc.find('/', 1); slash != std::string::npos; slash = saveloc.find('/', slash + 1)) {
        platform::CreateFolder(saveloc.substr(0, slash));
    }
    for (const char* sub : {"", "Settings/", "Save/", "Tracks/"}) platform::CreateFolder(saveloc + sub);
}

bool EnsureSettingsFile(const std::string& saveloc) {
    const std::string settings = saveloc + "Settings\\Settings.ini";
    if (platform::GetFileKind(settings) == platform::FileKind::File) return true;
    platform::Print("Settings.ini doesn't exist. Writing new one. (1)");
    WriteDefaultSettings(saveloc);
    return platform::GetFileKind(settings) == platform::FileKind::File;
}

int WriteDefaultSettings(const std::string& saveloc) {
    auto out = platform::CreateOutput(saveloc + "Settings/Settings.ini");
    if (!out) return 0;
    for (const char* line : {"screenw=800", "screenh=600", "bitdepth=32", "hertz=60", "fullscreen=1", "language=en",
                             "debug=0"}) {
        out->WriteLine(line);
    }
    out->Close();
    return 0;
}

std::string BuiltInTrackFileName(int number) {
    return number >= 1 && number <= 17 ? kTrackFileNames[number - 1] : "";
}

int InstallTracks(const std::string& saveloc) {
    for (int number = 1; number <= 17; ++number) {
        const std::string destination = saveloc + "Tracks\\" + BuiltInTrackFileName(number);
        if (platform::GetFileKind(destination) == platform::FileKind::File) continue;
        platform::CopyFile("incbin::Inc/Track_" + std::to_string(number) + ".trk", destination);
    }
    return 0;
}

}  // namespace core
