#pragma once
// The modal message box: a localized text with "$item" and "$amount"
// filled in, one button ("OK") or two, and an optional text field that the
// caller fills before and reads after. Enter chooses the first button and
// Escape the second (also when only one is shown).
#include <string>

namespace core {

// type 0: one "OK" button; 1: two buttons, "Yes" and "No" unless labels are
// given; any other type keeps the buttons of the previous box. 1 when the
// first button was chosen, else 0.
int ShowMessageBox(const std::string& key, int type, const std::string& item = "",
                   const std::string& label1 = "", const std::string& label2 = "",
                   const std::string& amount = "", int withTextField = 0);

// Every text with each occurrence of a placeholder replaced.
std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value);

}  // namespace core
