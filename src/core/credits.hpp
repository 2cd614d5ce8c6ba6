#pragma once
// The rolling credits of the title screen: the embedded credit lines float
// up one after another, a new one every five seconds.
#include <string>
#include <vector>

namespace core {

struct CreditsState {
    std::vector<std::string> CreditLines;
    int CreditIndex = 0;
    int LastCreditTime = 0;  // on the game clock
};

CreditsState& Credits();

// Reads "incbin::Inc/Credits.txt"; a program without it is damaged and stops.
int LoadCredits();

// Called every title-screen frame: shows the next line when its time has come.
int ShowNextCredit();

}  // namespace core
