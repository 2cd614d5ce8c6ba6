#!/usr/bin/python3
"""Draws circuits from their track files.

  render_circuit.py maps             writes data/Media/Tracks/TrackIm_1..17.png,
                                     each circuit's track tiles as the mini map
                                     shows them (16 pixels a cell)
  render_circuit.py view N OUT.png   a whole-circuit view at 1/4 scale with the
                                     racing line, pit lane, walls and timing
                                     lines drawn over it, for checking a layout
  render_circuit.py stats [N...]     lap length, bounding box, the share of it
                                     beyond a cell of the track, and the share
                                     of the racing line along the map's axes
"""

import math

import os
import struct
import sys

from PIL import Image, ImageDraw

import texture as tx

COLUMNS, ROWS, CELL = 30, 24, 256
INC = os.path.join(tx.REPO, "data", "Inc")
TRACKS = os.path.join(tx.REPO, "data", "Media", "Tracks")


def tile_names(folder):
    names = sorted(os.listdir(os.path.join(tx.TILES, folder)))
    return [n for n in names if n.endswith(".png") and "Pat" not in n and "Mini" not in n]


def read_track(number):
    with open(os.path.join(INC, "Track_%d.trk" % number), "rb") as f:
        data = f.read()
    values = struct.unpack("<%di" % (len(data) // 4), data)
    grid = [[[None] * ROWS for _ in range(COLUMNS)] for _ in range(2)]
    i = 0
    for level in range(2):
        for c in range(COLUMNS):
            for r in range(ROWS):
                grid[level][c][r] = values[i:i + 4]
                i += 4
    records = {1: [], 2: [], 3: [], 4: [], 5: []}
    sizes = {1: 4, 2: 5, 3: 3, 4: 3, 5: 3}
    while i < len(values):
        tag = values[i]
        i += 1
        if tag in sizes:
            records[tag].append(values[i:i + sizes[tag]])
            i += sizes[tag]
    return grid, records


def open_tile(folder, name, cache):
    key = (folder, name)
    if key not in cache:
        cache[key] = Image.open(os.path.join(tx.TILES, folder, name)).convert("RGBA")
    return cache[key]


def track_map(number):
    grid, _ = read_track(number)
    names = tile_names("Track")
    cells = [(c, r) for c in range(COLUMNS) for r in range(ROWS) if grid[1][c][r][0] >= 0]
    low_c = min(c for c, _ in cells)
    low_r = min(r for _, r in cells)
    high_c = max(c for c, _ in cells) + 3
    high_r = max(r for _, r in cells) + 3
    canvas = Image.new("RGBA", (COLUMNS * 16, ROWS * 16), (0, 0, 0, 0))
    cache = {}
    for c, r in cells:
        number, rotation = grid[1][c][r][0], grid[1][c][r][1]
        mini = open_tile("Track", "Mini" + names[number], cache)
        canvas.alpha_composite(mini.rotate(-rotation), (c * 16, r * 16))
    # Clip to the circuit itself, a cell larger each way and room for the 3x3 tiles.
    box = (max(0, low_c - 1) * 16, max(0, low_r - 1) * 16, min(COLUMNS, high_c) * 16, min(ROWS, high_r) * 16)
    return canvas.crop(box)


def view(number, out_path, scale=4):
    grid, records = read_track(number)
    cell = CELL // scale
    canvas = Image.new("RGBA", (COLUMNS * cell, ROWS * cell), (0, 0, 0, 255))
    cache = {}
    base = tile_names("Base")
    fill = grid[0][0][0][0] if grid[0][0][0][0] >= 0 else 0
    fill_image = open_tile("Base", base[fill], cache).resize((cell, cell), Image.BOX)
    for c in range(COLUMNS):
        for r in range(ROWS):
            canvas.alpha_composite(fill_image, (c * cell, r * cell))
    for level, folder in ((0, "Base"), (1, "Track")):
        names = tile_names(folder)
        for c in range(COLUMNS):
            for r in range(ROWS):
                number, rotation = grid[level][c][r][0], grid[level][c][r][1]
                if number < 0 or (level == 0 and number == 0):
                    continue
                image = open_tile(folder, names[number], cache)
                size = image.size[0] // scale
                canvas.alpha_composite(image.resize((size, size), Image.BOX).rotate(-rotation), (c * cell, r * cell))
    objects = tile_names("Objects")
    for number, rotation, x, y in records[1]:
        image = open_tile("Objects", objects[number], cache)
        small = image.resize((max(1, image.size[0] // scale), max(1, image.size[1] // scale)), Image.BOX)
        turned = small.rotate(-rotation, expand=True)
        canvas.alpha_composite(turned, (x // scale - turned.size[0] // 2, y // scale - turned.size[1] // 2))
    draw = ImageDraw.Draw(canvas)

    def polyline(points, colour, closed=False):
        pts = [(x / scale, y / scale) for _, x, y in points]
        if closed:
            pts.append(pts[0])
        draw.line(pts, fill=colour, width=2)
        for x, y in pts:
            draw.rectangle([x - 2, y - 2, x + 2, y + 2], outline=colour)

    polyline(records[3], (0, 90, 255, 255), closed=True)
    polyline(records[4], (255, 255, 0, 255))
    wall = []
    for point in records[5]:
        if point[0] == 0 and wall:
            draw.line(wall, fill=(255, 0, 255, 255), width=1)
            wall = []
        wall.append((point[1] / scale, point[2] / scale))
    if wall:
        draw.line(wall, fill=(255, 0, 255, 255), width=1)
    for line in records[2]:
        draw.line([(line[1] / scale, line[2] / scale), (line[3] / scale, line[4] / scale)], fill=(0, 255, 255, 255), width=2)
        draw.text((line[1] / scale + 3, line[2] / scale), str(line[0]), fill=(255, 255, 255, 255))
    canvas.save(out_path)


def stats(number):
    grid, records = read_track(number)
    line = [(x, y) for _, x, y in records[3]]
    length = axis = 0.0
    for (x0, y0), (x1, y1) in zip(line, line[1:] + line[:1]):
        piece = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0)) % 90
        length += piece
        if min(angle, 90 - angle) <= 10:
            axis += piece
    used = {(c, r) for c in range(COLUMNS) for r in range(ROWS)
            if grid[1][c][r][0] >= 0 or grid[1][c][r][2] >= 0}
    columns = [c for c, _ in used]
    rows = [r for _, r in used]
    box = [(c, r) for c in range(min(columns), max(columns) + 1) for r in range(min(rows), max(rows) + 1)]
    far = sum(1 for c, r in box if not any((c + i, r + j) in used for i in (-1, 0, 1) for j in (-1, 0, 1)))
    bare = sum(1 for cell in box if cell not in used)
    print("Track_%-2d %.3f km  box %2d x %2d  beyond a cell of the track %4.1f %% (no track %4.1f %%)  "
          "along axes %4.1f %%  wall points %d" % (
              number, length / 8000, max(columns) - min(columns) + 1, max(rows) - min(rows) + 1,
              100.0 * far / len(box), 100.0 * bare / len(box), 100.0 * axis / length, len(records[5])))

if __name__ == "__main__":
    if sys.argv[1:2] == ["maps"]:
        for n in range(1, 18):
            tx.save_png(track_map(n), os.path.join(TRACKS, "TrackIm_%d.png" % n))
    elif sys.argv[1:2] == ["view"]:
        view(int(sys.argv[2]), sys.argv[3])
    elif sys.argv[1:2] == ["stats"]:
        for n in [int(a) for a in sys.argv[2:]] or range(1, 19):
            stats(n)
    else:
        print(__doc__)
        sys.exit(2)
