#!/usr/bin/python3
"""Draws the menu backgrounds, splashes, news sheet and interface pictures
into data/ (Inc/, Media/Backgrounds/, Media/Interface/, Media/Relations/,
Media/Cars/HiLite.png). Run twice, it writes the same bytes.

Usage: /usr/bin/python3 tools/menu_pictures/make_menu_pictures.py
Needs: python3-pil, python3-numpy, the DejaVu fonts (fonts-dejavu).
"""

import sys

import backgrounds
import icons


def main():
    backgrounds.make_all()
    icons.make_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
