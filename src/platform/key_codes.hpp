#pragma once
// Keys are reported by Windows virtual-key codes 0..255, the codes the
// game's control bindings and key names are stored in.
#include <SDL.h>

namespace platform {

// Key codes the game names.
enum KeyCode {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_CLEAR = 12,
    KEY_ENTER = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ALT = 18,
    KEY_PAUSE = 19,
    KEY_CAPSLOCK = 20,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_PAGEUP = 33,
    KEY_PAGEDOWN = 34,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_SELECT = 41,
    KEY_PRINT = 42,
    KEY_EXECUTE = 43,
    KEY_SCREEN = 44,
    KEY_INSERT = 45,
    KEY_DELETE = 46,
    KEY_HELP = 47,
    KEY_0 = 48,
    KEY_9 = 57,
    KEY_A = 65,
    KEY_Z = 90,
    KEY_LSYS = 91,
    KEY_RSYS = 92,
    KEY_MENU = 93,
    KEY_NUM0 = 96,
    KEY_NUM9 = 105,
    KEY_NUMMULTIPLY = 106,
    KEY_NUMADD = 107,
    KEY_NUMSUBTRACT = 109,
    KEY_NUMDECIMAL = 110,
    KEY_NUMDIVIDE = 111,
    KEY_F1 = 112,
    KEY_F12 = 123,
    KEY_F24 = 135,
    KEY_NUMLOCK = 144,
    KEY_SCROLL = 145,
    KEY_LSHIFT = 160,
    KEY_RSHIFT = 161,
    KEY_LCONTROL = 162,
    KEY_RCONTROL = 163,
    KEY_LALT = 164,
    KEY_RALT = 165,
    KEY_SEMICOLON = 186,
    KEY_EQUALS = 187,
    KEY_COMMA = 188,
    KEY_MINUS = 189,
    KEY_PERIOD = 190,
    KEY_SLASH = 191,
    KEY_TILDE = 192,
    KEY_OPENBRACKET = 219,
    KEY_BACKSLASH = 220,
    KEY_CLOSEBRACKET = 221,
    KEY_QUOTE = 222,
    KEY_OEM_102 = 226,
};

// The key code of a key event's key, or 0 for a key without one. Letters
// and digits follow the keyboard layout; every other key its position.
int KeyCodeFor(SDL_Scancode scancode, SDL_Keycode keycode);

// The left/right-neutral code of a sided modifier (160 and 161 give 16,
// 162 and 163 give 17, 164 and 165 give 18), else 0.
int NeutralModifier(int code);

}  // namespace platform
