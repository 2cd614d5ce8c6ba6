#pragma once
// A screen: top-level panels drawn in list order (the last on top). It only
// refers to its panels; one panel may be shown by several screens.
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class zim_TPanel;

class zim_TScreen {
  public:
    std::string gName;
    std::string gFamily;
    std::vector<zim_TPanel*> gPanels;

    virtual ~zim_TScreen() = default;

    virtual int Render();
    // The panel added last is drawn on top, so it gets the mouse first.
    virtual int Update();
    virtual int AddPanel(zim_TPanel* panel);
    virtual zim_TPanel* GetPanel(std::string_view name);
    virtual std::string GetName() const { return gName; }
    virtual std::string GetFamily() const { return gFamily; }

    // Makes the screen and registers it with the toolkit.
    static zim_TScreen* Create(std::string_view name, std::string_view family);
};

// nullptr for an empty name.
zim_TScreen* zim_CreateScreen(std::string_view name, std::string_view family);

}  // namespace toolkit
