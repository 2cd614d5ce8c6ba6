#!/usr/bin/python3
"""Checks the shipped menu pictures against what the game's loaders assume.

Run: /usr/bin/python3 -m unittest discover -s tools/menu_pictures
"""

import os
import unittest

from PIL import Image

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))

# Loaded before the mask colour is set, so transparency must be real alpha.
BEFORE_MASK = ["Fuel.png", "Damage.png", "TyreSmall_Dry.png", "TyreSmall_Wet.png", "Tyre_Dry.png",
               "Tyre_Wet.png", "Tyre_Tread.png"]
AFTER_MASK = ["Inc/bg.jpg", "Inc/Splash1.jpg", "Inc/Splash2.jpg", "Media/Backgrounds/bg_home.jpg",
              "Media/Backgrounds/bg_finances.jpg", "Media/Backgrounds/bg_tracks.jpg",
              "Media/Backgrounds/bg_teams.jpg", "Media/Interface/News.png", "Media/Interface/Lights2.png",
              "Media/Cars/HiLite.png", "Media/Interface/Cash.png", "Media/Interface/Star.png",
              "Media/Interface/Star_Large.png", "Media/Interface/Smiley_1.png", "Media/Interface/Smiley_2.png",
              "Media/Interface/Smiley_3.png", "Media/Relations/Rel_Boss.png", "Media/Relations/Rel_PitCrew.png",
              "Media/Relations/Rel_Fans.png", "Media/Relations/Rel_Friends.png"]


def open_picture(relative):
    return Image.open(os.path.join(DATA, relative))


class LoaderContract(unittest.TestCase):
    def test_pictures_before_the_mask_carry_alpha(self):
        for name in BEFORE_MASK:
            with self.subTest(name):
                picture = open_picture("Media/Interface/" + name)
                self.assertEqual(picture.mode, "RGBA")
                self.assertLess(picture.getchannel("A").getextrema()[0], 255, "alpha channel unused")

    def test_no_pixel_is_the_mask_colour(self):
        # The loader turns magenta into transparency once the mask is set.
        for name in AFTER_MASK:
            with self.subTest(name):
                pixels = open_picture(name).convert("RGBA").getdata()
                self.assertFalse(any(p[:3] == (255, 0, 255) and p[3] > 0 for p in pixels))

    def test_start_lights_strip_holds_six_cells(self):
        strip = open_picture("Media/Interface/Lights2.png")
        self.assertEqual(strip.size, (6 * 240, 112))
        # Every cell is a whole gantry; a lit cell is brighter than the dark one.
        cells = [strip.crop((i * 240, 0, i * 240 + 240, 112)).convert("RGB") for i in range(6)]
        reds = [sum(p[0] for p in cell.getdata()) for cell in cells]
        self.assertEqual(reds, sorted(reds))
        self.assertGreater(reds[5], reds[0])


if __name__ == "__main__":
    unittest.main()
