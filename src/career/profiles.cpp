/*
 * Keeps the one shared ProfileState and prepares what goes into it: flag pictures by nation number
 * and team ratings cut to the range the stars can show.
 */
#include "career/profiles.hpp"

#include "core/format.hpp"
#include "core/resource_loaders.hpp"
#include "support/log.hpp"

namespace career {

namespace {

constexpr float kLowestRating = -10.0f;
constexpr float kHighestRating = 5.0f;

// ClampFloat changes its argument in place, so the log and the caller both get the limited value:
// 7.2 becomes 5, -12 becomes -10.
float ClampedAndLogged(float rating) {
    core::ClampFloat(rating, kLowestRating, kHighestRating);
    support::LogMessage(std::to_string(rating));
    return rating;
}

}  // namespace

ProfileState& Profiles() {
    static ProfileState state;
    return state;
}

// The three comparisons are joined before the choice is made: 61 gives 0, 60 stays 60.
int FlagNumber(int nation) {
    return nation == 61 || nation == 159 || nation == 203 ? 0 : nation;
}

platform::ImageRef LoadFlag(int nation) {
    return core::LoadImageFile("Media\\Nations\\NationIm_" + std::to_string(FlagNumber(nation)) + ".png");
}

void SetProfileRatings(float handling, float acceleration, float topspeed) {
    ProfileState& p = Profiles();
    p.ProfileTeamHandling = ClampedAndLogged(handling);
    p.ProfileTeamAcceleration = ClampedAndLogged(acceleration);
    p.ProfileTeamTopSpeed = ClampedAndLogged(topspeed);
}

}  // namespace career
