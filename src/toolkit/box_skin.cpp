#include "toolkit/box_skin.hpp"

#include "toolkit/gui.hpp"

namespace toolkit {

std::string SkinFile(std::string_view name) {
    return zim_GUI::SkinFolder() + std::string(name);
}

void BoxSkin::Load(std::string_view body_file, std::string_view mark_file) {
    body.Load(SkinFile(body_file));
    mark = platform::LoadImage(SkinFile(mark_file));
}

}  // namespace toolkit
