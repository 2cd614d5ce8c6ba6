#pragma once
// The menus' ways into a track session. Each creates the session's cars,
// sets the track's mode, status and laps, loads the circuit and runs the
// track loop; the session's end (Quit) shows the next screen. All return 0.
#include <string>

namespace race {

// The home screen's practice: the player's car alone, five laps of the
// week's circuit.
int StartPractice();

// The calendar's qualifying day: every seated driver, leaving the pits in a
// random order, against the tuning file's time limit.
int StartQualifying();

// A race of every seated driver: the career's on the week's circuit
// (trackfile empty), gridded by qualifying time; the quick race's on the
// named circuit of the user's track folder, gridded at random.
int StartRace(const std::string& trackfile);

// The title screen's circuit editor: every seated driver of the world gets a
// car for the test drives, and the editor's menu opens on whatever circuit
// the track holds.
int StartTrackEditor();

}  // namespace race
