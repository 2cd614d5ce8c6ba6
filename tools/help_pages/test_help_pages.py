import pathlib
import tempfile
import unittest

import check_help_pages

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"


class HelpPages(unittest.TestCase):
    def test_shipped_pages_pass(self):
        self.assertEqual(check_help_pages.check(DATA), [])

    def test_every_screen_with_a_help_button_is_checked(self):
        screens = set(check_help_pages.screens_with_help(DATA))
        self.assertEqual(len(screens), 13)
        self.assertIn("screen_editor", screens)
        self.assertNotIn("screen_start", screens)

    def test_faults_are_found(self):
        cases = [
            ("a stray slash", {"en": "c/Title\nand/or\n", "de": "c/Titel\nund\n"}, "no marker"),
            ("a marker inside a word", {"en": "see the menu/\n", "de": "siehe\n"}, "inside a word"),
            ("tags that differ", {"en": "btn_NavBar_Home/ Home\n", "de": "btn_NavBar_Team/ Team\n"},
             "differ"),
            ("not UTF-8", {"en": "Home\n", "de": b"\xfcbersicht\n"}, "not UTF-8"),
            ("a missing language", {"en": "Home\n"}, "missing"),
        ]
        for what, pages, expected in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                data = pathlib.Path(folder)
                (data / "Skin" / "Screens").mkdir(parents=True)
                (data / "Skin" / "Screens" / "screen_home.xml").write_text('<panel name="pan_header"/>')
                for language, text in pages.items():
                    help_folder = data / "Languages" / language / "Help"
                    help_folder.mkdir(parents=True)
                    page = help_folder / "screen_home.txt"
                    page.write_bytes(text if isinstance(text, bytes) else text.encode("utf-8"))
                problems = check_help_pages.check(data)
                self.assertTrue(any(expected in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
