#pragma once
// The localized names of the keys by key code, filled once at start-up in
// the language of that start.
#include <array>
#include <string>

namespace core {

std::array<std::string, 300>& KeyNames();

// The message key naming a key code, empty for codes without a name.
std::string KeyNameMessageKey(int code);

void FillKeyNames();

}  // namespace core
