#pragma once
// The options screen: race length, view, difficulty, race aids, volumes,
// full screen and the six controls. It opens over the menus, the quick-race
// panel and a paused session, and returns to whichever screen opened it.
#include <string>

namespace frontend {

struct OptionsScreenState {
    std::string OptionsReturnScreen;
    int WelcomeShown = 0;  // the new career's welcome, once per run
    // The paused race's length when the screen opened, for Cancel to put
    // back; -1 when no race was paused.
    int pausedRaceLaps = -1;
};

OptionsScreenState& OptionsScreen();

int SetUpScreen_Options();
// Shows the values and applies those that act at once: the volumes, and
// in a paused race its length and view.
int SetUpPanel_Options();
std::string GetViewLabel();
int ButtonOptionsCancel();
int ButtonOptionsProceed();

// The option values the panel's gadgets set.
int SetDifficulty(int difficulty);
int BindControl(int slot);
int SetLapsFromSlider(int value);
int SetViewFromSlider(int value);
int SetFxVolumeFromSlider(int value);
int SetMusicVolumeFromSlider(int value);

}  // namespace frontend
