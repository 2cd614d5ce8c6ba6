#pragma once
// The element names of the interface descriptions and the creators that
// make a gadget of each. The loader runs every creator registered under an
// element's name (case-sensitive), in registration order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class zim_TGadget;
class zim_XmlReader;

// name, x, y, w, h, the translated text, the parent and the reader on the
// element (for the kind's own attributes); returns the gadget or nullptr.
using zim_GadgetCreator =
    std::function<zim_TGadget*(std::string_view name, int x, int y, int w, int h, std::string_view text,
                               zim_TGadget* parent, const zim_XmlReader& reader)>;

class TGadgetType {
  public:
    std::string gName;
    zim_GadgetCreator fFunction;

    static void Create(std::string_view name, zim_GadgetCreator creator);
    static const std::vector<TGadgetType>& All();
};

// An empty name registers nothing; a name registered twice runs twice.
void zim_RegisterGadgetType(std::string_view name, zim_GadgetCreator creator);
// The toolkit's eighteen elements, from "panel" to "group". Call it once:
// a second call makes every element run its creator twice.
void zim_RegisterGadgetTypes();

}  // namespace toolkit
