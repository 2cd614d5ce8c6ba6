// Keeps the sound libraries' own error lines off the terminal. On a machine
// without a sound card ALSA writes some sixteen "ALSA lib ..." lines and
// OpenAL Soft an "AL lib: (EE)" line while the drivers look for a device;
// the game says in its log which driver it chose and why instead.
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/audio_driver.hpp"

namespace platform::detail {

namespace {

// libasound's error handler type (alsa/error.h), declared here so that the
// build needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);

struct Heard {
    std::mutex mutex;
    std::string first;  // the first ALSA complaint since the last clear
    std::map<std::string, std::string, std::less<>> problems;
};

Heard& TheHeard() {
    static Heard& heard = *new Heard;
    return heard;
}

// Called by ALSA on whichever thread probes (the game's, SDL's hot-plug
// thread): keeps the first line for the log, prints nothing.
void KeepAlsaMessage(const char*, int, const char*, int, const char* fmt, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, fmt);
    std::vsnprintf(text, sizeof text, fmt, arguments);
    va_end(arguments);
    Heard& heard = TheHeard();
    const std::lock_guard<std::mutex> lock(heard.mutex);
    if (heard.first.empty()) heard.first = text;
}

}  // namespace

void QuietAudioLibraries() {
    static const bool done = [] {
        // OpenAL Soft reads its log level when it starts; a level the user
        // set stays.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // OpenAL Soft and SDL both open libasound by this name, and so reach
        // the one copy whose handler is set here; it stays loaded.
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            using SetHandler = int (*)(AlsaErrorHandler);
            if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(KeepAlsaMessage);
        }
        return true;
    }();
    (void)done;
}

std::string TakeAlsaMessage() {
    Heard& heard = TheHeard();
    const std::lock_guard<std::mutex> lock(heard.mutex);
    std::string message = std::move(heard.first);
    heard.first.clear();
    return message;
}

void SetDriverProblem(std::string_view driver, std::string problem) {
    Heard& heard = TheHeard();
    const std::lock_guard<std::mutex> lock(heard.mutex);
    heard.problems[std::string(driver)] = std::move(problem);
}

std::string DriverProblem(std::string_view driver) {
    Heard& heard = TheHeard();
    const std::lock_guard<std::mutex> lock(heard.mutex);
    const auto found = heard.problems.find(driver);
    return found == heard.problems.end() ? std::string() : found->second;
}

}  // namespace platform::detail
