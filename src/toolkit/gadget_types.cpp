/*
 * One growing list pairs element names with creators: registration appends without looking for
 * duplicates, and readers get a const reference to the live list.
 */
#include "toolkit/gadget_types.hpp"

namespace toolkit {

namespace {

// Built on first call, so registration works even during static initialisation.
std::vector<TGadgetType>& Registry() {
    static std::vector<TGadgetType> registry;
    return registry;
}

}  // namespace

void TGadgetType::Create(std::string_view name, zim_GadgetCreator creator) {
    Registry().push_back(TGadgetType{std::string(name), std::move(creator)});
}

const std::vector<TGadgetType>& TGadgetType::All() {
    return Registry();
}

void zim_RegisterGadgetType(std::string_view name, zim_GadgetCreator creator) {
    if (!name.empty()) TGadgetType::Create(name, std::move(creator));
}

}  // namespace toolkit
