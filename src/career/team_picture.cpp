/*
 * Builds a team's picture path from its id and loads pictures through a replaceable loader kept in
 * a function-local static.
 */
#include "career/team_picture.hpp"

#include <utility>

#include "core/resource_loaders.hpp"

namespace career {
namespace {

TeamPictureLoader& InstalledLoader() {
    static TeamPictureLoader loader;
    return loader;
}

}  // namespace

void SetTeamPictureLoader(TeamPictureLoader loader) {
    InstalledLoader() = std::move(loader);
}

std::string TeamPicturePath(int teamId) {
    return "Media/Teams/Team_" + std::to_string(teamId) + ".png";
}

TeamPicture LoadTeamPicture(const std::string& path) {
    const TeamPictureLoader& loader = InstalledLoader();
    // An empty std::function tests false, so the core's loader serves until another is set.
    return loader ? loader(path) : core::LoadImageFile(path);
}

}  // namespace career
