#pragma once
// The folders the game runs in: the program folder (read only) and the
// user data folder with its Settings/, Save/ and Tracks/.
#include <string>

namespace core {

// Whether the folder holds the program's files (Skin/, Languages/ and
// Settings/Engine.ini).
bool HasProgramFiles(const std::string& folder);

// The program folder for a start folder: the parent of a start folder whose
// path contains "Code" (the layout of a program kept in a Code folder),
// else the start folder itself; when that lacks the program's files, the
// data/ folder beside the executable or the executable's own folder.
std::string FindProgramFolder(const std::string& start, const std::string& executable);

// Makes the program folder the working folder and returns the folder the
// program was started in.
std::string EnterProgramFolder();

// The user data folder, ending in a folder separator: Engine.ini's trimmed
// `saveloc` (its case kept) when it has at least 4 characters, else Documents + "/Korvanta/".
std::string ResolveSaveLocation();

// Creates saveloc (with any missing parent) and its Settings/, Save/ and
// Tracks/.
void CreateUserFolders(const std::string& saveloc);

// Makes sure Settings/Settings.ini holds settings, writing the defaults when
// it is missing, empty (what an interrupted save of an older version left)
// or larger than a settings file can be. False when it still does not
// afterwards, with "<path>: <reason>" in error.
bool EnsureSettingsFile(const std::string& saveloc, std::string* error = nullptr);

// Writes the default Settings/Settings.ini whole. False on failure, with
// "<path>: <reason>" in error.
bool WriteDefaultSettings(const std::string& saveloc, std::string* error = nullptr);

// Copies each built-in career circuit into the user's track folder where no
// file of its name exists; the player's own files are never overwritten. A
// circuit that cannot be written is logged. Returns 0.
int InstallTracks(const std::string& saveloc);

// The file name of built-in circuit 1..17 in the track folder.
std::string BuiltInTrackFileName(int number);

}  // namespace core
