#!/usr/bin/python3
"""Draws the game's picture buttons and logo into data/Skin/Graphics/Buttons.

Picture buttons are drawn untinted, so these are in full colour: a dark slate
tile with a light glyph; the main "go on" buttons are orange.

Run: /usr/bin/python3 tools/skin/make_button_pictures.py (same bytes every run)
"""

import math

from PIL import Image, ImageFont

from drawing import FONT_DIR, ORANGE, RED, TEAL, WHITE, Supersampled, save_png

BUTTONS = "Graphics/Buttons/"
GLYPH = WHITE + (255,)
DARK = (15, 23, 34, 255)


def gradient_tile(width, height, radius, top, bottom, border):
    """A rounded tile with a vertical gradient, drawn at full size."""
    s = Supersampled(width, height)
    mask = Supersampled(width, height)
    mask.rounded((0, 0, width, height), radius, (255, 255, 255, 255))
    fill = Image.new("RGBA", s.image.size)
    rows = s.image.size[1]
    for y in range(rows):
        t = y / max(1, rows - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        fill.paste(colour, (0, y, fill.size[0], y + 1))
    s.image.paste(fill, (0, 0), mask.image)
    s.rounded((0.5, 0.5, width - 0.5, height - 0.5), radius - 0.5, None, outline=border + (255,),
              width=1)
    return s


def slate_tile(size):
    return gradient_tile(size, size, size * 0.22, (52, 70, 94), (20, 29, 42), (84, 104, 132))


def orange_tile(width, height):
    return gradient_tile(width, height, height * 0.22, (255, 150, 60), (214, 88, 8), (255, 196, 140))


def scale_points(points, k, dx=0, dy=0):
    return [(x * k + dx, y * k + dy) for x, y in points]


# Glyphs are drawn in a 32-unit square; k scales them to the tile.

def glyph_power(s, k, colour=GLYPH):
    s.arc((9 * k, 9 * k, 23 * k, 23 * k), 300, 240, colour, 2.6 * k)
    s.line([(16 * k, 6.5 * k), (16 * k, 15 * k)], colour, 2.6 * k)


def glyph_cross(s, k):
    colour = RED + (255,)
    s.line([(10 * k, 10 * k), (22 * k, 22 * k)], colour, 3.4 * k)
    s.line([(22 * k, 10 * k), (10 * k, 22 * k)], colour, 3.4 * k)


def glyph_play(s, k, dx=0, colour=GLYPH):
    s.polygon(scale_points([(11, 8), (11, 24), (24, 16)], k, dx), colour)


def glyph_gear(s, k):
    cx = cy = 16 * k
    teeth = []
    for i in range(16):
        angle = math.radians(i * 22.5)
        r = (11 if i % 2 == 0 else 8.2) * k
        for offset in (-6, 6):
            a = angle + math.radians(offset)
            teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    s.polygon(teeth, GLYPH)
    s.ellipse((cx - 3.6 * k, cy - 3.6 * k, cx + 3.6 * k, cy + 3.6 * k), fill=(30, 42, 58, 255))


def glyph_question(s, k):
    font = ImageFont.truetype(FONT_DIR + "DejaVuSans-Bold.ttf", round(22 * k * s.SCALE))
    s.text((16 * k, 16.5 * k), "?", font, GLYPH)


def glyph_house(s, k):
    s.polygon(scale_points([(6, 16), (16, 7), (26, 16), (23, 16), (23, 25), (9, 25), (9, 16)], k), GLYPH)
    s.rectangle((14 * k, 18.5 * k, 18 * k, 25 * k), (30, 42, 58, 255))


def glyph_circuit(s, k):
    """A loop of track with its chequered start line and a car on it."""
    s.rounded((6 * k, 8 * k, 26 * k, 24 * k), 7 * k, None, outline=GLYPH, width=2.6 * k)
    for row in range(2):
        for col in range(2):
            colour = GLYPH if (row + col) % 2 == 0 else DARK
            x0, y0 = 14.5 + col * 1.5, 21.2 + row * 1.5
            s.rectangle((x0 * k, y0 * k, (x0 + 1.5) * k, (y0 + 1.5) * k), colour)
    s.ellipse((21.5 * k, 6.7 * k, 25.5 * k, 10.7 * k), fill=ORANGE + (255,))


def glyph_team(s, k):
    for cx, colour in ((12, TEAL + (255,)), (20, GLYPH)):
        s.ellipse(((cx - 3.4) * k, 7 * k, (cx + 3.4) * k, 13.8 * k), fill=colour)
        s.pieslice(((cx - 6.5) * k, 15 * k, (cx + 6.5) * k, 29 * k), 180, 360, colour)


def glyph_coins(s, k):
    gold, rim = (255, 196, 60, 255), (176, 120, 20, 255)
    for i in range(4):
        y = 22 - i * 3.4
        s.ellipse((8 * k, (y - 3) * k, 24 * k, (y + 3) * k), fill=gold, outline=rim, width=1 * k)
    font = ImageFont.truetype(FONT_DIR + "DejaVuSans-Bold.ttf", round(7 * k * s.SCALE))
    s.text((16 * k, 11.8 * k), "$", font, rim)


def glyph_dice(s, k):
    s.rounded((8 * k, 8 * k, 24 * k, 24 * k), 3 * k, GLYPH)
    for x, y in ((12, 12), (20, 12), (16, 16), (12, 20), (20, 20)):
        s.ellipse(((x - 1.6) * k, (y - 1.6) * k, (x + 1.6) * k, (y + 1.6) * k), fill=RED + (255,))


def glyph_card(s, k):
    s.rounded((7 * k, 6 * k, 19 * k, 22 * k), 2 * k, (200, 208, 220, 255))
    s.rounded((12 * k, 10 * k, 25 * k, 27 * k), 2 * k, GLYPH, outline=DARK, width=0.8 * k)
    spade = [(18.5, 13), (22, 18), (20.3, 20), (18.5, 18.8), (16.7, 20), (15, 18)]
    s.polygon(scale_points(spade, k), DARK)
    s.polygon(scale_points([(18.5, 18.5), (20, 23), (17, 23)], k), DARK)


def glyph_wheel(s, k):
    c = 16 * k
    s.ellipse((c - 11 * k, c - 11 * k, c + 11 * k, c + 11 * k), fill=(120, 70, 30, 255))
    for i in range(12):
        colour = (200, 30, 40, 255) if i % 2 == 0 else DARK
        s.pieslice((c - 9 * k, c - 9 * k, c + 9 * k, c + 9 * k), i * 30, i * 30 + 30, colour)
    s.ellipse((c - 4.5 * k, c - 4.5 * k, c + 4.5 * k, c + 4.5 * k), fill=(210, 170, 70, 255))
    s.ellipse((c + 5 * k, c - 8.5 * k, c + 8 * k, c - 5.5 * k), fill=GLYPH)


def glyph_slots(s, k):
    s.rounded((5 * k, 8 * k, 27 * k, 24 * k), 2 * k, GLYPH)
    font = ImageFont.truetype(FONT_DIR + "DejaVuSansCondensed-Bold.ttf", round(11 * k * s.SCALE))
    for i in range(3):
        x = 8.7 + i * 7.3
        s.text((x * k, 16.3 * k), "7", font, RED + (255,))
    for x in (12.2, 19.5):
        s.rectangle((x * k, 9 * k, (x + 0.6) * k, 23 * k), (150, 160, 175, 255))


def glyph_wheel_practice(s, k):
    """A steering wheel: practice laps."""
    c = 16 * k
    s.ellipse((c - 10 * k, c - 10 * k, c + 10 * k, c + 10 * k), outline=GLYPH, width=2.8 * k)
    s.ellipse((c - 3 * k, c - 3 * k, c + 3 * k, c + 3 * k), fill=GLYPH)
    s.line([(c - 9 * k, c), (c + 9 * k, c)], GLYPH, 2.4 * k)
    s.line([(c, c), (c, c + 9 * k)], GLYPH, 2.4 * k)
    s.arc((c - 10 * k, c - 10 * k, c + 10 * k, c + 10 * k), 235, 305, ORANGE + (255,), 2.8 * k)


def glyph_chevrons(s, k, left):
    for offset in (0, 7):
        x = 9 + offset
        pts = [(x + 6, 8), (x, 16), (x + 6, 24)] if left else [(x, 8), (x + 6, 16), (x, 24)]
        s.line(scale_points(pts, k), GLYPH, 3 * k)


def glyph_pencil(s, k):
    body = [(9, 20), (20, 9), (23, 12), (12, 23)]
    s.polygon(scale_points(body, k), (255, 196, 60, 255))
    s.polygon(scale_points([(20, 9), (22, 7), (25, 10), (23, 12)], k), (240, 130, 140, 255))
    s.polygon(scale_points([(9, 20), (12, 23), (7.5, 24.5)], k), (240, 220, 190, 255))
    s.polygon(scale_points([(8.3, 22.6), (9.4, 23.7), (7.5, 24.5)], k), DARK)


def glyph_stopwatch(s, k, dx):
    c = (16 + dx, 17.5)
    s.ellipse(((c[0] - 8) * k, (c[1] - 8) * k, (c[0] + 8) * k, (c[1] + 8) * k), fill=DARK)
    s.ellipse(((c[0] - 6.3) * k, (c[1] - 6.3) * k, (c[0] + 6.3) * k, (c[1] + 6.3) * k), fill=GLYPH)
    s.rectangle(((c[0] - 2) * k, 6.5 * k, (c[0] + 2) * k, 9 * k), DARK)
    s.line([(c[0] * k, c[1] * k), (c[0] * k, (c[1] - 5) * k)], DARK, 1.8 * k)
    s.line([(c[0] * k, c[1] * k), ((c[0] + 3.5) * k, (c[1] + 1.5) * k)], DARK, 1.8 * k)


def glyph_flag(s, k, dx):
    s.line([((8 + dx) * k, 7 * k), ((8 + dx) * k, 26 * k)], DARK, 2 * k)
    cell = 3.5
    for row in range(3):
        for col in range(4):
            colour = DARK if (row + col) % 2 == 0 else GLYPH
            x0, y0 = 9 + dx + col * cell, 7.5 + row * cell
            s.rectangle((x0 * k, y0 * k, (x0 + cell) * k, (y0 + cell) * k), colour)


def icon(size, glyph, *args):
    s = slate_tile(size)
    glyph(s, size / 32, *args)
    return s.result()


def play_button(extra=None):
    s = orange_tile(64, 32)
    if extra is None:
        glyph_play(s, 1, dx=9, colour=DARK)
    else:
        glyph_play(s, 0.9, dx=2, colour=DARK)
        extra(s, 1, 28)
    return s.result()


def logo():
    """The wordmark shown on the title screen and above the launcher."""
    width, height = 280, 64
    s = Supersampled(width, height)
    for i, colour in enumerate((ORANGE, (255, 160, 80), TEAL)):
        y = 40 + i * 6
        s.polygon([(8 + i * 10, y), (70 + i * 10, y), (66 + i * 10, y + 3), (4 + i * 10, y + 3)],
                  colour + (255,))
    font = ImageFont.truetype(FONT_DIR + "DejaVuSans-BoldOblique.ttf", round(40 * s.SCALE))
    s.text((width / 2 + 2, 28 + 2), "KORVANTA", font, (0, 0, 0, 160))
    s.text((width / 2, 28), "KORVANTA", font, WHITE + (255,))
    s.polygon([(214, 40), (276, 40), (272, 43), (210, 43)], ORANGE + (255,))
    return s.result()


def main():
    big = {
        "Quit.png": (glyph_power,), "Cancel.png": (glyph_cross,), "Options.png": (glyph_gear,),
        "Help.png": (glyph_question,), "Home.png": (glyph_house,), "Tracks.png": (glyph_circuit,),
        "Team.png": (glyph_team,), "Finances.png": (glyph_coins,), "Casino.png": (glyph_dice,),
        "Practice.png": (glyph_wheel_practice,), "SkipLeft.png": (glyph_chevrons, True),
        "SkipRight.png": (glyph_chevrons, False), "Edit.png": (glyph_pencil,),
        "BlackJack.png": (glyph_card,), "Roulette.png": (glyph_wheel,), "Slots.png": (glyph_slots,),
    }
    small = {
        "QuitSmall.png": (glyph_power,), "EditSmall.png": (glyph_pencil,),
        "SkipLeftSmall.png": (glyph_chevrons, True), "SkipRightSmall.png": (glyph_chevrons, False),
        "CasinoSmall.png": (glyph_dice,),
    }
    for name, (glyph, *args) in big.items():
        save_png(icon(32, glyph, *args), BUTTONS + name)
    for name, (glyph, *args) in small.items():
        save_png(icon(16, glyph, *args), BUTTONS + name)
    save_png(play_button(), BUTTONS + "Play.png")
    save_png(play_button(glyph_stopwatch), BUTTONS + "Play_Qualify.png")
    save_png(play_button(glyph_flag), BUTTONS + "Play_Race.png")
    save_png(logo(), BUTTONS + "LogoKVTA_Small.png")


if __name__ == "__main__":
    main()
