#pragma once
// Progress lines of the program, written to a log file beside the executable
// and echoed to standard output while logging is switched on.
#include <functional>
#include <string>
#include <string_view>

namespace support {

// Bits of the flags argument of LogMessage.
constexpr int kLogError = 1;      // prefix "Error: "
constexpr int kLogNoLineEnd = 2;  // leave the line open
constexpr int kLogNotify = 4;     // also show the message in a notification box

// Called with every line written, line end included.
using LogHook = std::function<void(const std::string& line)>;

// Switches logging on (enabled not 0) or off and sets the hook (none by
// default). Returns 0.
int SetLogging(int enabled, LogHook hook = nullptr);

// Writes one line while logging is on. Returns 0.
int LogMessage(std::string_view message, int flags = 0);

// A failure the player should be able to find afterwards: "Error: " and
// the message go to the log file whether logging is on or not (and, while
// it is on, to standard output and the hook as every line does). Returns 0.
int LogFailure(std::string_view message);

// The log file: the executable's path with the extension of its last
// component replaced by ".log", unless another path was set. Setting a path
// also forgets the open file, so the next line creates the new one.
std::string LogFilePath();
void SetLogFilePath(std::string path);

}  // namespace support
