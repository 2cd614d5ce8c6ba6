#pragma once
// Internal to the platform: walks UTF-8 text one code point at a time
// without allocating (a stray byte stands for itself).
#include <cstddef>
#include <string_view>

namespace platform::detail {

inline char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const unsigned char lead = static_cast<unsigned char>(text[position++]);
    int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    if (extra == 0 || position + extra > text.size()) return lead;
    char32_t code = lead & (0x3f >> extra);
    for (int i = 0; i < extra; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xc0) != 0x80) return lead;
        code = (code << 6) | (next & 0x3f);
    }
    position += extra;
    return code;
}

}  // namespace platform::detail
