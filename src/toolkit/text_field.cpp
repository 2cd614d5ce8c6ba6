/*
 * Implements a one-line editor whose caret is a count of characters, from which Refresh derives
 * the caret's pixel position and the horizontal scroll. A press switches to input mode; from then
 * on each Update polls the editing keys, then the typed characters, and last acts on a
 * confirmation. Confirming goes through Deactivate, which offers the text to the parent and
 * otherwise sends an event, while a release outside or a lost hold ends input mode without either.
 * Rendering reads the same caret and scroll values, so code that moves the caret goes through
 * SetCursor or calls Refresh.
 */
#include "toolkit/text_field.hpp"

#include <algorithm>

#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/nine_part_skin.hpp"
#include "toolkit/utf8_text.hpp"
#include "toolkit/viewport.hpp"

namespace toolkit {

namespace {

struct TextFieldSkin {
    NinePartSkin frame;
    platform::ImageRef search_icon;
};

// One skin shared by all text fields, made on first use and filled by RefreshSkin.
TextFieldSkin& Skin() {
    static TextFieldSkin skin;
    return skin;
}

enum EditKey {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_RETURN = 13,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_LEFT = 37,
    KEY_RIGHT = 39,
    KEY_DELETE = 46
};

}  // namespace

zim_TTextField* zim_TTextField::Create(std::string_view name, std::string_view text, int x, int y, int w,
                                       int h, int search, zim_TGadget* parent) {
    zim_TTextField* field = NewGadget<zim_TTextField>();
    field->PopulateGadget(name, x, y, w, h, parent);
    field->SetText(text);
    field->gSearch = search;
    return field;
}

zim_TTextField* zim_CreateTextField(std::string_view name, std::string_view text, int x, int y, int w, int h,
                                    int search, zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TTextField::Create(name, text, x, y, w, h, search, parent);
}

void zim_TTextField::RefreshSkin() {
    Skin().frame.Load(zim_GUI::SkinFolder() + "/graphics/textfield.png");
    Skin().search_icon = platform::LoadImage(zim_GUI::SkinFolder() + "/graphics/search.png");
}

int zim_TTextField::SetText(std::string_view text) {
    gText = std::string(text);
    return 0;
}

// SetText leaves gCursor where it was, so a shorter text can end before it. With gCursor 5 and the
// text "ab" this gives 2, and edits start from a position that exists.
int zim_TTextField::Caret() const {
    return std::min(gCursor, CharacterCount(gText));
}

int zim_TTextField::SetCursor(int position) {
    gCursor = std::clamp(position, 0, CharacterCount(gText));
    return Refresh();
}

// Takes out the characters from..to-1 with both ends limited to the text. The caret is left alone,
// so a caller that removes text before it has to move it.
int zim_TTextField::RemoveText(int from, int to) {
    gText = EraseCharacters(gText, std::max(from, 0), std::min(to, CharacterCount(gText)));
    return 0;
}

int zim_TTextField::TextBackspace() {
    const int caret = Caret();
    if (caret == 0) return 0;
    RemoveText(caret - 1, caret);
    return SetCursor(caret - 1);
}

int zim_TTextField::TextDelete() {
    const int caret = Caret();
    if (caret >= CharacterCount(gText)) return 0;
    // The caret stays put and the text before it is unchanged, so no Refresh is needed, unlike
    // after a backspace.
    return RemoveText(caret, caret + 1);
}

// Scrolls just far enough to keep the caret inside the field. With gW 100, gCX 150 and no scroll,
// the caret would show at 150, past 95, so gTX becomes -55. Moving back to gCX 30 gives 30 - 55 =
// -25, so gTX becomes -30 and the caret sits at the left edge. In between the scroll is kept, so
// the text does not shift at every step.
int zim_TTextField::Refresh() {
    gCX = TextWidthIn(gFont, FirstCharacters(gText, gCursor));
    const int shown = gCX + gTX;
    if (float(shown) > gW - 5) {
        gTX = int(gW - 5 - float(gCX));
    } else if (shown < 0) {
        gTX = -gCX;
    }
    return 0;
}

int zim_TTextField::SetMouseCursor(int px) {
    // The pointer's distance from the start of the text, with the scroll undone: px 63, gX 10 and
    // gTX -20 give 50 + 20 = 70.
    const int rel = int(float(px) - (gX + 3)) - gTX;
    const int length = CharacterCount(gText);
    if (rel >= TextWidthIn(gFont, gText)) {
        gCursor = length;
    } else {
        // Finds the first boundary to the right of the pointer; the nearer of it and the one
        // before wins. With boundaries at 10 and 20, a pointer at 14 is 6 and 4 away and goes
        // left, while 15 is a tie and goes right. When i stays 0 the pointer is left of the text
        // and there is no earlier boundary to compare.
        int i = 0;
        while (i < length && TextWidthIn(gFont, FirstCharacters(gText, i)) <= rel) ++i;
        if (i == 0) {
            gCursor = 0;
        } else {
            const int d1 = TextWidthIn(gFont, FirstCharacters(gText, i)) - rel;
            const int d2 = rel - TextWidthIn(gFont, FirstCharacters(gText, i - 1));
            gCursor = d1 <= d2 ? i : i - 1;
        }
    }
    return Refresh();
}

bool zim_TTextField::PointerInTextArea(int x, int y) const {
    // A search field gives up 20 pixels on the right to the icon, so a press there does not move
    // the caret; Render clips the text by the same amount.
    return zim_MouseInRect(x + gX, y + gY, gW - (gSearch ? 20.0f : 0.0f), gH) != 0;
}

bool zim_TTextField::PointerOnIcon(int x, int y) const {
    return gSearch && zim_MouseInRect(x + gX + gW - 17, y + gY, 12, 17) != 0;
}

int zim_TTextField::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    const float tx = float(int(x + gX)), ty = float(int(y + gY));
    Skin().frame.Draw(tx, ty, gW, gH);

    // The narrowed viewport and the text colours hold only until the Pop, which comes before the
    // base class renders.
    zim_State::Push();
    platform::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    if (gSearch) {
        platform::DrawImage(Skin().search_icon, tx + gW - 16, ty + (gH - 2) / 2 - 4);
        SetViewportClipped(int(tx) + 2, int(ty) + 2, int(gW - 20), int(gH - 4));
    } else {
        SetViewportClipped(int(tx) + 2, int(ty) + 2, int(gW - 4), int(gH - 4));
    }
    platform::SetImageFont(gFont);
    platform::DrawText(gText, tx + float(gTX) + 2, ty + 3);
    // The caret shows for the first half of each second counted from gMillisecs: 400 ms after it
    // is visible, 700 ms after it is not. Presses and edits restart the count, so it stays visible
    // while the user types.
    if (gMode == INPUT_MODE && (platform::Millisecs() - gMillisecs) % 1000 < 500) {
        const float caret_x = tx + float(gCX + gTX) + 2;
        platform::SetColor(0, 0, 0);
        platform::DrawLine(caret_x, ty + 2, caret_x, ty + gH - 4);
    }
    zim_State::Pop();
    return zim_TGadget::Render(x, y);
}

int zim_TTextField::UpdateMouseOver(int x, int y) {
    zim_GUI::SetCursor(PointerOnIcon(x, y) ? 1 : 3);
    return zim_TGadget::UpdateMouseOver(x, y);
}

int zim_TTextField::UpdateMouseDown(int x, int y) {
    zim_TGadget::UpdateMouseDown(x, y);
    // Drops keys pressed before editing began. This happens only on leaving idle mode, because
    // Update calls this method again while the button is held, and a flush then would lose typed
    // input.
    if (gMode == IDLE_MODE) platform::FlushKeys();
    gMode = INPUT_MODE;
    gMillisecs = platform::Millisecs();
    // Subtracting x turns the screen position into one relative to the parent's origin, as
    // SetMouseCursor expects.
    if (PointerInTextArea(x, y)) SetMouseCursor(platform::MouseX() - x);
    if (PointerOnIcon(x, y)) zim_GUI::SetCursor(2);
    return 0;
}

int zim_TTextField::UpdateMouseRelease(int x, int y) {
    zim_TGadget::UpdateMouseRelease(x, y);
    if (!zim_MouseInRect(x + gX, y + gY, gW, gH)) {
        gMode = IDLE_MODE;
        if (zim_GUI::IsActiveGadget(this)) zim_GUI::ClearActiveGadget();
    }
    // While editing, the field keeps the mouse between frames, so no other
    // gadget reacts until editing ends.
    if (gMode == INPUT_MODE) zim_GUI::SetActiveGadget(this);
    // Comes after the field has been made the active gadget above, since that is part of the test.
    // A release on the icon therefore confirms just as Return does.
    if (PointerOnIcon(x, y) && zim_GUI::IsActiveGadget(this)) Deactivate();
    return 0;
}

// Hold and input mode are given up before the text is handed on, so code reached from the parent
// or the event finds the field idle. A parent that takes the text suppresses the event.
int zim_TTextField::Deactivate() {
    if (zim_GUI::IsActiveGadget(this)) zim_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    gMode = IDLE_MODE;
    if (gParent != nullptr && gParent->TakeConfirmedText(gText)) return 0;
    zim_CreateEvent(EVENT_GADGET_ACTION, this, 0, 0, 0, Object(gText));
    return 0;
}

void zim_TTextField::EndEditingSilently() {
    gMode = IDLE_MODE;
    // Names the base class on purpose: the field's own LoseHold calls this method, so a virtual
    // call would recurse without end.
    zim_TGadget::LoseHold();
}

void zim_TTextField::LoseHold() {
    EndEditingSilently();
}

bool zim_TTextField::ApplyEditingKeys(bool& confirmed) {
    bool edited = false;
    // Notes every hit as an edit, caret moves included, so that Update restarts the blinking for
    // them too.
    auto hit = [&edited](int key) {
        const bool was_hit = platform::KeyHit(key) > 0;
        edited = edited || was_hit;
        return was_hit;
    };
    if (hit(KEY_LEFT)) SetCursor(Caret() - 1);
    if (hit(KEY_RIGHT)) SetCursor(Caret() + 1);
    if (hit(KEY_END)) SetCursor(CharacterCount(gText));
    if (hit(KEY_HOME)) SetCursor(0);
    if (hit(KEY_BACKSPACE)) TextBackspace();
    if (hit(KEY_DELETE)) TextDelete();
    // Both keys are polled into variables first; joining the two calls with || would skip the Tab
    // poll whenever Return was hit.
    const bool return_hit = hit(KEY_RETURN);
    const bool tab_hit = hit(KEY_TAB);
    confirmed = return_hit || tab_hit;
    return edited;
}

bool zim_TTextField::InsertTypedCharacters() {
    bool edited = false;
    for (int code = platform::GetChar(); code != 0; code = platform::GetChar()) {
        // Control codes such as 8, 9 and 13 are not text; Backspace, Tab and Return are handled as
        // keys in ApplyEditingKeys.
        if (code < 32) continue;
        gText = InsertCharacter(gText, Caret(), code);
        SetCursor(Caret() + 1);
        edited = true;
    }
    return edited;
}

int zim_TTextField::Update(int x, int y) {
    // A field hidden while being edited stops taking the keyboard.
    if (gHidden && gMode == INPUT_MODE && gState != MOUSEDOWN_STATE) EndEditingSilently();
    zim_TGadget::Update(x, y);
    if (gMode != INPUT_MODE) return 0;
    // Repeats the press while the button is held, so the caret follows a dragged pointer.
    if (platform::MouseHeld(1)) UpdateMouseDown(x, y);
    bool confirmed = false;
    const bool keys_edited = ApplyEditingKeys(confirmed);
    // Characters typed in the frame of Return belong to the confirmed text.
    const bool typed = InsertTypedCharacters();
    if (keys_edited || typed) {
        gDiacritic = DIA_NONE;
        gMillisecs = platform::Millisecs();
    }
    if (confirmed) Deactivate();
    return 0;
}

}  // namespace toolkit
