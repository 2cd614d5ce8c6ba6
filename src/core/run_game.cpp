#include "core/run_game.hpp"

#include "core/key_value_file.hpp"
#include "core/user_folders.hpp"
#include "platform/embedded_files.hpp"
#include "platform/system.hpp"

namespace core {

namespace {

// Where the "Error 1" notice sends the player; Engine.ini's `supportpage`
// overrides it.
constexpr const char* kDefaultSupportPage = "https://korvanta.example/support";

std::string SupportPage() {
    const std::string configured = LoadStringVariable("Settings/Engine.ini", "supportpage");
    return configured.empty() ? kDefaultSupportPage : configured;
}

}  // namespace

int RunGame() {
    platform::RegisterEmbeddedFiles();
    EnterProgramFolder();
    const std::string saveloc = ResolveSaveLocation();
    CreateUserFolders(saveloc);
    if (!EnsureSettingsFile(saveloc)) {
        platform::Notify(std::string("Error 1: Unable to create save folder. Please go to ") + SupportPage() +
                             " for assistance.",
                         true);
        return 0;
    }
    InstallTracks(saveloc);
    return 0;
}

}  // namespace core
