"""Small drawing helpers shared by the skin generators (Pillow)."""

import io
import os

from PIL import Image, ImageDraw

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SKIN = os.path.join(REPO, "data", "Skin")
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# The house accents and text colour.
ORANGE = (255, 122, 26)
TEAL = (46, 196, 182)
RED = (230, 57, 70)
WHITE = (241, 245, 249)


def grey(level, alpha=255):
    return (level, level, level, alpha)


def save_png(image, relative_path):
    """Writes a PNG under data/Skin without any metadata chunk, so that
    the bytes depend on the pixels only."""
    path = os.path.join(SKIN, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


class Supersampled:
    """A drawing surface SCALE times larger than the picture, reduced with a
    box filter at the end so that shapes get smooth, repeatable edges."""

    SCALE = 8

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * self.SCALE, height * self.SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def s(self, *values):
        return [round(v * self.SCALE) for v in values]

    def points(self, pts):
        return [(round(x * self.SCALE), round(y * self.SCALE)) for x, y in pts]

    def polygon(self, pts, fill, outline=None, width=0):
        self.draw.polygon(self.points(pts), fill=fill)
        if outline:
            self.line(pts + [pts[0]], outline, width)

    def line(self, pts, fill, width):
        self.draw.line(self.points(pts), fill=fill, width=round(width * self.SCALE), joint="curve")
        r = width * self.SCALE / 2
        for x, y in self.points([pts[0], pts[-1]]):
            self.draw.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def rounded(self, box, radius, fill, outline=None, width=0):
        self.draw.rounded_rectangle(self.s(*box), radius=round(radius * self.SCALE), fill=fill,
                                    outline=outline, width=round(width * self.SCALE))

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.draw.ellipse(self.s(*box), fill=fill, outline=outline, width=round(width * self.SCALE))

    def arc(self, box, start, end, fill, width):
        self.draw.arc(self.s(*box), start, end, fill=fill, width=round(width * self.SCALE))

    def pieslice(self, box, start, end, fill):
        self.draw.pieslice(self.s(*box), start, end, fill=fill)

    def rectangle(self, box, fill):
        self.draw.rectangle(self.s(*box), fill=fill)

    def text(self, xy, text, font, fill, anchor="mm"):
        self.draw.text(self.s(*xy), text, font=font, fill=fill, anchor=anchor)

    def result(self):
        return self.image.resize((self.width, self.height), Image.BOX)
