#pragma once
// Keeping the cars' targets valid while the editor changes the circuit
// under them, and giving each test drive fresh cars.
#include <vector>

namespace race {

class TTrack;

// For each car of the list, whether its target lies in the pit lane; taken
// before the point lists change.
std::vector<bool> CarsHeadingForPits(const TTrack& track);

// Every car's target looked up again in its list (the nearest point, or
// none): a list that grows may move its points, one that shrinks drops them.
void RetargetCars(TTrack& track, const std::vector<bool>& headingForPits);

// Every car as it was made: full tank, new tyres, no damage, no laps.
void ResetCarsForTestDrive();

}  // namespace race
