#!/usr/bin/python3
"""Lists the message keys that the skin or the code uses and texts.txt lacks.

Looks at the skin's interface descriptions (gadget "text" and table "heading"
attributes, which the toolkit passes through the language file) and at
string literals given to the look-up calls in src/. Prints each missing key
with where it was found; the exit status is 1 when any is missing.

Usage: /usr/bin/python3 tools/language_file/check_keys.py
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

from texts_table import read_rows

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SKIN = os.path.join(ROOT, "data", "Skin")
SOURCES = os.path.join(ROOT, "src")
TRANSLATED_ATTRIBUTES = ("text", "heading")
LOOKUP_CALL = re.compile(r'\b(?:GetLocaleText|ShowMessageBox|SetUpScreen_Casino)\(\s*"((?:[^"\\]|\\.)*)"')


def skin_keys():
    for folder, _, files in os.walk(SKIN):
        for name in sorted(files):
            if not name.endswith(".xml"):
                continue
            path = os.path.join(folder, name)
            try:
                tree = ElementTree.parse(path)
            except ElementTree.ParseError as error:
                print(f"cannot read {path}: {error}", file=sys.stderr)
                continue
            for element in tree.iter():
                for attribute in TRANSLATED_ATTRIBUTES:
                    value = element.get(attribute)
                    if value:
                        yield value, os.path.relpath(path, ROOT)


def code_keys():
    for folder, _, files in os.walk(SOURCES):
        for name in sorted(files):
            if name.endswith((".cpp", ".hpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as source:
                    for match in LOOKUP_CALL.finditer(source.read()):
                        if match.group(1):
                            yield match.group(1), os.path.relpath(path, ROOT)


def main():
    rows, errors = read_rows()
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    known = {row.key for row in rows}
    missing = {}
    for key, where in list(skin_keys()) + list(code_keys()):
        if key not in known:
            missing.setdefault(key, set()).add(where)
    for key in sorted(missing):
        print(f"{key!r}: {', '.join(sorted(missing[key]))}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
