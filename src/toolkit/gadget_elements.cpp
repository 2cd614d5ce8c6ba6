// The toolkit's eighteen description elements and what each makes.
#include "toolkit/button.hpp"
#include "toolkit/canvas.hpp"
#include "toolkit/check_box.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/date_box.hpp"
#include "toolkit/gadget_types.hpp"
#include "toolkit/group.hpp"
#include "toolkit/image_gadget.hpp"
#include "toolkit/label.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/search_box.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/table.hpp"
#include "toolkit/text_field.hpp"
#include "toolkit/xml_loader.hpp"
#include "toolkit/xml_reader.hpp"

namespace toolkit {

namespace {

using Reader = zim_XmlReader;

// Like the other makers here, this has the signature the type registry expects, so values it does
// not use stay unnamed. A failed creation passes nullptr on before an option is applied.
zim_TGadget* MakePanel(std::string_view name, int x, int y, int w, int h, std::string_view,
                       zim_TGadget* parent, const Reader& reader) {
    zim_TPanel* panel = zim_CreatePanel(name, x, y, w, h, parent);
    if (panel == nullptr) return nullptr;
    // Border and background stay as the panel made them unless the description says "false".
    if (reader.Is("border", "false")) panel->BorderOff();
    if (reader.Is("background", "false")) panel->BackgroundOff();
    return panel;
}

zim_TGadget* MakeButton(std::string_view name, int x, int y, int w, int h, std::string_view text,
                        zim_TGadget* parent, const Reader& reader) {
    zim_TButton* button = zim_CreateButton(name, text, x, y, w, h, parent);
    // A link is attached only when the button exists and the attribute has a value.
    if (button != nullptr && reader.HasValue("link")) zim_Link::Add(button, reader.Attribute("link"));
    return button;
}

// The picture is opened as written, relative to the description's folder.
zim_TGadget* MakeImageButton(std::string_view name, int x, int y, int w, int h, std::string_view,
                             zim_TGadget* parent, const Reader& reader) {
    const std::string url = reader.Attribute("url");
    // A circle button takes its size from the radius, so the element's width and height are
    // ignored in this case.
    if (reader.Is("circle", "1"))
        return zim_CreateCircleButton(name, url, x, y, reader.IntAttribute("radius"), parent);
    return zim_CreateImageButton(name, url, x, y, w, h, parent);
}

zim_TGadget* MakeTextField(std::string_view name, int x, int y, int w, int h, std::string_view text,
                           zim_TGadget* parent, const Reader& reader) {
    // The search attribute becomes the field's flag: "true" gives 1, and other values or none give
    // 0.
    return zim_CreateTextField(name, text, x, y, w, h, reader.Is("search", "true") ? 1 : 0, parent);
}

zim_TGadget* MakeScrollBar(std::string_view name, int x, int y, int, int, std::string_view,
                           zim_TGadget* parent, const Reader& reader) {
    // The length and align attributes replace width and height, which are left unnamed in the
    // signature.
    return zim_CreateScrollBar(name, x, y, reader.IntAttribute("length"), reader.IntAttribute("align"),
                               reader.IntAttribute("max"), reader.IntAttribute("range"), parent);
}

zim_TGadget* MakeLabel(std::string_view name, int x, int y, int w, int h, std::string_view text,
                       zim_TGadget* parent, const Reader& reader) {
    zim_TLabel* label = zim_CreateLabel(name, text, x, y, w, h, reader.IntAttribute("xalign"),
                                        reader.IntAttribute("yalign"), parent);
    // The label is made first and the background switched on afterwards, for "true" only.
    if (label != nullptr && reader.Is("background", "true")) label->SetBackground(1);
    return label;
}

zim_TGadget* MakeCheckBox(std::string_view name, int x, int y, int, int, std::string_view text,
                          zim_TGadget* parent, const Reader& reader) {
    zim_TCheckBox* box = zim_CreateCheckBox(name, text, x, y, reader.IntAttribute("align"), parent);
    // Only "true" changes the state; otherwise the box keeps the one it was created with.
    if (box != nullptr && reader.Is("checked", "true")) box->SetState(1);
    return box;
}

zim_TGadget* MakeProgressBar(std::string_view name, int x, int y, int w, int h, std::string_view text,
                             zim_TGadget* parent, const Reader& reader) {
    zim_TProgressBar* bar = zim_CreateProgressBar(name, text, x, y, w, h, parent);
    if (bar == nullptr) return nullptr;
    // The value is set whether or not the attribute is present, unlike the fill colour, which
    // keeps its default when not given.
    bar->SetValue(reader.IntAttribute("value"));
    // Kind 1 selects the fill, as opposed to kind 0, which ApplyGUIColours uses for the body
    // colour.
    if (reader.HasValue("fillcolour")) bar->HexColour(reader.Attribute("fillcolour"), 1, 0);
    return bar;
}

zim_TGadget* MakeComboBox(std::string_view name, int x, int y, int w, int h, std::string_view text,
                          zim_TGadget* parent, const Reader& reader) {
    // The first size is that of the box itself; mw, mh and ih are separate numbers read from the
    // description. The date panel passes its own in the same places, such as 95, 270 and 18.
    zim_TComboBox* combo = zim_CreateComboBox(name, text, x, y, w, h, reader.IntAttribute("mw"),
                                              reader.IntAttribute("mh"), reader.IntAttribute("ih"), parent);
    // Tested first so that a missing attribute leaves the combo box's own icon width alone.
    if (combo != nullptr && reader.HasValue("iconwidth"))
        combo->SetIconWidth(reader.IntAttribute("iconwidth"));
    return combo;
}

zim_TGadget* AddComboItem(std::string_view, int, int, int, int, std::string_view text, zim_TGadget* parent,
                          const Reader& reader) {
    // An item is not a gadget but an entry of the combo box it stands in, so the parent must be
    // one. Under another parent, or none, the cast gives nullptr and the item is skipped.
    if (auto* combo = dynamic_cast<zim_TComboBox*>(parent))
        combo->AddItem(text, reader.IntAttribute("data"), {}, nullptr);
    // Returned in both cases, so nullptr here does not tell whether the item was added.
    return nullptr;
}

// Pictures are named relative to the skin folder.
zim_TGadget* MakeImage(std::string_view name, int x, int y, int w, int h, std::string_view,
                       zim_TGadget* parent, const Reader& reader) {
    const std::string url = reader.Attribute("url");
    // An empty url stays empty instead of turning into the bare folder with a slash. Otherwise
    // "icons/a.png" becomes the skin folder followed by "/icons/a.png".
    const std::string path = url.empty() ? "" : zim_LoadedSkinFolder() + "/" + url;
    // Fitting is on by default, and only "false" turns it off.
    zim_TImage* image = zim_CreateImage(name, path, x, y, w, h, reader.Is("fit", "false") ? 0 : 1, parent);
    if (image == nullptr) return nullptr;
    // Each alignment is set on its own, so giving one leaves the other at the image's default.
    if (reader.HasValue("xalign")) image->SetXAlign(reader.IntAttribute("xalign"));
    if (reader.HasValue("yalign")) image->SetYAlign(reader.IntAttribute("yalign"));
    return image;
}

// The header (kind 2) and selection (kind 1) colours of a table or of one
// of its columns.
void ApplyTableColours(zim_TTable* table, int column, const Reader& reader) {
    struct HexAttribute {
        // The attribute's name in the description, the colour set it changes, and whether it goes
        // to the text or to the area behind it.
        const char* name;
        int kind;
        bool text;
    };
    static const HexAttribute kColours[] = {
        {"headcolour", 2, false}, {"headtext", 2, true}, {"selectcolour", 1, false}, {"selecttext", 1, true}};
    for (const HexAttribute& colour : kColours) {
        // Attributes without a value are passed over, so a column keeps what was set for the whole
        // table. With headcolour on the table and only headtext on a column, that column changes
        // its header text alone.
        if (!reader.HasValue(colour.name)) continue;
        if (colour.text) {
            table->HexTextColour(reader.Attribute(colour.name), colour.kind, column);
        } else {
            table->HexColour(reader.Attribute(colour.name), colour.kind, column);
        }
    }
    static const HexAttribute kAlphas[] = {{"headalpha", 2, false},
                                           {"headtextalpha", 2, true},
                                           {"selectalpha", 1, false},
                                           {"selecttextalpha", 1, true}};
    // The same scheme for opacity, kept in a second list because these values are read as
    // fractions and not as hex colours.
    for (const HexAttribute& alpha : kAlphas) {
        if (!reader.HasValue(alpha.name)) continue;
        if (alpha.text) {
            table->SetTextAlpha(reader.FloatAttribute(alpha.name), alpha.kind, column);
        } else {
            table->SetAlpha(reader.FloatAttribute(alpha.name), alpha.kind, column);
        }
    }
}

zim_TGadget* MakeTable(std::string_view name, int x, int y, int w, int h, std::string_view,
                       zim_TGadget* parent, const Reader& reader) {
    // The argument order differs from other makers: the height comes before the heading, and w is
    // the width of the first column, not of the table. Further columns come from tablecolumn
    // elements.
    zim_TTable* table =
        zim_CreateTable(name, x, y, h, reader.Attribute("heading"), w, nullptr,
                        reader.IntAttribute("imagewidth"), reader.IntAttribute("ih"), 1, parent);
    if (table == nullptr) return nullptr;
    // Column -1 addresses the table as a whole instead of one column. This runs while the table
    // has just its first column; AddTableColumn later applies a column's own values over it.
    ApplyTableColours(table, -1, reader);
    // The first argument picks the part: 0 for the body and 1 for the header. The attribute is
    // read as a number here, not as "true" or "false".
    if (reader.HasValue("background")) table->SetBackground(0, reader.IntAttribute("background"));
    if (reader.HasValue("headbackground")) table->SetBackground(1, reader.IntAttribute("headbackground"));
    // Header and highlight keep the table's defaults unless they are switched off with "false".
    if (reader.Is("header", "false")) table->SetHeader(0);
    if (reader.Is("highlight", "false")) table->SetItemHighlight(0);
    return table;
}

zim_TGadget* AddTableColumn(std::string_view, int, int, int w, int, std::string_view, zim_TGadget* parent,
                            const Reader& reader) {
    // A column has meaning only inside a table, so under another parent the element does nothing.
    auto* table = dynamic_cast<zim_TTable*>(parent);
    if (table == nullptr) return nullptr;
    table->AddColumn(w, reader.Attribute("heading"), nullptr, reader.IntAttribute("imagewidth"),
                     reader.IntAttribute("centre"));
    // The new column is the last one, so with three columns after the call its index is 2. This
    // must be read after AddColumn, or the colours below would go to the column before it.
    const int column = table->CountColumns() - 1;
    ApplyTableColours(table, column, reader);
    // Kind 0 is the colour of the column's items. These four attributes are read for a column
    // only; ApplyTableColours handles just the header and the selection, which a table element can
    // set too.
    if (reader.HasValue("colour")) table->HexColour(reader.Attribute("colour"), 0, column);
    if (reader.HasValue("textcolour")) table->HexTextColour(reader.Attribute("textcolour"), 0, column);
    if (reader.HasValue("alpha")) table->SetAlpha(reader.FloatAttribute("alpha"), 0, column);
    if (reader.HasValue("textalpha")) table->SetTextAlpha(reader.FloatAttribute("textalpha"), 0, column);
    // A column is part of its table, so there is no gadget to hand back even on success.
    return nullptr;
}

zim_TGadget* MakeSearchBox(std::string_view name, int x, int y, int w, int h, std::string_view,
                           zim_TGadget* parent, const Reader& reader) {
    // Besides its own size the box gets pw, ph and ih, and the null attribute as a number. They
    // are passed by position, so their order must match zim_CreateSearchBox.
    zim_TSearchBox* box =
        zim_CreateSearchBox(name, x, y, w, h, reader.IntAttribute("pw"), reader.IntAttribute("ph"),
                            reader.IntAttribute("ih"), reader.IntAttribute("null"), parent);
    if (box != nullptr && reader.HasValue("iconwidth")) box->SetIconWidth(reader.IntAttribute("iconwidth"));
    return box;
}

zim_TGadget* MakeCanvas(std::string_view name, int x, int y, int w, int h, std::string_view,
                        zim_TGadget* parent, const Reader& reader) {
    zim_TCanvas* canvas = zim_CreateCanvas(name, x, y, w, h, parent);
    if (canvas == nullptr) return nullptr;
    // The two switches have opposite defaults in the description: the background goes off only for
    // "false", and events go on only for "true".
    if (reader.Is("background", "false")) canvas->SetBackground(0);
    if (reader.Is("events", "true")) canvas->SetEvents(1);
    return canvas;
}

zim_TGadget* MakeDate(std::string_view name, int x, int y, int w, int h, std::string_view,
                      zim_TGadget* parent, const Reader& reader) {
    // Start and end are read as whole numbers and passed in that order, with no check here that
    // start comes first.
    return zim_CreateDate(name, x, y, w, h, reader.IntAttribute("start"), reader.IntAttribute("end"), parent);
}

zim_TGadget* MakeSlider(std::string_view name, int x, int y, int, int, std::string_view, zim_TGadget* parent,
                        const Reader& reader) {
    // As with the scroll bar, length and align replace width and height; start, end and inc follow
    // by position.
    return zim_CreateSlider(name, x, y, reader.IntAttribute("length"), reader.IntAttribute("align"),
                            reader.IntAttribute("start"), reader.IntAttribute("end"),
                            reader.IntAttribute("inc"), parent);
}

zim_TGadget* MakeGroup(std::string_view name, int x, int y, int w, int h, std::string_view,
                       zim_TGadget* parent, const Reader& reader) {
    zim_TGroup* group = zim_CreateGroup(name, x, y, w, h, reader.IntAttribute("xalign"),
                                        reader.IntAttribute("yalign"), parent);
    if (group == nullptr) return nullptr;
    // The gaps are written straight to the fields, so no Refresh runs here. An omitted gap keeps
    // the group's default, while a given 0 is applied.
    if (reader.HasValue("xgap")) group->gXGap = reader.IntAttribute("xgap");
    if (reader.HasValue("ygap")) group->gYGap = reader.IntAttribute("ygap");
    return group;
}

}  // namespace

// Ties each element name of the description language to its maker. It must run before a
// description that uses these names is loaded. A new element needs a maker with the same signature
// and a line here; comboitem and tablecolumn show the form for elements that extend their parent
// instead of making a gadget.
void zim_RegisterGadgetTypes() {
    zim_RegisterGadgetType("panel", MakePanel);
    zim_RegisterGadgetType("button", MakeButton);
    zim_RegisterGadgetType("imagebutton", MakeImageButton);
    zim_RegisterGadgetType("textfield", MakeTextField);
    zim_RegisterGadgetType("scrollbar", MakeScrollBar);
    zim_RegisterGadgetType("label", MakeLabel);
    zim_RegisterGadgetType("checkbox", MakeCheckBox);
    zim_RegisterGadgetType("progressbar", MakeProgressBar);
    zim_RegisterGadgetType("combobox", MakeComboBox);
    zim_RegisterGadgetType("comboitem", AddComboItem);
    zim_RegisterGadgetType("image", MakeImage);
    zim_RegisterGadgetType("table", MakeTable);
    zim_RegisterGadgetType("tablecolumn", AddTableColumn);
    zim_RegisterGadgetType("searchbox", MakeSearchBox);
    zim_RegisterGadgetType("canvas", MakeCanvas);
    zim_RegisterGadgetType("date", MakeDate);
    zim_RegisterGadgetType("slider", MakeSlider);
    zim_RegisterGadgetType("group", MakeGroup);
}

}  // namespace toolkit
