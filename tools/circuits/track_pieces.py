"""Track-level tile pictures: each piece is described by its centre line in
an unrotated tile (driving along +x), and painted from every pixel's
distance to that line.

The road is 160 pixels wide (80 either side of the centre line, which runs
through the middle of each cell edge it crosses), so pieces join at any
edge. Kerbs run 20 pixels beyond the road in corners, gravel beyond the
outer kerb.
"""

import math

import numpy as np

import texture as tx

HALF_ROAD = 80
KERB = 20
LANE_HALF = 50
LANE_CENTRE = 170  # of the pit row, from the row's top edge
BAYS = [(32, 61), (92, 61), (163, 61), (223, 61)]
GRID_SLOTS = [(236, 98), (167, 157), (98, 98), (29, 157)]


def pixel_grid(size):
    c = np.arange(size) + 0.5
    return np.meshgrid(c, c)


class Canvas:
    """Picture colours, picture alpha and terrain codes of one tile."""

    def __init__(self, size, seed):
        self.size = size
        self.rgb = np.zeros((size, size, 3))
        self.codes = np.zeros((size, size, 3), dtype=np.uint8)
        self.seed = seed

    def fill(self, mask, rgb, code):
        self.rgb[mask] = rgb[mask] if rgb.ndim == 3 else rgb
        self.codes[mask] = code

    def paint(self, mask, colour):
        """Changes the picture only: markings keep the surface underneath."""
        self.rgb[mask] = colour

    def shade(self, mask, factor):
        self.rgb[mask] *= factor

    def image(self):
        covered = np.any(self.codes != 0, axis=2)
        alpha = covered.astype(float)
        # A softer outermost pixel row keeps rotated and scaled edges smooth;
        # it never reaches beyond the painted terrain.
        padded = np.pad(covered, 1, mode="edge")
        inner = covered & padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:]
        alpha[covered & ~inner] = 0.65
        return tx.to_image(self.rgb, alpha)


def kerb_colours(s, width=18):
    stripe = (np.floor(s / width).astype(int) % 2) == 0
    out = np.zeros(s.shape + (3,))
    out[stripe] = tx.KERB_RED
    out[~stripe] = tx.KERB_WHITE
    return out


def road(canvas, d, s, length, corner, street=False, edge_lines=True):
    """Tarmac, and for corners kerbs both sides and a gravel trap outside.
    d: signed distance from the centre line, positive to the right of the
    driving direction; the outside of a right-hand corner is negative d."""
    size = canvas.size
    ad = np.abs(d)
    if corner and not street:
        t = np.clip(s / length, 0, 1)
        # A smooth lens, deepest mid-corner, that stays clear of the cell
        # edges where the neighbouring pieces show grass.
        tight = size == 256
        depth = (85 if tight else 125) * np.sin(math.pi * t) ** (4 if tight else 2.5)
        angle = t * math.pi / 2
        reach = size / np.maximum(np.maximum(np.sin(angle), np.cos(angle)), 1e-6)
        outer_radius = size - 128.0 + HALF_ROAD + KERB
        depth = np.minimum(depth, reach - outer_radius - 14)
        trap = (d < -(HALF_ROAD + KERB)) & (d >= -(HALF_ROAD + KERB) - depth)
        canvas.fill(trap, tx.gravel(size, canvas.seed + 3), tx.T_GRAVEL)
    if corner:
        kerb = (ad > HALF_ROAD) & (ad <= HALF_ROAD + KERB)
        canvas.fill(kerb, kerb_colours(s), tx.T_RUMBLE)
        canvas.shade(kerb & (ad > HALF_ROAD + KERB - 3), 0.8)
    tarmac = ad <= HALF_ROAD
    canvas.fill(tarmac, tx.asphalt(size, canvas.seed), tx.T_TARMAC)
    canvas.shade(tarmac & (ad < 34), 0.95)  # rubbered-in racing line
    if edge_lines:
        canvas.paint(tarmac & (ad >= 71) & (ad <= 75), tx.LINE_WHITE)
    return tarmac


def straight_geometry(size=256):
    x, y = pixel_grid(size)
    return y - 128.0, x


def corner_geometry(cells):
    """A right-hand quarter turn from the left edge to the bottom edge,
    around the tile's bottom-left corner."""
    size = 256 * cells
    x, y = pixel_grid(size)
    radius = size - 128.0
    rho = np.hypot(x, size - y)
    angle = np.arctan2(x, size - y)  # 0 at the entry edge, pi/2 at the exit
    return radius - rho, angle * radius, radius * math.pi / 2


def straight(seed, runoff=False, kerbs=False):
    canvas = Canvas(256, seed)
    d, s = straight_geometry()
    if runoff:
        t = s / 256.0
        depth = 70 * np.clip(np.sin(math.pi * t) * 1.5 - 0.25, 0, 1)
        trap = (np.abs(d) > HALF_ROAD + 6) & (np.abs(d) <= HALF_ROAD + 6 + depth)
        canvas.fill(trap, tx.gravel(256, seed + 3), tx.T_GRAVEL)
    if kerbs:
        kerb = (np.abs(d) > HALF_ROAD) & (np.abs(d) <= HALF_ROAD + 12)
        canvas.fill(kerb, kerb_colours(s), tx.T_RUMBLE)
    road(canvas, d, s, 256, corner=False)
    return canvas


def corner(seed, cells, street=False):
    canvas = Canvas(256 * cells, seed)
    d, s, length = corner_geometry(cells)
    road(canvas, d, s, length, corner=True, street=street, edge_lines=False)
    return canvas


def grid_tile(seed, start_line):
    canvas = straight(seed)
    x, y = pixel_grid(256)
    for sx, sy in GRID_SLOTS:
        # A bracket behind each car: the foremost slot sits too near the tile's
        # front edge for a mark ahead of it.
        back = (np.abs(x - (sx - 26)) <= 1.5) & (np.abs(y - sy) <= 19)
        sides = (np.abs(np.abs(y - sy) - 18) <= 1.5) & (x >= sx - 27) & (x <= sx - 10)
        canvas.paint(back | sides, tx.LINE_WHITE)
    if start_line:
        check = ((np.floor(x / 8) + np.floor(y / 8)) % 2 == 0)
        band = (x >= 240) & (np.abs(y - 128) <= HALF_ROAD)
        canvas.paint(band & check, tx.LINE_WHITE)
        canvas.paint(band & ~check, (24, 24, 26))
    return canvas


def lane_centre(x, length, entering):
    """The pit lane's centre line over a pit entry (entering) or exit: from
    inside the main road to the pit row, smooth at both ends."""
    u = x if entering else length - x
    t = np.clip((u - 40) / 380.0, 0, 1)
    ease = t * t * (3 - 2 * t)
    centre = 330 + (LANE_CENTRE - 330) * ease
    slope = (LANE_CENTRE - 330) * 6 * t * (1 - t) / 380.0
    return centre, slope


def pit_junction(seed, entering):
    """2x2: the main road along the bottom row and the pit lane leaving it to
    the left (towards the top row)."""
    size = 512
    canvas = Canvas(size, seed)
    x, y = pixel_grid(size)
    centre, slope = lane_centre(x, size, entering)
    lane_d = (y - centre) / np.sqrt(1 + slope * slope)
    lane = np.abs(lane_d) <= LANE_HALF
    canvas.fill(lane, tx.asphalt(size, seed + 9, tx.PIT_ASPHALT), tx.T_PIT)
    canvas.paint(lane & (np.abs(lane_d) >= LANE_HALF - 6) & (np.abs(lane_d) <= LANE_HALF - 3), tx.LINE_WHITE)
    main_d = y - 384.0
    tarmac = np.abs(main_d) <= HALF_ROAD
    canvas.fill(tarmac, tx.asphalt(size, seed), tx.T_TARMAC)
    canvas.shade(tarmac & (np.abs(main_d) < 34), 0.95)
    lines = tarmac & (np.abs(main_d) >= 71) & (np.abs(main_d) <= 75) & ~(lane & (main_d < 0))
    canvas.paint(lines, tx.LINE_WHITE)
    # The dashed boundary where the lane leaves the road.
    dash = (np.floor(x / 24) % 2 == 0) & lane & tarmac & (np.abs(main_d + 78) <= 2)
    canvas.paint(dash, tx.LINE_WHITE)
    return canvas


def pit_tile(seed, team_colours):
    canvas = Canvas(256, seed)
    x, y = pixel_grid(256)
    surface = (y >= 24) & (y <= 220)
    canvas.fill(surface, tx.asphalt(256, seed + 9, tx.PIT_ASPHALT), tx.T_PIT)
    canvas.paint(surface & (np.abs(y - 220 + 4) <= 2), tx.LINE_WHITE)
    dash = (np.abs(y - 118) <= 1.5) & (np.floor(x / 20) % 2 == 0)
    canvas.paint(dash, tx.LINE_WHITE)
    for index, (bx, by) in enumerate(BAYS):
        colour = team_colours[index // 2]
        box = (np.abs(x - bx) <= 27) & (np.abs(y - by) <= 22)
        canvas.paint(box, tuple(0.35 * c + 0.65 * p for c, p in zip(colour, tx.PIT_ASPHALT)))
        outline = box & ~((np.abs(x - bx) <= 24) & (np.abs(y - by) <= 19))
        canvas.paint(outline, tx.LINE_WHITE)
    canvas.paint(surface & (np.abs(x - 128) <= 2) & (y <= 96), (240, 200, 40))
    garage = y < 24
    wall = np.empty((256, 256, 3))
    wall[:] = (62, 66, 74)
    door = (np.abs(((x + 16) % 64) - 32) <= 24) & (y >= 6)
    wall[door] = (148, 152, 160)
    wall[door & (np.floor(y / 4) % 2 == 0)] = (124, 128, 136)
    canvas.fill(garage, wall, tx.T_GRASS)
    return canvas


def pit_lane(seed):
    """The pit row without bays: the lane where it passes no garage."""
    canvas = Canvas(256, seed)
    _, y = pixel_grid(256)
    lane_d = y - LANE_CENTRE
    lane = np.abs(lane_d) <= LANE_HALF
    canvas.fill(lane, tx.asphalt(256, seed + 9, tx.PIT_ASPHALT), tx.T_PIT)
    canvas.paint(lane & (np.abs(lane_d) >= LANE_HALF - 6) & (np.abs(lane_d) <= LANE_HALF - 3), tx.LINE_WHITE)
    return canvas
