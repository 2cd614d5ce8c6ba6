"""Drawing primitives for the small nation flags.

Coordinates are fractions of the flag: x from 0 (hoist) to 1 (fly), y from 0
(top) to 1 (bottom). Radii are fractions of the flag's height. Every method
returns the canvas so that a design reads as one chain of calls.
"""
import math

from PIL import Image, ImageDraw

COLOURS = {
    'R': (200, 16, 46), 'W': (255, 255, 255), 'B': (0, 82, 180), 'N': (0, 40, 104),
    'L': (100, 170, 225), 'G': (0, 140, 69), 'D': (0, 98, 51), 'Y': (253, 200, 0),
    'K': (0, 0, 0), 'O': (255, 120, 0), 'M': (128, 20, 40), 'Q': (140, 90, 40),
    'S': (170, 170, 170), 'A': (0, 160, 170),
}


class FlagCanvas:
    def __init__(self, width, height, supersample=8):
        self.pw = width * supersample
        self.ph = height * supersample
        self.size = (width, height)
        self.image = Image.new('RGBA', (self.pw, self.ph), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def finish(self):
        return self.image.resize(self.size, Image.LANCZOS)

    def _xy(self, x, y):
        return (x * self.pw, y * self.ph)

    def _c(self, colour):
        return COLOURS[colour] if isinstance(colour, str) else colour

    def fill(self, c):
        return self.rect(0, 0, 1, 1, c)

    def rect(self, x0, y0, x1, y1, c):
        self.draw.rectangle([self._xy(x0, y0), (x1 * self.pw - 1, y1 * self.ph - 1)], fill=self._c(c))
        return self

    def poly(self, points, c):
        self.draw.polygon([self._xy(x, y) for x, y in points], fill=self._c(c))
        return self

    def h(self, colours, weights=None, x0=0.0, x1=1.0, y0=0.0, y1=1.0):
        weights = weights or [1] * len(colours)
        total = float(sum(weights))
        y = y0
        for colour, weight in zip(colours, weights):
            step = (y1 - y0) * weight / total
            self.rect(x0, y, x1, y + step, colour)
            y += step
        return self

    def v(self, colours, weights=None, x0=0.0, x1=1.0, y0=0.0, y1=1.0):
        weights = weights or [1] * len(colours)
        total = float(sum(weights))
        x = x0
        for colour, weight in zip(colours, weights):
            step = (x1 - x0) * weight / total
            self.rect(x, y0, x + step, y1, colour)
            x += step
        return self

    def stripes(self, count, a, b):
        return self.h((a + b) * (count // 2) + (a if count % 2 else ''))

    def tri(self, c, depth=0.5):
        return self.poly([(0, 0), (depth, 0.5), (0, 1)], c)

    def disc(self, cx, cy, r, c):
        rx, ry = r * self.ph, r * self.ph
        x, y = self._xy(cx, cy)
        self.draw.ellipse([x - rx, y - ry, x + rx, y + ry], fill=self._c(c))
        return self

    def ring(self, cx, cy, r, c, width=0.04):
        rx = r * self.ph
        x, y = self._xy(cx, cy)
        self.draw.ellipse([x - rx, y - rx, x + rx, y + rx], outline=self._c(c), width=max(1, int(width * self.ph)))
        return self

    def ellipse(self, cx, cy, rx, ry, c):
        x, y = self._xy(cx, cy)
        self.draw.ellipse([x - rx * self.ph, y - ry * self.ph, x + rx * self.ph, y + ry * self.ph], fill=self._c(c))
        return self

    def star(self, cx, cy, r, c, points=5, inner=0.4, turn=-90):
        x, y = self._xy(cx, cy)
        outline = []
        for i in range(points * 2):
            radius = r * self.ph * (1 if i % 2 == 0 else inner)
            angle = math.radians(turn + i * 180.0 / points)
            outline.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
        self.draw.polygon(outline, fill=self._c(c))
        return self

    def stars_arc(self, cx, cy, radius, count, r, c, start=200, end=340):
        for i in range(count):
            angle = math.radians(start + (end - start) * i / max(1, count - 1))
            self.star(cx + radius * math.cos(angle) * self.ph / self.pw, cy + radius * math.sin(angle), r, c)
        return self

    def crescent(self, cx, cy, r, c, bg, shift=0.25):
        self.disc(cx, cy, r, c)
        return self.disc(cx + shift * r * self.ph / self.pw, cy, r * 0.82, bg)

    def cross(self, cx, thickness, c, cy=0.5):
        half_x = thickness * self.ph / self.pw / 2
        self.rect(cx - half_x, 0, cx + half_x, 1, c)
        return self.rect(0, cy - thickness / 2, 1, cy + thickness / 2, c)

    def nordic(self, bg, c, inner=None):
        self.fill(bg).cross(0.36, 0.25, c)
        return self.cross(0.36, 0.12, inner) if inner else self

    def saltire(self, c, thickness=0.16, x0=0.0, y0=0.0, x1=1.0, y1=1.0):
        width = max(1, int(thickness * (y1 - y0) * self.ph))
        self.draw.line([self._xy(x0, y0), self._xy(x1, y1)], fill=self._c(c), width=width)
        self.draw.line([self._xy(x0, y1), self._xy(x1, y0)], fill=self._c(c), width=width)
        return self

    def band(self, c, thickness, rising=True, x0=0.0, y0=0.0, x1=1.0, y1=1.0):
        """A straight band from corner to corner of the box; rising goes bottom-left to top-right."""
        start, end = ((x0, y1), (x1, y0)) if rising else ((x0, y0), (x1, y1))
        self.draw.line([self._xy(*start), self._xy(*end)], fill=self._c(c), width=max(1, int(thickness * self.ph)))
        return self

    def union(self, x0=0.0, y0=0.0, x1=1.0, y1=1.0):
        """The crosses of the United Kingdom's flag inside the box."""
        self.rect(x0, y0, x1, y1, 'N')
        self.saltire('W', 0.2, x0, y0, x1, y1).saltire('R', 0.07, x0, y0, x1, y1)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        box_h = y1 - y0
        half_x = box_h * 0.17 * self.ph / self.pw
        self.rect(cx - half_x, y0, cx + half_x, y1, 'W').rect(x0, cy - box_h * 0.17, x1, cy + box_h * 0.17, 'W')
        half_x = box_h * 0.1 * self.ph / self.pw
        return self.rect(cx - half_x, y0, cx + half_x, y1, 'R').rect(x0, cy - box_h * 0.1, x1, cy + box_h * 0.1, 'R')

    def canton(self, c, x1=0.4, y1=0.5):
        return self.rect(0, 0, x1, y1, c)

    def checker(self, columns, rows, a, b):
        for row in range(rows):
            for column in range(columns):
                colour = a if (row + column) % 2 == 0 else b
                self.rect(column / columns, row / rows, (column + 1) / columns, (row + 1) / rows, colour)
        return self
