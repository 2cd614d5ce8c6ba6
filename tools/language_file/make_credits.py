#!/usr/bin/python3
"""Writes data/Inc/Credits.txt, the lines the title screen floats one by one.

One byte per character, CR LF line ends. The text begins with a line break
and ends with two empty lines: nine credits, four of them empty, so the
roller leaves a pause before the name and after the closing line.

Usage: /usr/bin/python3 tools/language_file/make_credits.py
"""

import os
import sys

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Inc", "Credits.txt")

LINES = [
    "",
    "Korvanta",
    "Game design and code: the Korvanta team",
    "Pictures, sound and music made in-house",
    "Fonts: DejaVu, from Debian's packages",
    "",
    "Made by the Korvanta project",
    "",
    "",
]


def main():
    text = "\r\n".join(LINES) + "\r\n"
    with open(os.path.abspath(OUTPUT), "wb") as out:
        out.write(text.encode("latin-1"))
    print(f"wrote {os.path.normpath(OUTPUT)}: {len(text)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
