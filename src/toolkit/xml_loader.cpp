/*
 * Builds the interface from the skin's XML files. A folder walk hands each description file to a
 * reader function: panel files become trees of gadgets through the registered gadget types, while
 * screen files collect panels that already exist. Links from buttons to screens wait in a shared
 * list until the screens have been read. The walk changes the working folder as it goes, so the
 * skin folder is stored as an absolute path beforehand.
 */
#include "toolkit/xml_loader.hpp"

#include <sys/stat.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/files.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/button.hpp"
#include "toolkit/debug_channel.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gadget_types.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/xml_reader.hpp"

namespace toolkit {

namespace {

// Holds plain gadget pointers without owning them, so a gadget added here must still exist when
// CreateAll runs.
std::vector<zim_Link>& PendingLinks() {
    static std::vector<zim_Link> links;
    return links;
}

std::string& LoadedSkinFolder() {
    static std::string folder;
    return folder;
}

void FixSkinFolder() {
    std::string folder = zim_GUI::SkinFolder();
    // With the working folder /home/app, "skins/blue" becomes "/home/app/skins/blue"; a path that
    // starts with a slash is kept.
    if (folder.empty() || folder.front() != '/') folder = platform::CurrentFolder() + "/" + folder;
    LoadedSkinFolder() = folder;
}

// Applies what every gadget element may carry.
void ApplyCommonAttributes(zim_TGadget* gadget, const zim_XmlReader& reader) {
    // Each attribute is applied only when present, so a missing one leaves what the gadget was
    // created with.
    if (reader.HasValue("colour")) gadget->HexColour(reader.Attribute("colour"), 0, 0);
    if (reader.HasValue("textcolour")) gadget->HexTextColour(reader.Attribute("textcolour"), 0, 0);
    if (reader.HasValue("alpha")) gadget->SetAlpha(reader.FloatAttribute("alpha"), 0, 0);
    if (reader.HasValue("textalpha")) gadget->SetTextAlpha(reader.FloatAttribute("textalpha"), 0, 0);
    if (reader.Is("hide", "true")) gadget->Hide();
    if (reader.HasValue("font")) gadget->SetFont(reader.Attribute("font"));
}

// Looks the element name up among the registered types and lets the matching type build the gadget
// from the reader's current attributes. An unregistered name gives nullptr.
zim_TGadget* CreateElementGadget(const zim_XmlReader& reader, zim_TGadget* parent) {
    const std::string element = reader.Name();
    const std::string name = reader.Attribute("name");
    std::string text = reader.Attribute("text");
    if (!text.empty()) text = support::GetLocaleText(text);
    const int x = reader.IntAttribute("x"), y = reader.IntAttribute("y");
    const int w = reader.IntAttribute("w"), h = reader.IntAttribute("h");
    zim_TGadget* gadget = nullptr;
    for (const TGadgetType& type : TGadgetType::All())
        if (type.gName == element) gadget = type.fFunction(name, x, y, w, h, text, parent, reader);
    return gadget;
}

// Reads the gadgets of one level up to the end tag that closes it.
void ReadGadgets(zim_XmlReader& reader, zim_TGadget* parent) {
    // Steps from the opening tag, or from the start of the file, to the first node inside.
    int result = reader.Read();
    if (result != 1) {
        zim_DebugLine("Problem: VAL = " + std::to_string(result));
        return;
    }
    while (!reader.IsEndTag()) {
        if (reader.IsElement()) {
            // A self-closing element has no end tag of its own. Descending into it would read its
            // siblings as children and stop at the parent's end tag.
            const bool has_content = !reader.IsEmptyElement();
            zim_TGadget* gadget = CreateElementGadget(reader, parent);
            if (gadget != nullptr) {
                // Has to happen before descending, because the reader then moves on and the
                // attributes of this element are gone.
                ApplyCommonAttributes(gadget, reader);
                zim_DebugLine("Created gadget: " + gadget->gName);
            }
            // Done even when no gadget was made: the call has to use up the element's end tag, or
            // the loop here would take it for the end of this level. On return the reader stands
            // on that end tag and the Read below steps past it.
            if (has_content) ReadGadgets(reader, gadget);
        }
        if (reader.Read() != 1) return;
    }
}

void ReadPanelFile(const std::string& path) {
    const std::unique_ptr<zim_XmlReader> reader = zim_XmlReader::Open(path);
    if (!reader) return;
    zim_DebugLine("Parsing file: " + path);
    ReadGadgets(*reader, nullptr);
}

void ReadScreenFile(const std::string& path) {
    const std::unique_ptr<zim_XmlReader> reader = zim_XmlReader::Open(path);
    if (!reader) return;
    zim_DebugLine("Parsing file: " + path);
    // The first node must be the screen element itself; a comment before it makes the file be
    // passed over.
    if (reader->Read() != 1 || reader->Name() != "screen") return;
    zim_TScreen* screen = zim_CreateScreen(reader->Attribute("name"), reader->Attribute("family"));
    if (screen == nullptr) return;
    // The first end tag ends the list, so panels are expected as self-closing elements. A name
    // that GetPanel does not find is skipped.
    while (reader->Read() == 1 && !reader->IsEndTag()) {
        if (!reader->IsElement() || reader->Name() != "panel") continue;
        if (zim_TPanel* panel = zim_GUI::GetPanel(reader->Attribute("name"))) screen->AddPanel(panel);
    }
}

// Looks at what follows the last dot, case included: "main.old.xml" counts, while "main.XML" and a
// bare "xml" do not.
bool IsDescriptionFile(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && name.substr(dot + 1) == "xml";
}

// The folders one walk has entered, by device and inode: a link back into
// the walk (a Panels/Loop link to ".") is seen as a folder already read.
using VisitedFolders = std::set<std::pair<dev_t, ino_t>>;

// How deep a walk goes: far more levels than a skin has, far fewer than a
// chain of links could make.
constexpr int kMaxWalkDepth = 16;

// While a file is read its own folder is the working folder, so paths in
// it (a picture button's url) are taken relative to that folder.
void WalkFolder(const std::string& folder, void (*read_file)(const std::string&), VisitedFolders& visited,
                int depth) {
    if (platform::GetFileKind(folder) != platform::FileKind::Folder) return;
    struct stat info {};
    // stat follows links, so a link is known by the device and inode of its target and matches the
    // real folder if that was entered before.
    if (::stat(platform::ResolvePath(folder).c_str(), &info) != 0) return;
    // A failed insertion means the folder was already entered. The starting folder has depth 0, so
    // folders down to depth 16 are read.
    if (!visited.emplace(info.st_dev, info.st_ino).second || depth > kMaxWalkDepth) {
        support::LogFailure("Skin folder not read again: " + platform::CurrentFolder() + "/" + folder);
        return;
    }
    // Listed before the folder changes, because the name may be relative to the present working
    // folder. The entries are then looked up from inside it.
    const std::vector<std::string> entries = platform::ListFolder(folder);
    const std::string previous = platform::CurrentFolder();
    if (!platform::ChangeFolder(folder)) return;
    for (const std::string& entry : entries) {
        const platform::FileKind kind = platform::GetFileKind(entry);
        if (kind == platform::FileKind::Folder) {
            WalkFolder(entry, read_file, visited, depth + 1);
        } else if (kind == platform::FileKind::File && IsDescriptionFile(entry)) {
            read_file(entry);
        }
    }
    // The caller's remaining entries are relative to its own folder, so without this step they
    // would be looked for in the wrong place.
    platform::ChangeFolder(previous);
}

// Starts with an empty set, so what the panel walk visited does not keep the screen walk out.
void WalkFolder(const std::string& folder, void (*read_file)(const std::string&)) {
    VisitedFolders visited;
    WalkFolder(folder, read_file, visited, 0);
}

}  // namespace

void zim_Link::Add(zim_TGadget* gadget, std::string_view screen) {
    PendingLinks().push_back(zim_Link{gadget, std::string(screen)});
}

// Gadgets that are not buttons are passed over. Clearing the list keeps a later load from linking
// old gadgets again.
void zim_Link::CreateAll() {
    for (const zim_Link& link : PendingLinks())
        if (auto* button = dynamic_cast<zim_TButton*>(link.gadget)) button->SetNameLink(link.screen);
    PendingLinks().clear();
}

std::string zim_LoadedSkinFolder() {
    return LoadedSkinFolder();
}

void zim_LoadGUIFonts() {
    const std::string path = zim_GUI::SkinFolder() + "/Fonts/Fonts.xml";
    // The fonts file is optional: without it nothing is loaded and nothing is logged here.
    if (platform::GetFileKind(path) != platform::FileKind::File) return;
    const std::unique_ptr<zim_XmlReader> reader = zim_XmlReader::Open(path);
    if (!reader) return;
    zim_DebugLine("Parsing file: " + path);
    while (reader->Read() == 1 && !reader->IsEndTag()) {
        if (!reader->IsElement() || reader->Name() != "font") continue;
        const std::string name = reader->Attribute("name");
        if (!name.empty()) zim_AddFont(name, reader->Attribute("url"), reader->IntAttribute("size"));
    }
}

void zim_LoadPanelFile(const std::string& path) {
    ReadPanelFile(path);
}

void zim_LoadGUIPanels() {
    // Must come before the walk, which changes the working folder that a relative skin path is
    // resolved against.
    FixSkinFolder();
    WalkFolder(zim_GUI::SkinFolder() + "/Panels", ReadPanelFile);
}

void zim_LoadGUIScreens() {
    WalkFolder(zim_GUI::SkinFolder() + "/Screens", ReadScreenFile);
    // Waits for the whole walk, since a button may name a screen from any of the files.
    zim_Link::CreateAll();
}

// The order matters: gadgets in panel files name fonts, and screen files look up panels by name.
void zim_LoadGUI() {
    zim_LoadGUIFonts();
    zim_LoadGUIPanels();
    zim_LoadGUIScreens();
}

}  // namespace toolkit
