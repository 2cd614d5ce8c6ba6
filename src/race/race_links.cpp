/*
 * Keeps one program-wide set of callbacks and reads each through an accessor that calls it when it
 * is set and otherwise returns a fixed default, such as 800 by 600 for the screen.
 */
#include "race/race_links.hpp"

namespace race {

namespace {

template <typename Value>
Value CallOr(const std::function<Value()>& link, Value unwired) {
    return link ? link() : unwired;
}

}  // namespace

RaceLinks& Links() {
    static RaceLinks links;
    return links;
}

int LinkedGameTime() {
    return CallOr(Links().GameTime, 0);
}
std::string LinkedSaveLocation() {
    return CallOr(Links().saveloc, std::string());
}
bool LinkedQuickRace() {
    return CallOr(Links().QuickRace, false);
}
int LinkedViewOption() {
    return CallOr(Links().view, 3);
}
int LinkedScreenWidth() {
    return CallOr(Links().screenw, 800);
}
int LinkedScreenHeight() {
    return CallOr(Links().screenh, 600);
}

}  // namespace race
