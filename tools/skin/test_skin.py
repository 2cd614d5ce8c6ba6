#!/usr/bin/python3
"""Checks the skin checker against the shipped skin and against copies of it
with one fault each, and that the picture generators reproduce the shipped
pictures.

Run: /usr/bin/python3 -m unittest discover -s tools/skin
"""

import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_skin  # noqa: E402
import drawing  # noqa: E402
import make_button_pictures  # noqa: E402
import make_toolkit_pictures  # noqa: E402
import skin_model  # noqa: E402

SKIN = check_skin.DEFAULT_SKIN


def edit(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    assert old in text, "fixture text not found in " + path
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


class BrokenSkin(unittest.TestCase):
    """Each case damages a copy of the real skin in one way."""

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.skin = os.path.join(self.root, "Skin")
        shutil.copytree(SKIN, self.skin)
        os.symlink(os.path.join(os.path.dirname(SKIN), "Inc"), os.path.join(self.root, "Inc"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def path(self, relative):
        return os.path.join(self.skin, relative)

    def test_the_shipped_skin_has_no_problem(self):
        self.assertEqual(check_skin.check(SKIN), [])

    def test_each_fault_is_reported(self):
        title = "Panels/Title/pan_start.xml"
        header = "Panels/Hub/pan_header.xml"
        cases = [
            ("a looked-up gadget is missing",
             lambda: edit(self.path(title), '<button name="btn_editor"', '<button name="btn_editorx"'),
             "missing pan_start/btn_editor (button)"),
            ("a gadget of the wrong kind",
             lambda: edit(self.path("Panels/Title/pan_title.xml"), '<label name="lbl_version"',
                          '<button name="lbl_version"'),
             "lbl_version is a button, the program expects a label"),
            ("a screen file the loader skips for its capital extension",
             lambda: os.rename(self.path("Screens/screen_home.xml"), self.path("Screens/screen_home.XML")),
             "missing screen screen_home"),
            ("a comment before a screen element",
             lambda: edit(self.path("Screens/screen_team.xml"), "<screen", "<!-- team -->\n<screen"),
             "the first node must be the screen element"),
            ("a font written with an end tag",
             lambda: edit(self.path("Fonts/Fonts.xml"), 'size="13"/>', 'size="13"></font>'),
             "font elements must be empty elements"),
            ("a panel name used twice",
             lambda: shutil.copy(self.path(title), self.path("Panels/Hub/pan_start_copy.xml")),
             "panel pan_start is defined twice"),
            ("a table short of a column",
             lambda: edit(self.path("Panels/Hub/pan_history.xml"), '<tablecolumn w="70" heading="Time"/>', ""),
             "pan_history/tbl_history shows 4 columns, the program fills 5"),
            ("a gadget reaching past its panel",
             lambda: edit(self.path(title), 'x="20" y="140" w="180"', 'x="20" y="140" w="199"'),
             "pan_start/btn_editor at (20, 140, 199, 30) is cut off"),
            ("a gadget under a button the program adds",
             lambda: edit(self.path(header), 'w="190" h="20"', 'w="230" h="20"'),
             "pan_header: prg_title and btn_HeaderHelp overlap"),
            ("panels of one screen on top of each other",
             lambda: edit(self.path(header), 'h="50">', 'h="250">'),
             "screen_home: panels pan_header and pan_trackprofile overlap"),
            ("a drop-down list with no room",
             lambda: edit(self.path("Panels/Title/pan_quickrace.xml"), 'mh="200"', 'mh="520"'),
             "pan_quickrace/cmb_driver: its list fits neither below nor above it"),
            ("a button picture of the wrong size",
             lambda: shutil.copy(self.path("Graphics/Buttons/Quit.png"),
                                 self.path("Graphics/Buttons/QuitSmall.png")),
             "Graphics/Buttons/QuitSmall.png is (32, 32), its button is 16 x 16"),
            ("a missing interface sound",
             lambda: os.remove(self.path("Sounds/Click.ogg")), "missing sound Sounds/Click.ogg"),
        ]
        for label, damage, expected in cases:
            with self.subTest(label):
                shutil.rmtree(self.skin)
                shutil.copytree(SKIN, self.skin)
                damage()
                problems = check_skin.check(self.skin)
                self.assertTrue(any(expected in p for p in problems), "\n".join(problems))


class LoaderModel(unittest.TestCase):
    def test_look_ups_follow_the_toolkits_name_rules(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "Panels"))
            with open(os.path.join(root, "Panels", "a.xml"), "w") as f:
                f.write('<panel name="pan_Outer" w="300" h="200">'
                        '<label name="OK" text="first"/><label name="ok" text="second"/>'
                        '<panel name="pan_inner" w="100" h="50"><button name="btn_go" w="10" h="10"/></panel>'
                        '<table name="tbl_t" w="40" h="100"><tablecolumn w="60"/><tablecolumn w="0"/></table>'
                        '</panel>')
            skin = skin_model.load_skin(root)
            self.assertEqual(skin.gadget("PAN_OUTER/ok").attrs["text"], "first")
            self.assertEqual(skin.gadget("pan_inner/btn_go").kind, "button")
            self.assertEqual(skin.gadget("pan_outer/pan_inner").kind, "panel")
            self.assertIsNone(skin.gadget("pan_outer/"))
            self.assertIsNone(skin.gadget("pan_outer/btn_go"))
            # Widths of 0 hide a column; shown ones are 3 pixels apart.
            self.assertEqual(skin.gadget("pan_outer/tbl_t").width(), 103)


class Generators(unittest.TestCase):
    def test_picture_generators_reproduce_the_shipped_pictures(self):
        with tempfile.TemporaryDirectory() as out:
            saved = drawing.SKIN
            drawing.SKIN = out
            try:
                make_toolkit_pictures.main()
                make_button_pictures.main()
            finally:
                drawing.SKIN = saved
            for folder, _, files in os.walk(out):
                for name in files:
                    relative = os.path.relpath(os.path.join(folder, name), out)
                    with self.subTest(relative):
                        self.assertTrue(filecmp.cmp(os.path.join(out, relative), os.path.join(SKIN, relative),
                                                    shallow=False))

    def test_sound_generator_reproduces_the_shipped_sounds(self):
        shipped = os.path.join(SKIN, "Sounds")
        with tempfile.TemporaryDirectory() as out:
            script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_sounds.sh")
            subprocess.run([script, out], check=True)
            self.assertEqual(sorted(os.listdir(out)), sorted(os.listdir(shipped)))
            for name in os.listdir(out):
                with self.subTest(name):
                    self.assertTrue(filecmp.cmp(os.path.join(out, name), os.path.join(shipped, name),
                                                shallow=False))

    def test_message_keys_are_listed(self):
        keys = check_skin.message_keys(skin_model.load_skin(SKIN))
        self.assertIn("New Career", keys)
        self.assertFalse([k for k in keys if re.search(r"\s$|^\s", k)])


if __name__ == "__main__":
    unittest.main()
