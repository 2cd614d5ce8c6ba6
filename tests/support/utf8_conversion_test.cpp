/*
 * Checks conversion between 16-bit strings and UTF-8 bytes in both directions. Encoding treats
 * each 16-bit unit alone, so surrogates become three bytes each, and decoding turns those bytes
 * back into the same unit. Decoding never fails: a stray or cut-off sequence becomes U+FFFD.
 */
#include "support/utf8_conversion.hpp"

#include <gtest/gtest.h>

namespace {

using support::StringToUTF8;
using support::UTF8CStringToString;
using support::UTF8ToString;

// U+07FF is the last character that fits two bytes and U+0800 the first that needs three.
TEST(Utf8Conversion, EncodesEachSixteenBitCharacterOnItsOwn) {
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"", ""},
        {u"A", "A"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u0800", "\xE0\xA0\x80"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {std::u16string(1, char16_t(0xD83D)), "\xED\xA0\xBD"},  // a lone high surrogate
        {u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},            // a pair: two three-byte halves
    };
    for (const auto& c : cases) EXPECT_EQ(StringToUTF8(c.text), c.bytes);
}

// For C3 41 the low six bits of 41 are used unchecked: 3 * 64 + 1 is C1.
TEST(Utf8Conversion, DecodesBytesWithTheRulesOfTheDatabaseText) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xE2\x80\xA9", u"\n"},                                // paragraph separator
        {std::string("a\0b", 3), u"ab"},                        // zero bytes dropped
        {"\xC3\x41", u"\u00C1"},                                // continuation not checked
        {"\xED\xA0\xBD", std::u16string(1, char16_t(0xD83D))},  // lone surrogate round trip
        {"\xF0\x9F\x98\x80", u"\U0001F600"},                    // four bytes: a pair
        {"\x80z", u"\uFFFDz"},                                  // stray continuation byte
        {"a\xE2\x82", u"a\uFFFD"},                              // truncated at the end
        {"\xC3", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        // The size is passed because one case holds a zero byte, where a terminated string would
        // end.
        EXPECT_EQ(UTF8ToString(c.bytes.data(), static_cast<int>(c.bytes.size())), c.text)
            << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8Conversion, DecodesOnlyTheGivenLength) {
    const char bytes[] = "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(UTF8ToString(bytes, 2), u"\u00E9");
    // Three bytes hold one whole character and half of the next, which gives a single U+FFFD.
    EXPECT_EQ(UTF8ToString(bytes, 3), u"\u00E9\uFFFD");
    // The literal is split because the hex escape would otherwise take in the letter e.
    EXPECT_EQ(UTF8CStringToString("Gr\xC3\xBC\xC3\x9F"
                                  "e"),
              u"Gr\u00FC\u00DFe");
    EXPECT_EQ(UTF8CStringToString(nullptr), u"");
}

}  // namespace
