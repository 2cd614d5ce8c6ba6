#pragma once
// The pictures of the teams, "Media/Teams/Team_<id>.png" in the program folder.
#include <functional>
#include <memory>
#include <string>

namespace career {

// An image of the drawing layer, opaque to the career world: only the
// screens that draw it know its type.
using TeamPicture = std::shared_ptr<void>;

// The loader of the application core (its logged image loader), installed at
// start-up. Until one is installed teams have no picture, as when a file is
// missing.
using TeamPictureLoader = std::function<TeamPicture(const std::string& path)>;
void SetTeamPictureLoader(TeamPictureLoader loader);

std::string TeamPicturePath(int teamId);
TeamPicture LoadTeamPicture(const std::string& path);

}  // namespace career
