#!/usr/bin/python3
"""Draws the nation flags and the team pictures of the program folder.

    /usr/bin/python3 tools/worlddb/draw_pictures.py

Reads the nations and teams from the world database's SQL text beside this
script and writes data/Media/Nations/NationIm_<id>.png (60 x 40, the size the
flag canvases show them at; NationIm_0.png is the generic flag) and
data/Media/Teams/Team_<id>.png (280 x 160, read both at full size on the team
screen and squeezed onto the pit boards, hence the tall name banner). The
same input gives the same bytes.
"""
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flag_canvas import FlagCanvas  # noqa: E402
from flag_designs import DESIGNS, generic  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf'

# Nations that are no country show the generic flag; the game maps them to 0.
GENERIC_NATIONS = {61, 159, 203}
FLAG_SIZE = (60, 40)
TEAM_SIZE = (280, 160)
TEAM_SUPERSAMPLE = 4

# Livery colours per team id: body, stripe, trim.
LIVERIES = {
    1: ((18, 32, 70), (0, 196, 220), (235, 240, 245)),
    2: ((178, 8, 24), (250, 200, 40), (30, 20, 20)),
    3: ((170, 176, 184), (24, 24, 28), (210, 20, 30)),
    4: ((78, 30, 138), (255, 140, 0), (245, 245, 245)),
    5: ((0, 70, 170), (245, 245, 250), (220, 30, 50)),
    6: ((236, 236, 236), (214, 0, 32), (20, 20, 20)),
    7: ((0, 104, 58), (246, 196, 30), (245, 245, 245)),
    8: ((248, 206, 0), (0, 58, 140), (20, 20, 20)),
    9: ((36, 146, 226), (255, 255, 255), (250, 210, 0)),
    10: ((236, 108, 20), (50, 52, 58), (245, 245, 245)),
}


def read_rows(file_name, table, pattern):
    text = open(os.path.join(HERE, file_name), encoding='ascii').read()
    return [m.groups() for m in re.finditer(r"INSERT INTO %s VALUES\(%s" % (table, pattern), text)]


def save(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, 'PNG', optimize=False)


def draw_flags():
    folder = os.path.join(ROOT, 'data', 'Media', 'Nations')
    canvas = FlagCanvas(*FLAG_SIZE)
    save(generic(canvas).finish(), os.path.join(folder, 'NationIm_0.png'))
    for nation_id, tla in read_rows('nations.sql', 'nation', r"(\d+), '[^']*', '([A-Z]{3})'"):
        if int(nation_id) in GENERIC_NATIONS:
            continue
        if tla not in DESIGNS:
            sys.exit('no flag design for ' + tla)
        canvas = FlagCanvas(*FLAG_SIZE)
        save(DESIGNS[tla](canvas).finish(), os.path.join(folder, 'NationIm_%s.png' % nation_id))


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


def fitted_font(draw, text, width, height):
    size = height
    while size > 8:
        font = ImageFont.truetype(FONT, size)
        left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
        if right - left <= width and bottom - top <= height:
            return font
        size -= 1
    return ImageFont.truetype(FONT, size)


def draw_car(draw, s, body, stripe, trim, number):
    """A car seen from above, nose to the right, in the lower right of the picture."""
    def pts(points):
        return [(x * s, y * s) for x, y in points]
    for x, y in ((168, 78), (168, 134), (238, 80), (238, 132)):
        draw.rounded_rectangle([(x - 12) * s, (y - 8) * s, (x + 12) * s, (y + 8) * s], 3 * s, fill=(16, 16, 18))
    draw.polygon(pts([(150, 88), (190, 84), (230, 92), (270, 100), (270, 112), (230, 120), (190, 128), (150, 124)]),
                 fill=body, outline=shade(body, 0.5), width=s)
    draw.rectangle([146 * s, 76 * s, 156 * s, 136 * s], fill=stripe)
    draw.rectangle([262 * s, 88 * s, 272 * s, 124 * s], fill=stripe)
    draw.polygon(pts([(160, 102), (270, 104), (270, 108), (160, 110)]), fill=stripe)
    draw.ellipse([196 * s, 96 * s, 218 * s, 116 * s], fill=(24, 24, 30), outline=trim, width=s)
    draw.ellipse([226 * s, 98 * s, 242 * s, 114 * s], fill=trim)
    font = ImageFont.truetype(FONT, 12 * s)
    draw.text((234 * s, 106 * s), str(number), font=font, fill=shade(body, 0.45), anchor='mm')


def draw_team(team_id, name):
    body, stripe, trim = LIVERIES[team_id]
    s = TEAM_SUPERSAMPLE
    w, h = TEAM_SIZE[0] * s, TEAM_SIZE[1] * s
    image = Image.new('RGB', (w, h), body)
    draw = ImageDraw.Draw(image)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=shade(body, 1.1 - 0.35 * y / h))
    for offset, width in ((0, 26), (36, 8)):
        x = 120 + offset
        draw.polygon([((x) * s, h), ((x + width) * s, h), ((x + width + 120) * s, 54 * s), ((x + 120) * s, 54 * s)],
                     fill=stripe)
    # The team screen writes the rating captions and stars over the lower left.
    panel = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(panel).rounded_rectangle([4 * s, 56 * s, 132 * s, 156 * s], 6 * s, fill=(0, 0, 0, 110))
    image.paste(panel, (0, 0), panel)
    draw_car(draw, s, body, stripe, trim, team_id)
    draw.rectangle([0, 0, w, 52 * s], fill=shade(body, 0.35))
    draw.rectangle([0, 50 * s, w, 54 * s], fill=stripe)
    font = fitted_font(draw, name, 266 * s, 40 * s)
    for dx, dy in ((2, 2), (1, 1)):
        draw.text((w // 2 + dx * s, 26 * s + dy * s), name, font=font, fill=(0, 0, 0), anchor='mm')
    draw.text((w // 2, 26 * s), name, font=font, fill=(255, 255, 255), anchor='mm')
    return image.resize(TEAM_SIZE, Image.LANCZOS)


def draw_teams():
    folder = os.path.join(ROOT, 'data', 'Media', 'Teams')
    for team_id, name in read_rows('teams_drivers.sql', 'team', r"(\d+), '([^']*)'"):
        save(draw_team(int(team_id), name), os.path.join(folder, 'Team_%s.png' % team_id))


if __name__ == '__main__':
    draw_flags()
    draw_teams()
