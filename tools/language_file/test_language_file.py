#!/usr/bin/python3
"""Checks the text table's rules and that the shipped language file matches it.

Run: /usr/bin/python3 -m unittest discover -s tools/language_file
"""

import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_keys  # noqa: E402
import make_language_file  # noqa: E402
import texts_table  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NATIONS_SQL = os.path.join(REPO, "tools", "worlddb", "nations.sql")


def errors_of(table_text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as table:
        table.write(table_text)
    try:
        return texts_table.read_rows(table.name)[1]
    finally:
        os.unlink(table.name)


class TableRules(unittest.TestCase):
    def test_faulty_rows_are_reported(self):
        cases = [
            ("placeholder lost in German", "CMESSAGE_X | Pay $amount | Zahle", "placeholders differ in de"),
            ("wording key reworded", "Pit Stop | Pitstop | Boxenstopp", "must be the key"),
            ("missing column", "Lap | Lap", "want 'key | English | German'"),
            ("character the bitmap fonts lack", "sla_Euro | \u20ac | \u20ac", "outside 32..255"),
            ("key given twice", "Lap | Lap | Runde\nLap | Lap | Runde", "repeats line"),
        ]
        for name, rows, expected in cases:
            with self.subTest(name):
                errors = errors_of("[test]\n" + rows + "\n")
                self.assertTrue(any(expected in e for e in errors), errors)

    def test_sound_rows_pass(self):
        rows = ("[test]\nCMESSAGE_X | Pay $amount to $item | $item zahlt $amount\n"
                "Acclerate | Accelerate | Gas  # also: a note\nOK | OK | OK\n")
        self.assertEqual(errors_of(rows), [])


class ShippedFile(unittest.TestCase):
    def setUp(self):
        self.rows, errors = texts_table.read_rows()
        self.assertEqual(errors, [])

    def test_shipped_file_is_the_rendered_table(self):
        with open(make_language_file.DEFAULT_OUTPUT, encoding="utf-8") as shipped:
            self.assertEqual(shipped.read(), make_language_file.render(self.rows),
                             "data/Languages/KVTA.blf is stale: run make_language_file.py")

    def test_every_key_has_both_languages(self):
        root = ElementTree.parse(make_language_file.DEFAULT_OUTPUT).getroot()
        self.assertEqual(root.get("default"), "en")
        for tag in root.findall("tag"):
            languages = {trans.get("lang"): trans.text for trans in tag.findall("trans")}
            self.assertEqual(set(languages), {"en", "de"}, tag.get("name"))
            self.assertTrue(all(languages.values()), tag.get("name"))

    def test_every_key_the_skin_and_code_use_is_in_the_table(self):
        # Prints the missing keys with where they are used.
        self.assertEqual(check_keys.main(), 0)

    def test_nation_ids_name_each_language_country(self):
        with open(NATIONS_SQL, encoding="utf-8") as sql:
            ids = {name: int(number) for number, name in re.findall(r"VALUES\((\d+), '([^']+)'", sql.read())}
        nation_id = next(row for row in self.rows if row.key == "NationId").texts
        self.assertEqual(int(nation_id["en"]), ids["United Kingdom"])
        self.assertEqual(int(nation_id["de"]), ids["Germany"])


if __name__ == "__main__":
    unittest.main()
