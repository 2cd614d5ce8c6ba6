/*
 * Shows one picture in a blocking loop that draws a frame, flips and then polls input. Brightness
 * comes from the drawing colour, stepped by 5 per frame up to 255 and later back down to 0. A
 * picture recognised as the closing splash also lowers the music frame by frame.
 */
#include "core/splash.hpp"

#include <string>

#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/resource_loaders.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/key_codes.hpp"

namespace core {

namespace {

// Ignores case by lowering a copy of the path; the cast is needed because tolower is undefined for
// negative char values.
bool IsClosingSplash(std::string_view path) {
    std::string lower(path);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("splash2") != std::string::npos;
}

// Lowers the stored option itself, by 5 percent per frame, so about 14 frames halve it.
void FadeMusic() {
    float& volume = Options().volmusic;
    if (volume <= 0) return;
    volume *= 0.95f;
    platform::SetChannelVolume(App().MusicChannel, volume);
}

}  // namespace

int ShowSplash(std::string_view path, int ms) {
    const platform::ImageRef picture = LoadImageFile(path);
    if (!picture) return 0;
    // Drops earlier clicks and key presses, which could otherwise end the splash at once.
    platform::FlushMouse();
    platform::FlushKeys();
    int start = platform::Millisecs();
    int fade_in = 0, fade_out = 255;
    bool running = true;
    const bool closing = IsClosingSplash(path);
    SetDrawing(0, 0, 0, 1);
    for (;;) {
        if (fade_in < 255) {
            fade_in += 5;
            SetDrawing(fade_in, fade_in, fade_in, 1);
            // Restarted during the whole rise (51 frames from 0 to 255), so ms counts from full
            // brightness.
            start = platform::Millisecs();
        }
        if (platform::Millisecs() > start + ms) {
            fade_out -= 5;
            SetDrawing(fade_out, fade_out, fade_out, 1);
        }
        if (closing) FadeMusic();
        platform::Cls();
        platform::DrawImageRect(picture, 0, 0, float(platform::GraphicsWidth()),
                                float(platform::GraphicsHeight()));
        platform::Flip(true);
        platform::PollSystem();
        if (platform::WindowCloseRequested()) running = false;
        if (platform::KeyHeld(platform::KEY_ESCAPE) || platform::MouseHit(1) > 0 || fade_out <= 0 || !running)
            break;
    }
    if (!running) EndProgram();
    return 1;
}

}  // namespace core
