#!/usr/bin/python3
"""Draws the race's car pictures, the particle picture and the forecast strip.

    /usr/bin/python3 tools/race_pictures/make_race_pictures.py [data folder]

Writes into the program folder (default: the repository's data/):
- Media/Cars/Car_<team><a|b>.png: the team cars, 48 x 34, seen from above with
  the nose towards +x, the car's centre at (24, 17) (the handle the game sets),
  in the team liveries of tools/worlddb/draw_pictures.py with a soft shadow
  drawn in. Seat a carries the team's stripe colour on its wings and a helmet
  in the trim colour; seat b has wings and nose tip in the trim colour and a
  helmet in the stripe colour, so team mates tell apart at a glance.
- Media/Cars/<name>.png for every sports car of Media/Cars/Cars.ini (same size
  and handle: road cars with a roof, or open for roadsters and spyders).
- Media/Cars/Spark.png: the particle picture, a soft white disc the game tints
  (smoke, dust, spray and the red rain light).
- Media/Weather/Forecast.png: four 40 x 32 frames in one strip: sun, cloud,
  showers, rain.

Pillow only (no numpy), so the content test can rerun it anywhere. Every
picture is drawn 8 times larger and reduced with premultiplied alpha; the PNG
files carry no metadata, so a rerun gives the same bytes.
"""
import io
import math
import os
import re
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'worlddb'))
from draw_pictures import LIVERIES  # noqa: E402

CAR_SIZE = (48, 34)
CAR_HANDLE = (24, 17)
SPARK_SIZE = 32
FORECAST_FRAME = (40, 32)
SCALE = 8

RUBBER = (26, 27, 30, 255)
TREAD = (58, 60, 66, 255)
CARBON = (34, 36, 42, 255)
COCKPIT = (14, 15, 20, 255)
VISOR = (40, 60, 90, 255)


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour[:3])


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    """A transparent surface SCALE times the picture; coordinates are in picture pixels."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.image = Image.new('RGBA', (width * SCALE, height * SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def box(x0, y0, x1, y1):
        return [round(x0 * SCALE), round(y0 * SCALE), round(x1 * SCALE) - 1, round(y1 * SCALE) - 1]

    @staticmethod
    def points(pts):
        return [(round(x * SCALE), round(y * SCALE)) for x, y in pts]

    def rect(self, x0, y0, x1, y1, fill, radius=0.0):
        if radius > 0:
            self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), round(radius * SCALE), fill=fill)
        else:
            self.draw.rectangle(self.box(x0, y0, x1, y1), fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0.0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=round(width * SCALE))

    def polygon(self, pts, fill):
        self.draw.polygon(self.points(pts), fill=fill)

    def line(self, pts, fill, width):
        self.draw.line(self.points(pts), fill=fill, width=max(1, round(width * SCALE)), joint='curve')


def mirrored(pts, centre_y):
    """A polygon symmetric about y = centre_y, from its upper half listed nose-first or tail-first."""
    return list(pts) + [(x, 2 * centre_y - y) for x, y in reversed(pts)]


def reduce(image, size):
    """Premultiplied box reduction, so transparent pixels do not darken the edges."""
    return image.convert('RGBa').resize(size, Image.BOX).convert('RGBA')


def with_shadow(car, offset=(0.8, 1.3), blur=1.4, strength=0.55):
    """The car over a soft dark copy of its silhouette (all at the supersampled size)."""
    alpha = car.getchannel('A')
    shadow_alpha = alpha.point(lambda a: round(a * strength))
    shadow_alpha = ImageChops.offset(shadow_alpha, round(offset[0] * SCALE), round(offset[1] * SCALE))
    shadow_alpha = shadow_alpha.filter(ImageFilter.GaussianBlur(blur * SCALE))
    shadow = Image.new('RGBA', car.size, (0, 0, 0, 0))
    shadow.putalpha(shadow_alpha)
    shadow.alpha_composite(car)
    return shadow


def light_across(image, centre_y, half_width, top=1.18, edge=0.72):
    """Rounded-body lighting: brighter along the car's spine, darker towards its flanks."""
    rgb, alpha = image.convert('RGB'), image.getchannel('A')
    bright = rgb.point(lambda v: min(255, round(v * top)))
    dark = rgb.point(lambda v: round(v * edge))
    mask = Image.new('L', image.size, 0)
    draw = ImageDraw.Draw(mask)
    for row in range(image.size[1]):
        d = min(1.0, abs((row + 0.5) / SCALE - centre_y) / half_width)
        draw.line([(0, row), (image.size[0], row)], fill=round(255 * (1.0 - d * d)))
    lit = Image.composite(bright, dark, mask)
    lit.putalpha(alpha)
    return lit


def save_png(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buffer = io.BytesIO()
    image.save(buffer, 'PNG', optimize=True)
    with open(path, 'wb') as out:
        out.write(buffer.getvalue())


# ---------------------------------------------------------------------------
# Team cars

CY = CAR_HANDLE[1]  # the car's centre line


def tyre(c, x0, x1, y0, y1):
    c.rect(x0, y0, x1, y1, RUBBER, radius=1.2)
    # A lighter band round the middle of the tread catches the light.
    mid = (y0 + y1) / 2
    c.rect(x0 + 0.8, mid - (y1 - y0) * 0.18, x1 - 0.8, mid + (y1 - y0) * 0.18, TREAD, radius=0.5)


def team_car(body, stripe, trim, seat):
    c = Canvas(*CAR_SIZE)
    wing = stripe if seat == 'a' else trim
    helmet = trim if seat == 'a' else stripe
    if wing == body or sum(abs(wing[i] - body[i]) for i in range(3)) < 60:
        wing = shade(body, 0.5)
    outline = rgba(shade(body, 0.38))

    # Suspension arms, under everything else.
    for xw, xb in ((11.5, 13.0), (34.0, 31.0)):
        for side in (-1, 1):
            c.line([(xb, CY + side * 3.5), (xw, CY + side * 8.5)], CARBON, 0.7)
            c.line([(xb - 2.2, CY + side * 3.5), (xw, CY + side * 8.5)], CARBON, 0.5)
    # Tyres: wide at the back, narrower at the front; 22 pixels across the car.
    for x0, x1, inner, outer in ((7.0, 15.5, 5.6, 11.0), (31.0, 37.6, 6.2, 10.6)):
        tyre(c, x0, x1, CY - outer, CY - inner)
        tyre(c, x0, x1, CY + inner, CY + outer)

    # Rear wing: endplates and a mainplane across the back.
    c.rect(2.2, CY - 9.2, 7.8, CY + 9.2, outline, radius=0.8)
    c.rect(2.8, CY - 8.5, 7.2, CY + 8.5, rgba(wing), radius=0.5)
    c.rect(5.4, CY - 8.4, 6.2, CY + 8.4, rgba(shade(wing, 0.6)))  # the flap's gap

    # Body: engine cover, sidepods, cockpit and nose, in one outline.
    half = [(5.5, 2.6), (9.0, 3.0), (13.0, 6.9), (22.0, 6.9), (26.5, 5.4), (30.0, 3.4),
            (36.0, 2.6), (42.0, 1.9), (44.6, 1.2)]
    body_pts = mirrored([(x, CY - y) for x, y in half], CY)
    grow = [(5.0, 3.1), (9.0, 3.5), (12.8, 7.4), (22.2, 7.4), (26.8, 5.9), (30.2, 3.9),
            (36.0, 3.1), (42.0, 2.4), (45.2, 1.7)]
    c.polygon(mirrored([(x, CY - y) for x, y in grow], CY), outline)
    shell = Canvas(*CAR_SIZE)
    shell.polygon(body_pts, rgba(body))
    # Sidepod inlets, dark mouths at the front of the pods.
    for side in (-1, 1):
        shell.polygon([(21.0, CY + side * 6.8), (23.6, CY + side * 6.5), (23.0, CY + side * 3.8),
                       (21.0, CY + side * 4.2)], rgba(shade(body, 0.35)))
    # The livery stripe along the spine, nose to engine cover.
    shell.polygon([(6.0, CY - 1.1), (44.4, CY - 0.7), (44.4, CY + 0.7), (6.0, CY + 1.1)], rgba(stripe))
    lit = light_across(shell.image, CY, 7.0)
    c.image.alpha_composite(lit)

    # Front wing: a flat plane across the nose with dark endplates; the nose tip rides over it.
    c.rect(40.2, CY - 10.0, 44.4, CY + 10.0, outline, radius=0.6)
    c.rect(40.8, CY - 9.3, 43.8, CY + 9.3, rgba(wing), radius=0.4)
    c.rect(42.3, CY - 9.2, 42.9, CY + 9.2, rgba(shade(wing, 0.65)))  # the flap's gap
    c.rect(39.6, CY - 10.2, 44.8, CY - 9.0, CARBON, radius=0.4)
    c.rect(39.6, CY + 9.0, 44.8, CY + 10.2, CARBON, radius=0.4)
    tip = trim if seat == 'b' else body
    c.polygon([(39.0, CY - 2.3), (44.0, CY - 1.6), (45.6, CY - 0.9), (45.6, CY + 0.9), (44.0, CY + 1.6),
               (39.0, CY + 2.3)], outline)
    c.polygon([(39.0, CY - 1.8), (44.0, CY - 1.1), (45.0, CY - 0.5), (45.0, CY + 0.5), (44.0, CY + 1.1),
               (39.0, CY + 1.8)], rgba(tip))
    if seat == 'a':
        c.rect(39.0, CY - 0.6, 45.0, CY + 0.6, rgba(stripe))

    # Airbox over the engine, behind the driver.
    c.ellipse(15.5, CY - 2.2, 22.5, CY + 2.2, fill=rgba(shade(body, 0.8)), outline=outline, width=0.4)
    c.ellipse(20.6, CY - 1.2, 22.4, CY + 1.2, fill=COCKPIT)
    # Cockpit opening with the halo, and the driver's helmet.
    c.ellipse(22.0, CY - 2.9, 30.0, CY + 2.9, fill=rgba(trim), outline=None)
    c.ellipse(22.6, CY - 2.4, 29.4, CY + 2.4, fill=COCKPIT)
    c.ellipse(23.4, CY - 2.0, 27.4, CY + 2.0, fill=rgba(helmet))
    c.ellipse(25.8, CY - 1.3, 27.4, CY + 1.3, fill=VISOR)
    c.line([(22.4, CY), (30.4, CY - 0.0)], CARBON, 0.7)  # halo's centre strut
    c.ellipse(23.4, CY - 2.6, 29.6, CY + 2.6, outline=CARBON, width=0.55)
    # A glint along the top of the sidepods.
    glint = rgba(mix(body, (255, 255, 255), 0.55), 150)
    for side in (-1, 1):
        c.line([(14.0, CY + side * 5.7), (20.0, CY + side * 5.7)], glint, 0.6)

    return reduce(with_shadow(c.image), CAR_SIZE)


def team_ids():
    with open(os.path.join(ROOT, 'tools', 'worlddb', 'teams_drivers.sql'), encoding='ascii') as sql:
        text = sql.read()
    return [int(m) for m in re.findall(r"INSERT INTO team VALUES\((\d+),", text)]


# ---------------------------------------------------------------------------
# Sports cars

SPORTS_COLOURS = [
    ((196, 32, 36), None),              # red
    ((22, 84, 58), (236, 236, 228)),    # green, white stripes
    ((246, 206, 48), None),             # yellow
    ((44, 46, 54), (208, 24, 32)),      # graphite, red stripes
    ((240, 242, 246), (24, 70, 170)),   # white, blue stripes
    ((96, 146, 206), None),             # light blue
    ((120, 22, 36), (230, 190, 60)),    # maroon, gold stripes
    ((214, 118, 30), (30, 30, 34)),     # orange, black stripes
]


def sports_names():
    names = []
    with open(os.path.join(ROOT, 'data', 'Media', 'Cars', 'Cars.ini'), encoding='latin-1') as ini:
        for line in ini:
            if line.startswith(';') or ',' not in line:
                continue
            names.append(line.split(',')[0])
    return names


def sports_car(name, index):
    colour, stripes = SPORTS_COLOURS[index % len(SPORTS_COLOURS)]
    lowered = name.lower()
    is_open = 'roadster' in lowered or 'spyder' in lowered
    is_targa = 'targa' in lowered
    has_wing = 'turbo' in lowered or ' rs' in lowered
    c = Canvas(*CAR_SIZE)
    outline = rgba(shade(colour, 0.35)) if sum(colour) > 200 else (10, 10, 12, 255)
    glass = (30, 44, 62, 255)

    for x0, x1 in ((8.5, 15.5), (32.0, 39.0)):
        c.rect(x0, CY - 10.2, x1, CY - 7.0, RUBBER, radius=1.0)
        c.rect(x0, CY + 7.0, x1, CY + 10.2, RUBBER, radius=1.0)
    half = [(3.0, 5.5), (4.2, 8.2), (9.0, 9.0), (16.0, 8.4), (31.0, 8.6), (39.0, 8.4), (43.5, 7.0),
            (45.2, 4.5), (45.6, 0.0)]
    pts = [(x, CY - y) for x, y in half[:-1]]
    shape = pts + [(45.6, CY)] + [(x, 2 * CY - y) for x, y in reversed(pts)]
    grow = [(x + (0.5 if x > 24 else -0.5), y - 0.5 if y < CY else y + 0.5) for x, y in shape]
    c.polygon(grow, outline)
    shell = Canvas(*CAR_SIZE)
    shell.polygon(shape, rgba(colour))
    if stripes:
        for dy in (-2.4, 1.0):
            shell.rect(3.0, CY + dy, 45.6, CY + dy + 1.4, rgba(stripes))
    c.image.alpha_composite(light_across(shell.image, CY, 9.0, top=1.15, edge=0.7))

    # Bonnet line, lights.
    c.line([(34.0, CY - 5.5), (42.5, CY - 4.0)], rgba(shade(colour, 0.6)), 0.45)
    c.line([(34.0, CY + 5.5), (42.5, CY + 4.0)], rgba(shade(colour, 0.6)), 0.45)
    for side in (-1, 1):
        c.ellipse(42.4, CY + side * 6.4 - 1.1, 44.8, CY + side * 6.4 + 1.1, fill=(250, 244, 200, 255))
        c.rect(3.0, CY + side * 6.2 - 1.2, 4.6, CY + side * 6.2 + 1.2, (200, 20, 24, 255), radius=0.4)
        c.ellipse(28.0, CY + side * 9.3 - 0.9, 30.0, CY + side * 9.3 + 0.9, fill=outline)  # mirrors

    if is_open:
        c.polygon([(29.5, CY - 6.8), (32.2, CY - 5.8), (32.2, CY + 5.8), (29.5, CY + 6.8)], glass)
        c.rect(15.5, CY - 6.6, 29.5, CY + 6.6, (28, 26, 24, 255), radius=2.0)
        for dy in (-3.3, 3.3):
            c.rect(18.0, CY + dy - 2.3, 25.5, CY + dy + 2.3, (96, 60, 40, 255), radius=1.2)
        c.ellipse(20.0, CY - 5.2, 23.6, CY - 1.6, fill=(24, 24, 28, 255))  # the driver's head
    else:
        c.polygon([(24.0, CY - 6.6), (31.0, CY - 7.2), (33.5, CY - 5.8), (33.5, CY + 5.8),
                   (31.0, CY + 7.2), (24.0, CY + 6.6)], glass)
        roof = colour if not is_targa else (30, 30, 34)
        c.rect(13.0, CY - 6.4, 26.0, CY + 6.4, rgba(shade(roof, 0.92)), radius=2.2)
        if is_targa:
            c.rect(17.5, CY - 5.0, 24.0, CY + 5.0, glass, radius=1.0)
        c.polygon([(9.0, CY - 5.6), (13.4, CY - 6.2), (13.4, CY + 6.2), (9.0, CY + 5.6)], glass)
        c.line([(26.2, CY - 5.6), (32.6, CY - 4.8)], (120, 150, 180, 180), 0.5)  # windscreen glint
    if has_wing:
        c.rect(2.0, CY - 8.6, 5.2, CY + 8.6, (20, 20, 24, 255), radius=0.6)
        c.rect(2.5, CY - 8.0, 4.7, CY + 8.0, rgba(shade(colour, 0.75)), radius=0.4)
    return reduce(with_shadow(c.image), CAR_SIZE)


# ---------------------------------------------------------------------------
# Particle picture


def spark():
    """A soft white disc; the alpha falls off like a Gaussian to nothing at the rim."""
    size = SPARK_SIZE
    image = Image.new('RGBA', (size, size), (255, 255, 255, 0))
    alpha = Image.new('L', (size, size), 0)
    centre = (size - 1) / 2.0
    sigma = size / 5.0
    values = []
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - centre, y - centre)
            rim = max(0.0, 1.0 - (r / (size / 2.0 - 0.5)) ** 4)  # nothing left at the edge
            values.append(round(255 * math.exp(-r * r / (2 * sigma * sigma)) * rim))
    alpha.putdata(values)
    image.putalpha(alpha)
    return image


# ---------------------------------------------------------------------------
# Forecast strip

SUN = (255, 196, 24, 255)
SUN_RIM = (214, 110, 0, 255)
CLOUD_LIGHT = (236, 240, 246, 255)
CLOUD_GREY = (150, 158, 170, 255)
CLOUD_DARK = (96, 104, 118, 255)
RIM = (48, 56, 70, 255)
DROP = (40, 120, 230, 255)


def sun(c, cx, cy, r, rays=True):
    if rays:
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            c.line([(cx + math.cos(a) * (r + 2.0), cy + math.sin(a) * (r + 2.0)),
                    (cx + math.cos(a) * (r + 5.5), cy + math.sin(a) * (r + 5.5))], SUN_RIM, 2.2)
            c.line([(cx + math.cos(a) * (r + 2.4), cy + math.sin(a) * (r + 2.4)),
                    (cx + math.cos(a) * (r + 5.0), cy + math.sin(a) * (r + 5.0))], SUN, 1.2)
    c.ellipse(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, fill=SUN_RIM)
    c.ellipse(cx - r, cy - r, cx + r, cy + r, fill=SUN)
    c.ellipse(cx - r * 0.55, cy - r * 0.65, cx + r * 0.05, cy - r * 0.05, fill=(255, 236, 150, 255))


def cloud(c, x, y, w, fill, rim):
    """A cumulus w wide whose flat base is at y, lobes above it."""
    lobes = [(0.22, 0.24), (0.50, 0.33), (0.78, 0.23)]
    for grow, colour in ((1.2, rim), (0.0, fill)):
        c.rect(x - grow, y - w * 0.26 - grow, x + w + grow, y + grow, colour, radius=w * 0.13 + grow)
        for fx, fr in lobes:
            cx, r = x + w * fx, w * fr
            c.ellipse(cx - r - grow, y - w * 0.22 - r - grow, cx + r + grow, y - w * 0.22 + r + grow, fill=colour)
    # A lighter top on the biggest lobe.
    cx, r = x + w * 0.50, w * 0.33
    c.ellipse(cx - r * 0.6, y - w * 0.22 - r * 0.8, cx + r * 0.2, y - w * 0.22 - r * 0.1,
              fill=rgba(mix(fill, (255, 255, 255), 0.5)))


def drops(c, positions, length=4.2):
    for x, y in positions:
        c.line([(x + 1.0, y), (x - 0.4, y + length)], (20, 60, 130, 255), 2.0)
        c.line([(x + 1.0, y), (x - 0.4, y + length)], DROP, 1.2)


def forecast():
    w, h = FORECAST_FRAME
    strip = Image.new('RGBA', (w * 4, h), (0, 0, 0, 0))
    frames = []

    c = Canvas(w, h)  # 0: sun
    sun(c, 20, 16, 8.0)
    frames.append(c)

    c = Canvas(w, h)  # 1: cloud, the sun behind it
    sun(c, 26, 11, 6.0)
    cloud(c, 4, 28, 27, CLOUD_LIGHT, CLOUD_GREY)
    frames.append(c)

    c = Canvas(w, h)  # 2: showers, sun breaking through, a few drops
    sun(c, 28.5, 10.5, 4.6)
    cloud(c, 4, 22, 25, CLOUD_GREY, RIM)
    drops(c, [(10, 24.5), (18, 26.5), (26, 24.5)])
    frames.append(c)

    c = Canvas(w, h)  # 3: rain, a dark cloud and many drops
    cloud(c, 4, 20, 32, CLOUD_DARK, RIM)
    drops(c, [(8, 22), (15, 24.5), (22, 22), (29, 24.5), (36, 22)], length=3.4)
    drops(c, [(11, 27.5), (25, 27.5)], length=3.0)
    frames.append(c)

    for i, frame in enumerate(frames):
        strip.alpha_composite(reduce(frame.image, (w, h)), (i * w, 0))
    return strip


def main(argv):
    data = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.join(ROOT, 'data')
    cars = os.path.join(data, 'Media', 'Cars')
    for team_id in team_ids():
        body, stripe, trim = LIVERIES[team_id]
        for seat in 'ab':
            save_png(team_car(body, stripe, trim, seat), os.path.join(cars, 'Car_%d%s.png' % (team_id, seat)))
    for index, name in enumerate(sports_names()):
        save_png(sports_car(name, index), os.path.join(cars, name + '.png'))
    save_png(spark(), os.path.join(cars, 'Spark.png'))
    save_png(forecast(), os.path.join(data, 'Media', 'Weather', 'Forecast.png'))


if __name__ == '__main__':
    main(sys.argv)
