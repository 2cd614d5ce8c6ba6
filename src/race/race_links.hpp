#pragma once
// Values the circuit code reads from the rooms below it that keep them: the
// game clock, the user data folder, the quick-race flag, the view option and
// the screen size. Start-up wires each one; one left unwired gives the
// program's value before start-up.
#include <functional>
#include <string>

namespace race {

struct RaceLinks {
    std::function<int()> GameTime;
    std::function<std::string()> saveloc;  // ends in "/"
    std::function<bool()> QuickRace;
    std::function<int()> view;
    std::function<int()> screenw;
    std::function<int()> screenh;
};

RaceLinks& Links();

int LinkedGameTime();
std::string LinkedSaveLocation();
bool LinkedQuickRace();
int LinkedViewOption();
int LinkedScreenWidth();
int LinkedScreenHeight();

}  // namespace race
