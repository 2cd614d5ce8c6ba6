#include "platform/embedded_files.hpp"

#include <algorithm>
#include <map>

namespace {

// The table the build generates: name, data, size; ended by a null name.
struct EmbeddedEntry {
    const char* name;
    const std::uint8_t* data;
    std::size_t size;
};

std::map<std::string, platform::EmbeddedFile, std::less<>>& Registry() {
    static std::map<std::string, platform::EmbeddedFile, std::less<>> registry;
    return registry;
}

std::string NormalName(std::string_view name) {
    std::string normal(name);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    return normal;
}

}  // namespace

// Weak, so that programs linked without the generated table still link.
extern "C" const EmbeddedEntry korvanta_embedded_files[] __attribute__((weak));

namespace platform {

void RegisterEmbeddedFiles() {
    if (korvanta_embedded_files == nullptr) return;
    for (const EmbeddedEntry* entry = korvanta_embedded_files; entry->name != nullptr; ++entry) {
        RegisterEmbeddedFile(entry->name, entry->data, entry->size);
    }
}

void RegisterEmbeddedFile(std::string name, const void* data, std::size_t size) {
    Registry()[NormalName(name)] = EmbeddedFile{static_cast<const std::uint8_t*>(data), size};
}

const EmbeddedFile* FindEmbeddedFile(std::string_view name) {
    const auto& registry = Registry();
    const auto found = registry.find(NormalName(name));
    return found == registry.end() ? nullptr : &found->second;
}

}  // namespace platform
