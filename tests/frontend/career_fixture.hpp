#pragma once
// Careers created through the new-player screen, as a player fills it, on
// a fresh user folder; message boxes answered by key.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "career/career_hooks.hpp"
#include "career/profiles.hpp"
#include "core/message_box.hpp"
#include "frontend/options_screen.hpp"
#include "quick_race_fixture.hpp"

class CareerTest : public QuickRaceTest {
  protected:
    void SetUp() override {
        QuickRaceTest::SetUp();
        core::Career() = core::CareerState{};
        boxes.clear();
    }

    void TearDown() override {
        core::SetTextFieldColourRefresh(nullptr);
        platform::FlushKeys();
        QuickRaceTest::TearDown();
    }

    // Every box from now on is answered Yes (Enter) or No (Escape); the
    // text of each box shown is kept in boxes.
    void Answer(bool yes) {
        // Presses the last box left unread would answer the next one.
        platform::PollSystem();
        platform::FlushKeys();
        core::SetTextFieldColourRefresh([this, yes] {
            if (!core::App().MessageBoxOpen) return;
            const std::string text = core::Gadgets().pan_messageboxfore_lbl_Description->GetText();
            if (!seen_ || boxes.empty() || text != boxes.back()) boxes.push_back(text);
            seen_ = true;
            HitKey(yes ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE);
        });
        seen_ = false;
    }

    struct Choice {
        Choice(std::string name_, std::string save_ = "MySave", int team_ = 0, int driver_ = 0, int day_ = 0,
               int month_ = 0)
            : name(std::move(name_)),
              save(std::move(save_)),
              team(team_),
              driver(driver_),
              day(day_),
              month(month_) {}
        std::string name;
        std::string save;
        int team;    // item of the team box
        int driver;  // item of the driver box: 0 seat 1, 1 seat 2
        int day, month;
        std::string birthplace;
    };

    // The new-player screen filled and proceeded; the options screen that
    // follows is left open.
    void Fill(const Choice& c) {
        core::GadgetHandles& g = core::Gadgets();
        core::Gadgets().pan_start_btn_newgame->gAlpha = 1.0f;
        Select(g.pan_start_btn_newgame);
        g.pan_newplayer_txt_name->SetText(c.name);
        g.pan_newplayer_txt_savename->SetText(c.save);
        g.pan_newplayer_txt_birthplace->SetText(c.birthplace);
        g.pan_newplayer_cmb_team->SelectItem(c.team);
        core::ProcessEvents();
        g.pan_newplayer_cmb_driver->SelectItem(c.driver);
        g.pan_newplayer_cmb_dobday->SelectItem(c.day);
        g.pan_newplayer_cmb_dobmonth->SelectItem(c.month);
        core::ProcessEvents();
    }
    void Create(const Choice& c) {
        Fill(c);
        Select(core::Gadgets().btn_NPProceed);
    }
    // A new career on its home screen.
    void CreateAndProceed(const Choice& c) {
        Answer(true);
        Create(c);
        Select(core::Gadgets().btn_OpProceed);
    }

    std::string SaveFile(const std::string& name) const { return folder / ("Save/" + name); }

    static std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> boxes;

  private:
    bool seen_ = false;
};
