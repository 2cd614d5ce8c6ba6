#pragma once
// The player's four relationships (boss, pit crew, fans, friends), 0 to
// 100 each, held in the career state and stored with the calendar.
namespace career {

constexpr int kRelationBoss = 1;
constexpr int kRelationPitCrew = 2;
constexpr int kRelationFans = 3;
constexpr int kRelationFriends = 4;

// Moves one relationship by delta (fraction dropped, then kept to 0..100)
// with a floating face for the sign of delta; save 1 stores the game.
int ChangeRelationship(int kind, float delta, int save);
// The calendar and the relationships into gamedata row 1, in one
// transaction; without an open career nothing is written.
int SaveGameData();

}  // namespace career
