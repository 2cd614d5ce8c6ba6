#pragma once
// The pictures of the teams, "Media/Teams/Team_<id>.png" in the program folder.
#include <functional>
#include <memory>
#include <string>

#include "platform/image.hpp"

namespace career {

using TeamPicture = platform::ImageRef;

// Team pictures load through the core's logged image loader; tests may put
// another loader in its place (nullptr restores the core's).
using TeamPictureLoader = std::function<TeamPicture(const std::string& path)>;
void SetTeamPictureLoader(TeamPictureLoader loader);

std::string TeamPicturePath(int teamId);
TeamPicture LoadTeamPicture(const std::string& path);

}  // namespace career
