#pragma once
// The game's real interface (the shipped skin and language file) loaded into
// an offscreen window, with every gadget handle bound, for tests that drive
// the menus frame by frame. Input arrives as SDL events; the clock is manual.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/app_state.hpp"
#include "core/event_queue.hpp"
#include "core/gadget_handles.hpp"
#include "core/user_interface.hpp"
#include "platform/clock.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/synthetic_events.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"

class GameInterfaceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        platform::RegisterEmbeddedFiles();
        program_folder_ = std::string(KORVANTA_SOURCE_DIR) + "/data";
        ASSERT_TRUE(platform::ChangeFolder(program_folder_));
        platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
        platform::OpenOffscreen(800, 600);
        core::AppState& app = core::App();
        app.screenw = 800;
        app.screenh = 600;
        app.colpanel = "466186";
        app.colbutton = "5b6f8c";
        app.coltext = "f1f5f9";
        app.panalpha = 0.9f;
        support::LoadLocaleFile("Languages/KVTA.blf");
        support::SetLocaleLanguage("en");
        core::RegisterInterfaceGadgetTypes();
        core::BuildGameInterface();
        core::BindGadgets();
    }

    void SetUp() override {
        platform::UseManualClock(0);
        platform::PollSystem();
        platform::FlushKeys();
        platform::FlushMouse();
        core::DiscardEvents();
    }

    static void HitKey(SDL_Scancode scancode) { platform::PushKeyPress(scancode); }

    static inline std::string program_folder_;
};
