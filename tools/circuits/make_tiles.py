#!/usr/bin/python3
"""Writes the ground and track tile pictures of data/Media/Tiles/Base/ and
Track/ with their terrain maps ("Pat" + name) and mini-map pictures
("Mini" + name), and the scenery pictures of Objects/.

Run with /usr/bin/python3 tools/circuits/make_tiles.py; the same bytes come
out every run.
"""

import os

import numpy as np

import objects
import shaped_pieces
import texture as tx
import track_pieces as tp

BASE = os.path.join(tx.TILES, "Base")
TRACK = os.path.join(tx.TILES, "Track")

# Bay tints, two teams a pit tile.
BAY_TINTS = [(220, 40, 40), (40, 90, 220), (240, 180, 30), (30, 160, 90),
             (160, 60, 200), (240, 120, 30), (40, 190, 210), (200, 200, 200),
             (120, 70, 40), (230, 80, 160), (90, 110, 40), (20, 20, 20)]


def save_tile(folder, name, canvas, cells):
    tx.save_png(canvas.image(), os.path.join(folder, name))
    tx.save_png(tx.terrain_image(canvas.codes), os.path.join(folder, "Pat" + name))
    tx.save_png(tx.mini_picture(canvas.codes, cells), os.path.join(folder, "Mini" + name))


def ground(seed, rgb, code):
    canvas = tp.Canvas(256, seed)
    canvas.fill(np.ones((256, 256), bool), rgb, code)
    return canvas


def mowed(seed):
    rgb = tx.grass(256, seed, tx.GRASS_DARK)
    _, y = tp.pixel_grid(256)
    rgb[(np.floor(y / 64) % 2) == 0] *= 1.07
    return rgb


def paving(seed, base, slab):
    rgb = tx.surface(256, base, seed, coarse=5.0, fine=10.0, cells=8)
    x, y = tp.pixel_grid(256)
    joints = (np.abs((x % slab) - slab / 2) > slab / 2 - 1.5) | (np.abs((y % slab) - slab / 2) > slab / 2 - 1.5)
    rgb[joints] *= 0.82
    return rgb


def make_base():
    save_tile(BASE, "Ground_1_Grass.png", ground(101, tx.grass(256, 101), tx.T_GRASS), 1)
    save_tile(BASE, "Ground_2_Meadow.png", ground(102, mowed(102), tx.T_GRASS), 1)
    save_tile(BASE, "Ground_3_Paddock.png", ground(103, paving(103, (150, 150, 146), 64), tx.T_GRASS), 1)
    sand = tx.surface(256, (222, 196, 142), 104, coarse=10.0, fine=12.0, cells=4)
    save_tile(BASE, "Ground_4_Sand.png", ground(104, sand, tx.T_GRAVEL), 1)
    save_tile(BASE, "Ground_5_Pavement.png", ground(105, paving(105, (172, 166, 156), 32), tx.T_GRASS), 1)


def make_track():
    save_tile(TRACK, "Corner_Tight.png", tp.corner(201, 1), 1)
    save_tile(TRACK, "Corner_Tight_Street.png", tp.corner(202, 1, street=True), 1)
    save_tile(TRACK, "Corner_Wide.png", tp.corner(203, 2), 2)
    save_tile(TRACK, "Corner_Wide_Street.png", tp.corner(204, 2, street=True), 2)
    save_tile(TRACK, "Pit_Entry.png", tp.pit_junction(205, entering=True), 2)
    save_tile(TRACK, "Pit_Exit.png", tp.pit_junction(206, entering=False), 2)
    save_tile(TRACK, "Pit_Lane.png", tp.pit_lane(211), 1)
    save_tile(TRACK, "Straight.png", tp.straight(207), 1)
    save_tile(TRACK, "Straight_Kerbs.png", tp.straight(208, kerbs=True), 1)
    save_tile(TRACK, "Straight_Runoff.png", tp.straight(209, runoff=True), 1)
    for number in range(10, 16):
        save_tile(TRACK, "Track_%d.png" % number, tp.grid_tile(210 + number, start_line=number == 10), 1)
    for index, number in enumerate(range(18, 24)):
        tints = BAY_TINTS[2 * index:2 * index + 2]
        save_tile(TRACK, "Track_%d.png" % number, tp.pit_tile(230 + number, tints), 1)
    # Named to sort after every older piece, so the older tile numbers stay.
    for name, canvas, cells in shaped_pieces.new_pieces():
        save_tile(TRACK, name, canvas, cells)


if __name__ == "__main__":
    make_base()
    make_track()
    objects.make_objects(os.path.join(tx.TILES, "Objects"))
