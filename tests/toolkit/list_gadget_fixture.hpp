#pragma once
// The toolkit fixture with the skin pictures of lists, boxes, pop-ups and
// scroll bars, and one screen with a full-screen panel to put gadgets in.
#include <optional>

#include "gui_fixture.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/combo_menu.hpp"
#include "toolkit/date_box.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/search_box.hpp"

class ListGadgetTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        for (const char* name : {"combobox", "menu", "scrollup", "scrolldown", "scrollleft", "scrollright"})
            png_fixture::SaveFilled(skin_ / ("graphics/" + std::string(name) + ".png"), 15, 15, 0xffffffff);
        png_fixture::SaveFilled(skin_ / "graphics/combobox arrow.png", 7, 5, 0xffffffff);
        RefreshListSkins();
        toolkit::zim_TScreen* screen = toolkit::zim_CreateScreen("screen_lists", "tests");
        panel = toolkit::zim_CreatePanel("pan_lists", 0, 0, 800, 600, nullptr);
        screen->AddPanel(panel);
        toolkit::zim_SetScreen(screen, 0);
        DrainEvents();
    }

    static void RefreshListSkins() {
        toolkit::zim_TComboBox::RefreshSkin();
        toolkit::zim_TComboMenu::RefreshSkin();
        toolkit::zim_TScrollBar::RefreshSkin();
        toolkit::zim_TDate::RefreshSkin();
        toolkit::zim_TDatePanel::RefreshSkin();
        toolkit::zim_TSearchBox::RefreshSkin();
        toolkit::zim_TSearchPanel::RefreshSkin();
    }

    // A full click at a point: press in one frame, release in the next.
    static void ClickAt(int x, int y) {
        MoveMouse(x, y);
        Frame();
        Press();
        Frame();
        Release();
        Frame();
    }

    // The events of the given ids, as (id, source name) pairs in order.
    static std::vector<std::pair<int, std::string>> Trail(const std::vector<SeenEvent>& events,
                                                          std::initializer_list<int> ids) {
        std::vector<std::pair<int, std::string>> trail;
        for (const SeenEvent& event : events)
            if (std::find(ids.begin(), ids.end(), event.id) != ids.end())
                trail.emplace_back(event.id, event.source);
        return trail;
    }

    // A copy, so it outlives a temporary list of events.
    static std::optional<SeenEvent> Find(const std::vector<SeenEvent>& events, int id,
                                         const std::string& source) {
        for (const SeenEvent& event : events)
            if (event.id == id && event.source == source) return event;
        return std::nullopt;
    }

    toolkit::zim_TPanel* panel = nullptr;
};
