#!/usr/bin/python3
"""Checks the .fmf writer against its own reader and the shipped fonts.

Run: /usr/bin/python3 -m unittest discover -s tools/bitmap_fonts
"""

import io
import os
import sys
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fmf  # noqa: E402
import make_bitmap_fonts  # noqa: E402

INC = os.path.join(make_bitmap_fonts.REPO, "data", "Inc")


def tiny_png(width, height, alpha=255):
    return fmf.png_bytes(Image.new("RGBA", (width, height), (255, 255, 255, alpha)))


class RecordFormat(unittest.TestCase):
    def test_records_survive_a_round_trip(self):
        records = [
            fmf.GlyphRecord(32, "FACE", tiny_png(4, 15, 0), 0, 0, 4, 15, 4),
            fmf.GlyphRecord(65, "FACE", tiny_png(9, 15), 1, 0, 9, 15, 8),
            fmf.GlyphRecord(255, "SHADOW", tiny_png(7, 15), -2, 3, 7, 15, 6),
        ]
        self.assertEqual(fmf.decode_font(fmf.encode_font(records)), records)

    def test_layout_of_one_record_is_byte_exact(self):
        png = tiny_png(1, 1)
        data = fmf.encode_record(fmf.GlyphRecord(66, "FACE", png, 1, 2, 3, 4, 5))
        expected = (b"B\x00\x00\x00FACE\n\x88\x1e\x00\x00" + png + b"FACECHECK1\n\x88\x1e\x00\x00" +
                    b"".join(bytes([v, 0, 0, 0]) for v in (1, 2, 3, 4, 5)) + b"FACECHEK2\n")
        self.assertEqual(data, expected)

    def test_damaged_files_are_refused(self):
        good = fmf.encode_record(fmf.GlyphRecord(65, "FACE", tiny_png(2, 2), 0, 0, 2, 2, 2))
        cases = {
            "unknown layer": good.replace(b"FACE\n", b"GLOW\n", 1),
            "cut inside the png": good[:30],
            "cut inside the metrics": good[:-20],
        }
        for label, data in cases.items():
            with self.subTest(label):
                with self.assertRaises(fmf.FormatError):
                    fmf.decode_font(data)


class ShippedFonts(unittest.TestCase):
    def load(self, name):
        with open(os.path.join(INC, name), "rb") as f:
            return fmf.decode_font(f.read())

    def test_every_showable_code_has_a_white_face_of_its_stated_size(self):
        for name, size in make_bitmap_fonts.BITMAP.items():
            with self.subTest(name):
                records = self.load(name)
                self.assertEqual([r.code for r in records], make_bitmap_fonts.CODES)
                height = fmf.font_height(records)
                self.assertGreaterEqual(height, size)
                for r in records:
                    self.assertEqual(r.layer, "FACE")
                    self.assertEqual(fmf.png_size(r.png), (r.draw_width, r.draw_height))
                    self.assertEqual(r.draw_height, height)
                    image = Image.open(io.BytesIO(r.png)).convert("RGBA")
                    colours = {p[:3] for p in image.getdata() if p[3] > 0}
                    self.assertLessEqual(colours, {(255, 255, 255)}, chr(r.code))
                    if r.code not in make_bitmap_fonts.BLANK_CODES:
                        self.assertTrue(colours, "no ink for %r" % chr(r.code))

    def test_text_fits_the_race_display(self):
        # The times panel leaves 105 pixels for a label and 115 for a time.
        medium = self.load("eras_medium.fmf")
        self.assertLessEqual(fmf.text_width(medium, "Lap Time:"), 105)
        self.assertLessEqual(fmf.text_width(medium, "00:00:000"), 115)
        self.assertLessEqual(fmf.font_height(self.load("eras_small.fmf")), 16)

    def test_generator_is_deterministic(self):
        source = os.path.join(INC, make_bitmap_fonts.BITMAP_SOURCE)
        for name, size in make_bitmap_fonts.BITMAP.items():
            with self.subTest(name):
                rendered = fmf.encode_font(make_bitmap_fonts.render_font(source, size))
                with open(os.path.join(INC, name), "rb") as f:
                    self.assertEqual(rendered, f.read())


if __name__ == "__main__":
    unittest.main()
