/*
 * Turns career names into paths in the Save folder and folder entries back into names.
 * IsValidSaveName is the gate a name has to pass first, because SavePath joins its parts without
 * checking them. Listing goes by exact case, while matching and the reserved-name test ignore it.
 */
#include "career/save_names.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "career/career_database.hpp"
#include "core/app_state.hpp"
#include "platform/files.hpp"

namespace career {

namespace {

constexpr std::string_view kExtension = ".db";

std::string Lower(std::string text) {
    // Bytes go in as unsigned char because tolower is undefined for negative values, which
    // accented letters can give as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool IsCareerFile(const std::string& entry) {
    // The strict comparison leaves out a file called just ".db", whose career name would be empty.
    return entry.size() > kExtension.size() &&
           entry.compare(entry.size() - kExtension.size(), kExtension.size(), kExtension) == 0 &&
           entry != kQuickRaceFileName;
}

bool HoldsForbiddenCharacter(const std::string& name) {
    return std::any_of(name.begin(), name.end(),
                       [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; });
}

}  // namespace

std::string SaveFolder() {
    return core::App().saveloc + "Save/";
}

std::string SavePath(const std::string& name) {
    return SaveFolder() + name + std::string(kExtension);
}

bool IsValidSaveName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (HoldsForbiddenCharacter(name)) return false;
    // "QUICKRACE" becomes "quickrace.db" on both sides and is refused.
    return Lower(name + std::string(kExtension)) != Lower(std::string(kQuickRaceFileName));
}

std::vector<std::string> ListSaves() {
    std::vector<std::string> saves;
    for (const std::string& entry : platform::ListFolder(SaveFolder())) {
        if (IsCareerFile(entry)) saves.push_back(entry.substr(0, entry.size() - kExtension.size()));
    }
    return saves;
}

// Returns the entries as they stand in the folder, extension included, unlike ListSaves: "Anna"
// finds both "anna.db" and "ANNA.DB".
std::vector<std::string> SavesMatching(const std::string& name) {
    const std::string wanted = Lower(name + std::string(kExtension));
    std::vector<std::string> matches;
    for (const std::string& entry : platform::ListFolder(SaveFolder())) {
        if (Lower(entry) == wanted) matches.push_back(entry);
    }
    return matches;
}

}  // namespace career
