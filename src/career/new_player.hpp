#pragma once
// The new-player screen and the career it creates.
#include <string>

namespace career {

// Shows the screen with the world's nations, teams and the birth-date
// boxes; the name and birthplace fields keep their text.
int SetUpScreen_NewPlayer();
// The chosen team's drivers (seat 1 first) and car ratings.
int NewPlayerSelectTeam();
int ButtonNewPlayerCancel();
// Checks the names and the date and creates the career. An existing save
// is replaced only once the new career is whole; until then it stays as
// it was.
int CreateNewPlayer();

// True for a name the world's drivers hold or one of the reserved names.
bool IsTakenDriverName(const std::string& name);
// Whether day/month exists in 1988 (a leap year).
bool IsBirthDate(int day, int month);

}  // namespace career
