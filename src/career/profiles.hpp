#pragma once
// The pictures and ratings the profile canvases draw: set by the screens
// that show a team, a driver or a circuit, read every frame by the canvases.
#include <string>

#include "platform/image.hpp"

namespace career {

struct ProfileState {
    platform::ImageRef ProfileTeamImage, ProfileTeamFlag;
    platform::ImageRef ProfileDriver1Flag, ProfileDriver2Flag;
    platform::ImageRef ProfileTrackFlag, ProfileTrackImage;
    float ProfileTeamHandling = 0, ProfileTeamAcceleration = 0, ProfileTeamTopSpeed = 0;
    int ShownTeam = 1;  // the team on the team screen, 1 to 10
};

ProfileState& Profiles();

// Three nations share the blank flag 0; every other flag has the nation's
// number.
int FlagNumber(int nation);
// "Media/Nations/NationIm_<flag number>.png", loaded anew.
platform::ImageRef LoadFlag(int nation);

// A team's ratings as stars show them: kept to -10..5 and logged.
void SetProfileRatings(float handling, float acceleration, float topspeed);

}  // namespace career
