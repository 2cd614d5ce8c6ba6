#pragma once
// The title screen, where the game begins and where it returns after a
// career, a quick race or an editor session.
namespace frontend {

int SetUpScreen_Start();

// The image buttons' tooltips in the current language.
int SetUpToolTips();

}  // namespace frontend
