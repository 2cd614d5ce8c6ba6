#pragma once
// The settings launcher: a 600 by 400 window before the game window opens,
// where the player picks the language, window or full screen and a display
// mode, and sees whether a joystick is connected.
namespace core {

// Returns when the player confirms (the settings are then saved); ends the
// program when the player leaves, and starts it again after a language
// change.
void RunSettingsLauncher();

// The language file, the saved language and the launcher's interface.
void LoadLauncherSkin();

}  // namespace core
