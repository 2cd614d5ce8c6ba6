/*
 * Accepts the toolkit's diagnostic lines and discards them without any output.
 */
#include "toolkit/debug_channel.hpp"

namespace toolkit {

void zim_DebugLine(std::string_view) {}

}  // namespace toolkit
