// Amounts as the career shows them: thousands separators and the currency.
#include <gtest/gtest.h>

#include "career/money.hpp"

namespace {

// The minus sign must not count as a digit: grouping "-123456" by length alone would give
// "-,123,456".
TEST(Money, ThousandsSeparatorsCountFromTheRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},       {"999", "999"},          {"1000", "1,000"},   {"1000000", "1,000,000"},
        {"-500", "-500"}, {"-123456", "-123,456"}, {"-1500", "-1,500"}, {"2147483647", "2,147,483,647"}};
    for (const auto& [digits, expected] : cases)
        EXPECT_EQ(career::FormatThousands(digits), expected) << digits;
}

TEST(Money, AmountsAreExactAndAnUnknownCurrencyIsTheEuro) {
    const std::string euro = "\xE2\x82\xAC";
    // The list is static and shared between tests, so it is emptied before and after. Without a
    // list even "EUR" has to come out with the euro sign.
    career::TCurrency::list.reset();
    EXPECT_EQ(career::TCurrency::GetString("EUR", 16777217), euro + "16,777,217");
    EXPECT_EQ(career::TCurrency::GetString("EUR", 2147483647), euro + "2,147,483,647");
    EXPECT_EQ(career::TCurrency::GetString("XYZ", 2500), euro + "2,500");
    career::TCurrency::list =
        std::vector<career::TCurrency>{{"EUR", "E", 1.0, "Euro"}, {"USD", "$", 1.5, "Dollar"}};
    // 16777217 is the first whole number a float cannot hold. Times 1.5 it is 25165825.5, shown
    // without the fraction; a float would give 25,165,824.
    EXPECT_EQ(career::TCurrency::GetString("USD", 16777217), "$25,165,825");
    EXPECT_EQ(career::TCurrency::GetString("XYZ", 10), "E10");
    career::TCurrency::list.reset();
}

}  // namespace
