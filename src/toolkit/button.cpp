/*
 * Builds, draws and runs buttons with a caption, a picture or a round picture. The three factories
 * fill in the gadget and then go through the ordinary setters; Refresh works out where the picture
 * lies, and Render uses that stored place. Pointer handlers set the cursor, let the base class
 * act, and then raise events or switch screens. The nine-part skin is one static object shared by
 * the buttons, filled by RefreshSkin.
 */
#include "toolkit/button.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "toolkit/debug_channel.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/label.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/nine_part_skin.hpp"
#include "toolkit/screen.hpp"

namespace toolkit {

namespace {

NinePartSkin& ButtonSkin() {
    static NinePartSkin skin;
    return skin;
}

}  // namespace

zim_TButton* zim_TButton::Create(std::string_view name, std::string_view text, int x, int y, int w, int h,
                                 zim_TGadget* parent) {
    zim_TButton* button = NewGadget<zim_TButton>();
    button->PopulateGadget(name, x, y, w, h, parent);
    // The label starts empty and must exist before SetText, which passes the caption on to it.
    // Picture buttons have no label, hence the null checks in the setters.
    button->gLabel = zim_TLabel::Create(std::string(name) + ":Label", "", 0, 0, w, h, 1, 1, button);
    button->SetText(text);
    return button;
}

zim_TButton* zim_TButton::CreateImg(std::string_view name, std::string_view path, int x, int y, int w, int h,
                                    zim_TGadget* parent) {
    zim_TButton* button = NewGadget<zim_TButton>();
    button->PopulateGadget(name, x, y, w, h, parent);
    button->LoadImage(path);
    button->SetBackground(0);
    if (button->gButtonImage) {
        // A size of 0 takes that side from the picture; if loading failed, the side stays as
        // given.
        if (w == 0) button->gW = float(button->gButtonImage->Width());
        if (h == 0) button->gH = float(button->gButtonImage->Height());
    }
    // LoadImage has already centred the picture, but with the old size. With a width of 0 and a
    // picture 32 wide, it lay 16 pixels too far left until this second pass.
    button->Refresh();
    return button;
}

zim_TButton* zim_TButton::CreateCircle(std::string_view name, std::string_view path, int x, int y, int radius,
                                       zim_TGadget* parent) {
    zim_TButton* button = NewGadget<zim_TButton>();
    button->PopulateGadget(name, x, y, 2 * radius, 2 * radius, parent);
    // The circle flag has to be set before LoadImage, because the Refresh it leads to places the
    // picture differently for a circle.
    button->gCircle = 1;
    button->gRadius = radius;
    button->LoadImage(path);
    button->SetBackground(0);
    return button;
}

void zim_TButton::RefreshSkin() {
    ButtonSkin().Load(zim_GUI::SkinFolder() + "/graphics/button.png");
}

int zim_TButton::SetText(std::string_view text) {
    if (gLabel != nullptr) gLabel->SetText(text);
    return Refresh();
}

int zim_TButton::SetTextColour(int r, int g, int b, int kind, int column) {
    // The caption gets the colour with kind and column 0, whatever the caller passed; the base
    // class receives the real values.
    if (gLabel != nullptr) gLabel->SetTextColour(r, g, b, 0, 0);
    return zim_TGadget::SetTextColour(r, g, b, kind, column);
}

int zim_TButton::SetFont(std::string_view name) {
    // The button keeps its own font for the tooltip.
    if (gLabel != nullptr) gLabel->SetFont(name);
    return 0;
}

int zim_TButton::SetImage(const platform::ImageRef& image) {
    // An empty image is ignored, so a button keeps the picture it had.
    if (!image) return 0;
    gButtonImage = image;
    return Refresh();
}

int zim_TButton::LoadImage(std::string_view path) {
    platform::ImageRef image = platform::LoadImage(path);
    if (!image) {
        zim_DebugLine("Null image, matey!");
        return 0;
    }
    return SetImage(image);
}

int zim_TButton::SetLink(zim_TScreen* screen) {
    gLink = screen;
    return 0;
}

int zim_TButton::SetNameLink(std::string_view name) {
    // An unknown screen name leaves the present link as it was.
    if (zim_TScreen* screen = zim_GUI::GetScreen(name)) SetLink(screen);
    return 0;
}

int zim_TButton::SetBackground(int flag) {
    gBackground = flag;
    return 0;
}

int zim_TButton::SetTopLeft(float x, float y) {
    // A circle's position is its centre, so the radius is added: top left (10, 10) with radius 20
    // gives centre (30, 30).
    if (gCircle) return PositionGadget(x + float(gRadius), y + float(gRadius));
    return PositionGadget(x, y);
}

// Stores the picture's top left relative to the parent, so it must run again after a change of
// position, size or picture. For a rectangle at gX 10, 100 wide, with a picture 33 wide, gImgX is
// 10 + 50 - 16 = 44. A circle leaves out the half size, since gX and gY are already its middle.
int zim_TButton::Refresh() {
    if (!gButtonImage) return 0;
    const int half_width = gButtonImage->Width() / 2, half_height = gButtonImage->Height() / 2;
    if (gCircle) {
        gImgX = int(gX - float(half_width));
        gImgY = int(gY - float(half_height));
    } else {
        gImgX = int(gX + gW / 2 - float(half_width));
        gImgY = int(gY + gH / 2 - float(half_height));
    }
    return 0;
}

int zim_TButton::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    platform::SetImageFont(gFont);
    // The skin is placed on whole pixels. The background flag matters only for rectangles, as
    // circles are excluded here.
    if (gBackground && !gCircle) ButtonSkin().Draw(float(int(x + gX)), float(int(y + gY)), gW, gH);
    // gImgX already contains gX, so only the parent's offset is added.
    if (gButtonImage) platform::DrawImage(gButtonImage, x + float(gImgX), y + float(gImgY));
    return zim_TGadget::Render(x, y);
}

int zim_TButton::Update(int x, int y) {
    UpdateInput(x, y);
    return 0;
}

bool zim_TButton::PointerOver(int x, int y) {
    // The corners of the square around a circle do not count as hits; the test is made around the
    // centre.
    if (gCircle) return zim_MouseInCircle(int(x + gX), int(y + gY), gRadius) != 0;
    return zim_TGadget::PointerOver(x, y);
}

int zim_TButton::UpdateMouseOver(int x, int y) {
    zim_GUI::SetCursor(1);
    zim_TGadget::UpdateMouseOver(x, y);
    if (!gHidden && !gTip.empty()) DrawTooltip();
    return 0;
}

int zim_TButton::UpdateMouseDown(int x, int y) {
    zim_GUI::SetCursor(2);
    zim_TGadget::UpdateMouseDown(x, y);
    zim_CreateEvent(EVENT_GADGET_ACTION, this, 0, 0, 0);
    return 0;
}

int zim_TButton::UpdateMouseRelease(int x, int y) {
    zim_TGadget::UpdateMouseRelease(x, y);
    zim_CreateEvent(EVENT_GADGET_SELECT, this, 0, 0, 0);
    // The select event is raised before the screen changes, and the screen event after it,
    // carrying the new screen.
    if (gLink != nullptr) {
        zim_GUI::SetScreen(gLink);
        zim_CreateEvent(EVENT_SET_SCREEN, this, 0, 0, 0, Object(gLink));
    }
    return 0;
}

// Drawn during the update, so it lies over everything the pass has drawn.
void zim_TButton::DrawTooltip() const {
    // Push and Pop bracket the font and colour changes made for the tooltip.
    zim_State::Push();
    platform::SetImageFont(gFont);
    const int tip_width = TextWidthIn(gFont, gTip), tip_height = TextHeightIn(gFont, gTip);
    const int mx = platform::MouseX(), my = platform::MouseY();
    // Within 100 pixels of the right edge the tip moves to the pointer's left. On a screen 800
    // wide, a pointer at 750 with a tip 60 wide gives 680, while a pointer at 700 still gives 722.
    const int tx = mx > zim_GUI::ScreenWidth() - 100 ? mx - 10 - tip_width : mx + 22;
    const int ty = my + 12;
    platform::SetColor(255, 255, 255);
    // The white rectangle reaches one pixel beyond the grey one on each side, which leaves a thin
    // border.
    platform::DrawRect(float(tx - 2), float(ty - 1), float(tip_width + 4), float(tip_height + 3));
    platform::SetColor(198, 198, 198);
    platform::DrawRect(float(tx - 1), float(ty), float(tip_width + 2), float(tip_height + 1));
    platform::SetColor(0, 0, 0);
    platform::DrawText(gTip, float(tx), float(ty));
    zim_State::Pop();
}

zim_TButton* zim_CreateButton(std::string_view name, std::string_view text, int x, int y, int w, int h,
                              zim_TGadget* parent) {
    // Without a name no button is created and the caller gets null; the other two functions below
    // follow the same rule.
    return name.empty() ? nullptr : zim_TButton::Create(name, text, x, y, w, h, parent);
}

zim_TButton* zim_CreateImageButton(std::string_view name, std::string_view path, int x, int y, int w, int h,
                                   zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TButton::CreateImg(name, path, x, y, w, h, parent);
}

zim_TButton* zim_CreateCircleButton(std::string_view name, std::string_view path, int x, int y, int radius,
                                    zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TButton::CreateCircle(name, path, x, y, radius, parent);
}

}  // namespace toolkit
