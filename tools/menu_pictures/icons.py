"""The small interface pictures: race-information icons, tyres, start lights,
stars, faces, cash, relationship badges and the car highlight. All RGBA with
real alpha; each carries a dark rim so it reads on light and dark panels."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from canvas import (GOLD, GREEN, MUTED, ORANGE, RED, SLATE_DEEP, SLATE_LINE, SLATE_PANEL, TEAL, WHITE,
                    Supersampled, mix, rgba, save_png, star_points)

RIM = (16, 20, 28, 255)
FUEL_GREEN = (150, 250, 80)  # the fuel gauge's colour in the race display
RUBBER = (34, 36, 40, 255)


def fuel_icon():
    s = Supersampled(14, 14)
    s.rounded(1.5, 1.5, 9.5, 13, 1.5, fill=rgba(FUEL_GREEN), outline=RIM, width=1)
    s.rounded(3, 3, 8, 6.5, 0.8, fill=RIM)
    s.line([(9.5, 4), (12, 5.5), (12, 10.5), (10.5, 11.5)], (120, 128, 140, 255), 1.3)
    s.rounded(1, 12, 10, 13.5, 0.5, fill=RIM)
    save_png(s.result(), "Media/Interface/Fuel.png")


def damage_icon():
    s = Supersampled(14, 14)
    s.polygon([(7, 0.8), (13.4, 12.8), (0.6, 12.8)], fill=RIM)
    s.polygon([(7, 2.6), (12, 11.8), (2, 11.8)], fill=rgba(RED))
    s.rounded(6.2, 5, 7.8, 9, 0.6, fill=rgba(WHITE))
    s.ellipse(6.2, 9.6, 7.8, 11.2, fill=rgba(WHITE))
    save_png(s.result(), "Media/Interface/Damage.png")


def tyre(size, band, path):
    s = Supersampled(size, size)
    c, r = size / 2, size / 2 - 0.4
    s.ellipse(c - r, c - r, c + r, c + r, fill=RUBBER, outline=RIM, width=0.8)
    # Tread blocks round the shoulder.
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = c + (r - 0.3) * math.cos(a), c + (r - 0.3) * math.sin(a)
        x1, y1 = c + (r - size * 0.14) * math.cos(a), c + (r - size * 0.14) * math.sin(a)
        s.line([(x0, y0), (x1, y1)], (70, 74, 80, 255), size * 0.06)
    b = r * 0.62
    s.ellipse(c - b, c - b, c + b, c + b, outline=rgba(band), width=size * 0.1)
    h = r * 0.3
    s.ellipse(c - h, c - h, c + h, c + h, fill=(150, 156, 164, 255), outline=RIM, width=0.4)
    save_png(s.result(), path)


def tyre_pictures():
    for size, prefix in ((12, "TyreSmall_"), (14, "Tyre_")):
        tyre(size, GOLD, f"Media/Interface/{prefix}Dry.png")
        tyre(size, TEAL, f"Media/Interface/{prefix}Wet.png")


def tread_strip():
    """New tread, 78 by 14; the pit-stop gauge covers the worn part in black."""
    s = Supersampled(78, 14)
    s.rounded(0, 0, 78, 14, 2, fill=(62, 66, 72, 255))
    for x in np.arange(-4, 80, 6):
        s.line([(x, 1), (x + 3, 7), (x, 13)], (28, 30, 34, 255), 1.6, joint=None)
    s.line([(0, 7), (78, 7)], (40, 42, 46, 255), 0.8)
    save_png(s.result(), "Media/Interface/Tyre_Tread.png")


LAMP_RADIUS = 14


def lamp_centres(columns):
    """The two lamps of each of the first columns of the gantry."""
    return [(28 + column * 46, cy) for column in range(columns) for cy in (42, 80)]


def start_lights():
    """Six 240 by 112 cells in a row: the gantry dark, then 1 to 5 columns lit."""
    cell_w, cell_h, cells = 240, 112, 6
    strip = Image.new("RGBA", (cell_w * cells, cell_h), (0, 0, 0, 0))
    for lit in range(cells):
        s = Supersampled(cell_w, cell_h)
        s.rounded(2, 6, 238, 106, 12, fill=(20, 26, 36, 255), outline=rgba(SLATE_LINE), width=2)
        s.rounded(8, 12, 232, 18, 3, fill=rgba(SLATE_LINE))
        for cx, _ in lamp_centres(5)[::2]:
            s.rounded(cx - 19, 22, cx + 19, 100, 8, fill=(10, 13, 18, 255), outline=(44, 56, 74, 255), width=1)
        on = set(lamp_centres(lit))
        for cx, cy in lamp_centres(5):
            r = LAMP_RADIUS
            s.ellipse(cx - r, cy - r, cx + r, cy + r, fill=(255, 48, 40, 255) if (cx, cy) in on else (58, 16, 20, 255),
                      outline=RIM, width=1.5)
            if (cx, cy) in on:
                s.ellipse(cx - 7, cy - 9, cx + 3, cy - 2, fill=(255, 170, 150, 255))
        cell = s.result()
        if lit:
            cell = add_lamp_glow(cell, lamp_centres(lit))
        strip.paste(cell, (lit * cell_w, 0))
    save_png(strip, "Media/Interface/Lights2.png")


def add_lamp_glow(cell, lamps):
    """A red glow round the lit lamps, kept on the gantry and off the lenses."""
    glow = Image.new("RGBA", cell.size, (0, 0, 0, 0))
    lenses = Image.new("L", cell.size, 0)
    for cx, cy in lamps:
        ImageDraw.Draw(glow).ellipse([cx - 18, cy - 18, cx + 18, cy + 18], fill=(255, 60, 40, 150))
        ImageDraw.Draw(lenses).ellipse([cx - LAMP_RADIUS, cy - LAMP_RADIUS, cx + LAMP_RADIUS, cy + LAMP_RADIUS],
                                       fill=255)
    glow = glow.filter(ImageFilter.GaussianBlur(5))
    glow.putalpha(Image.composite(glow.getchannel("A"), Image.new("L", cell.size, 0), cell.getchannel("A")))
    out = Image.alpha_composite(cell, glow)
    out.paste(cell, (0, 0), lenses)
    return out


def star(size, path):
    s = Supersampled(size, size)
    c = size / 2
    s.polygon(star_points(c, c + size * 0.03, size * 0.5, size * 0.22), fill=RIM)
    s.polygon(star_points(c, c + size * 0.03, size * 0.4, size * 0.17), fill=rgba(GOLD))
    s.polygon(star_points(c - size * 0.04, c - size * 0.02, size * 0.2, size * 0.08), fill=(255, 222, 140, 255))
    save_png(s.result(), path)


def face(colour, mood, path):
    s = Supersampled(48, 48)
    s.ellipse(2, 2, 46, 46, fill=RIM)
    s.ellipse(4.5, 4.5, 43.5, 43.5, fill=rgba(colour))
    s.ellipse(11, 8, 25, 15, fill=rgba(mix(colour, WHITE, 0.3)))
    for ex in (17, 31):
        s.ellipse(ex - 3, 16, ex + 3, 24, fill=RIM)
    if mood > 0:
        s.arc(13, 18, 35, 37, 20, 160, RIM, 3.2)
    elif mood == 0:
        s.line([(15, 32), (33, 32)], RIM, 3.2)
    else:
        s.arc(13, 29, 35, 45, 200, 340, RIM, 3.2)
    save_png(s.result(), path)


def faces():
    face(GREEN, 1, "Media/Interface/Smiley_1.png")
    face(GOLD, 0, "Media/Interface/Smiley_2.png")
    face(RED, -1, "Media/Interface/Smiley_3.png")


def cash():
    s = Supersampled(64, 44)
    note, dark = (96, 190, 140, 255), (38, 104, 72, 255)
    for dx, dy in ((8, 14), (4, 8), (0, 2)):
        s.rounded(dx + 2, dy + 2, dx + 50, dy + 28, 3, fill=RIM)
        s.rounded(dx + 3.5, dy + 3.5, dx + 48.5, dy + 26.5, 2, fill=note)
        s.rounded(dx + 6, dy + 6, dx + 46, dy + 24, 1.5, outline=dark, width=1)
        s.ellipse(dx + 19, dy + 8, dx + 33, dy + 22, fill=dark)
    for i, dy in enumerate((30, 25, 20)):
        s.ellipse(40, dy, 62, dy + 12, fill=RIM)
        s.ellipse(41.5, dy + 1, 60.5, dy + 10.5, fill=rgba(GOLD) if i < 2 else (255, 200, 90, 255))
    s.ellipse(47, 22, 55, 27, outline=(190, 120, 20, 255), width=1)
    save_png(s.result(), "Media/Interface/Cash.png")


def badge(accent):
    s = Supersampled(100, 100)
    s.ellipse(2, 2, 98, 98, fill=RIM)
    s.ellipse(5, 5, 95, 95, fill=rgba(SLATE_PANEL))
    s.arc(5, 5, 95, 95, 0, 360, rgba(accent), 5)
    return s


def person(s, cx, top, scale, body, head=WHITE):
    s.ellipse(cx - 11 * scale, top, cx + 11 * scale, top + 22 * scale, fill=rgba(head))
    s.draw.chord(s.box(cx - 24 * scale, top + 25 * scale, cx + 24 * scale, top + 75 * scale), 180, 360,
                 fill=rgba(body))


def relationship_badges():
    s = badge(ORANGE)  # the team boss: suit and tie
    person(s, 50, 20, 1.15, SLATE_LINE)
    s.polygon([(50, 50), (55, 56), (52, 80), (50, 82), (48, 80), (45, 56)], fill=rgba(ORANGE))
    s.polygon([(38, 50), (50, 50), (44, 60)], fill=rgba(WHITE))
    s.polygon([(62, 50), (50, 50), (56, 60)], fill=rgba(WHITE))
    save_png(s.result(), "Media/Relations/Rel_Boss.png")

    s = badge(TEAL)  # the pit crew: a wheel and a spanner
    s.ellipse(22, 22, 78, 78, fill=RUBBER, outline=rgba(MUTED), width=3)
    s.ellipse(38, 38, 62, 62, fill=(150, 156, 164, 255), outline=RIM, width=2)
    s.line([(30, 72), (70, 30)], rgba(WHITE), 8)
    s.ellipse(62, 20, 80, 38, fill=rgba(WHITE))
    s.ellipse(67, 20, 76, 29, fill=rgba(SLATE_PANEL))
    s.ellipse(24, 66, 36, 78, fill=rgba(WHITE))
    save_png(s.result(), "Media/Relations/Rel_PitCrew.png")

    s = badge(GOLD)  # the fans: a crowd under a waving flag
    s.line([(68, 18), (68, 52)], rgba(WHITE), 2.5)
    for i in range(4):
        for j in range(2):
            colour = WHITE if (i + j) % 2 == 0 else SLATE_DEEP
            s.polygon([(68 + i * 5, 18 + j * 6 + (i % 2) * 2), (73 + i * 5, 18 + j * 6 + ((i + 1) % 2) * 2),
                       (73 + i * 5, 24 + j * 6 + ((i + 1) % 2) * 2), (68 + i * 5, 24 + j * 6 + (i % 2) * 2)],
                      fill=rgba(colour))
    person(s, 30, 40, 0.7, MUTED)
    person(s, 70, 44, 0.7, MUTED)
    person(s, 50, 34, 0.85, GOLD)
    save_png(s.result(), "Media/Relations/Rel_Fans.png")

    s = badge(GREEN)  # friends: two side by side
    person(s, 36, 28, 0.9, TEAL)
    person(s, 64, 28, 0.9, ORANGE)
    save_png(s.result(), "Media/Relations/Rel_Friends.png")


def car_highlight():
    """A soft ring drawn over the player's car on the grid; clear inside so the car shows."""
    width, height = 84, 52
    y, x = np.mgrid[0:height, 0:width].astype(float)
    d = np.hypot((x - width / 2 + 0.5) / (width / 2 - 3), (y - height / 2 + 0.5) / (height / 2 - 3))
    ring = np.exp(-((d - 0.86) / 0.11) ** 2)
    alpha = np.clip(ring * 235, 0, 255)
    img = np.zeros((height, width, 4), np.uint8)
    img[..., 0], img[..., 1], img[..., 2] = 255, 214, 90
    img[..., 3] = alpha.astype(np.uint8)
    save_png(Image.fromarray(img, "RGBA"), "Media/Cars/HiLite.png")


def make_all():
    fuel_icon()
    damage_icon()
    tyre_pictures()
    tread_strip()
    start_lights()
    star(16, "Media/Interface/Star.png")
    star(26, "Media/Interface/Star_Large.png")
    faces()
    cash()
    relationship_badges()
    car_highlight()
