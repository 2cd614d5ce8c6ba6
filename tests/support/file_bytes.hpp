#pragma once
// Whole files as bytes, for fixtures the tests write and files they check.
#include <fstream>
#include <iterator>
#include <string>

namespace support_tests {

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace support_tests
