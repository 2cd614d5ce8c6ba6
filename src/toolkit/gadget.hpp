#pragma once
// The base of every element of the interface: a rectangle relative to its
// parent, with colours, a font, a hidden flag and child gadgets. A gadget
// draws itself and then its children clipped to its rectangle; children get
// the mouse before their parent; one gadget at a time holds the mouse.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.hpp"
#include "toolkit/colour_helpers.hpp"
#include "toolkit/event.hpp"

namespace toolkit {

class zim_TPanel;
using FontRef = platform::ImageFontRef;

class zim_TGadget {
  public:
    static constexpr int IDLE_STATE = 0;
    static constexpr int MOUSEOVER_STATE = 1;
    static constexpr int MOUSEDOWN_STATE = 2;
    static constexpr int MOUSERELEASE_STATE = 3;
    static constexpr int BOUNDARY = 2;
    static constexpr int DOUBLEBOUNDARY = 4;

    std::string gName;
    float gX = 0, gY = 0;
    float gW = 0, gH = 0;
    zim_TGadget* gParent = nullptr;
    std::vector<zim_TGadget*> gChildren;
    Colour gColour{255, 255, 255};
    Colour gTextColour{0, 0, 0};
    float gAlpha = 1.0f;
    float gTextAlpha = 1.0f;
    FontRef gFont;
    int gHidden = 0;
    int gState = IDLE_STATE;
    std::vector<EventRef> gChildEvents;
    int gHasChildEvents = 0;
    int gRenderBoundaries = 1;

    zim_TGadget() = default;
    zim_TGadget(const zim_TGadget&) = delete;
    zim_TGadget& operator=(const zim_TGadget&) = delete;
    virtual ~zim_TGadget() = default;

    virtual int PopulateGadget(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent);
    virtual int Render(float x, float y);
    virtual int Update(int x, int y);
    virtual int UpdateMouseOver(int x, int y);
    virtual int UpdateMouseDown(int x, int y);
    virtual int UpdateMouseRelease(int x, int y);
    virtual int AbsoluteX();
    virtual int AbsoluteY();
    virtual int PositionGadget(float x, float y);
    virtual int SetTopLeft(float x, float y);
    virtual int MoveGadget(float dx, float dy);
    virtual int SetDimensions(float w, float h);
    virtual int ChangeDimensions(float dw, float dh);
    virtual int SetColour(int r, int g, int b, int kind = 0, int column = 0);
    virtual int HexColour(std::string_view hex, int kind = 0, int column = 0);
    virtual int SetTextColour(int r, int g, int b, int kind = 0, int column = 0);
    virtual int HexTextColour(std::string_view hex, int kind = 0, int column = 0);
    virtual int SetAlpha(float alpha, int kind = 0, int column = 0);
    virtual int SetTextAlpha(float alpha, int kind = 0, int column = 0);
    virtual int SetFont(std::string_view name);
    virtual int Hide();
    virtual int Show();
    virtual int ToggleDisplay();
    virtual zim_TPanel* GetPanel();
    virtual int AddChild(zim_TGadget* gadget);
    virtual zim_TGadget* GetChild(std::string_view name);
    virtual int Refresh();
    virtual int AddChildEvent(EventRef event);
    virtual int SetChildEvents(int flag);

    // The interface colours applied to a gadget inside a panel or an extra:
    // body and text colour for most kinds; kinds with colour sets of their
    // own override it.
    virtual void ApplyGUIColours(std::string_view gadget_colour, std::string_view text_colour, float alpha);
    // Called when the gadget held the mouse but was not reached by this
    // pass's update (hidden with an ancestor, its pop-up closed, the screen
    // changed): it must let go so the rest of the interface works again.
    virtual void LoseHold();
    // A text field directly inside this gadget was confirmed. A container
    // that acts on the text itself (a search panel) returns true, and the
    // field then reports nothing.
    virtual bool TakeConfirmedText(std::string_view) { return false; }

  protected:
    // The base update without emptying the child events (kinds that keep
    // their collected events across the frame call this).
    void UpdateInput(int x, int y);
    // Whether the pointer is over the gadget for the base update; round
    // buttons test a circle.
    virtual bool PointerOver(int x, int y);
    // Updates the children topmost (last added) first.
    void UpdateChildren(int x, int y);
    // The first step of the base update: a held gadget follows the button
    // (held on, or released) and does nothing else. True when it was held.
    bool ContinueHold(int x, int y);
    // The last step of the base update: idle, unless the pointer is over it
    // while nothing else holds the mouse.
    void SettleHover(int x, int y);
};

// Every gadget lives as long as the program: they are kept here and handed
// out as plain pointers, which therefore never dangle.
void KeepGadget(std::unique_ptr<zim_TGadget> gadget);
// For fuzz targets that load descriptions again and again (never the
// game): how many gadgets were made so far, and the end of every gadget
// made after such a count, newest first. Only once nothing refers to them
// any more (see zim_GUI::TrimTo).
std::size_t KeptGadgetCount();
void DestroyGadgetsAfter(std::size_t count);

template <class T>
T* NewGadget() {
    auto gadget = std::make_unique<T>();
    T* pointer = gadget.get();
    KeepGadget(std::move(gadget));
    return pointer;
}

// The gadget named by a path of names joined by "/", starting from the
// toolkit's panel list; nullptr when any part is missing.
zim_TGadget* zim_GetGadget(std::string_view path);

// Text measured in a gadget's font; without one, in the drawing layer's
// default font, as it is then drawn.
int TextWidthIn(const FontRef& font, std::string_view text);
int TextHeightIn(const FontRef& font, std::string_view text);

}  // namespace toolkit
