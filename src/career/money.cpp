/*
 * Reads and changes the cash in gamedata row 1 and turns amounts into text in the player's
 * currency. ChangeCash adds to the stored value, writes the result, refreshes the label through a
 * hook and announces income on the screen. The text path goes from GetCurrency through
 * DoConversion to FormatThousands; the stored cash itself is never converted.
 */
#include "career/money.hpp"

#include <algorithm>
#include <cmath>

#include "career/career_hooks.hpp"
#include "core/app_state.hpp"
#include "core/message_box.hpp"
#include "core/resources.hpp"
#include "core/screen_message.hpp"
#include "support/row_helpers.hpp"

namespace career {

std::optional<std::vector<TCurrency>> TCurrency::list;

namespace {

constexpr int kCashMessageMs = 2000;

const TCurrency& BuiltInEuro() {
    static const TCurrency euro{"EUR", "\xE2\x82\xAC", 1.0, "Euro"};
    return euro;
}

// The pointer leads into the list itself, so it is good only until the list changes.
const TCurrency* Find(const std::string& name) {
    if (!TCurrency::list) return nullptr;
    for (const TCurrency& currency : *TCurrency::list) {
        if (currency.m_sName == name) return &currency;
    }
    return nullptr;
}

}  // namespace

int GetCash() {
    return support::SelectInt("cash", "gamedata", 1);
}

int ChangeCash(int amount, int check) {
    // Added in 64 bits, because cash near 2,147,483,647 plus a prize would overflow an int.
    const long long total = static_cast<long long>(amount) + GetCash();
    if (amount < 0 && check == 1 && total < 0) {
        core::ShowMessageBox("CMESSAGE_NOFUNDS", 0);
        return 0;
    }
    // With 300 in cash, an unchecked payment of 500 gives -200 and stores 0; a total too large for
    // an int stores 2,147,483,647.
    const long long stored = std::clamp<long long>(total, 0, 2147483647LL);
    support::UpdateInt("gamedata", "cash", int(stored), 1);
    Call(Hooks().update_cash_label);
    if (amount > 0) {
        core::TScreenMessage::Create(0, 0, TCurrency::GetString(core::Career().PlayerCurrency, amount),
                                     core::Res().ImgCash, kCashMessageMs, 2);
    }
    return 1;
}

std::string FormatThousands(const std::string& digits) {
    const std::size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string text = digits.substr(0, first);
    const std::size_t count = digits.size() - first;
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes in wherever a multiple of three digits is left. For "-1234567" there are
        // seven digits after the sign, so commas fall before digits 1 and 4, counted from 0,
        // giving "-1,234,567".
        if (i > 0 && (count - i) % 3 == 0) text += ',';
        text += digits[first + i];
    }
    return text;
}

int TCurrency::Compare(const TCurrency& other) const {
    return m_sName.compare(other.m_sName);
}

double TCurrency::DoConversion(double amount) const {
    return amount * m_fExchangeRate;
}

const TCurrency& TCurrency::GetCurrency(const std::string& name) {
    if (const TCurrency* found = Find(name)) return *found;
    if (const TCurrency* euro = Find("EUR")) return *euro;
    return BuiltInEuro();
}

std::string TCurrency::GetString(const std::string& name, double amount) {
    const TCurrency& currency = GetCurrency(name);
    // Cuts toward zero, so 2.7 shows as 2 and -2.7 as -2.
    const long long whole = static_cast<long long>(std::trunc(currency.DoConversion(amount)));
    return currency.m_sSymbol + FormatThousands(std::to_string(whole));
}

}  // namespace career
