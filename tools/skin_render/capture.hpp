#pragma once
// Setting a shot up on the loaded interface, drawing it and writing the
// picture.
#include <functional>
#include <string>

#include "shots.hpp"

namespace skin_render {

// Keeps the toolkit's pointer off the picture and off every gadget, so no
// cursor and no hover colours show.
void MoveMouseAway();

// Sets the shot up, draws frames with draw_frame (a message box draws its
// own), writes folder + "/" + file + ".png" and puts the interface back as
// it was. Problems (an unknown screen or gadget, a failed write) are
// printed; false when there was any.
bool TakeShot(const Shot& shot, const std::string& folder, const std::function<void()>& draw_frame);

}  // namespace skin_render
