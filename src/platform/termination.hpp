#pragma once
// Ending the program on SIGTERM and SIGINT, as any Linux program ends on
// `kill`, Ctrl+C, `timeout` or a desktop logout. SDL would turn both signals
// into a window-close request, which the menus ignore; here they are the
// program's own and never reach the window's close request.
//
// A handler only notes the signal. The next PollSystem(), wherever events
// are pumped (every loop, nested or not, calls it each frame), runs the
// ending routine and then ends the process as the signal would have. A
// program that pumps no events for kTerminationGraceMs after the signal (a
// long load, a desktop message box) is ended then without its routine. A
// second signal ends it at once.

namespace platform {

inline constexpr int kTerminationGraceMs = 750;

// Installs the handlers and keeps SDL's off. Call before SDL starts; safe to
// call again.
void CatchTerminationSignals();

// What ends the program on a signal: it closes what must be closed (the
// log, the databases). It may return; the process ends after it in any case.
using TerminationRoutine = void (*)(int signal);
void SetTerminationRoutine(TerminationRoutine routine);

// The signal that asked the program to end, 0 while none has.
int TerminationSignal();

// Runs the ending routine and ends the process as the signal does (exit
// status 128 + signal to a shell), after the exit handlers have stopped the
// audio threads and closed the files. Does nothing while no signal came.
void EndIfTerminationRequested();

// "SIGTERM", "SIGINT" or "signal N".
const char* SignalName(int signal);

}  // namespace platform
