/*
 * Looks up career circuits by name and judges whether a name can be used as a single file name.
 */
#include "race/circuit_names.hpp"

#include <array>

namespace race {

namespace {

// The place in this list is the id less one, so entries must not be moved or inserted.
constexpr std::array<std::string_view, 17> kCareerCircuitNames = {
    "01_Australia", "02_Malaysia",  "03_China",   "04_Bahrain", "05_Spain",     "06_Monaco",
    "07_Turkey",    "08_Britain",   "09_Germany", "10_Hungary", "11_Europe",    "12_Belgium",
    "13_Italy",     "14_Singapore", "15_Japan",   "16_Brasil",  "17_Abu Dhabi",
};

}  // namespace

std::optional<int> CareerCircuitId(std::string_view name) {
    for (std::size_t i = 0; i < kCareerCircuitNames.size(); ++i) {
        if (kCareerCircuitNames[i] == name) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

bool IsPlainCircuitName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The cast makes bytes of 0x80 and above compare as large values, so accented UTF-8 names pass
    // even where char is signed.
    for (const char c : name) {
        // A newline or tab in a file name breaks every listing that shows it.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace race
