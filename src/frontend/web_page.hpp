#pragma once
// Web pages open in the player's browser, but only once the game has seen
// that they answer: a dead connection gets a message, not a browser error.
#include <string>

namespace frontend {

// Fetches the address once, then opens it in the browser when it answered
// with a page (leaving full screen first). Returns 0.
int OpenWebPage(const std::string& address);

}  // namespace frontend
