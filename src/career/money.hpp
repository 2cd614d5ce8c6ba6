#pragma once
// The player's money, kept in gamedata row 1 of the open career as whole
// amounts of the base currency, and the currencies it is shown in.
#include <optional>
#include <string>
#include <vector>

namespace career {

int GetCash();
// Adds amount to the cash; a payment checked (check 1) that the cash cannot
// cover is refused with a message and 0. An unchecked one stops at 0.
int ChangeCash(int amount, int check);
// "1234567" gives "1,234,567"; a leading minus stays in front.
std::string FormatThousands(const std::string& digits);

class TCurrency {
  public:
    std::string m_sName;
    std::string m_sSymbol;
    double m_fExchangeRate = 1.0;
    std::string m_sDescription;

    int Compare(const TCurrency& other) const;
    // Whole amounts are converted in double precision: a float would lose
    // units above 16,777,216.
    double DoConversion(double amount) const;

    // The first currency named so, else "EUR" of the list, else the
    // built-in euro (rate 1), so amounts can always be shown.
    static const TCurrency& GetCurrency(const std::string& name);
    static std::string GetString(const std::string& name, double amount);

    static std::optional<std::vector<TCurrency>> list;
};

}  // namespace career
