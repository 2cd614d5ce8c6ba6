#pragma once
// Files carried inside the executable, opened as "incbin::" + name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct EmbeddedFile {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Registers the files the build put into the program (a no-op in programs
// built without them). Safe to call more than once.
void RegisterEmbeddedFiles();

// Registers one file under a name; the bytes must outlive the program.
// Tests use it for their own fixtures.
void RegisterEmbeddedFile(std::string name, const void* data, std::size_t size);

// The registered file of that name ("\" counts as "/"), or nullptr.
const EmbeddedFile* FindEmbeddedFile(std::string_view name);

}  // namespace platform
