"""Checks of a window's picture for the end-to-end scripts.

Usage: screen_check.py CHECK PICTURE; exit status 0 when the picture passes.
  drawn   the interface is drawn (many colours, not a blank window)
  title   the 800x600 title screen with its four bright buttons
"""
import sys

from PIL import Image


def drawn(image):
    return len(set(image.getdata())) > 50


def title(image):
    if image.size != (800, 600) or len(set(image.getdata())) <= 500:
        return False
    # The four title buttons stand out from the dark background.
    return all(sum(image.getpixel((170, y))) > 150 for y in (245, 285, 325, 365))


def main():
    check, path = sys.argv[1], sys.argv[2]
    image = Image.open(path).convert("RGB")
    return 0 if {"drawn": drawn, "title": title}[check](image) else 1


if __name__ == "__main__":
    sys.exit(main())
