#pragma once
// The toolkit's diagnostics ("Parsing file: ", "Null image, matey!", ...).
// The channel is deliberately left unconnected: a player never sees these
// lines, and nothing is logged or stored.
#include <string_view>

namespace toolkit {

void zim_DebugLine(std::string_view line);

}  // namespace toolkit
