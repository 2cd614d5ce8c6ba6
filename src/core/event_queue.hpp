#pragma once
#include "toolkit/event.hpp"

namespace core {

// Drops every queued interface event unseen.
inline void DiscardEvents() {
    while (toolkit::zim_CountEvents() > 0) toolkit::zim_PollEvent();
}

}  // namespace core
