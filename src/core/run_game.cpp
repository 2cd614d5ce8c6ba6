#include "core/run_game.hpp"

#include "platform/embedded_files.hpp"
#include "platform/files.hpp"

namespace core {

namespace {

// The program folder is data/ beside the executable; the game runs inside it
// so it can be started from anywhere.
void EnterProgramFolder() {
    const std::string self = platform::ExecutablePath();
    const std::string folder = self.substr(0, self.rfind('/') + 1) + "data";
    if (platform::GetFileKind(folder) == platform::FileKind::Folder) platform::ChangeFolder(folder);
}

}  // namespace

int RunGame() {
    platform::RegisterEmbeddedFiles();
    EnterProgramFolder();
    return 0;
}

}  // namespace core
