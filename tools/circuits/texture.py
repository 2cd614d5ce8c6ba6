"""Seamless noise and surface textures shared by the tile and object pictures.

Everything is drawn from numpy generators with fixed seeds, so a run gives
the same pixels every time.
"""

import io
import os

import numpy as np
from PIL import Image

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TILES = os.path.join(REPO, "data", "Media", "Tiles")

GRASS = (74, 128, 50)
GRASS_DARK = (60, 108, 42)
ASPHALT = (86, 88, 92)
PIT_ASPHALT = (104, 106, 112)
GRAVEL = (212, 188, 128)
KERB_RED = (206, 32, 36)
KERB_WHITE = (238, 238, 234)
LINE_WHITE = (232, 232, 228)

# Terrain colours of the terrain maps, exact.
T_BLANK = (0, 0, 0)
T_TARMAC = (128, 128, 128)
T_RUMBLE = (255, 0, 0)
T_GRASS = (0, 255, 0)
T_GRAVEL = (255, 255, 0)
T_PIT = (0, 0, 255)


def wrapped_noise(size, cells, seed):
    """Smooth noise in [0, 1] that tiles: a coarse random lattice, bilinear
    interpolated with wrap-around so the right edge meets the left."""
    rng = np.random.RandomState(seed)
    lattice = rng.rand(cells, cells)
    coords = np.arange(size) * cells / size
    i0 = np.floor(coords).astype(int)
    frac = coords - i0
    frac = frac * frac * (3 - 2 * frac)
    i1 = (i0 + 1) % cells
    rows0 = lattice[i0]
    rows1 = lattice[i1]
    fy = frac[:, None]
    blend_rows = rows0 * (1 - fy) + rows1 * fy
    left = blend_rows[:, i0]
    right = blend_rows[:, i1]
    return left * (1 - frac[None, :]) + right * frac[None, :]


def grain(size, seed):
    return np.random.RandomState(seed).rand(size, size)


def surface(size, base, seed, coarse=6.0, fine=10.0, cells=8):
    """A seamless RGB float array: base colour, broad patches and fine grain."""
    broad = wrapped_noise(size, cells, seed) - 0.5
    detail = wrapped_noise(size, cells * 4, seed + 1) - 0.5
    speck = grain(size, seed + 2) - 0.5
    light = broad * coarse * 2 + detail * coarse + speck * fine
    out = np.empty((size, size, 3))
    for channel in range(3):
        out[:, :, channel] = base[channel] + light
    return out


def grass(size, seed, base=GRASS):
    out = surface(size, base, seed, coarse=9.0, fine=14.0, cells=4)
    # Blades: a few darker and lighter single pixels.
    rng = np.random.RandomState(seed + 7)
    blades = rng.rand(size, size)
    out[blades > 0.985] *= 0.8
    out[blades < 0.012] *= 1.15
    return out


def asphalt(size, seed, base=ASPHALT):
    out = surface(size, base, seed, coarse=4.0, fine=16.0, cells=8)
    rng = np.random.RandomState(seed + 11)
    stones = rng.rand(size, size)
    out[stones > 0.992] += 26
    return out


def gravel(size, seed):
    out = surface(size, GRAVEL, seed, coarse=8.0, fine=34.0, cells=16)
    rng = np.random.RandomState(seed + 5)
    pebbles = rng.rand(size, size)
    out[pebbles > 0.97] *= 0.78
    out[pebbles < 0.02] *= 1.08
    return out


def to_image(rgb, alpha=None):
    rgb = np.clip(np.rint(rgb), 0, 255).astype(np.uint8)
    if alpha is None:
        return Image.fromarray(rgb, "RGB").convert("RGBA")
    a = np.clip(np.rint(alpha * 255), 0, 255).astype(np.uint8)
    return Image.fromarray(np.dstack([rgb, a]), "RGBA")


def terrain_image(codes):
    """codes: an (h, w, 3) uint8 array of the exact terrain colours."""
    return Image.fromarray(codes.astype(np.uint8), "RGB")


def save_png(image, path):
    """PNG without metadata chunks, so the bytes depend on the pixels only."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


MINI_COLOURS = {
    T_TARMAC: (236, 236, 236, 255),
    T_RUMBLE: (236, 70, 70, 255),
    T_PIT: (120, 168, 255, 255),
}


def mini_picture(codes, cells):
    """The mini-map picture, 16 pixels a cell, coloured by surface so the
    circuit reads at the mini map's low alpha."""
    h, w, _ = codes.shape
    rgba = np.zeros((h, w, 4), dtype=float)
    for colour, shown in MINI_COLOURS.items():
        mask = np.all(codes == np.array(colour), axis=2)
        rgba[mask] = shown
    block = w // (16 * cells)
    blocks = rgba.reshape(h // block, block, w // block, block, 4)
    coverage = blocks[:, :, :, :, 3].mean(axis=(1, 3))
    weight = np.maximum(blocks[:, :, :, :, 3:4].sum(axis=(1, 3)), 1)
    colour = (blocks[:, :, :, :, :3] * blocks[:, :, :, :, 3:4]).sum(axis=(1, 3)) / weight
    covered = coverage > 40
    arr = np.zeros((h // block, w // block, 4))
    arr[:, :, :3] = np.where(covered[:, :, None], colour, 0)
    arr[:, :, 3] = np.where(covered, 255, 0)
    return Image.fromarray(np.clip(np.rint(arr), 0, 255).astype(np.uint8), "RGBA")
