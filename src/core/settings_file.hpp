#pragma once
// The player's Settings/Settings.ini as the launcher writes it, and the
// display modes the launcher offers.
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace core {

// A mode fit for the game window: at least 800 by 600, 16 or 32 bits, and
// 60 Hz or more (or a rate the display does not tell).
bool QualifiesForResolutionBox(const platform::DisplayMode& mode);

// "1024 x 768, 32-bit, 75 Hz", without the rate when it is 0.
std::string DisplayModeLabel(const platform::DisplayMode& mode);

// The qualifying modes in the display's order.
std::vector<platform::DisplayMode> QualifyingModes(const std::vector<platform::DisplayMode>& modes);

// The item of the resolution box to preselect for the saved mode: the saved
// mode's own item, or, for a saved mode that does not qualify, the item
// listed just before it (0 when none was).
int PreselectedModeIndex(const std::vector<platform::DisplayMode>& modes, const platform::DisplayMode& saved);

struct LauncherChoice {
    int resolution_index = -1;  // into the qualifying modes
    int screen_index = 0;       // 0 window, 1 full screen
    std::string language;
    int debug = 0;
};

// Writes saveloc + "Settings/Settings.ini" whole from the launcher's choice
// (platform::WriteWholeFile). False when it could not be written, with
// "<path>: <reason>" in error; the old file then stays as it was.
bool SaveSettings(const std::string& saveloc, const std::vector<platform::DisplayMode>& modes,
                  const LauncherChoice& choice, std::string* error = nullptr);

// The language file's codes, in its order, as the launcher lists them.
std::vector<std::string>& LanguageCodes();
int GetLanguageIndex(const std::string& code);
std::string GetLanguageCode(int index);

}  // namespace core
