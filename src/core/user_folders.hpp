#pragma once
// The folders the game runs in: the program folder (read only) and the
// user data folder with its Settings/, Save/ and Tracks/.
#include <string>

namespace core {

// Makes the program folder the working folder: data/ beside the executable
// when it exists; then, as a program kept in a "Code" folder expects, the
// parent of a working folder whose path contains "Code" (unless the working
// folder already is the program folder).
void EnterProgramFolder();

// The user data folder, ending in a folder separator: Engine.ini's trimmed
// `saveloc` when it has at least 4 characters, else Documents + "/Korvanta/".
std::string ResolveSaveLocation();

// Creates saveloc (with any missing parent) and its Settings/, Save/ and
// Tracks/.
void CreateUserFolders(const std::string& saveloc);

// Makes sure Settings/Settings.ini exists, writing the defaults when it does
// not. False when it still does not exist afterwards.
bool EnsureSettingsFile(const std::string& saveloc);

// Writes the default Settings/Settings.ini. Returns 0, also on failure.
int WriteDefaultSettings(const std::string& saveloc);

// Copies each built-in career circuit into the user's track folder where no
// file of its name exists; the player's own files are never overwritten.
int InstallTracks(const std::string& saveloc);

// The file name of built-in circuit 1..17 in the track folder.
std::string BuiltInTrackFileName(int number);

}  // namespace core
