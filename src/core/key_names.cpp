/*
 * Turns key codes into names in the player's language in two steps: KeyNameMessageKey maps a code
 * to a message key, and FillKeyNames looks that key up in the locale texts and keeps the result in
 * one shared table of 300 strings. The language has to be set before the fill. Until then each
 * entry is an empty string.
 */
#include "core/key_names.hpp"

#include "support/locale_text.hpp"

namespace core {

namespace {

struct NamedKey {
    int code;
    const char* key;
};

constexpr NamedKey kNamedKeys[] = {
    {1, "key_LeftMouseButton"},
    {2, "key_RightMouseButton"},
    {4, "key_MiddleMouseButton"},
    {8, "key_Backspace"},
    {9, "key_Tab"},
    {12, "key_Clear"},
    {13, "key_Enter"},
    {16, "key_Shift"},
    {17, "key_Control"},
    {18, "key_Alt"},
    {19, "key_Pause"},
    {20, "key_CapsLock"},
    {27, "key_Escape"},
    {32, "key_Space"},
    {33, "key_PageUp"},
    {34, "key_PageDown"},
    {35, "key_End"},
    {36, "key_Home"},
    {37, "key_CursorLeft"},
    {38, "key_CursorUp"},
    {39, "key_CursorRight"},
    {40, "key_CursorDown"},
    {41, "key_Select"},
    {42, "key_Print"},
    {43, "key_Execute"},
    {44, "key_Screen"},
    {45, "key_Insert"},
    {46, "key_Delete"},
    {47, "key_Help"},
    {91, "key_SyskeyLeft"},
    {92, "key_SyskeyRight"},
    {106, "key_Numpad*"},
    {107, "key_Numpad+"},
    {108, "key_Numpad/"},
    {109, "key_Numpad-"},
    {110, "key_Numpad."},
    {111, "key_Numpad/"},
    {144, "key_NumLock"},
    {145, "key_ScrollLock"},
    {160, "key_ShiftLeft"},
    {161, "key_ShiftRight"},
    {162, "key_ControlLeft"},
    {163, "key_ControlRight"},
    {164, "key_AltKeyLeft"},
    {165, "key_AltKeyRight"},
    {186, "key_Semi-Colon"},
    {187, "key_Equals"},
    {188, "key_Comma"},
    {189, "key_Minus"},
    {190, "key_Period"},
    {191, "key_Slash"},
    {192, "key_Tilde"},
    {219, "key_BracketOpen"},
    {221, "key_BracketClose"},
    {222, "key_Quote"},
    {226, "key_Backslash"},
};

}  // namespace

std::array<std::string, 300>& KeyNames() {
    static std::array<std::string, 300> names;
    return names;
}

std::string KeyNameMessageKey(int code) {
    // Digits, letters, numpad digits and function keys are computed from their ranges, so the
    // table holds just the irregular codes: 65 gives key_A, 97 gives key_Numpad1 (97 - 96) and 123
    // gives key_F12 (123 - 111).
    if (code >= 48 && code <= 57) return "key_" + std::to_string(code - 48);
    if (code >= 65 && code <= 90) return std::string("key_") + char(code);
    if (code >= 96 && code <= 105) return "key_Numpad" + std::to_string(code - 96);
    if (code >= 112 && code <= 123) return "key_F" + std::to_string(code - 111);
    for (const NamedKey& named : kNamedKeys) {
        if (named.code == code) return named.key;
    }
    return "";
}

void FillKeyNames() {
    auto& names = KeyNames();
    for (int code = 0; code < int(names.size()); ++code) {
        const std::string key = KeyNameMessageKey(code);
        // A code without a message key gets an empty name and no lookup. The texts are stored as
        // strings, so a later change of language shows here only after another fill.
        names[code] = key.empty() ? "" : support::GetLocaleText(key);
    }
}

}  // namespace core
