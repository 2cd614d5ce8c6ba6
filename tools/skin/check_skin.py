#!/usr/bin/python3
"""Checks a skin folder against what the game expects of it: every gadget the
program looks up, in the right kind; every screen it switches to; every
picture, sound and font file; and a layout in which nothing is cut off by its
panel, overlaps its neighbour, or leaves the 800 by 600 layout.

Usage: check_skin.py [skin folder] [--keys]
  --keys  prints the message keys the descriptions use instead of checking.
Exit status 1 when a problem is found.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skin_contract as contract  # noqa: E402
import skin_model  # noqa: E402
from skin_model import to_int  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_SKIN = os.path.join(REPO, "data", "Skin")
LAYOUT = (800, 600)
LAUNCHER_LAYOUT = (600, 400)
BOUNDARY = 2

# Overlaps that are meant: panels that take turns in one place, labels laid
# on a backdrop, a transparent date panel inside the header's free middle,
# the team's rating stars drawn over the team's picture.
ALLOWED_PANEL_OVERLAPS = {
    frozenset(("pan_results", "pan_relationships")),
    frozenset(("pan_loadgame", "pan_quickrace")),
    frozenset(("pan_header", "pan_date")),
    frozenset(("pan_slotmachinecount", "pan_slotmachinenudgecount")),
}
ALLOWED_GADGET_OVERLAPS = {frozenset(("prg_ballbackground", "lbl_ball"))} | {
    frozenset(("can_TeamProfileImg", "can_TeamProfile_TeamRating%d" % k)) for k in (1, 2, 3)}


def rect_of(gadget):
    return (gadget.x, gadget.y, gadget.width(), gadget.height())


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def inside(rect, width, height, inset):
    x, y, w, h = rect
    return x >= inset and y >= inset and x + w <= width - inset and y + h <= height - inset


def check_lookups(skin, problems):
    for panel_name, children in contract.LOOKUPS.items():
        panel = skin.panel(panel_name)
        if panel is None:
            problems.append("missing panel %s" % panel_name)
            continue
        for child_name, kind in children:
            gadget = skin.gadget(panel_name + "/" + child_name)
            if gadget is None:
                problems.append("missing %s/%s (%s)" % (panel_name, child_name, kind))
            elif gadget.kind != kind:
                problems.append("%s/%s is a %s, the program expects a %s" %
                                (panel_name, child_name, gadget.kind, kind))
    for path, count in contract.TABLE_COLUMNS.items():
        table = skin.gadget(path)
        shown = [c for c in table.columns if c.width > 0] if table is not None and table.kind == "table" else None
        if shown is not None and len(shown) != count:
            problems.append("%s shows %d columns, the program fills %d" % (path, len(shown), count))
    for row in contract.CREATED:
        if skin.panel(row[2]) is None:
            problems.append("missing panel %s, parent of %s" % (row[2], row[0]))


def check_unique_panels(skin, problems):
    seen = {}
    for panel in skin.panels:
        key = panel.name.lower()
        if key in seen:
            problems.append("panel %s is defined twice (%s, %s); only the first can be found" %
                            (panel.name, seen[key], panel.source))
        seen[key] = panel.source


def check_screens(skin, problems):
    for name in contract.SCREENS:
        screen = skin.screen(name)
        if screen is None:
            problems.append("missing screen %s" % name)
            continue
        if not screen.panel_names:
            problems.append("screen %s shows no panel" % name)
        for panel_name in screen.panel_names:
            if skin.panel(panel_name) is None:
                problems.append("screen %s lists unknown panel %s" % (name, panel_name))
        for required in contract.REQUIRED_SCREEN_PANELS.get(name, []):
            if required not in screen.panel_names:
                problems.append("screen %s must show %s" % (name, required))
    shown = {p.lower() for s in skin.screens for p in s.panel_names}
    for panel in skin.panels:
        if panel.parent is None and panel.name.lower() not in shown | contract.POPUPS:
            problems.append("panel %s is on no screen" % panel.name)


def check_panel_layout(panel, problems):
    inner = [(g.name or "<label>", rect_of(g)) for g in panel.children]
    inner += [(row[0], contract.created_rect(row, panel.w, panel.h)) for row in contract.CREATED if row[2] == panel.name]
    for name, rect in inner:
        if not inside(rect, panel.w, panel.h, BOUNDARY):
            problems.append("%s/%s at %s is cut off by its panel (%d x %d)" %
                            (panel.name, name, rect, panel.w, panel.h))
    for i, (name_a, rect_a) in enumerate(inner):
        for name_b, rect_b in inner[i + 1:]:
            if overlaps(rect_a, rect_b) and frozenset((name_a, name_b)) not in ALLOWED_GADGET_OVERLAPS:
                problems.append("%s: %s and %s overlap" % (panel.name, name_a, name_b))
    for gadget in panel.children:
        if gadget.kind == "table" and gadget.columns and gadget.columns[0].width <= 0:
            problems.append("%s/%s has no first column width" % (panel.name, gadget.name))


def check_drop_downs(panel, layout_height, problems):
    for gadget in panel.children:
        if gadget.kind != "combobox":
            continue
        menu_h = to_int(gadget.attrs.get("mh")) or 200
        top = panel.y + gadget.y
        below = top + gadget.h + 2 + menu_h <= layout_height
        above = top - 2 - menu_h >= 0
        if not below and not above:
            problems.append("%s/%s: its list fits neither below nor above it" % (panel.name, gadget.name))


def check_screen_layout(skin, problems):
    for screen in skin.screens:
        width, height = LAUNCHER_LAYOUT if screen.name == contract.LAUNCHER_SCREEN else LAYOUT
        panels = [skin.panel(n) for n in screen.panel_names if skin.panel(n) is not None]
        for panel in panels:
            if not inside((panel.x, panel.y, panel.w, panel.h), width, height, 0):
                problems.append("%s: panel %s leaves the %d x %d layout" %
                                (screen.name, panel.name, width, height))
        for i, a in enumerate(panels):
            for b in panels[i + 1:]:
                if overlaps((a.x, a.y, a.w, a.h), (b.x, b.y, b.w, b.h)) and \
                        frozenset((a.name, b.name)) not in ALLOWED_PANEL_OVERLAPS:
                    problems.append("%s: panels %s and %s overlap" % (screen.name, a.name, b.name))
    for panel in skin.panels:
        check_panel_layout(panel, problems)
        check_drop_downs(panel, LAUNCHER_LAYOUT[1] if panel.name in contract.LAUNCHER_PANELS else LAYOUT[1],
                         problems)


def check_files(skin, problems):
    graphics = skin_model.find_case_insensitive(skin.folder, "graphics")
    for name, size in contract.TOOLKIT_PICTURES.items():
        path = skin_model.find_case_insensitive(graphics, name) if graphics else None
        if path is None:
            problems.append("missing skin picture graphics/%s" % name)
        elif size is not None and skin_model.png_size(path) != size:
            problems.append("graphics/%s is %s, the toolkit cuts it as %s" %
                            (name, skin_model.png_size(path), size))
    buttons = [(row[1], row[5], row[6]) for row in contract.CREATED if row[1]]
    buttons += [(name, None, None) for name in contract.EXTRA_BUTTON_PICTURES]
    for picture, w, h in buttons:
        path = skin_model.find_case_insensitive(skin.folder, "Graphics/Buttons/" + picture)
        if path is None:
            problems.append("missing button picture Graphics/Buttons/%s" % picture)
        elif w is not None and skin_model.png_size(path) != (w, h):
            problems.append("Graphics/Buttons/%s is %s, its button is %d x %d" %
                            (picture, skin_model.png_size(path), w, h))
    for sound in contract.SOUNDS:
        if skin_model.find_case_insensitive(skin.folder, "Sounds/" + sound) is None:
            problems.append("missing sound Sounds/%s" % sound)
    inc = os.path.join(os.path.dirname(skin.folder), "Inc")
    for font in skin.fonts:
        if not os.path.isfile(os.path.join(inc, font.url)):
            problems.append("font %s names %s, which is not an embedded file" % (font.name, font.url))
        if font.name.lower() in (n.lower() for n in contract.PROGRAM_FONTS):
            problems.append("font %s is registered by the program first; this entry is never used" % font.name)
    known_fonts = {n.lower() for n in contract.PROGRAM_FONTS} | {f.name.lower() for f in skin.fonts}
    for gadget in all_gadgets(skin):
        font = gadget.attrs.get("font")
        if font and font.lower() not in known_fonts:
            problems.append("%s uses unknown font %s" % (gadget.source, font))
        url = gadget.attrs.get("url")
        if gadget.kind == "image" and url and skin_model.find_case_insensitive(skin.folder, url) is None:
            problems.append("%s: picture %s does not exist" % (gadget.source, url))
    for path in skin.skipped_files:
        if path.lower().endswith(".xml"):
            problems.append("%s is never read: only names ending in lower-case .xml are" % path)


def all_gadgets(skin):
    stack = [p for p in skin.panels if p.parent is None]
    while stack:
        gadget = stack.pop()
        yield gadget
        stack.extend(gadget.children)


def message_keys(skin):
    keys = set()
    for gadget in all_gadgets(skin):
        for attr in ("text", "heading"):
            if gadget.attrs.get(attr):
                keys.add(gadget.attrs[attr])
        keys.update(c.heading for c in gadget.columns if c.heading)
        keys.update(i for i in gadget.items if i)
    return sorted(keys)


def check(folder):
    skin = skin_model.load_skin(folder)
    problems = list(skin.problems)
    check_unique_panels(skin, problems)
    check_lookups(skin, problems)
    check_screens(skin, problems)
    check_screen_layout(skin, problems)
    check_files(skin, problems)
    return problems


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else DEFAULT_SKIN
    if "--keys" in argv:
        print("\n".join(message_keys(skin_model.load_skin(folder))))
        return 0
    problems = check(folder)
    for problem in problems:
        print(problem)
    print("%s: %s" % (folder, "%d problem(s)" % len(problems) if problems else "OK"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
