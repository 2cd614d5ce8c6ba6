#pragma once
// The pictures the tool takes: each a screen, with the panels and gadgets
// the game shows or hides on it, and what is opened over it (pop-ups, a
// drop-down list, a message box).
#include <string>
#include <utility>
#include <vector>

namespace skin_render {

struct MessageBoxSample {
    std::string key;  // empty: no message box
    int type = 0;
    std::string item, label1, label2;
    int withTextField = 0;
};

struct Shot {
    std::string file;                                   // the picture's name, without ".png"
    std::string screen;                                 // the skin's screen
    std::vector<std::string> show, hide;                // gadget name paths
    std::vector<std::string> popups;                    // panels opened as pop-ups, in order
    std::vector<std::pair<std::string, float>> alphas;  // panels given the alpha the game gives them
    std::string open_combo;                             // a combo box whose list is open
    MessageBoxSample message;
};

// The launcher's window.
std::vector<Shot> LauncherShots();

// The game window, every screen at least once.
std::vector<Shot> GameShots();

}  // namespace skin_render
