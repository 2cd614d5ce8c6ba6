#pragma once
// The team screen: one team at a time with its two drivers; the team's
// name, its principal and any driver but the player can be renamed.
namespace frontend {

// 0 shows the player's team.
int SetUpScreen_Team(int team);
int ShowTeamProfile(int team);
int ShowDriverProfile1(int driver);
int ShowDriverProfile2(int driver);
int TeamPrevious();
int TeamNext();
// 1 the team's name, 2 its principal, 3 and 4 the names of its drivers.
int EditTeamProfile(int kind);

}  // namespace frontend
