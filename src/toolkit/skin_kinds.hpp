#pragma once
// Every gadget kind with skin pictures reloads them from the skin folder
// here, in the order the skin is loaded.

namespace toolkit {

void RefreshAllSkins();

}  // namespace toolkit
