// libFuzzer target of the bitmap-font reader (".fmf"): whatever the bytes,
// loading must not crash, and a font it accepts must measure and draw any
// text within int.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap_font.hpp"
#include "platform/graphics.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
    platform::OpenOffscreen(320, 200);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::BitmapFont font;
    if (!font.LoadBytes({data, size})) return 0;
    std::string every;
    for (int code = 1; code < 256; ++code) every += char(code);
    const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64));
    for (const std::string& sample : {every, text, every + every + every}) {
        font.TextWidth(sample);
        font.DrawText(sample, 5, 100);
    }
    font.FontHeight();
    return 0;
}
