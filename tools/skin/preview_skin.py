#!/usr/bin/python3
"""A rough picture of each screen, drawn with Pillow from the skin's
descriptions, skin pictures, the Engine.ini colours and the interface fonts,
so a layout can be looked at before the game's own renderer exists. The
texts are the message keys; labels and tables the program fills show
made-up sample content.

Usage: preview_skin.py OUTPUT_FOLDER [screen_name ...]
Also writes skin_pictures.png, an enlarged sheet of the skin pictures.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skin_contract as contract  # noqa: E402
import skin_model  # noqa: E402
from skin_model import to_int  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(REPO, "data")
SKIN = os.path.join(DATA, "Skin")
FONT_SIZES = {"default": 11, "small": 9, "medium": 16, "large": 24}

SAMPLE_TEXT = {
    "lbl_version": "v1.03", "lbl_week": "Week 5", "lbl_day": "Wednesday", "lbl_name": "Kestrel Bay Circuit",
    "lbl_nation": "Norland", "lbl_length": "5.303 km", "lbl_fastestlap": "01:24:512",
    "lbl_lapholder": "Teodor Malvik", "lbl_title": "Kestrel Bay Circuit Result", "lbl_history": "Season 1",
    "lbl_trackname": "Kestrel Bay Circuit", "lbl_personalbest": "01:26:040", "lbl_name2": "Ilja Varnhold",
    "lbl_dob2": "12 March 1988", "lbl_pob2": "Harrowgate", "lbl_principal2": "Odile Brask",
    "lbl_driver1A": "Driver 1", "lbl_driver2A": "Driver 2", "lbl_driver1B": "Ilja Varnhold",
    "lbl_driver2B": "Sami Okonkwo", "lbl_champs": "Championships: 3", "lbl_lap": "10", "lbl_view": "Medium",
    "lbl_volumefx": "70%", "lbl_volumemusic": "90%", "lbl_headline": "Varnhold wins at Kestrel Bay!",
    "lbl_contract": "Season 1 is over. These teams offer you a seat for the coming season.",
    "lbl_Description": "Do you really want to quit this career?", "lbl_page": "Page 1/3",
    "lbl_bettotal": "1,250", "lbl_ball": "17", "lbl_nudges": "2",
    "lbl_joypad": "No joystick found", "btn_left": "A", "btn_right": "D", "btn_up": "W",
    "btn_down": "S", "btn_pause": "Escape", "btn_info": "Space", "prg_title": "EUR 1,000",
}
# Rows the program puts in tables whose length it fixes.
TABLE_ROWS = {("pan_teamprofile", "tbl_profile"): 5, ("pan_driverprofile1", "tbl_profile"): 7,
              ("pan_driverprofile2", "tbl_profile"): 7, ("pan_financesbalance", "tbl_balance"): 5,
              ("pan_driverchampionship", "tbl_championship_teams"): 10}
SAMPLE_ROW = ["1", "Ilja Varnhold", "Norland", "Falcon Racing", "01:24:512", "10"]


def engine_colours():
    values = {}
    with open(os.path.join(DATA, "Settings", "Engine.ini"), encoding="latin-1") as f:
        for line in f:
            if "=" in line:
                key, value = line.strip().split("=", 1)
                values[key.strip().lower()] = value.strip().lower()
    return (hex_colour(values["colpanel"], None), hex_colour(values["colbutton"], None),
            hex_colour(values["coltext"], None), float(values["panalpha"]))


class Painter:
    def __init__(self, size, launcher, skin):
        self.image = Image.new("RGBA", size, (0, 0, 0, 255))
        self.skin = skin
        ttf = os.path.join(DATA, "Inc", "trebucbd.ttf" if launcher else "erasdemi.ttf")
        self.fonts = {name: ImageFont.truetype(ttf, px) for name, px in FONT_SIZES.items()}
        for font in skin.fonts:
            self.fonts.setdefault(font.name.lower(), ImageFont.truetype(os.path.join(DATA, "Inc", font.url),
                                                                        font.size))
        self.pictures = {}
        self.colours = engine_colours() if not launcher else None

    def picture(self, relative):
        if relative not in self.pictures:
            path = skin_model.find_case_insensitive(SKIN, relative)
            self.pictures[relative] = Image.open(path).convert("RGBA") if path else None
        return self.pictures[relative]

    def font(self, gadget):
        return self.fonts.get((gadget.attrs.get("font") or "default").lower(), self.fonts["default"])

    def tinted(self, picture, colour, alpha):
        r, g, b = colour
        channels = picture.split()
        out = Image.merge("RGBA", [channels[0].point(lambda v: v * r // 255),
                                   channels[1].point(lambda v: v * g // 255),
                                   channels[2].point(lambda v: v * b // 255),
                                   channels[3].point(lambda v: int(v * alpha))])
        return out

    def paste(self, picture, x, y, w=None, h=None):
        if w is not None and (w <= 0 or h <= 0):
            return
        if w is not None:
            picture = picture.resize((w, h), Image.BILINEAR)
        if x >= 0 and y >= 0:
            self.image.alpha_composite(picture, (x, y))
        else:  # alpha_composite takes no negative position
            self.image.paste(picture, (x, y), picture)

    def nine(self, name, box, colour, alpha, centre=True, frame=True):
        picture = self.picture("Graphics/" + name)
        x, y, w, h = box
        part = lambda i: self.tinted(picture.crop(((i % 3) * 5, (i // 3) * 5, (i % 3) * 5 + 5,  # noqa: E731
                                                   (i // 3) * 5 + 5)), colour, alpha)
        if frame:
            for i, (px, py) in {0: (x, y), 2: (x + w - 5, y), 6: (x, y + h - 5), 8: (x + w - 5, y + h - 5)}.items():
                self.paste(part(i), px, py)
            self.paste(part(1), x + 5, y, w - 10, 5)
            self.paste(part(7), x + 5, y + h - 5, w - 10, 5)
            self.paste(part(3), x, y + 5, 5, h - 10)
            self.paste(part(5), x + w - 5, y + 5, 5, h - 10)
            if centre:
                self.paste(part(4), x + 5, y + 5, w - 10, h - 10)
        elif centre:
            self.paste(part(4), x, y, w, h)

    def text(self, xy, text, font, colour):
        ImageDraw.Draw(self.image).text(xy, text, font=font, fill=colour + (255,))

    def width(self, text, font):
        return round(font.getlength(text))

    def label(self, text, box, font, colour, xalign=0, yalign=0):
        x, y, w, h = box
        words, lines, line = text.split(" "), [], ""
        for word in words:
            if line and (w == 0 or self.width(line + " " + word, font) > w):
                lines.append(line)
                line = word
            else:
                line = word if not line else line + " " + word
        lines.append(line)
        lh = font.getbbox("yY")[3] + 3
        total = len(lines) * lh - 3
        top = {0: 0, 1: h // 2 - total // 2, 2: h - total}.get(yalign, 0)
        for i, line in enumerate(lines):
            lw = self.width(line, font)
            left = {0: 0, 1: w // 2 - lw // 2, 2: w - lw}.get(xalign, 0)
            self.text((x + left, y + top + i * lh), line, font, colour)


def draw_table(p, g, ox, oy, body, text, rows):
    ih = to_int(g.attrs.get("ih")) or 20
    x0, y0 = ox + g.x, oy + g.y
    head_bg = hex_colour(g.attrs.get("headcolour"), (255, 255, 255))
    head_fg = hex_colour(g.attrs.get("headtext"), (0, 0, 0))
    sel_bg = hex_colour(g.attrs.get("selectcolour"), (0, 0, 0))
    sel_fg = hex_colour(g.attrs.get("selecttext"), (255, 255, 255))
    widths = [c.width for c in g.columns]
    visible = g.h - (ih + 3)
    scroll = rows * (ih + 2) - 2 > visible
    if scroll:
        reduce = 18 // len(widths)
        widths = [w - reduce - (1 if i < 18 % len(widths) else 0) for i, w in enumerate(widths)]
    draw = ImageDraw.Draw(p.image)
    font = p.font(g)
    cx = 0
    for col, w in zip(g.columns, widths):
        draw.rectangle([x0 + cx, y0, x0 + cx + w - 1, y0 + ih - 1], fill=head_bg + (255,))
        heading = col.heading.replace("tla_Position", "Pos").replace("tla_Points", "Pts")
        p.text((x0 + cx + 1, y0 + 2), heading, font, head_fg)
        cx += w + 3
    row_bg = tuple(int(c * 0.9) for c in body[0])
    for r in range(min(rows, (g.h - ih) // (ih + 2))):
        ry = y0 + (r + 1) * (ih + 2)
        cx = 0
        for i, w in enumerate(widths):
            selected = r == 1
            fill = (sel_bg if selected else row_bg) + (255 if selected else int(255 * body[1]),)
            cell = Image.new("RGBA", (w, ih), fill)
            p.image.alpha_composite(cell, (x0 + cx, ry))
            sample = SAMPLE_ROW[min(i, len(SAMPLE_ROW) - 1)] if i else str(r + 1)
            p.text((x0 + cx + 1, ry + 2), sample[:max(1, w // 6)], font, sel_fg if selected else text)
            cx += w + 3
    if scroll:
        sx = x0 + sum(w + 3 for w in widths) - 3 + 3
        p.paste(p.tinted(p.picture("Graphics/scrollback.png"), body[0], 1), sx, y0 + ih + 3 + 10, 15,
                visible - 20)
        p.paste(p.tinted(p.picture("Graphics/scrollup.png"), body[0], 1), sx, y0 + ih + 3)
        p.paste(p.tinted(p.picture("Graphics/scrolldown.png"), body[0], 1), sx, y0 + ih + 3 + visible - 15)


def hex_colour(hex_text, default):
    """A six-digit hex colour as (r, g, b); anything else gives the default."""
    if not hex_text or len(hex_text) != 6:
        return default
    return tuple(int(hex_text[i:i + 2], 16) for i in (0, 2, 4))


def draw_gadget(p, g, ox, oy, colours):
    button_colour, text_colour, alpha = colours
    if g.attrs.get("hide") == "true":
        return
    x, y, font = ox + g.x, oy + g.y, p.font(g)
    sample = SAMPLE_TEXT.get(g.name, g.attrs.get("text", ""))
    if g.kind == "label":
        p.label(sample, (x, y, g.w, g.h), font, text_colour, to_int(g.attrs.get("xalign")),
                to_int(g.attrs.get("yalign")))
    elif g.kind == "button":
        p.nine("button.png", (x, y, g.w, g.h), button_colour, 1)
        p.label(sample, (x, y, g.w, g.h), font, text_colour, 1, 1)
    elif g.kind == "textfield":
        p.nine("textfield.png", (x, y, g.w, g.h), (200, 200, 200), 1)
        p.text((x + 2, y + 3), "Text", font, text_colour)
    elif g.kind == "combobox":
        p.nine("combobox.png", (x, y, g.w, g.h), button_colour, 1)
        p.text((x + 5, y + 3), "Choice", font, text_colour)
        p.paste(p.tinted(p.picture("Graphics/combobox arrow.png"), text_colour, 1), x + g.w - 12, y + g.h - 10)
    elif g.kind == "checkbox":
        box = p.picture("Graphics/checkbox.png").crop((15, 0, 30, 15))
        p.paste(p.tinted(box, button_colour, 1), x, y)
        p.text((x + 20, y), sample, font, text_colour)
    elif g.kind == "slider":
        length = to_int(g.attrs.get("length"))
        p.paste(p.tinted(p.picture("Graphics/scrollback.png"), button_colour, 1), x + 7, y + 5, length - 14, 5)
        thumb = p.picture("Graphics/hscrollbar.png")
        tx = x + length // 3
        p.paste(p.tinted(thumb.crop((0, 0, 3, 15)), button_colour, 1), tx, y)
        p.paste(p.tinted(thumb.crop((3, 0, 4, 15)), button_colour, 1), tx + 3, y, 9, 15)
        p.paste(p.tinted(thumb.crop((4, 0, 7, 15)), button_colour, 1), tx + 12, y)
    elif g.kind == "progressbar":
        bg = hex_colour(g.attrs.get("colour"), (255, 255, 255))
        p.nine("progress.png", (x, y, g.w, g.h), bg, 1)
        p.label(sample, (x, y + 3, g.w, 0), font, (0, 0, 0), 1, 0)
    elif g.kind == "image":
        picture = p.picture(g.attrs.get("url", ""))
        if picture is not None:
            if g.attrs.get("fit") == "false":
                px = x + {1: g.w // 2 - picture.width // 2, 2: g.w - picture.width}.get(
                    to_int(g.attrs.get("xalign")), 0)
                p.paste(picture, px, y)
            else:
                p.paste(picture, x, y, g.w, g.h)
    elif g.kind == "table":
        rows = TABLE_ROWS.get((g.parent.name if g.parent else "", g.name), 20)
        draw_table(p, g, ox, oy, (button_colour, alpha), text_colour, rows)


def draw_created(p, panel, ox, oy):
    for row in contract.CREATED:
        if row[2] != panel.name:
            continue
        x, y, w, h = contract.created_rect(row, panel.w, panel.h)
        if row[1]:
            picture = p.picture("Graphics/Buttons/" + row[1])
            if picture:
                p.paste(picture, ox + x + w // 2 - picture.width // 2, oy + y + h // 2 - picture.height // 2)
        else:
            draw = ImageDraw.Draw(p.image)
            draw.rectangle([ox + x, oy + y, ox + x + w - 1, oy + y + h - 1], fill=(128, 128, 128, 255),
                           outline=(200, 200, 200, 255))


def background(p):
    draw = ImageDraw.Draw(p.image)
    w, h = p.image.size
    draw.rectangle([0, 0, w, h], fill=(15, 23, 34, 255))
    for i in range(-h, w, 12):
        draw.line([(i, h), (i + h, 0)], fill=(22, 31, 44, 255), width=3)


def render_screen(skin, screen, skip=("pan_results",), popups=()):
    launcher = screen.name == contract.LAUNCHER_SCREEN
    size = (600, 400) if launcher else (800, 600)
    p = Painter(size, launcher, skin)
    background(p)
    for name in list(screen.panel_names) + list(popups):
        panel = skin.panel(name)
        if panel is None:
            continue
        if launcher:
            panel_colour = hex_colour(panel.attrs.get("colour"), (255, 255, 255))
            colours = ((170, 184, 200), (241, 245, 249), 1.0)
            alpha = float(panel.attrs.get("alpha", 1))
        else:
            panel_colour, button_colour, text_colour, alpha = p.colours
            colours = (button_colour, text_colour, alpha)
        if name in skip or (panel.attrs.get("hide") == "true" and name not in popups):
            continue
        if name == "pan_messageboxback":
            alpha = 0.5
        if panel.attrs.get("background") != "false":
            p.nine("panel.png", (panel.x, panel.y, panel.w, panel.h), panel_colour, alpha,
                   frame=panel.attrs.get("border") != "false")
        for gadget in panel.children:
            draw_gadget(p, gadget, panel.x, panel.y, colours)
        draw_created(p, panel, panel.x, panel.y)
    return p.image


def picture_sheet():
    names = sorted(contract.TOOLKIT_PICTURES)
    sheet = Image.new("RGBA", (len(names) * 60 + 10, 90), (30, 42, 58, 255))
    for i, name in enumerate(names):
        picture = Image.open(skin_model.find_case_insensitive(SKIN, "Graphics/" + name)).convert("RGBA")
        big = picture.resize((picture.width * 3, picture.height * 3), Image.NEAREST)
        sheet.alpha_composite(big, (10 + i * 60, 10))
    return sheet


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    out = argv[0]
    os.makedirs(out, exist_ok=True)
    skin = skin_model.load_skin(SKIN)
    wanted = argv[1:] or [s.name for s in skin.screens]
    for screen in skin.screens:
        if screen.name in wanted:
            render_screen(skin, screen).convert("RGB").save(os.path.join(out, screen.name + ".png"))
    # Panels that take turns, and the pop-ups, over the home screen.
    home = skin.screen("screen_home")
    variants = {"screen_home_results": (("pan_relationships",), ()),
                "screen_start_loadgame": ((), ("pan_loadgame",)),
                "screen_start_quickrace": ((), ("pan_quickrace",)),
                "popup_messagebox": (("pan_results",), ("pan_messageboxback", "pan_messageboxfore")),
                "popup_help": (("pan_results",), ("pan_messageboxback", "pan_helpfore"))}
    for name, (skip, popups) in variants.items():
        base = skin.screen("screen_start") if name.startswith("screen_start") else home
        render_screen(skin, base, skip, popups).convert("RGB").save(os.path.join(out, name + ".png"))
    picture_sheet().save(os.path.join(out, "skin_pictures.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
