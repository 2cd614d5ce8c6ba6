#include "platform/termination.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

std::atomic<int> g_signal{0};
std::atomic<bool> g_ending{false};
std::atomic<TerminationRoutine> g_routine{nullptr};
int g_wake[2] = {-1, -1};  // the self-pipe the handler writes to

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Async-signal-safe: sigaction and raise only.
void RaiseWithDefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
}

void OnSignal(int signal) {
    const int saved_errno = errno;
    int none = 0;
    if (!g_signal.compare_exchange_strong(none, signal)) {
        // A second signal while the first is being handled: end at once.
        RaiseWithDefaultAction(signal);
        return;
    }
    const char byte = 1;
    if (g_wake[1] >= 0) {
        const ssize_t written = write(g_wake[1], &byte, 1);
        (void)written;
    }
    errno = saved_errno;
}

// Wakes on the signal and gives the game's thread the grace time to reach a
// PollSystem() and end itself; ends the process when it has not.
void Watch() {
    char byte = 0;
    while (read(g_wake[0], &byte, 1) != 1) {
        if (errno != EINTR) return;
    }
    timespec rest{kTerminationGraceMs / 1000, long(kTerminationGraceMs % 1000) * 1000000L};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
    RaiseWithDefaultAction(g_signal.load());
}

// The first exit handler registered, so the last to run: once every other
// handler and the program's objects are done, the process ends as the
// signal would have ended it.
void EndAsTheSignal() {
    if (!g_ending.load()) return;
    std::fflush(nullptr);
    RaiseWithDefaultAction(g_signal.load());
}

}  // namespace

void CatchTerminationSignals() {
    static const bool installed = [] {
        // SDL installs its own handlers only where none is set; the hint
        // keeps it from doing so in any case.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (pipe2(g_wake, O_CLOEXEC) == 0) std::thread(Watch).detach();
        std::atexit(EndAsTheSignal);
        return true;
    }();
    (void)installed;
    for (const int signal : kSignals) {
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

void SetTerminationRoutine(TerminationRoutine routine) {
    g_routine.store(routine);
}

int TerminationSignal() {
    return g_signal.load();
}

void EndIfTerminationRequested() {
    const int signal = g_signal.load();
    if (signal == 0) return;
    // The routine may pump events itself; only the first call ends.
    bool idle = false;
    if (!g_ending.compare_exchange_strong(idle, true)) return;
    if (const TerminationRoutine routine = g_routine.load()) routine(signal);
    std::exit(128 + signal);
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default: {
            static char name[32];
            std::snprintf(name, sizeof name, "signal %d", signal);
            return name;
        }
    }
}

}  // namespace platform
