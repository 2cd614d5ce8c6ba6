"""The track pieces laid out in piece_shapes.txt: diagonals, 45-degree
bends, the sweeper, the hairpin and the chicane. Each picture is painted
from every pixel's distance to the piece's centre line, made of straights
and arcs, so the terrain map is the picture's own geometry.
"""

import math
import os

import numpy as np

import texture as tx
from track_pieces import HALF_ROAD, KERB, Canvas, kerb_colours, pixel_grid

SHAPES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "piece_shapes.txt")
STREET_KERB = 12
BORDER = 14  # gravel keeps this far from the picture's edge


class Shape:
    def __init__(self, name, cells, x, y, heading, depth, power, segments):
        self.name = name
        self.cells = cells
        self.entry = (x, y)
        self.heading = heading
        self.depth = depth
        self.power = power
        self.segments = segments


def read_shapes():
    shapes = {}
    with open(SHAPES) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            head, body = line.split(":")
            name, cells, x, y, heading, _, depth, power = head.split()
            words = body.split()
            segments = []
            while words:
                kind = words.pop(0)
                count = 2 if kind in ("lineto", "arc") else 1
                segments.append((kind, [float(w) for w in words[:count]]))
                del words[:count]
            shapes[name] = Shape(name, int(cells), float(x), float(y), float(heading), float(depth),
                                 float(power), segments)
    return shapes


def primitives(shape):
    """The centre line as straights and arcs with their start pose."""
    x, y = shape.entry
    heading = shape.heading
    s = 0.0
    out = []
    for kind, values in shape.segments:
        f = (math.cos(math.radians(heading)), math.sin(math.radians(heading)))
        if kind == "lineto":
            length = (values[0] - x) * f[0] + (values[1] - y) * f[1]
            kind, values = "line", [length]
        if kind == "line":
            out.append({"arc": False, "p": (x, y), "h": heading, "length": values[0], "s": s})
            x, y = x + f[0] * values[0], y + f[1] * values[0]
            s += values[0]
            continue
        radius, degrees = values
        turn = 1 if degrees > 0 else -1
        right = (-f[1], f[0])
        centre = (x + right[0] * turn * radius, y + right[1] * turn * radius)
        sweep = math.radians(abs(degrees))
        out.append({"arc": True, "p": (x, y), "h": heading, "radius": radius, "turn": turn, "sweep": sweep,
                    "centre": centre, "length": radius * sweep, "s": s})
        heading += degrees
        start = math.atan2(y - centre[1], x - centre[0])
        end = start + turn * sweep
        x, y = centre[0] + radius * math.cos(end), centre[1] + radius * math.sin(end)
        s += radius * sweep
    return out


def field(shape):
    """Per pixel: signed distance d from the centre line (positive to the
    driver's right), distance s along it, the nearest part's index and the
    fraction t of that part."""
    size = 256 * shape.cells
    px, py = pixel_grid(size)
    best = np.full((size, size), np.inf)
    d = np.zeros((size, size))
    s = np.zeros((size, size))
    t = np.zeros((size, size))
    part = np.full((size, size), -1)
    prims = primitives(shape)
    for index, prim in enumerate(prims):
        if prim["arc"]:
            cx, cy = prim["centre"]
            wx, wy = px - cx, py - cy
            rho = np.hypot(wx, wy)
            start = math.atan2(prim["p"][1] - cy, prim["p"][0] - cx)
            phi = np.mod(prim["turn"] * (np.arctan2(wy, wx) - start), 2 * math.pi)
            valid = phi <= prim["sweep"] + 1e-9
            here_d = prim["turn"] * (prim["radius"] - rho)
            here_s = prim["s"] + phi * prim["radius"]
            here_t = phi / prim["sweep"]
        else:
            h = math.radians(prim["h"])
            u = (px - prim["p"][0]) * math.cos(h) + (py - prim["p"][1]) * math.sin(h)
            here_d = -(px - prim["p"][0]) * math.sin(h) + (py - prim["p"][1]) * math.cos(h)
            # A diagonal meets the picture's edge aslant: the first and last
            # straights run on to the edge.
            low = -np.inf if index == 0 else -1e-9
            high = np.inf if index == len(prims) - 1 else prim["length"] + 1e-9
            valid = (u >= low) & (u <= high)
            here_s = prim["s"] + u
            here_t = u / prim["length"]
        closer = valid & (np.abs(here_d) < best)
        best[closer] = np.abs(here_d[closer])
        d[closer] = here_d[closer]
        s[closer] = here_s[closer]
        t[closer] = here_t[closer]
        part[closer] = index
    return d, s, t, part


def painted(shape, seed, street):
    size = 256 * shape.cells
    canvas = Canvas(size, seed)
    d, s, t, part = field(shape)
    prims = primitives(shape)
    on_arc = np.zeros(d.shape, bool)
    outside = np.zeros(d.shape, bool)
    for index, prim in enumerate(prims):
        if prim["arc"]:
            mine = part == index
            on_arc |= mine
            outside |= mine & (d * prim["turn"] < 0)
    ad = np.abs(d)
    if not street and shape.depth > 0:
        px, py = pixel_grid(size)
        inner = (px >= BORDER) & (py >= BORDER) & (px <= size - BORDER) & (py <= size - BORDER)
        depth = shape.depth * np.sin(math.pi * np.clip(t, 0, 1)) ** shape.power
        trap = on_arc & outside & inner & (ad > HALF_ROAD + KERB) & (ad <= HALF_ROAD + KERB + depth)
        canvas.fill(trap, tx.gravel(size, seed + 3), tx.T_GRAVEL)
    kerb = on_arc & (ad > HALF_ROAD) & (ad <= HALF_ROAD + KERB)
    if street:
        kerb |= ~on_arc & (part >= 0) & (ad > HALF_ROAD) & (ad <= HALF_ROAD + STREET_KERB)
    canvas.fill(kerb, kerb_colours(s), tx.T_RUMBLE)
    canvas.shade(kerb & on_arc & (ad > HALF_ROAD + KERB - 3), 0.8)
    tarmac = ad <= HALF_ROAD
    canvas.fill(tarmac, tx.asphalt(size, seed), tx.T_TARMAC)
    canvas.shade(tarmac & (ad < 34), 0.95)  # rubbered-in racing line
    canvas.paint(tarmac & ~on_arc & (part >= 0) & (ad >= 71) & (ad <= 75), tx.LINE_WHITE)
    return canvas


def new_pieces():
    """(file name, canvas, cells) of every shaped piece in both looks; the
    older pieces keep their own painters."""
    seed = 300
    for name, shape in read_shapes().items():
        if not name.startswith("Way_"):
            continue
        for street in (False, True):
            file_name = name.replace(".png", "_Street.png") if street else name
            seed += 7
            yield file_name, painted(shape, seed, street), shape.cells
