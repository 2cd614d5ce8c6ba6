#!/usr/bin/python3
"""Puts the interface fonts into data/Inc: the two TrueType files (copied
unchanged from Debian's DejaVu package, under the names the game embeds) and
the two bitmap fonts rendered from the game's TrueType face.

Run from anywhere: /usr/bin/python3 tools/bitmap_fonts/make_bitmap_fonts.py
The output is the same, byte for byte, on every run.
"""

import os
import shutil
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fmf  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEJAVU = "/usr/share/fonts/truetype/dejavu/"
LICENCE_SOURCE = "/usr/share/doc/fonts-dejavu-core/copyright"

# Embedded name -> Debian font file. The condensed face keeps table cells and
# small captions legible at 9 to 11 pixels; the launcher has room for the wide one.
TRUETYPE = {
    "erasdemi.ttf": "DejaVuSansCondensed-Bold.ttf",
    "trebucbd.ttf": "DejaVuSans-Bold.ttf",
}

# Bitmap font -> pixel size. The race display spaces small text 16 pixels and
# medium text 24 pixels apart, which these sizes fill without touching.
BITMAP = {
    "eras_small.fmf": 12,
    "eras_medium.fmf": 16,
}
BITMAP_SOURCE = "erasdemi.ttf"

# Codes 127 to 159 are control characters in the game's 8-bit text and are
# never shown.
CODES = list(range(32, 127)) + list(range(160, 256))
# The space and the no-break space have no ink; their image spans the advance.
BLANK_CODES = (32, 160)
# The soft hyphen is invisible in shaped text, but a lone 8-bit 0xAD is meant
# to be seen; it gets the hyphen's shape.
DRAWN_AS = {173: "-"}


def glyph_record(font, code, line_height):
    char = DRAWN_AS.get(code, chr(code))
    advance = max(1, round(font.getlength(char)))
    x0, _, x1, _ = font.getbbox(char, anchor="la")
    left = min(0, x0)
    width = max(x1 - left, advance if code in BLANK_CODES else 1)
    image = Image.new("L", (width, line_height), 0)
    if code not in BLANK_CODES:
        ImageDraw.Draw(image).text((-left, 0), char, fill=255, font=font, anchor="la")
    # White face, coverage in alpha: the game tints it with the drawing colour.
    rgba = Image.merge("RGBA", (Image.new("L", image.size, 255),) * 3 + (image,))
    return fmf.GlyphRecord(code=code, layer="FACE", png=fmf.png_bytes(rgba), offset_x=-left,
                           offset_y=0, draw_width=width, draw_height=line_height, advance=advance)


def render_font(ttf_path, size):
    font = ImageFont.truetype(ttf_path, size)
    ascent, descent = font.getmetrics()
    return [glyph_record(font, code, ascent + descent) for code in CODES]


def write_licence(inc_to_source):
    lines = ["Fonts of the Korvanta program folder", "",
             "The following files are the DejaVu fonts as shipped by Debian's",
             "fonts-dejavu-core package, unmodified, under the names the game embeds:", ""]
    for inc, source in sorted(inc_to_source.items()):
        lines.append("  Inc/%s  is  %s" % (inc, source))
    lines += ["", "Inc/eras_small.fmf and Inc/eras_medium.fmf are bitmap renderings of",
              "Inc/%s (%s), made by tools/bitmap_fonts/make_bitmap_fonts.py." %
              (BITMAP_SOURCE, TRUETYPE[BITMAP_SOURCE]),
              "", "Their licence, from %s:" % LICENCE_SOURCE, "", ""]
    with open(LICENCE_SOURCE, encoding="utf-8") as source:
        text = "\n".join(lines) + source.read()
    with open(os.path.join(REPO, "data", "Fonts-LICENSE.txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    inc = os.path.join(REPO, "data", "Inc")
    os.makedirs(inc, exist_ok=True)
    for name, source in TRUETYPE.items():
        shutil.copyfile(os.path.join(DEJAVU, source), os.path.join(inc, name))
    write_licence(TRUETYPE)
    for name, size in BITMAP.items():
        records = render_font(os.path.join(inc, BITMAP_SOURCE), size)
        with open(os.path.join(inc, name), "wb") as out:
            out.write(fmf.encode_font(records))
        print("%s: %d characters, height %d" % (name, len(records), fmf.font_height(records)))


if __name__ == "__main__":
    main()
