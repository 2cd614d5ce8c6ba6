#pragma once
// The title screen's careers: the load panel's list, loading, deleting,
// and leaving a career for the title screen.
#include <string>

namespace career {

// Only while its button is enabled: the new-player screen.
int ButtonNewGame();
// Opens or closes the load panel, refilling its list first.
int ButtonLoadGame();
int FillSaveList();
// The selected career after a question; nothing without a selected row.
int DeleteSaveGame();
// Opens the career and shows its home screen. A missing file does
// nothing; a file that is no whole career (no gamedata row, no seated
// player) is refused with a message and closed. True when loaded.
bool LoadGame(const std::string& name);
// After a question: stores the game, closes it and shows the title screen.
int QuitToTitle();

// Gamedata row 1 and driver 21 in a seat, in the lists just read.
bool IsWholeCareer();

}  // namespace career
