/*
 * Translates SDL keys into the virtual-key codes that index the input state. Letters and digits go
 * by the symbol the keyboard layout gives; other keys go by their physical position, through a
 * table built on first use. NeutralModifier then lets a sided modifier also drive its neutral
 * code.
 */
#include "platform/key_codes.hpp"

#include <array>

namespace platform {

namespace {

struct Mapping {
    SDL_Scancode scancode;
    int code;
};

// Several keys may share one code, as the three Enter keys do. Keypad digits belong here because
// their SDL keycodes differ from those of the digit row, so they keep codes of their own.
constexpr Mapping kFixedKeys[] = {
    {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE},
    {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_CLEAR, KEY_CLEAR},
    {SDL_SCANCODE_KP_CLEAR, KEY_CLEAR},
    {SDL_SCANCODE_RETURN, KEY_ENTER},
    {SDL_SCANCODE_RETURN2, KEY_ENTER},
    {SDL_SCANCODE_KP_ENTER, KEY_ENTER},
    {SDL_SCANCODE_PAUSE, KEY_PAUSE},
    {SDL_SCANCODE_CAPSLOCK, KEY_CAPSLOCK},
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_PAGEUP, KEY_PAGEUP},
    {SDL_SCANCODE_PAGEDOWN, KEY_PAGEDOWN},
    {SDL_SCANCODE_END, KEY_END},
    {SDL_SCANCODE_HOME, KEY_HOME},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_SELECT, KEY_SELECT},
    {SDL_SCANCODE_EXECUTE, KEY_EXECUTE},
    {SDL_SCANCODE_PRINTSCREEN, KEY_SCREEN},
    {SDL_SCANCODE_INSERT, KEY_INSERT},
    {SDL_SCANCODE_DELETE, KEY_DELETE},
    {SDL_SCANCODE_HELP, KEY_HELP},
    {SDL_SCANCODE_LGUI, KEY_LSYS},
    {SDL_SCANCODE_RGUI, KEY_RSYS},
    {SDL_SCANCODE_APPLICATION, KEY_MENU},
    {SDL_SCANCODE_KP_0, KEY_NUM0},
    {SDL_SCANCODE_KP_1, KEY_NUM0 + 1},
    {SDL_SCANCODE_KP_2, KEY_NUM0 + 2},
    {SDL_SCANCODE_KP_3, KEY_NUM0 + 3},
    {SDL_SCANCODE_KP_4, KEY_NUM0 + 4},
    {SDL_SCANCODE_KP_5, KEY_NUM0 + 5},
    {SDL_SCANCODE_KP_6, KEY_NUM0 + 6},
    {SDL_SCANCODE_KP_7, KEY_NUM0 + 7},
    {SDL_SCANCODE_KP_8, KEY_NUM0 + 8},
    {SDL_SCANCODE_KP_9, KEY_NUM9},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_NUMMULTIPLY},
    {SDL_SCANCODE_KP_PLUS, KEY_NUMADD},
    {SDL_SCANCODE_KP_MINUS, KEY_NUMSUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, KEY_NUMDECIMAL},
    {SDL_SCANCODE_KP_DIVIDE, KEY_NUMDIVIDE},
    {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLL},
    {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
    {SDL_SCANCODE_RSHIFT, KEY_RSHIFT},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},
    {SDL_SCANCODE_RCTRL, KEY_RCONTROL},
    {SDL_SCANCODE_LALT, KEY_LALT},
    {SDL_SCANCODE_RALT, KEY_RALT},
    {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON},
    {SDL_SCANCODE_EQUALS, KEY_EQUALS},
    {SDL_SCANCODE_COMMA, KEY_COMMA},
    {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_PERIOD, KEY_PERIOD},
    {SDL_SCANCODE_SLASH, KEY_SLASH},
    {SDL_SCANCODE_GRAVE, KEY_TILDE},
    {SDL_SCANCODE_LEFTBRACKET, KEY_OPENBRACKET},
    {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
    {SDL_SCANCODE_RIGHTBRACKET, KEY_CLOSEBRACKET},
    {SDL_SCANCODE_APOSTROPHE, KEY_QUOTE},
    {SDL_SCANCODE_NONUSBACKSLASH, KEY_OEM_102},
};

// Entries left at 0 mean no code, and KeyChanged ignores those.
std::array<int, SDL_NUM_SCANCODES> BuildTable() {
    std::array<int, SDL_NUM_SCANCODES> table{};
    for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = KEY_A + i;
    // SDL's scancodes run from 1 to 9 and then 0, while the key codes start at 0, so zero is set
    // apart from the loop.
    table[SDL_SCANCODE_0] = KEY_0;
    for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = KEY_0 + 1 + i;
    for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = KEY_F1 + i;
    // SDL does not number F13 straight after F12, but the key codes run on: F13 becomes KEY_F12 +
    // 1.
    for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F13 + i] = KEY_F12 + 1 + i;
    for (const Mapping& mapping : kFixedKeys) table[mapping.scancode] = mapping.code;
    return table;
}

}  // namespace

// The symbol is tried first: on a French layout the key in the Q position types a and gives KEY_A.
// Where the symbol is no Latin letter or digit, the position decides, so the A key of a Cyrillic
// layout still gives KEY_A, and the French key that types & gives the code for 1.
int KeyCodeFor(SDL_Scancode scancode, SDL_Keycode keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return KEY_A + (keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return KEY_0 + (keycode - SDLK_0);
    static const std::array<int, SDL_NUM_SCANCODES> table = BuildTable();
    return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? table[scancode] : 0;
}

// Returns 0 for whatever is not a sided modifier, the neutral codes included, and KeyChanged stops
// there. KeyChanged also works back from the result to the left key's code: Alt is 18, so 160 + 2
// * (18 - 16) = 164. The neutral codes and the sided pairs must therefore keep the same order.
int NeutralModifier(int code) {
    switch (code) {
        case KEY_LSHIFT:
        case KEY_RSHIFT:
            return KEY_SHIFT;
        case KEY_LCONTROL:
        case KEY_RCONTROL:
            return KEY_CONTROL;
        case KEY_LALT:
        case KEY_RALT:
            return KEY_ALT;
        default:
            return 0;
    }
}

}  // namespace platform
