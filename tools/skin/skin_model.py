"""Reads a skin folder the way the game's interface loader does: the font
list, every panel description under Panels/ and every screen under Screens/,
into plain Python objects that the checker and the preview work on.

Standard library only."""

import os
import re
import struct
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

# The elements the loader registers, each making one gadget kind.
GADGET_ELEMENTS = ["panel", "button", "imagebutton", "textfield", "scrollbar", "label", "checkbox",
                   "progressbar", "combobox", "comboitem", "image", "table", "tablecolumn", "searchbox",
                   "canvas", "date", "slider", "group"]
# Elements that add to their parent instead of making a gadget.
ITEM_ELEMENTS = {"comboitem", "tablecolumn"}
# The one kind that is made with an empty name.
NAMELESS_KIND = "label"


def to_int(text):
    """The loader's text-to-integer reading: optional sign, leading digits."""
    match = re.match(r"\s*([+-]?\d+)", text or "")
    return int(match.group(1)) if match else 0


@dataclass
class Column:
    width: int
    heading: str
    centre: int


@dataclass
class Gadget:
    kind: str
    name: str
    x: int
    y: int
    w: int
    h: int
    attrs: dict
    source: str
    parent: "Gadget" = None
    children: list = field(default_factory=list)
    columns: list = field(default_factory=list)
    items: list = field(default_factory=list)

    def child(self, name):
        """Look-up by the toolkit's name rules: case-insensitive, first wins."""
        if not name:
            return None
        for gadget in self.children:
            if gadget.name.lower() == name.lower():
                return gadget
        return None

    def width(self):
        if self.kind == "table":
            shown = [c.width for c in self.columns if c.width > 0]
            return sum(w + 3 for w in shown) - 3 if shown else 0
        if self.kind in ("slider", "scrollbar"):
            return to_int(self.attrs.get("length")) if to_int(self.attrs.get("align")) else 15
        return self.w

    def height(self):
        if self.kind in ("slider", "scrollbar"):
            return 15 if to_int(self.attrs.get("align")) else to_int(self.attrs.get("length"))
        if self.kind == "checkbox":
            return 15
        return self.h


@dataclass
class Screen:
    name: str
    family: str
    panel_names: list
    source: str


@dataclass
class Font:
    name: str
    url: str
    size: int


@dataclass
class Skin:
    folder: str
    fonts: list = field(default_factory=list)
    panels: list = field(default_factory=list)
    screens: list = field(default_factory=list)
    problems: list = field(default_factory=list)
    skipped_files: list = field(default_factory=list)

    def panel(self, name):
        for panel in self.panels:
            if name and panel.name.lower() == name.lower():
                return panel
        return None

    def screen(self, name):
        for screen in self.screens:
            if name and screen.name.lower() == name.lower():
                return screen
        return None

    def gadget(self, path):
        parts = path.split("/")
        current = self.panel(parts[0])
        for part in parts[1:]:
            if current is None:
                return None
            current = current.child(part)
        return current


def _walk(folder):
    """Files of a description folder in the platform's order (sorted by
    bytes), descending into sub-folders where they stand in the listing."""
    if not os.path.isdir(folder):
        return
    for entry in sorted(os.listdir(folder), key=lambda n: n.encode("utf-8")):
        path = os.path.join(folder, entry)
        if os.path.isdir(path):
            yield from _walk(path)
        else:
            yield path


def _read_gadgets(element, parent, skin, source):
    tag = element.tag
    attrs = dict(element.attrib)
    gadget = None
    if tag in ITEM_ELEMENTS:
        if tag == "tablecolumn" and parent is not None and parent.kind == "table":
            parent.columns.append(Column(to_int(attrs.get("w")), attrs.get("heading", ""),
                                         to_int(attrs.get("centre"))))
        elif tag == "comboitem" and parent is not None and parent.kind == "combobox":
            parent.items.append(attrs.get("text", ""))
        else:
            skin.problems.append("%s: <%s> outside its %s adds nothing" %
                                 (source, tag, "table" if tag == "tablecolumn" else "combobox"))
    elif tag in GADGET_ELEMENTS:
        name = attrs.get("name", "")
        if name or tag == NAMELESS_KIND:
            gadget = Gadget(tag, name, to_int(attrs.get("x")), to_int(attrs.get("y")), to_int(attrs.get("w")),
                            to_int(attrs.get("h")), attrs, source, parent)
            if tag == "table":
                gadget.columns.append(Column(gadget.w, attrs.get("heading", ""), 0))
            if parent is not None:
                parent.children.append(gadget)
            if tag == "panel":
                skin.panels.append(gadget)
        else:
            skin.problems.append("%s: <%s> without a name makes no gadget" % (source, tag))
    else:
        skin.problems.append("%s: <%s> is not an element the loader knows" % (source, tag))
    for child in element:
        _read_gadgets(child, gadget, skin, source)


def _parse(path, skin):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        skin.problems.append("%s: not well-formed XML (%s)" % (path, error))
        return None


def _read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _read_fonts(skin):
    path = os.path.join(skin.folder, "Fonts", "Fonts.xml")
    if not os.path.isfile(path):
        return
    # The loader stops at the first end tag, so a font written with its own
    # end tag would hide every font after it.
    if re.search(r"</\s*font\s*>", _read_text(path)):
        skin.problems.append("%s: font elements must be empty elements" % path)
    root = _parse(path, skin)
    if root is None:
        return
    for element in root.iter("font"):
        if element.get("name"):
            skin.fonts.append(Font(element.get("name"), element.get("url", ""), to_int(element.get("size"))))


def _read_panels(skin):
    for path in _walk(os.path.join(skin.folder, "Panels")):
        if not path.endswith(".xml"):
            skin.skipped_files.append(path)
            continue
        root = _parse(path, skin)
        if root is not None:
            _read_gadgets(root, None, skin, os.path.relpath(path, skin.folder))


def _read_screens(skin):
    for path in _walk(os.path.join(skin.folder, "Screens")):
        if not path.endswith(".xml"):
            skin.skipped_files.append(path)
            continue
        source = os.path.relpath(path, skin.folder)
        text = _read_text(path)
        if not text.lstrip().startswith("<screen"):
            skin.problems.append("%s: the first node must be the screen element" % source)
            continue
        if re.search(r"</\s*panel\s*>", text):
            skin.problems.append("%s: panel entries must be empty elements" % source)
        root = _parse(path, skin)
        if root is None:
            continue
        if not root.get("name"):
            skin.problems.append("%s: the screen has no name" % source)
            continue
        names = [e.get("name", "") for e in root if e.tag == "panel"]
        skin.screens.append(Screen(root.get("name"), root.get("family", ""), names, source))


def load_skin(folder):
    skin = Skin(folder)
    _read_fonts(skin)
    _read_panels(skin)
    _read_screens(skin)
    return skin


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def find_case_insensitive(folder, relative):
    """The game matches missing path components without regard to case."""
    current = folder
    for part in relative.replace("\\", "/").split("/"):
        candidate = os.path.join(current, part)
        if not os.path.exists(candidate):
            matches = [e for e in sorted(os.listdir(current)) if e.lower() == part.lower()] \
                if os.path.isdir(current) else []
            if not matches:
                return None
            candidate = os.path.join(current, matches[0])
        current = candidate
    return current
