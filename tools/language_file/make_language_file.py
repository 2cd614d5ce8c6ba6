#!/usr/bin/python3
"""Writes data/Languages/KVTA.blf, the game's language file, from texts.txt.

The file is UTF-8 XML: a root element with default="en", one <tag name=KEY>
per message key in table order, each holding one <trans lang=CODE> per
language. Run twice, it writes the same bytes.

Usage: /usr/bin/python3 tools/language_file/make_language_file.py [output]
"""

import os
import sys
from xml.sax.saxutils import escape, quoteattr

from texts_table import LANGUAGES, read_rows

DEFAULT_OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Languages",
                              "KVTA.blf")


def render(rows):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- Made by tools/language_file/make_language_file.py from texts.txt: edit the table, not this file. -->",
        '<languagefile default="en">',
    ]
    for row in rows:
        lines.append(f"  <tag name={quoteattr(row.key)}>")
        for language in LANGUAGES:
            lines.append(f"    <trans lang={quoteattr(language)}>{escape(row.texts[language])}</trans>")
        lines.append("  </tag>")
    lines.append("</languagefile>")
    return "\n".join(lines) + "\n"


def main(argv):
    output = os.path.abspath(argv[1] if len(argv) > 1 else DEFAULT_OUTPUT)
    rows, errors = read_rows()
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(output), exist_ok=True)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(render(rows))
    print(f"wrote {os.path.normpath(output)}: {len(rows)} keys")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
