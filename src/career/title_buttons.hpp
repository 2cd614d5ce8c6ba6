#pragma once
// The title screen's four buttons: one whose alpha is below 1 counts as
// disabled while a panel of another button is open.
namespace career {

void SetTitleButtons(float newGame, float loadGame, float quickRace, float editor);

}  // namespace career
