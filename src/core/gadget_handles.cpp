/*
 * Fills the shared handle struct by expanding the gadget lists of the header into look-ups and
 * creation calls. Existing gadgets are found first, because the created buttons and canvases use
 * them as parents.
 */
#include "core/gadget_handles.hpp"

namespace core {

GadgetHandles& Gadgets() {
    static GadgetHandles handles;
    return handles;
}

namespace {

template <class Kind>
Kind* LookUp(const char* path) {
    // dynamic_cast turns both a missing gadget and one of another kind into null.
    return dynamic_cast<Kind*>(toolkit::zim_GetGadget(path));
}

int ButtonX(toolkit::zim_TGadget* parent, bool from_right, int x) {
    // In a parent 800 wide, x = 42 from the right gives 758; a null parent counts as width 0 and
    // gives -42.
    return from_right ? int((parent ? parent->gW : 0.0f) - float(x)) : x;
}

toolkit::zim_TCanvas* MakeCanvas(const char* name, toolkit::zim_TGadget* parent, int x, int y, int w, int h,
                                 bool grey) {
    toolkit::zim_TCanvas* canvas = toolkit::zim_CreateCanvas(name, x, y, w, h, parent);
    if (!canvas) return nullptr;
    canvas->SetBackground(grey ? 1 : 0);
    if (grey) canvas->SetColour(128, 128, 128);
    return canvas;
}

}  // namespace

// A second call would create the buttons and canvases again and point the handles at the new ones.
void BindGadgets() {
    GadgetHandles& g = Gadgets();
#define KORVANTA_LOOK_UP(kind, handle, path) g.handle = LookUp<toolkit::kind>(path);
    KORVANTA_LOOKED_UP_GADGETS(KORVANTA_LOOK_UP)
#undef KORVANTA_LOOK_UP
#define KORVANTA_CREATE_BUTTON(handle, name, picture, parent, from_right, x, y, w, h)                \
    g.handle = toolkit::zim_CreateImageButton(name, std::string("Skin/Graphics/Buttons/") + picture, \
                                              ButtonX(g.parent, from_right, x), y, w, h, g.parent);
    KORVANTA_IMAGE_BUTTONS(KORVANTA_CREATE_BUTTON)
#undef KORVANTA_CREATE_BUTTON
#define KORVANTA_CREATE_CANVAS(handle, parent, x, y, w, h, grey) \
    g.handle = MakeCanvas(#handle, g.parent, x, y, w, h, grey);
    KORVANTA_CANVASES(KORVANTA_CREATE_CANVAS)
#undef KORVANTA_CREATE_CANVAS
    if (g.pan_helpfore) {
        // The canvas leaves 10 on either side and 50 below: a panel of 400 by 300 gives 380 by
        // 240.
        g.can_Help = MakeCanvas("can_Help", g.pan_helpfore, 10, 10, int(g.pan_helpfore->gW - 20),
                                int(g.pan_helpfore->gH - 60), false);
    } else {
        // Without the panel a canvas of no size is still requested, with no parent.
        g.can_Help = MakeCanvas("can_Help", nullptr, 10, 10, 0, 0, false);
    }
    if (g.pan_editortrackmap_txt_name) g.pan_editortrackmap_txt_name->SetText("TrackIm_1.png");
}

}  // namespace core
