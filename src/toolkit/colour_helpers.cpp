/*
 * Turns six-digit hex texts into colour components and back, and sets the platform's drawing or
 * clear colour from such a text. HexToRGB does the reading; HexColourValue hands it the elements
 * of an array that starts at zero, so a text it rejects leaves them untouched.
 */
#include "toolkit/colour_helpers.hpp"

#include <cstdio>

#include "platform/draw_state.hpp"

namespace toolkit {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ReadHexPair(std::string_view pair) {
    int value = 0;
    for (char c : pair) {
        const int digit = HexDigit(c);
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

int HexToRGB(std::string_view hex, int& red, int& green, int& blue) {
    if (hex.size() != 6) return 0;
    red = ReadHexPair(hex.substr(0, 2));
    green = ReadHexPair(hex.substr(2, 2));
    blue = ReadHexPair(hex.substr(4, 2));
    return 0;
}

Colour HexColourValue(std::string_view hex) {
    Colour colour{0, 0, 0};
    HexToRGB(hex, colour[0], colour[1], colour[2]);
    return colour;
}

std::string RGBToHex(const Colour& colour) {
    std::string text;
    for (int component : colour) {
        char buffer[16];
        // Eight digits are printed so that the last two stand at position 6 even for a component
        // outside 0 to 255: 300 prints as 0000012C and gives 2C, -1 gives FF.
        std::snprintf(buffer, sizeof buffer, "%08X", unsigned(component));
        text += std::string_view(buffer).substr(6, 2);
    }
    return text;
}

void SetColourHex(std::string_view hex) {
    const Colour colour = HexColourValue(hex);
    platform::SetColor(colour[0], colour[1], colour[2]);
}

void SetClsColourHex(std::string_view hex) {
    const Colour colour = HexColourValue(hex);
    platform::SetClsColor(colour[0], colour[1], colour[2]);
}

}  // namespace toolkit
