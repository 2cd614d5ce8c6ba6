/*
 * Gives the toolkit tests a common starting state and the helpers to steer it. Graphics and font
 * bytes are prepared once per suite; the toolkit's lists, skin, resolution and input state are
 * shared by the whole process, so they are reset before each test. A test queues input, calls
 * Frame to let the toolkit act on it, then reads the back buffer with Pixel or the event queue
 * with the Drain helpers. Draining empties the queue, so one batch of events can be read only
 * once.
 */
#pragma once
// Runs the toolkit through real frames: the software renderer draws into
// memory, input arrives as SDL events taken by the platform's poll, the
// clock is manual and every gadget uses a fixed-width font.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/temp_folder.hpp"
#include "platform/clock.hpp"
#include "platform/draw_state.hpp"
#include "platform/embedded_files.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/synthetic_events.hpp"
#include "png_fixture.hpp"
#include "toolkit/event.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_functions.hpp"

// A copy of one event, needed because the toolkit's getters answer only for the event polled last.
// DrainEvents fills it by position, so the order of the fields matters.
struct SeenEvent {
    int id = 0;
    std::string source;
    int data = 0, x = 0, y = 0;
    toolkit::Object extra;
};

class GuiTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
        platform::OpenOffscreen(800, 600);
        // Static because the registration is handed a bare pointer and a size: the bytes stay
        // valid for the whole run, and the file is read once although this method runs again for
        // each suite. A missing file gives an empty vector, which the font check in SetUp reports.
        static const std::vector<char> font = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
        platform::RegisterEmbeddedFile("Inc/test_mono.ttf", font.data(), font.size());
    }

    void SetUp() override {
        platform::UseManualClock(0);
        ReleaseEverything();
        // Clearing also drops the fonts, so the default font has to be added after it. If that
        // fails, the assertion leaves this method and the test body is not run.
        toolkit::zim_ClearGUI();
        toolkit::zim_SetRes(800, 600, 0);
        toolkit::zim_AddFont("default", "test_mono.ttf", 12);
        ASSERT_NE(toolkit::zim_GetFont("default"), nullptr) << "the tests need fonts-dejavu-core";
        MakeSkin();
        toolkit::zim_LoadSkin(skin_.path());
        platform::ResetDrawState();
        // Comes last, so that a test's first drain holds nothing queued by the set-up or by an
        // earlier test.
        DrainEvents();
    }

    void TearDown() override { ReleaseEverything(); }

    // A plain skin: every picture one colour, so drawings can be told apart.
    void MakeSkin() {
        std::filesystem::create_directories(skin_ / "graphics/cursors");
        for (const char* name : {"panel", "button", "textfield", "progress"})
            png_fixture::SaveFilled(skin_ / ("graphics/" + std::string(name) + ".png"), 15, 15, 0xffffffff);
        png_fixture::SaveFilled(skin_ / "graphics/checkbox.png", 30, 15, 0xffffffff);
        png_fixture::SaveFilled(skin_ / "graphics/search.png", 10, 10, 0xffffffff);
        png_fixture::SaveFilled(skin_ / "graphics/scrollback.png", 5, 5, 0xffffffff);
        png_fixture::SaveFilled(skin_ / "graphics/vscrollbar.png", 15, 7, 0xffffffff);
        png_fixture::SaveFilled(skin_ / "graphics/hscrollbar.png", 7, 15, 0xffffffff);
    }

    static std::vector<char> ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void MoveMouse(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
        // Polled at once and not left to the next Frame, because Button takes its coordinates from
        // the platform's current mouse position.
        platform::PollSystem();
    }

    static void Button(bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = platform::MouseX();
        event.button.y = platform::MouseY();
        Push(event);
        platform::PollSystem();
    }
    static void Press() { Button(true); }
    static void Release() { Button(false); }

    static void HitKey(SDL_Scancode scancode) { platform::PushKeyPress(scancode); }

    static void Type(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // An SDL2 text event holds 32 bytes, and one is left for the terminator: text beyond 31
        // bytes is cut. The event waits in the queue until the next poll, normally the one in
        // Frame.
        text.copy(event.text.text, sizeof event.text.text - 1);
        Push(event);
    }

    // One frame of the game: take the input, clear, run the toolkit pass.
    static void Frame() {
        platform::PollSystem();
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
        toolkit::zim_RefreshGUI();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The first poll takes in whatever is still queued, so that an old press cannot arrive after
    // the release. The flushes then discard the keys and clicks this has left behind.
    static void ReleaseEverything() {
        platform::PollSystem();
        Release();
        platform::FlushKeys();
        platform::FlushMouse();
    }

    static std::vector<SeenEvent> DrainEvents() {
        std::vector<SeenEvent> seen;
        // The getters must be read before the next poll, which replaces the current event.
        while (toolkit::zim_PollEvent() != 0)
            seen.push_back({toolkit::zim_EventID(), toolkit::zim_EventSourceName(), toolkit::zim_EventData(),
                            toolkit::zim_EventX(), toolkit::zim_EventY(), toolkit::zim_EventExtra()});
        return seen;
    }

    // The events without the per-frame MouseOver ones.
    static std::vector<SeenEvent> DrainActions() {
        std::vector<SeenEvent> seen = DrainEvents();
        // Their number depends on how many frames the pointer rests on a gadget, which would upset
        // tests that compare exact lists of ids.
        std::erase_if(seen, [](const SeenEvent& event) { return event.id == toolkit::EVENT_MOUSE_OVER; });
        return seen;
    }

    static std::vector<int> Ids(const std::vector<SeenEvent>& events) {
        std::vector<int> ids;
        for (const SeenEvent& event : events) ids.push_back(event.id);
        return ids;
    }

    static std::uint32_t Pixel(int x, int y) {
        // The alpha byte is masked off, so expected values are written as 0xRRGGBB.
        return platform::ReadBackBuffer(x, y, 1, 1).ReadPixel(0, 0) & 0xffffff;
    }

    // The test framework builds a new fixture object for each test, so pictures overwritten by one
    // test do not reach the next.
    TempFolder skin_;
};
