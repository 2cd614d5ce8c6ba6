/*
 * Converts between UTF-16 units and UTF-8 bytes without ever failing: undecodable input becomes a
 * replacement character. Encoding treats each unit alone, so a surrogate pair takes six bytes,
 * which decoding turns back into the same pair. Decoding sizes a sequence by its lead byte,
 * gathers the bits and lets AppendCodePoint choose the output units.
 */
#include "support/utf8_conversion.hpp"

#include <cstring>

namespace support {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kParagraphSeparator = 0x2029;

// How many continuation bytes a lead byte takes; -1 for a byte that cannot
// start a sequence.
int ContinuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC0 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF7) return 3;
    // Reached by a continuation byte (0x80 to 0xBF) without a lead, and by 0xF8 and above.
    return -1;
}

void AppendCodePoint(std::u16string& out, char32_t code) {
    // Testing the decoded value also drops a zero written in two bytes, C0 80.
    if (code == 0) return;
    if (code == kParagraphSeparator) {
        out.push_back(u'\n');
    } else if (code > 0x10FFFF) {
        // Four bytes can carry values up to 0x1FFFFF, but a surrogate pair reaches only 0x10FFFF.
        out.push_back(kReplacement);
    } else if (code >= 0x10000) {
        // U+1F600 leaves 0xF600; its upper bits 0x3D give D83D and its lower ten bits 0x200 give
        // DE00.
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
}

}  // namespace

std::string StringToUTF8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // The sixteen bits are split 4, 6 and 6: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string UTF8ToString(const char* bytes, int length) {
    std::u16string out;
    if (bytes == nullptr || length <= 0) return out;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    // Indexed by the number of continuation bytes; each mask removes the length marker from the
    // lead byte.
    const int lead_bits[] = {0x7F, 0x1F, 0x0F, 0x07};
    int at = 0;
    while (at < length) {
        const unsigned char lead = data[at++];
        const int more = ContinuationCount(lead);
        if (more < 0) {
            // Only the stray byte is consumed, so decoding resumes at the next one.
            out.push_back(kReplacement);
            continue;
        }
        if (at + more > length) {  // cut off by the end: the rest is one broken character
            out.push_back(kReplacement);
            break;
        }
        char32_t code = lead & lead_bits[more];
        // The length test above keeps these reads inside the input. Each byte adds six bits: E2 82
        // AC goes from 0x2 through 0x82 to 0x20AC.
        for (int i = 0; i < more; ++i) code = (code << 6) | (data[at++] & 0x3F);
        AppendCodePoint(out, code);
    }
    return out;
}

std::u16string UTF8CStringToString(const char* bytes) {
    if (bytes == nullptr) return {};
    return UTF8ToString(bytes, static_cast<int>(std::strlen(bytes)));
}

}  // namespace support
