/*
 * Filters the display's modes for the launcher and writes its choices as key=value lines. One
 * test, QualifiesForResolutionBox, decides which modes count, so the list, the preselected item
 * and the saved index all number the same modes. The language functions translate between a code
 * and its position in one shared list.
 */
#include "core/settings_file.hpp"

#include "platform/file_writer.hpp"

namespace core {

// A rate of 0 passes, since it means the display did not tell one.
bool QualifiesForResolutionBox(const platform::DisplayMode& mode) {
    return (mode.hertz == 0 || mode.hertz >= 60) && (mode.depth == 16 || mode.depth == 32) &&
           mode.width >= 800 && mode.height >= 600;
}

std::string DisplayModeLabel(const platform::DisplayMode& mode) {
    std::string label = std::to_string(mode.width) + " x " + std::to_string(mode.height) + ", " +
                        std::to_string(mode.depth) + "-bit";
    if (mode.hertz != 0) label += ", " + std::to_string(mode.hertz) + " Hz";
    return label;
}

std::vector<platform::DisplayMode> QualifyingModes(const std::vector<platform::DisplayMode>& modes) {
    std::vector<platform::DisplayMode> result;
    for (const auto& mode : modes) {
        if (QualifiesForResolutionBox(mode)) result.push_back(mode);
    }
    return result;
}

// Counts qualifying modes while walking the full list, so the result is a box index and not an
// index into modes. With 640 x 480, 800 x 600 and 1024 x 768, all 32-bit at 60 Hz, a saved 1024 x
// 768 gives 1. If a mode is listed twice, the later match wins.
int PreselectedModeIndex(const std::vector<platform::DisplayMode>& modes,
                         const platform::DisplayMode& saved) {
    int counter = -1, selection = 0;
    for (const auto& mode : modes) {
        if (QualifiesForResolutionBox(mode)) ++counter;
        if (mode.width == saved.width && mode.height == saved.height && mode.depth == saved.depth &&
            mode.hertz == saved.hertz) {
            selection = counter;
        }
    }
    // A saved mode that does not qualify and comes before every qualifying
    // one would point before the first item.
    return selection < 0 ? 0 : selection;
}

// Takes the unfiltered mode list, because resolution_index is counted here over qualifying modes
// only. An index that matches none, such as the default -1, leaves out the four mode lines while
// the other three are still written.
bool SaveSettings(const std::string& saveloc, const std::vector<platform::DisplayMode>& modes,
                  const LauncherChoice& choice, std::string* error) {
    platform::FileWriter out(saveloc + "Settings/Settings.ini");
    int counter = 0;
    for (const auto& mode : modes) {
        if (!QualifiesForResolutionBox(mode)) continue;
        if (counter == choice.resolution_index) {
            out.WriteLine("screenw=" + std::to_string(mode.width));
            out.WriteLine("screenh=" + std::to_string(mode.height));
            out.WriteLine("bitdepth=" + std::to_string(mode.depth));
            out.WriteLine("hertz=" + std::to_string(mode.hertz));
        }
        ++counter;
    }
    out.WriteLine("fullscreen=" + std::to_string(choice.screen_index));
    out.WriteLine("language=" + choice.language);
    out.WriteLine("debug=" + std::to_string(choice.debug));
    // Success is known only from Commit; error may be null when the caller does not want the
    // reason.
    if (out.Commit()) return true;
    if (error != nullptr) *error = out.Error();
    return false;
}

std::vector<std::string>& LanguageCodes() {
    static std::vector<std::string> codes;
    return codes;
}

// The comparison is exact, including case, and the first of equal codes wins. An unknown code
// gives -1, which GetLanguageCode accepts and answers with an empty string.
int GetLanguageIndex(const std::string& code) {
    const auto& codes = LanguageCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code) return int(i);
    }
    return -1;
}

std::string GetLanguageCode(int index) {
    const auto& codes = LanguageCodes();
    return index >= 0 && index < int(codes.size()) ? codes[index] : "";
}

}  // namespace core
