#pragma once
// Program text is UTF-8. Files read "one byte per character" hold one code
// point 0..255 per byte; these convert at that edge.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Each byte becomes the code point of the same value.
std::string Latin1ToUtf8(std::string_view bytes);

// Each code point becomes one byte; code points above 255 (and broken
// sequences) become '?'.
std::string Utf8ToLatin1(std::string_view text);

// Number of code points in a UTF-8 text (a stray byte counts as one).
std::size_t Utf8Length(std::string_view text);

}  // namespace platform
