#pragma once
// Reading a whole file as bytes, for the command-line tools that take their
// input from plain files rather than the game's streams.
#include <fstream>
#include <sstream>
#include <string>

namespace tools {

// False when the file cannot be opened; text is then left as it was.
inline bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace tools
