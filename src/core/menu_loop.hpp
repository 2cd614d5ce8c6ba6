#pragma once
// The menus' loop: one frame per display refresh, then the queued
// interface events. RenderFrame is also the frame of the modal loops (the
// message box, the help pages).
#include <functional>
#include <string>

namespace core {

// One step of a casino game, run inside the frame while its screen shows
// ("screen_blackjack", "screen_roulette", "screen_slots").
void SetCasinoStep(const std::string& screen, std::function<void()> step);

// Puts the title screen into its first state (the front end's).
void SetTitleScreenSetUp(std::function<void()> set_up);

// Draws and presents one frame.
int RenderFrame();

// Runs the menus until the exit button ends them, or the player answers
// yes to the quit question the Escape key asks (so a screen whose exit
// button a damaged skin lost can still be left).
int MainLoop();

// The key of the quit question's text.
inline constexpr const char* kQuitQuestion = "btn_ExitGame";

}  // namespace core
