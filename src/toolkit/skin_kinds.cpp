#include "toolkit/skin_kinds.hpp"

#include "toolkit/button.hpp"
#include "toolkit/check_box.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/text_field.hpp"

namespace toolkit {

void RefreshAllSkins() {
    // Kinds made later (combo boxes and their menus, scroll bars, date and
    // search gadgets) take their places in this order.
    zim_TPanel::RefreshSkin();
    zim_TButton::RefreshSkin();
    zim_TProgressBar::RefreshSkin();
    zim_TCheckBox::RefreshSkin();
    zim_TTextField::RefreshSkin();
    zim_TSlider::RefreshSkin();
}

}  // namespace toolkit
