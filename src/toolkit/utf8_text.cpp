/*
 * Turns character positions into byte offsets and cuts the text only at those, so a multi-byte
 * character is never split. Counting and cutting share one rule: a character starts at each byte
 * that is not a continuation byte. The texts are expected to be well-formed UTF-8.
 */
#include "toolkit/utf8_text.hpp"

#include <algorithm>

namespace toolkit {

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// The byte offset of a character position, the end for positions past it.
std::size_t ByteOffset(std::string_view text, int position) {
    // In "aéb" position 2 gives offset 3: one byte for the a, two for the é. Position 9 stops at
    // the end, 4.
    std::size_t offset = 0;
    for (int i = 0; i < position && offset < text.size(); ++i) {
        ++offset;
        while (offset < text.size() && IsContinuation(text[offset])) ++offset;
    }
    return offset;
}

}  // namespace

int CharacterCount(std::string_view text) {
    return int(std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

std::string FirstCharacters(std::string_view text, int count) {
    return std::string(text.substr(0, ByteOffset(text, std::max(count, 0))));
}

std::string EraseCharacters(std::string_view text, int from, int to) {
    const std::size_t start = ByteOffset(text, std::max(from, 0)), end = ByteOffset(text, std::max(to, 0));
    // An empty or reversed range changes nothing. Without this test, erasing 3 to 1 from "abcd"
    // would join "abc" and "bcd".
    if (end <= start) return std::string(text);
    return std::string(text.substr(0, start)) + std::string(text.substr(end));
}

std::string InsertCharacter(std::string_view text, int position, int code_point) {
    const std::size_t at = ByteOffset(text, std::max(position, 0));
    return std::string(text.substr(0, at)) + EncodeCharacter(code_point) + std::string(text.substr(at));
}

// The lead byte tells the length and each further byte carries six bits. 0xE9 needs two bytes:
// 0xC0 | 3 and 0x80 | 0x29, so C3 A9.
std::string EncodeCharacter(int code_point) {
    const unsigned c = unsigned(code_point);
    std::string bytes;
    if (c < 0x80) {
        bytes += char(c);
    } else if (c < 0x800) {
        bytes += char(0xc0 | (c >> 6));
        bytes += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        bytes += char(0xe0 | (c >> 12));
        bytes += char(0x80 | ((c >> 6) & 0x3f));
        bytes += char(0x80 | (c & 0x3f));
    } else {
        bytes += char(0xf0 | (c >> 18));
        bytes += char(0x80 | ((c >> 12) & 0x3f));
        bytes += char(0x80 | ((c >> 6) & 0x3f));
        bytes += char(0x80 | (c & 0x3f));
    }
    return bytes;
}

}  // namespace toolkit
