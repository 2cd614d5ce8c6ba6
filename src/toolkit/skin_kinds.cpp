/*
 * Reloads the pictures of the skinned gadget classes by calling the static RefreshSkin of each in
 * a fixed sequence. A class that gains a skin needs a call here, or a skin change leaves its old
 * pictures in use.
 */
#include "toolkit/skin_kinds.hpp"

#include "toolkit/button.hpp"
#include "toolkit/check_box.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/combo_menu.hpp"
#include "toolkit/date_box.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/search_box.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/text_field.hpp"

namespace toolkit {

void RefreshAllSkins() {
    // In the order the skin's pictures are loaded.
    zim_TPanel::RefreshSkin();
    zim_TButton::RefreshSkin();
    zim_TComboBox::RefreshSkin();
    zim_TComboMenu::RefreshSkin();
    zim_TProgressBar::RefreshSkin();
    zim_TCheckBox::RefreshSkin();
    zim_TScrollBar::RefreshSkin();
    zim_TTextField::RefreshSkin();
    zim_TDate::RefreshSkin();
    zim_TDatePanel::RefreshSkin();
    // The box and its pop-up keep separate skins, so both are refreshed.
    zim_TSearchBox::RefreshSkin();
    zim_TSearchPanel::RefreshSkin();
    zim_TSlider::RefreshSkin();
}

}  // namespace toolkit
