#pragma once
// The program's entry routine: from nothing to the title screen and back out.
#include <functional>

namespace core {

// Steps of the start-up that belong to the rooms above this one; main()
// wires each one whose room provides it, and an unwired step is skipped.
struct StartupHooks {
    std::function<void()> create_program_objects;  // help lines, blackjack timer, roulette wheel
    std::function<void()> set_up_particle_image;
    std::function<void()> set_up_currencies;
    std::function<void()> create_current_track;
    std::function<void()> set_up_casino_games;  // result labels, blackjack, roulette, slot machine
    std::function<void()> create_radio_queue;
    std::function<void()> wire_interface;  // dispatch rows, title screen, draw routines
};

StartupHooks& Startup();

// Opens the game window at the chosen size: mode 0 a window, 1 full screen
// at the display's default rate; any other mode does nothing. A window that
// does not open ends the program with a line on standard error and exit
// status 1.
void SetGraphics(int mode);
// The launcher's window, on the same terms.
void OpenLauncherWindow(int width, int height);

// What SIGTERM and SIGINT run, wherever events are pumped, before the process
// ends as the signal ends it: every database is closed (a transaction still
// open is rolled back, and SQLite's journal keeps the file whole) and the log
// gets its last lines.
void EndOnSignal(int signal);

// Everything before the opening splash: the display (without one that shows
// windows the program ends at once with a line on standard error and exit
// status 1), the folders, the launcher, the game window with its interface,
// the resources and the gadget handles. From here on SIGTERM and SIGINT end
// the program with its databases and log closed.
void StartUp();

// Never returns: ends the process.
int RunGame();

}  // namespace core
