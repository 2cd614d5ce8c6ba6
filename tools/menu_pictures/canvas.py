"""Drawing helpers shared by the menu-picture generators (Pillow and numpy)."""

import io
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(REPO, "data")
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# The house palette.
SLATE_DEEP = (15, 23, 34)
SLATE_PANEL = (30, 42, 58)
SLATE_LINE = (58, 75, 99)
ORANGE = (255, 122, 26)
TEAL = (46, 196, 182)
RED = (230, 57, 70)
GREEN = (82, 183, 136)
WHITE = (241, 245, 249)
MUTED = (159, 176, 195)
GOLD = (255, 176, 32)


def font(size, condensed=False, oblique=False):
    name = "DejaVuSansCondensed" if condensed else "DejaVuSans"
    name += "-BoldOblique.ttf" if oblique else "-Bold.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def save_png(image, relative_path):
    """PNG without metadata chunks, so the bytes depend on the pixels only."""
    path = os.path.join(DATA, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


def save_jpeg(image, relative_path, quality=88):
    path = os.path.join(DATA, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buffer = io.BytesIO()
    image.convert("RGB").save(buffer, "JPEG", quality=quality, optimize=True, subsampling=0)
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


class Supersampled:
    """A surface SCALE times larger than the picture, reduced with a box
    filter at the end: smooth, repeatable edges for small icons."""

    SCALE = 8

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * self.SCALE, height * self.SCALE), background)
        self.draw = ImageDraw.Draw(self.image)

    def box(self, x0, y0, x1, y1):
        k = self.SCALE
        return [round(x0 * k), round(y0 * k), round(x1 * k) - 1, round(y1 * k) - 1]

    def points(self, pts):
        return [(round(x * self.SCALE), round(y * self.SCALE)) for x, y in pts]

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=round(width * self.SCALE))

    def rounded(self, x0, y0, x1, y1, radius, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), round(radius * self.SCALE), fill=fill,
                                    outline=outline, width=round(width * self.SCALE))

    def polygon(self, pts, fill):
        self.draw.polygon(self.points(pts), fill=fill)

    def line(self, pts, fill, width, joint="curve"):
        self.draw.line(self.points(pts), fill=fill, width=max(1, round(width * self.SCALE)), joint=joint)

    def arc(self, x0, y0, x1, y1, start, end, fill, width):
        self.draw.arc(self.box(x0, y0, x1, y1), start, end, fill=fill, width=round(width * self.SCALE))

    def result(self):
        return self.image.resize((self.width, self.height), Image.BOX)


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = np.radians(turn + i * 180.0 / points)
        pts.append((cx + radius * np.cos(angle), cy + radius * np.sin(angle)))
    return pts


def slate_background(width, height, seed, glow=(0.5, 0.35), glow_colour=SLATE_PANEL):
    """Deep slate with a soft light, a fine diagonal weave and a vignette."""
    rng = np.random.RandomState(seed)
    y, x = np.mgrid[0:height, 0:width].astype(float)
    gx, gy = glow[0] * width, glow[1] * height
    distance = np.hypot((x - gx) / width, (y - gy) / height)
    light = np.clip(1.0 - distance * 1.6, 0.0, 1.0) ** 1.5
    base = np.array(SLATE_DEEP, float)
    lit = np.array(glow_colour, float) * 1.15
    img = base + (lit - base) * light[..., None]
    # Carbon weave: two diagonal stripe sets at low contrast.
    weave = (np.sin((x + y) * np.pi / 3.0) * np.sin((x - y) * np.pi / 3.0)) * 2.2
    stripes = np.sin((x + y) * np.pi / 24.0) * 1.5
    grain = rng.standard_normal((height, width)) * 1.6
    img += (weave + stripes + grain)[..., None]
    vignette = np.clip(1.0 - np.hypot((x / width - 0.5) * 1.3, (y / height - 0.5) * 1.3) ** 2.2, 0.55, 1.0)
    img *= vignette[..., None]
    return Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB").convert("RGBA")


def soft_layer(size):
    return Image.new("RGBA", size, (0, 0, 0, 0))


def composite_blurred(base, layer, radius):
    """Adds a blurred copy (a glow) and then the sharp layer over the base."""
    glow = layer.filter(ImageFilter.GaussianBlur(radius))
    return Image.alpha_composite(Image.alpha_composite(base, glow), layer)


def speed_stripes(draw, x, y, length, thickness, slant, colours, gap):
    """Parallel slanted bars, the house's motion mark."""
    for i, colour in enumerate(colours):
        top = y + i * (thickness + gap)
        draw.polygon([(x + slant - i * slant * 0.3, top), (x + length + slant - i * slant * 0.3, top),
                      (x + length - i * slant * 0.3, top + thickness), (x - i * slant * 0.3, top + thickness)],
                     fill=colour)


def logo(draw, cx, baseline, size, shadow=True):
    """The product name in the house lettering, centred on cx."""
    face = font(size, oblique=True)
    text = "KORVANTA"
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    x = cx - (right - left) / 2 - left
    y = baseline - bottom
    if shadow:
        draw.text((x + size * 0.05, y + size * 0.06), text, font=face, fill=(0, 0, 0, 150))
    draw.text((x, y), text, font=face, fill=rgba(WHITE))
    return x + left, y + top, x + right, y + bottom
