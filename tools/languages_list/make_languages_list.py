#!/usr/bin/python3
"""Writes src/support/languages.xml: every ISO 639-1 code with its English
name and its name in that language, from Debian's iso-codes data.

English names come from the ISO 639-2 table (the entries that carry a
two-letter code); a language's own name is the translation of its English
name in that language's iso_639-2 catalogue, empty where it has none.

Usage: /usr/bin/python3 tools/languages_list/make_languages_list.py [output]
Run twice, it writes the same bytes.
"""

import gettext
import json
import os
import sys
from xml.sax.saxutils import quoteattr

TABLE = "/usr/share/iso-codes/json/iso_639-2.json"
LOCALE_ROOT = "/usr/share/locale"
CATALOGUE = "iso_639-2.mo"
DEFAULT_OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "support",
                              "languages.xml")


def english_names():
    with open(TABLE, encoding="utf-8") as table:
        entries = json.load(table)["639-2"]
    return {entry["alpha_2"]: entry["name"] for entry in entries if "alpha_2" in entry}


def catalogue_folders(code):
    """The locale folders of a language: its own first, then its regional
    and script variants in name order (zh has only zh_CN, zh_TW, ...)."""
    names = sorted(os.listdir(LOCALE_ROOT))
    variants = [name for name in names if name.startswith(code + "_") or name.startswith(code + "@")]
    ordered = ([code] if code in names else []) + variants
    return [os.path.join(LOCALE_ROOT, name, "LC_MESSAGES", CATALOGUE) for name in ordered]


def native_name(code, english):
    for path in catalogue_folders(code):
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as catalogue:
            translations = gettext.GNUTranslations(catalogue)
        # The catalogue itself, not gettext(): gettext answers an untranslated
        # name with the English one.
        translated = translations._catalog.get(english, "")
        if translated:
            return translated
    return ""


def languages_xml(names):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<languages>"]
    for code in sorted(names):
        english = names[code]
        lines.append("  <lang iso=%s language=%s native=%s/>"
                     % (quoteattr(code), quoteattr(english), quoteattr(native_name(code, english))))
    lines.append("</languages>")
    return "\n".join(lines) + "\n"


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(languages_xml(english_names()))


if __name__ == "__main__":
    main()
