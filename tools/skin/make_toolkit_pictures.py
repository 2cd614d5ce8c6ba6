#!/usr/bin/python3
"""Draws the widget toolkit's skin pictures into data/Skin/Graphics.

The toolkit tints every skin picture with a gadget's colour (the Engine.ini
skin colours), so these are white and grey with alpha: white shows the full
skin colour, grey a darker shade of it. Bodies are grey and frames white, so a
frame can stand out lighter than the body it surrounds.

Run: /usr/bin/python3 tools/skin/make_toolkit_pictures.py (same bytes every run)
"""

from PIL import Image

from drawing import Supersampled, grey, save_png

GRAPHICS = "Graphics/"


def nine_part(body, frame, radius, top_light=None, bottom_shade=None):
    """A 15 by 15 nine-part picture: a frame line round a body of one grey,
    with corners rounded by leaving their outer pixels clear."""
    image = Image.new("RGBA", (15, 15), (0, 0, 0, 0))
    px = image.load()
    for y in range(15):
        for x in range(15):
            edge = x in (0, 14) or y in (0, 14)
            px[x, y] = frame if edge else body
    if top_light is not None:
        for x in range(1, 14):
            px[x, 1] = top_light
    if bottom_shade is not None:
        for x in range(1, 14):
            px[x, 13] = bottom_shade
    clear = {1: [(0, 0)], 2: [(0, 0), (1, 0), (0, 1)], 3: [(0, 0), (1, 0), (2, 0), (0, 1), (0, 2), (1, 1)]}
    softened = {1: [], 2: [(1, 1)], 3: [(2, 1), (1, 2)]}
    for cx, cy in clear.get(radius, []):
        for x, y in ((cx, cy), (14 - cx, cy), (cx, 14 - cy), (14 - cx, 14 - cy)):
            px[x, y] = (0, 0, 0, 0)
    for cx, cy in softened.get(radius, []):
        for x, y in ((cx, cy), (14 - cx, cy), (cx, 14 - cy), (14 - cx, 14 - cy)):
            px[x, y] = frame
    return image


def arrow_picture(direction):
    """A 15 by 15 scroll-bar end button with a triangle pointing one way."""
    s = Supersampled(15, 15)
    s.rounded((0, 0, 15, 15), 3, grey(200))
    s.rounded((1, 1, 14, 14), 2.5, grey(150))
    tri = {"up": [(4, 9.5), (11, 9.5), (7.5, 5)], "down": [(4, 5.5), (11, 5.5), (7.5, 10)],
           "left": [(9.5, 4), (9.5, 11), (5, 7.5)], "right": [(5.5, 4), (5.5, 11), (10, 7.5)]}
    s.polygon(tri[direction], grey(255))
    return s.result()


def scroll_track():
    """The track behind scroll bar and slider thumbs. The toolkit stretches
    the whole picture along the track, down a scroll bar and across a
    slider, so it is one even grey: clear side columns would fade a
    slider's track out towards its ends, leaving the thumb off the track."""
    return Image.new("RGBA", (15, 15), grey(160))


def thumb(vertical):
    """Scroll bar and slider thumb: 15 wide and 7 high (vertical), cut by the
    toolkit into two 3-pixel caps and a 1-pixel stretchable middle."""
    image = Image.new("RGBA", (15, 7), (0, 0, 0, 0))
    px = image.load()
    for y in range(7):
        for x in range(1, 14):
            outline = x in (1, 13) or y in (0, 6)
            px[x, y] = grey(160) if outline else grey(235)
    for x, y in ((1, 0), (13, 0), (1, 6), (13, 6)):
        px[x, y] = (0, 0, 0, 0)
    for x, y in ((2, 1), (12, 1), (2, 5), (12, 5)):
        px[x, y] = grey(160)
    return image if vertical else image.transpose(Image.Transpose.TRANSPOSE)


def checkbox():
    """Two 15 by 15 frames: an empty box, and a filled box with the tick cut
    out in black, so a tick reads clearly whatever the tint."""
    s = Supersampled(30, 15)
    s.rounded((0.5, 0.5, 14.5, 14.5), 3, grey(90), outline=grey(255), width=1.2)
    s.rounded((15.5, 0.5, 29.5, 14.5), 3, grey(255))
    s.line([(18.8, 7.8), (21.6, 10.8), (26.4, 4.2)], (0, 0, 0, 255), 2.2)
    return s.result()


def magnifier():
    s = Supersampled(10, 10)
    s.ellipse((0.6, 0.6, 7, 7), outline=grey(255), width=1.5)
    s.line([(6, 6), (9.2, 9.2)], grey(255), 2)
    return s.result()


def combo_arrow():
    s = Supersampled(8, 5)
    s.polygon([(0.5, 0.5), (7.5, 0.5), (4, 4.6)], grey(255))
    return s.result()


ARROW_SHAPE = [(0, 0), (0, 15), (3.6, 11.6), (6.2, 17.4), (8.6, 16.3), (6.1, 10.7), (11, 10.7)]


def pointer(fill, shift):
    """The arrow cursor; the tip sits at (shift, 0), where the toolkit puts
    the pointer for this cursor kind."""
    s = Supersampled(14 + shift, 20)
    pts = [(x + shift + 0.8, y + 0.8) for x, y in ARROW_SHAPE]
    s.polygon(pts, (0, 0, 0, 255), outline=(0, 0, 0, 255), width=1.6)
    s.polygon(pts, fill)
    return s.result()


def caret():
    """An I-beam centred on (4, 9), the text cursor's hot spot."""
    s = Supersampled(9, 19)
    dark, light = (0, 0, 0, 255), (255, 255, 255, 255)
    for colour, width in ((dark, 3), (light, 1.2)):
        s.line([(1.5, 1.5), (7.5, 1.5)], colour, width)
        s.line([(1.5, 17.5), (7.5, 17.5)], colour, width)
        s.line([(4.5, 1.5), (4.5, 17.5)], colour, width)
    return s.result()


def main():
    save_png(nine_part(grey(110), grey(255), 2), GRAPHICS + "panel.png")
    save_png(nine_part(grey(200), grey(110), 3, top_light=grey(255), bottom_shade=grey(160)),
             GRAPHICS + "button.png")
    save_png(nine_part(grey(130), grey(255), 2), GRAPHICS + "textfield.png")
    save_png(nine_part(grey(150), grey(215), 2), GRAPHICS + "combobox.png")
    save_png(nine_part(grey(120), grey(255), 2), GRAPHICS + "menu.png")
    save_png(nine_part(grey(255), grey(120), 3), GRAPHICS + "progress.png")
    save_png(magnifier(), GRAPHICS + "search.png")
    save_png(combo_arrow(), GRAPHICS + "combobox arrow.png")
    save_png(checkbox(), GRAPHICS + "checkbox.png")
    save_png(scroll_track(), GRAPHICS + "scrollback.png")
    for direction in ("up", "down", "left", "right"):
        save_png(arrow_picture(direction), GRAPHICS + "scroll%s.png" % direction)
    save_png(thumb(True), GRAPHICS + "vscrollbar.png")
    save_png(thumb(False), GRAPHICS + "hscrollbar.png")
    save_png(pointer((255, 255, 255, 255), 0), GRAPHICS + "cursors/normal.png")
    save_png(pointer((255, 122, 26, 255), 5), GRAPHICS + "cursors/mouseover.png")
    save_png(pointer((200, 84, 0, 255), 5), GRAPHICS + "cursors/mousedown.png")
    save_png(caret(), GRAPHICS + "cursors/caret.png")


if __name__ == "__main__":
    main()
