// The ghost lap: the player's best practice lap driven again beside the car.
#include "race/car.hpp"
#include "race/car_context.hpp"

namespace race {

// Moves the player's ghost on by one recorded frame per call. At the last frame the index stays
// put while GhostFrame still runs, so the old position catches up and the ghost stands still.
void TCar::GhostStep() {
    if (SessionTrack().racestatus != kRacePractice) return;
    const Ref human = SelectHumanCar();
    if (!human || human->link_CurrentGhostFrame < 0) return;
    const int last = static_cast<int>(human->l_GhostLap.size()) - 1;
    if (human->link_CurrentGhostFrame < last) ++human->link_CurrentGhostFrame;
    human->GhostFrame();
}

// The index -1 stands for no ghost; GhostStep and GhostFrame both return on it.
void TCar::ResetGhostLap() {
    link_CurrentGhostFrame = l_GhostLap.empty() ? -1 : 0;
}

void TCar::GhostFrame() {
    if (link_CurrentGhostFrame < 0 || link_CurrentGhostFrame >= static_cast<int>(l_GhostLap.size())) return;
    const TReplayFrame& frame = l_GhostLap[static_cast<std::size_t>(link_CurrentGhostFrame)];
    oldgx = gx;
    oldgy = gy;
    gx = frame.x;
    gy = frame.y;
    gdirection = frame.direction;
    gwheels = static_cast<int>(frame.wheels);
}

}  // namespace race
