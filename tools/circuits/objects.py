"""Scenery pictures seen from above, drawn at four times their size and
reduced, so edges stay smooth at every zoom of the race view. Shadows fall
to the lower right on every picture."""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import texture as tx

UP = 4
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Our own invented sponsors.
BOARDS = {
    "Board_Kestrivo.png": ("KESTRIVO TYRES", (250, 210, 30), (30, 30, 30)),
    "Board_Oldravin.png": ("OLDRAVIN OIL", (230, 110, 20), (20, 20, 20)),
    "Board_Prelluna.png": ("PRELLUNA", (20, 130, 80), (255, 255, 255)),
    "Board_Veskaro.png": ("VESKARO", (20, 60, 150), (255, 255, 255)),
    "Board_Zantori.png": ("ZANTORI WATCHES", (30, 30, 36), (220, 190, 90)),
}


def canvas(w, h):
    image = Image.new("RGBA", (w * UP, h * UP), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def finish(image):
    w, h = image.size
    return image.resize((w // UP, h // UP), Image.LANCZOS)


def shadow(image, offset=(3, 3), blur=3, strength=110):
    """Drops the picture's own silhouette behind it as a soft shadow."""
    alpha = image.getchannel("A")
    shade = Image.new("RGBA", image.size, (0, 0, 0, 0))
    dark = Image.new("RGBA", image.size, (0, 0, 0, strength))
    shade.paste(dark, (offset[0] * UP, offset[1] * UP), alpha)
    shade = shade.filter(ImageFilter.GaussianBlur(blur * UP))
    return Image.alpha_composite(shade, image)


def ellipse(draw, cx, cy, r, fill):
    draw.ellipse([(cx - r) * UP, (cy - r) * UP, (cx + r) * UP, (cy + r) * UP], fill=fill)


def rect(draw, x0, y0, x1, y1, fill, outline=None, width=1):
    draw.rectangle([x0 * UP, y0 * UP, x1 * UP - 1, y1 * UP - 1], fill=fill, outline=outline, width=width * UP)


def shade_colour(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour[:3]) + (255,)


def foliage(size, seed, base, blobs, spread):
    rng = random.Random(seed)
    image, draw = canvas(size, size)
    c = size / 2
    radius = size / 2 - 6
    for layer, factor in enumerate((0.72, 0.9, 1.08, 1.22)):
        for _ in range(blobs):
            a = rng.uniform(0, 2 * math.pi)
            dist = rng.uniform(0, spread) * radius * (1 - layer * 0.18)
            r = radius * rng.uniform(0.32, 0.5) * (1 - layer * 0.12)
            # Light from the upper left.
            ox, oy = -layer * 2.2, -layer * 2.2
            ellipse(draw, c + math.cos(a) * dist + ox, c + math.sin(a) * dist + oy, r,
                    shade_colour(base, factor * rng.uniform(0.94, 1.06)))
    return finish(shadow(image, (5, 5), 4, 120))


def palm(size, seed):
    rng = random.Random(seed)
    image, draw = canvas(size, size)
    c = size / 2
    for i in range(9):
        a = i * 2 * math.pi / 9 + rng.uniform(-0.15, 0.15)
        length = size / 2 - 4
        for j in range(14):
            t = j / 13
            r = (1 - t) * 6 + 1.5
            x = c + math.cos(a + t * 0.35) * length * t
            y = c + math.sin(a + t * 0.35) * length * t
            ellipse(draw, x, y, r, shade_colour((70, 140, 50), 0.8 + 0.35 * (1 - t)))
    ellipse(draw, c, c, 5, (120, 90, 50, 255))
    return finish(shadow(image, (6, 6), 3, 110))


def tyres(w, h):
    image, draw = canvas(w, h)
    r = h / 2 - 1
    n = int(w // (2 * r))
    for i in range(n):
        cx = r + 1 + i * 2 * r
        band = (200, 30, 30, 255) if i % 2 == 0 else (235, 235, 235, 255)
        ellipse(draw, cx, h / 2, r, (22, 22, 24, 255))
        ellipse(draw, cx, h / 2, r - 2, band)
        ellipse(draw, cx, h / 2, r - 4, (34, 34, 38, 255))
        ellipse(draw, cx - 1, h / 2 - 1, r * 0.35, (70, 70, 74, 255))
    return finish(shadow(image, (2, 2), 1, 100))


def armco(w, h):
    image, draw = canvas(w, h)
    rect(draw, 0, 2, w, h - 2, (180, 186, 192, 255))
    rect(draw, 0, 2, w, 4, (220, 224, 228, 255))
    for x in range(4, w, 16):
        rect(draw, x, 0, x + 3, h, (90, 94, 100, 255))
    return finish(shadow(image, (2, 2), 1, 90))


def concrete(w, h):
    image, draw = canvas(w, h)
    for i, x in enumerate(range(0, w, 16)):
        colour = (210, 40, 40, 255) if i % 2 == 0 else (232, 232, 228, 255)
        rect(draw, x + 0.5, 0, x + 15.5, h, (168, 168, 162, 255))
        rect(draw, x + 0.5, 0, x + 15.5, 4, colour)
    return finish(shadow(image, (2, 3), 1, 100))


def board(text, back, fore, w=128, h=18):
    image, draw = canvas(w, h)
    rect(draw, 0, 0, w, h, back + (255,), outline=(250, 250, 250, 255), width=1)
    font = ImageFont.truetype(FONT, 12 * UP)
    box = draw.textbbox((0, 0), text, font=font)
    tw, th = box[2] - box[0], box[3] - box[1]
    draw.text(((w * UP - tw) / 2 - box[0], (h * UP - th) / 2 - box[1]), text, font=font, fill=fore + (255,))
    return finish(shadow(image, (2, 2), 1, 90))


def grandstand(w, h, seed):
    rng = random.Random(seed)
    image, draw = canvas(w, h)
    rect(draw, 0, 0, w, h, (96, 100, 108, 255))
    rows = int((h - 26) // 7)
    for row in range(rows):
        y = 22 + row * 7
        rect(draw, 2, y, w - 2, y + 5, (70, 110, 170, 255) if row % 2 else (60, 96, 150, 255))
        for x in range(4, w - 4, 5):
            if rng.random() < 0.75:
                colour = rng.choice([(230, 60, 50), (250, 220, 60), (240, 240, 240), (60, 160, 70),
                                     (40, 80, 200), (250, 140, 40), (200, 160, 120)])
                ellipse(draw, x + 1.5, y + 2.5, 1.7, colour + (255,))
    # The roof over the back rows, in the house colours.
    rect(draw, 0, 0, w, 20, (226, 228, 232, 255))
    for x in range(0, w, 32):
        rect(draw, x, 0, x + 2, 20, (170, 174, 180, 255))
    rect(draw, 0, 18, w, 21, (200, 50, 40, 255))
    return finish(shadow(image, (5, 6), 4, 130))


def pit_building(w, h):
    image, draw = canvas(w, h)
    rect(draw, 0, 0, w, h, (196, 200, 206, 255))
    rect(draw, 3, 3, w - 3, h - 3, (176, 180, 186, 255))
    for i, x in enumerate(range(12, w - 20, 42)):
        rect(draw, x, 14, x + 22, 34, (120, 124, 130, 255))
        ellipse(draw, x + 11, 24, 7, (90, 94, 100, 255))
        rect(draw, x + 4, 52, x + 30, 62, (70, 120, 170, 255))
    rect(draw, 0, h - 10, w, h, (40, 44, 52, 255))
    return finish(shadow(image, (6, 6), 4, 130))


def building(w, h, seed, roof):
    rng = random.Random(seed)
    image, draw = canvas(w, h)
    rect(draw, 0, 0, w, h, shade_colour(roof, 0.8))
    rect(draw, 4, 4, w - 4, h - 4, roof + (255,))
    for _ in range(6):
        x = rng.uniform(12, w - 40)
        y = rng.uniform(12, h - 40)
        rect(draw, x, y, x + rng.uniform(14, 28), y + rng.uniform(10, 24), shade_colour(roof, 0.7))
    ellipse(draw, w * 0.7, h * 0.3, 8, (150, 154, 160, 255))
    return finish(shadow(image, (8, 8), 5, 140))


def tent(size):
    image, draw = canvas(size, size)
    c = size / 2
    for i in range(8):
        a0 = i * 45 - 90
        colour = (230, 50, 50, 255) if i % 2 == 0 else (245, 245, 240, 255)
        draw.pieslice([4 * UP, 4 * UP, (size - 4) * UP, (size - 4) * UP], a0, a0 + 45, fill=colour)
    ellipse(draw, c, c, 4, (200, 180, 60, 255))
    return finish(shadow(image, (5, 5), 4, 120))


def tower(size):
    image, draw = canvas(size, size)
    c = size / 2
    ellipse(draw, c, c, size / 2 - 4, (60, 64, 72, 255))
    ellipse(draw, c, c, size / 2 - 10, (110, 170, 220, 255))
    ellipse(draw, c, c, size / 2 - 18, (220, 222, 226, 255))
    ellipse(draw, c, c, 6, (200, 40, 40, 255))
    return finish(shadow(image, (8, 8), 5, 140))


def marshal_post(size=30):
    image, draw = canvas(size, size)
    rect(draw, 4, 4, size - 4, size - 4, (240, 130, 30, 255), outline=(120, 60, 10, 255), width=1)
    draw.polygon([(size / 2 * UP, 6 * UP), ((size - 7) * UP, 12 * UP), (size / 2 * UP, 18 * UP)],
                 fill=(250, 230, 40, 255))
    return finish(shadow(image, (3, 3), 2, 110))


def flag(size=36):
    image, draw = canvas(size, size)
    ellipse(draw, 8, size / 2, 3, (80, 80, 84, 255))
    for i in range(4):
        for j in range(6):
            colour = (20, 20, 20, 255) if (i + j) % 2 == 0 else (245, 245, 245, 255)
            wave = math.sin(j * 0.8) * 2
            rect(draw, 10 + j * 4, size / 2 - 8 + i * 4 + wave, 14 + j * 4, size / 2 - 4 + i * 4 + wave, colour)
    return finish(shadow(image, (3, 3), 2, 100))


def make_objects(folder):
    pictures = {
        "Barrier_Armco.png": armco(64, 10),
        "Barrier_Concrete.png": concrete(64, 14),
        "Barrier_Tyres.png": tyres(64, 22),
        "Building_Block.png": building(192, 192, 11, (150, 120, 100)),
        "Building_Tower.png": building(128, 128, 12, (120, 130, 150)),
        "Bush.png": foliage(44, 21, (60, 120, 46), 5, 0.45),
        "Bush_Flowers.png": foliage(40, 22, (170, 80, 150), 5, 0.45),
        "Flag_Chequered.png": flag(),
        "Grandstand.png": grandstand(256, 112, 31),
        "Grandstand_Small.png": grandstand(128, 96, 32),
        "Marshal_Post.png": marshal_post(),
        "Pit_Building.png": pit_building(256, 120),
        "Tent.png": tent(96),
        "Tower_Control.png": tower(96),
        "Tree_Oak.png": foliage(104, 41, (52, 104, 40), 7, 0.6),
        "Tree_Palm.png": palm(96, 42),
        "Tree_Pine.png": foliage(84, 43, (34, 82, 46), 6, 0.4),
    }
    for name, (text, back, fore) in BOARDS.items():
        pictures[name] = board(text, back, fore)
    for name, image in pictures.items():
        tx.save_png(image, os.path.join(folder, name))
