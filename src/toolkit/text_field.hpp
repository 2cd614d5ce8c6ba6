#pragma once
// A single-line entry, plain or with a search icon. A press starts editing:
// the field keeps the keyboard (and the mouse) until the user confirms with
// Return, Tab or the icon, which reports the text, or presses outside it,
// which ends editing silently.
#include <string>

#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TTextField : public zim_TGadget {
  public:
    static constexpr int IDLE_MODE = 0;
    static constexpr int INPUT_MODE = 1;
    static constexpr int DIA_NONE = 0, DIA_GRAVE = 1, DIA_ACUTE = 2, DIA_CIRCUMFLEX = 3, DIA_UMLAUT = 4,
                         DIA_TILDE = 5;

    int gMillisecs = 0;  // the caret blinks from here
    std::string gText;
    int gMode = IDLE_MODE;
    int gCursor = 0;  // characters before the caret
    int gCX = 0;      // pixel width of the text before the caret
    int gTX = 0;      // horizontal scroll, 0 or negative
    int gDiacritic = DIA_NONE;
    int gSearch = 0;

    int SetText(std::string_view text);
    std::string GetText() const { return gText; }
    int TextBackspace();
    int TextDelete();
    int RemoveText(int from, int to);
    int SetCursor(int position);
    // The caret at the character boundary nearest a pointer x relative to
    // the parent's origin; a tie goes right.
    int SetMouseCursor(int x);
    int Deactivate();

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int Refresh() override;
    void LoseHold() override;

    static zim_TTextField* Create(std::string_view name, std::string_view text, int x, int y, int w, int h,
                                  int search, zim_TGadget* parent);
    static void RefreshSkin();

  private:
    int Caret() const;
    bool PointerInTextArea(int x, int y) const;
    bool PointerOnIcon(int x, int y) const;
    void EndEditingSilently();
    bool ApplyEditingKeys(bool& confirmed);
    bool InsertTypedCharacters();
};

zim_TTextField* zim_CreateTextField(std::string_view name, std::string_view text, int x, int y, int w, int h,
                                    int search, zim_TGadget* parent);

}  // namespace toolkit
