#pragma once
// The toolkit's controller: what the interface knows at run time (screens,
// panels, pop-ups, extras, fonts, the current screen, the gadget holding
// the mouse, the cursor) and the once-per-frame pass that draws the
// interface, updates it from the mouse and keyboard and draws the cursor.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.hpp"
#include "platform/text.hpp"

namespace toolkit {

class zim_TGadget;
class zim_TPanel;
class zim_TScreen;

class zim_GUI {
  public:
    static void RenderExtra();
    // Returns how many extras are visible after their update.
    static int UpdateExtra();
    static void RenderPopUps();
    static void UpdatePopUps();
    static void AddPanel(zim_TPanel* panel);
    // The toolkit pass.
    static void Refresh();
    static void DrawCursor();
    static void LoadSkin(std::string_view folder);
    static void LoadCursors();
    static void SetRes(int width, int height, int flag);
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreen(zim_TScreen* screen);
    static zim_TScreen* GetScreen(std::string_view name);
    static void AddScreen(zim_TScreen* screen);
    static zim_TPanel* GetPanel(std::string_view name);
    static void AddExtra(zim_TGadget* gadget);
    // 1 when no gadget holds the mouse or the given one does.
    static int ActiveGadget(zim_TGadget* gadget);
    static void ClearActiveGadget();
    static void SetActiveGadget(zim_TGadget* gadget);
    static void SetMouseOver(zim_TGadget* gadget, int x, int y);
    static void SetFocusPanel(zim_TPanel* panel);
    static int FocusPanel(zim_TPanel* panel);
    static void SetCursor(int kind);
    static void SystemCursor(int flag);
    static void AddFont(std::string_view name, std::string_view file, int size);
    static platform::ImageFontRef GetFont(std::string_view name);
    static void OpenPopUp(std::string_view name);
    static void ClosePopUp(std::string_view name);

    // Read access for the kinds and the layout functions.
    static std::string SkinFolder();
    static zim_TScreen* CurrentScreen();
    static zim_TGadget* HeldGadget();
    static bool IsActiveGadget(const zim_TGadget* gadget);
    static int CursorKind();
    static const std::vector<zim_TPanel*>& Panels();
    static const std::vector<zim_TPanel*>& PopUps();
    static const std::vector<zim_TGadget*>& Extras();
    // A gadget's update reports itself, so the pass can tell whether the
    // gadget holding the mouse was still reached.
    static void NoteUpdated(const zim_TGadget* gadget);

    // Empties the screens, panels, pop-ups, extras and fonts and forgets the
    // current screen, the held gadget and this pass's claims, for a caller
    // that loads the interface again from nothing. The gadgets themselves
    // stay alive (nothing the toolkit made is ever destroyed).
    static void Clear();

    // For fuzz targets (never the game): what the interface holds now, and
    // the return to it, which forgets every screen, panel, pop-up, extra and
    // font added since, empties the event queue and destroys the gadgets
    // made since.
    struct Mark {
        std::size_t screens = 0, panels = 0, popups = 0, extras = 0, fonts = 0, gadgets = 0;
        zim_TScreen* current_screen = nullptr;
    };
    static Mark Remember();
    static void TrimTo(const Mark& mark);
};

}  // namespace toolkit
