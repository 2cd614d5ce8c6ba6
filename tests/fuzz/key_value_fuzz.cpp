// libFuzzer target of the key=value reader (Settings.ini, Engine.ini):
// every value the start-up reads, as numbers clamped to their range and as
// text. Whatever the bytes, reading must not crash, and a number stays in
// its range.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/key_value_file.hpp"
#include "platform/embedded_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::RegisterEmbeddedFile("fuzz/Settings.ini", data, size);
    const char* file = "incbin::fuzz/Settings.ini";
    for (const char* key : {"screenw", "screenh", "bitdepth", "hertz", "fullscreen", "debug", "port"}) {
        const float value = core::LoadFloatVariable(file, key, 0, 1440);
        if (!(value >= 0 && value <= 1440)) __builtin_trap();
    }
    for (const char* key : {"language", "colpanel", "proxy", "saveloc", "supportpage"}) {
        core::LoadStringVariable(file, key);
        core::LoadStringVariableKeepCase(file, key);
    }
    core::ParseLeadingFloat(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
