#pragma once
// Services of the operating system that the game asks for by name.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A line on standard output.
void Print(std::string_view text);

// A notification box (a message box of the desktop; standard error when
// there is no display). Serious ones carry the error icon.
void Notify(std::string_view text, bool serious = false);

// The user's Documents folder from the XDG user dirs, else ~/Documents;
// without a trailing "/".
std::string DocumentsFolder();

// Starts the program's own executable again as a new process (no shell);
// true when it started. The caller ends this run.
bool RestartProgram();

// Opens a web address in the user's browser with xdg-open, passing the
// address as one argument (never through a shell).
bool OpenUrl(std::string_view address);

// Bytes the memory allocator holds for the program.
std::size_t MemoryInUse();

// An error that nothing in the game handles: RunProgram prints its message
// to standard error and ends the process with exit code -1.
class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowRuntimeError(std::string message);

// Runs the program's entry routine; any error escaping it is written to
// standard error and ends the process with exit code -1. SIGTERM and SIGINT
// end it from the start (see termination.hpp).
int RunProgram(int (*entry)());

}  // namespace platform
