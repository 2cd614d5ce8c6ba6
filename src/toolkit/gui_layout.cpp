// Interface-wide recolouring and centring.
#include "platform/graphics.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/panel.hpp"

namespace toolkit {

namespace {

// Walks the whole tree, each child before its own children. The gadget passed in is left alone,
// because the caller colours panels and extras differently.
void RecolourChildren(zim_TGadget* gadget, std::string_view gadget_colour, std::string_view text_colour,
                      float alpha) {
    const std::vector<zim_TGadget*> children = gadget->gChildren;
    for (zim_TGadget* child : children) {
        child->ApplyGUIColours(gadget_colour, text_colour, alpha);
        RecolourChildren(child, gadget_colour, text_colour, alpha);
    }
}

}  // namespace

void zim_SetGUIColours(std::string_view panel_colour, std::string_view gadget_colour,
                       std::string_view text_colour, float alpha, std::string_view) {
    // Copied, so the loop does not depend on the registered list staying unchanged while panels
    // are recoloured.
    const std::vector<zim_TPanel*> panels = zim_GUI::Panels();
    for (zim_TPanel* panel : panels) {
        panel->HexColour(panel_colour, 0, 0);
        panel->HexTextColour(text_colour, 0, 0);
        panel->SetAlpha(alpha, 0, 0);
        RecolourChildren(panel, gadget_colour, text_colour, alpha);
    }
    const std::vector<zim_TGadget*> extras = zim_GUI::Extras();
    for (zim_TGadget* extra : extras) {
        // An extra takes the gadget colour, not the panel colour, and keeps its own alpha; the
        // alpha given goes only to the gadgets below it.
        extra->HexColour(gadget_colour, 0, 0);
        extra->HexTextColour(text_colour, 0, 0);
        RecolourChildren(extra, gadget_colour, text_colour, alpha);
    }
}

void zim_SetVirtualResolution(int width, int height) { platform::SetVirtualResolution(width, height); }

void zim_SetResolution(int width, int height) {
    zim_GUI::SetRes(width, height, 0);
    // 1024 by 768 gives dx 112 and dy 84. An axis no larger than the layout gives 0 and does not
    // move.
    const int dx = width > 800 ? (width - 800) / 2 : 0;
    const int dy = height > 600 ? (height - 600) / 2 : 0;
    // A nested panel stands relative to its parent, which moves already.
    for (zim_TPanel* panel : zim_GUI::Panels()) {
        if (panel->gParent != nullptr) continue;
        // Added to the current position, so each call shifts the panels again, and a panel
        // registered later is not shifted.
        panel->gX += float(dx);
        panel->gY += float(dy);
    }
}

}  // namespace toolkit
