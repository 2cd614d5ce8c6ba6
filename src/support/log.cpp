/*
 * Sends each line to the log file, standard output and the hook, in that order, from one shared
 * state. The file is opened by the first line that needs it and stays open until another path is
 * set, even while logging is off.
 */
#include "support/log.hpp"

#include <cstdio>
#include <memory>

#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "platform/system.hpp"

namespace support {

namespace {

struct LogState {
    int logEnabled = 0;
    std::unique_ptr<platform::OutputStream> logStream;
    LogHook logHook;
    std::string path;  // empty: beside the executable
};

LogState& State() {
    static LogState state;
    return state;
}

std::string PathBesideExecutable() {
    std::string path = platform::ExecutablePath();
    // Without a slash, rfind gives npos and adding 1 wraps to 0, the start of the name.
    const std::size_t name_start = path.rfind('/') + 1;
    const std::size_t dot = path.rfind('.');
    // A dot in a directory or at the start of the name is no extension: "/a.b/race" becomes
    // "/a.b/race.log".
    if (dot != std::string::npos && dot > name_start) path.erase(dot);
    return path + ".log";
}

// Standard output takes the program's UTF-8 as it is, so the terminal shows
// accented letters; the line end is whatever the line carries.
void WriteStandardOutput(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

std::string LogFilePath() {
    const LogState& state = State();
    return state.path.empty() ? PathBesideExecutable() : state.path;
}

void SetLogFilePath(std::string path) {
    LogState& state = State();
    state.path = std::move(path);
    state.logStream.reset();
}

int SetLogging(int enabled, LogHook hook) {
    LogState& state = State();
    // Written before the switch, while the old hook is still in place; the start line comes after
    // it and reaches the new hook.
    if (enabled == 0) LogMessage("Logging stopped");
    state.logEnabled = enabled;
    state.logHook = std::move(hook);
    if (enabled != 0) LogMessage("Logging started");
    return 0;
}

int LogMessage(std::string_view message, int flags) {
    LogState& state = State();
    // Comes first, so with logging off no notification box appears either.
    if (state.logEnabled == 0) return 0;
    if (!state.logStream) state.logStream = platform::OutputStream::Create(LogFilePath());
    if ((flags & kLogNotify) != 0) platform::Notify(message, (flags & kLogError) != 0);

    std::string line = (flags & kLogError) != 0 ? "Error: " : "";
    line += message;
    if ((flags & kLogNoLineEnd) == 0) line += "\r\n";

    // The plain stream writes one byte per character.
    if (state.logStream) {
        state.logStream->WriteString(line);
        // Flushed line by line, so the file is current if the program ends abruptly.
        state.logStream->Flush();
    }
    WriteStandardOutput(line);
    if (state.logHook) state.logHook(line);
    return 0;
}

int LogFailure(std::string_view message) {
    LogState& state = State();
    // LogMessage writes the file too, so returning here avoids a double entry.
    if (state.logEnabled != 0) return LogMessage(message, kLogError);
    if (!state.logStream) state.logStream = platform::OutputStream::Create(LogFilePath());
    if (state.logStream) {
        state.logStream->WriteString("Error: " + std::string(message) + "\r\n");
        state.logStream->Flush();
    }
    return 0;
}

}  // namespace support
