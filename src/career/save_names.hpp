#pragma once
// Save names: a career is the file saveloc + "Save/" + name + ".db", and a
// name is only ever a file name inside that folder.
#include <string>
#include <vector>

namespace career {

std::string SaveFolder();
std::string SavePath(const std::string& name);

// Empty, ".", "..", a folder separator ("\" counts as "/"), a control
// character, or the quick-race file's name in any case: none of these may
// reach the path.
bool IsValidSaveName(const std::string& name);

// The careers of the Save folder, without ".db", in folder order; the
// quick-race file is no career.
std::vector<std::string> ListSaves();

// Files of the folder that the file layer would open for this save: it
// matches names without regard to case.
std::vector<std::string> SavesMatching(const std::string& name);

}  // namespace career
