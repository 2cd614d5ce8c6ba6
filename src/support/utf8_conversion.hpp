#pragma once
// Conversions between 16-bit text and UTF-8 bytes, for the edges where text
// arrives or leaves as 16-bit characters. Program text is UTF-8 already and
// goes to the database unchanged.
#include <string>
#include <string_view>

namespace support {

// Each 16-bit character on its own in one, two or three bytes; surrogate
// halves are encoded singly, like any other character.
std::string StringToUTF8(std::u16string_view text);

// Decodes length bytes: one-, two- and three-byte sequences without checking
// continuation bytes, zero bytes dropped, U+2029 read as a line feed. A
// four-byte sequence becomes a surrogate pair; a stray or truncated byte
// becomes U+FFFD.
std::u16string UTF8ToString(const char* bytes, int length);

// The same for a zero-terminated byte string.
std::u16string UTF8CStringToString(const char* bytes);

}  // namespace support
