/*
 * Turns the program's requests to the system into libc, SDL and process calls, keeping no state of
 * its own. Folder lookups go from the environment to a settings file and then to a fixed name
 * under the home folder. Restarting and opening an address both go through Spawn, which reports
 * only whether the process started. RunProgram wraps the entry routine and is where errors raised
 * by ThrowRuntimeError end if nothing catches them sooner.
 */
#include "platform/system.hpp"

#include <SDL.h>
#include <malloc.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "platform/termination.hpp"

extern char** environ;

namespace platform {

namespace {

// HOME, else the account's home folder from the password database (a
// program started without HOME, by a service or "env -i", still finds the
// player's folder); "/tmp" only when the account has no entry at all.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A zero result alone is not enough: an account without an entry also returns 0 but leaves
    // found null. The strings of the entry lie in buffer, so the folder is copied out before
    // returning.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        std::string folder = found->pw_dir;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        // Callers append "/.config" or "/Documents", so a home of "/" becomes empty to give
        // "/.config" rather than "//.config".
        return folder == "/" ? "" : folder;
    }
    return "/tmp";
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs file: "$HOME/..." or an
// absolute path, in double quotes.
std::string DocumentsFromUserDirs(const std::string& file) {
    // The marker keeps the path's bytes unchanged; read as one character per byte, a non-ASCII
    // folder name would be encoded twice.
    auto stream = OpenInput("UTF8::" + file);
    if (!stream) return "";
    std::string found;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (!stream->Eof()) {
        std::string line = stream->ReadLine();
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // "$HOME" is five characters, so with a home of /home/ann the value "$HOME/Docs" becomes
        // "/home/ann/Docs".
        if (value.rfind("$HOME", 0) == 0) value = HomeFolder() + value.substr(5);
        // Relative and empty values are passed over, and a later valid line replaces an earlier
        // one.
        if (!value.empty() && value.front() == '/') found = value;
    }
    return found;
}

// Starts a program with its arguments, without a shell. A watcher thread
// reaps it when it ends, so no finished child lingers.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments, bool search_path) {
    std::vector<char*> argv;
    std::vector<std::string> owned = arguments;
    owned.insert(owned.begin(), program);
    // argv points into the strings of owned, which must not grow or change from here until the
    // spawn call returns.
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int result = search_path
                           ? ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)
                           : ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0) return false;
    // The process id is captured by value because the detached thread outlives this call.
    std::thread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Notify(std::string_view text, bool serious) {
    const std::string message(text);
    const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    const bool has_display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    // A box that cannot be shown falls through to standard error, so the message is still written.
    if (has_display && SDL_ShowSimpleMessageBox(flags, "Korvanta", message.c_str(), nullptr) == 0) return;
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::string DocumentsFolder() {
    if (const char* value = std::getenv("XDG_DOCUMENTS_DIR"); value != nullptr && *value == '/') return value;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string config_folder =
        config != nullptr && *config == '/' ? config : HomeFolder() + "/.config";
    std::string documents = DocumentsFromUserDirs(config_folder + "/user-dirs.dirs");
    if (documents.empty()) documents = HomeFolder() + "/Documents";
    while (documents.size() > 1 && documents.back() == '/') documents.pop_back();
    return documents;
}

bool RestartProgram() {
    const std::string self = ExecutablePath();
    return !self.empty() && Spawn(self, {}, false);
}

bool OpenUrl(std::string_view address) {
    return Spawn("xdg-open", {std::string(address)}, true);
}

std::size_t MemoryInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    // Large blocks that the allocator maps separately are not part of uordblks, so hblkhd is
    // added.
    return info.uordblks + info.hblkhd;
}

void ThrowRuntimeError(std::string message) {
    throw RuntimeError(std::move(message));
}

int RunProgram(int (*entry)()) {
    CatchTerminationSignals();
    try {
        return entry();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "Unhandled error\n");
    }
    std::fflush(stderr);
    // Ends without exit handlers or static destructors, which is why stderr is flushed first. A
    // shell sees -1 as status 255.
    std::_Exit(-1);
}

}  // namespace platform
