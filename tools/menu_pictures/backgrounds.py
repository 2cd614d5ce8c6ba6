"""The full-screen pictures: menu backgrounds, splashes and the news sheet."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from canvas import (GOLD, MUTED, ORANGE, SLATE_LINE, TEAL, WHITE, composite_blurred, font, logo, rgba,
                    save_jpeg, save_png, slate_background, soft_layer, speed_stripes)

BACKGROUND_SIZE = (1024, 768)
SPLASH_SIZE = (800, 600)


def circuit_outline(cx, cy, rx, ry, wobble, turn, steps=240):
    """A closed, circuit-like loop: an ellipse bent by a few low harmonics."""
    pts = []
    for i in range(steps + 1):
        t = 2 * math.pi * i / steps
        r = 1.0 + wobble[0] * math.sin(2 * t + 0.6) + wobble[1] * math.sin(3 * t + 1.7) + wobble[2] * math.cos(5 * t)
        x, y = rx * r * math.cos(t), ry * r * math.sin(t)
        c, s = math.cos(turn), math.sin(turn)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def offset_sides(pts, half):
    """Both edges of a band of half-width half around a polyline."""
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        (ax, ay), (bx, by) = pts[max(i - 1, 0)], pts[min(i + 1, len(pts) - 1)]
        length = math.hypot(bx - ax, by - ay) or 1.0
        nx, ny = -(by - ay) / length, (bx - ax) / length
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return left, right


def kerbed_track(draw, pts, width):
    """Asphalt band with alternating kerb blocks along both edges, drawn as
    polygons so the wide band has no seams at the joints."""
    outer_left, outer_right = offset_sides(pts, width / 2 + 6)
    for i in range(len(pts) - 1):
        colour = rgba(ORANGE, 235) if (i // 3) % 2 else rgba(WHITE, 235)
        for side in (outer_left, outer_right):
            draw.polygon([side[i], side[i + 1], pts[i + 1], pts[i]], fill=colour)
    left, right = offset_sides(pts, width / 2)
    draw.polygon(left + right[::-1], fill=(36, 42, 52, 255))
    for i in range(0, len(pts) - 2, 6):
        draw.line([pts[i], pts[i + 2]], fill=(150, 156, 164, 255), width=2)


def waving_chequers(size, columns, rows, amplitude, phase, alpha):
    width, height = size
    layer = soft_layer(size)
    draw = ImageDraw.Draw(layer)
    cell_w, cell_h = width / columns, (height - 2 * amplitude) / rows

    def offset(i):
        return amplitude * (1 + math.sin(i * 0.55 + phase))

    for i in range(columns):
        y0, y1 = offset(i), offset(i + 1)
        shade = 0.75 + 0.25 * math.cos(i * 0.55 + phase)
        for j in range(rows):
            light = (i + j) % 2 == 0
            colour = tuple(round(c * shade) for c in (WHITE if light else (22, 28, 38)))
            draw.polygon([(i * cell_w, y0 + j * cell_h), ((i + 1) * cell_w, y1 + j * cell_h),
                          ((i + 1) * cell_w, y1 + (j + 1) * cell_h), (i * cell_w, y0 + (j + 1) * cell_h)],
                         fill=colour + (alpha,))
    return layer


def accent_sweeps(size, alpha):
    """Two long thin curves, orange and teal, crossing the lower right."""
    width, height = size
    layer = soft_layer(size)
    draw = ImageDraw.Draw(layer)
    for k, colour in enumerate((ORANGE, TEAL)):
        pts = [(width * (0.25 + 0.8 * t), height * (1.02 - 0.45 * t * t) + k * 14) for t in np.linspace(0, 1, 80)]
        draw.line(pts, fill=rgba(colour, alpha), width=3, joint="curve")
    return layer


def smooth_loop(points, per_segment=24):
    """A closed Catmull-Rom curve through the given points."""
    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        for step in range(per_segment):
            t = step / per_segment
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[d] + (-p0[d] + p2[d]) * t + (2 * p0[d] - 5 * p1[d] + 4 * p2[d] - p3[d]) * t2
                                    + (-p0[d] + 3 * p1[d] - 3 * p2[d] + p3[d]) * t3) for d in (0, 1)))
    out.append(out[0])
    return out


# A circuit plan for the menu background: long straight, hairpin, esses.
BACKGROUND_CIRCUIT = [(150, 560), (520, 610), (860, 590), (940, 500), (880, 420), (700, 400), (620, 330),
                      (700, 240), (880, 200), (900, 120), (760, 90), (430, 120), (250, 180), (180, 300),
                      (300, 380), (200, 450), (110, 500)]


def faint_circuit(size, points, alpha):
    layer = soft_layer(size)
    draw = ImageDraw.Draw(layer)
    pts = smooth_loop(points)
    draw.line(pts, fill=rgba(SLATE_LINE, alpha), width=30, joint="curve")
    draw.line(pts, fill=rgba((26, 36, 50), alpha), width=24, joint="curve")
    for i in range(0, len(pts) - 1, 4):
        draw.line([pts[i], pts[i + 1]], fill=rgba(MUTED, alpha // 3), width=2)
    start = pts[len(pts) // 40]
    for j in range(-3, 3):
        for k in range(2):
            if (j + k) % 2 == 0:
                x, y = start[0] + k * 5, start[1] + j * 5
                draw.rectangle([x, y, x + 4, y + 4], fill=rgba(WHITE, alpha))
    return layer


def menu_background():
    image = slate_background(*BACKGROUND_SIZE, seed=1)
    image = Image.alpha_composite(image, faint_circuit(BACKGROUND_SIZE, BACKGROUND_CIRCUIT, 120))
    image = composite_blurred(image, accent_sweeps(BACKGROUND_SIZE, 150), 6)
    save_jpeg(image, "Inc/bg.jpg")


def home_background():
    image = slate_background(*BACKGROUND_SIZE, seed=2, glow=(0.3, 0.3))
    layer = soft_layer(BACKGROUND_SIZE)
    draw = ImageDraw.Draw(layer)
    # A starting grid seen from above on a straight rising to the right.
    angle = math.radians(17)
    ux, uy = math.cos(angle), -math.sin(angle)
    nx, ny = -uy, ux
    ox, oy = -60, 720
    along = lambda a, b: (ox + ux * a + nx * b, oy + uy * a + ny * b)
    draw.polygon([along(0, -120), along(1300, -120), along(1300, 120), along(0, 120)], fill=(24, 32, 44, 150))
    for edge in (-120, 120):
        draw.line([along(0, edge), along(1300, edge)], fill=rgba(WHITE, 50), width=5)
    for slot in range(7):
        side = -1 if slot % 2 == 0 else 1
        a = 160 + slot * 120
        draw.line([along(a, side * 15), along(a, side * 95)], fill=rgba(WHITE, 60), width=6)
        draw.line([along(a, side * 95), along(a - 40, side * 95)], fill=rgba(WHITE, 60), width=6)
    for j in range(-6, 6):
        for k in range(3):
            if (j + k) % 2 == 0:
                a, b = 1000 + k * 20, j * 20
                draw.polygon([along(a, b), along(a + 20, b), along(a + 20, b + 20), along(a, b + 20)],
                             fill=rgba(WHITE, 55))
    image = Image.alpha_composite(image, layer)
    image = Image.alpha_composite(image, corner_chequers(alpha=70))
    save_jpeg(image, "Media/Backgrounds/bg_home.jpg")


def corner_chequers(alpha):
    flag = waving_chequers((360, 220), 12, 7, 14, 0.4, alpha)
    fade = Image.linear_gradient("L").rotate(90).resize(flag.size)
    flag.putalpha(Image.composite(flag.getchannel("A"), Image.new("L", flag.size, 0), fade))
    layer = soft_layer(BACKGROUND_SIZE)
    layer.paste(flag, (BACKGROUND_SIZE[0] - flag.size[0], 0), flag)
    return layer


def finances_background():
    image = slate_background(*BACKGROUND_SIZE, seed=3, glow=(0.65, 0.3))
    layer = soft_layer(BACKGROUND_SIZE)
    draw = ImageDraw.Draw(layer)
    heights = [120, 170, 150, 220, 260, 240, 310, 360, 340, 420]
    for i, h in enumerate(heights):
        x = 90 + i * 88
        draw.rectangle([x, 720 - h, x + 54, 720], fill=rgba(SLATE_LINE, 70))
    for y in range(180, 721, 60):
        draw.line([(60, y), (980, y)], fill=rgba(SLATE_LINE, 60), width=1)
    trend = [(117 + i * 88, 700 - h - 30) for i, h in enumerate(heights)]
    image = Image.alpha_composite(image, layer)
    line_layer = soft_layer(BACKGROUND_SIZE)
    line_draw = ImageDraw.Draw(line_layer)
    line_draw.line(trend, fill=rgba(TEAL, 120), width=4, joint="curve")
    for x, y in trend:
        line_draw.ellipse([x - 6, y - 6, x + 6, y + 6], fill=rgba(TEAL, 140))
    image = composite_blurred(image, line_layer, 5)
    save_jpeg(image, "Media/Backgrounds/bg_finances.jpg")


def tracks_background():
    image = slate_background(*BACKGROUND_SIZE, seed=4, glow=(0.5, 0.6))
    layer = soft_layer(BACKGROUND_SIZE)
    draw = ImageDraw.Draw(layer)
    # Contour lines of a map, and three small circuit outlines over them.
    for k in range(9):
        pts = circuit_outline(300, 560, 120 + k * 48, 70 + k * 30, (0.05, 0.06, 0.03), 0.4 + k * 0.02)
        draw.line(pts, fill=rgba(SLATE_LINE, 55), width=2, joint="curve")
    shapes = [((200, 190, 130, 80), (0.15, 0.1, 0.05), 0.3), ((820, 230, 110, 130), (0.1, 0.14, 0.06), -0.4),
              ((760, 590, 150, 70), (0.18, 0.05, 0.07), 0.1)]
    for (cx, cy, rx, ry), wobble, turn in shapes:
        draw.line(circuit_outline(cx, cy, rx, ry, wobble, turn), fill=rgba(MUTED, 70), width=8, joint="curve")
    image = Image.alpha_composite(image, layer)
    image = composite_blurred(image, accent_sweeps(BACKGROUND_SIZE, 110), 6)
    save_jpeg(image, "Media/Backgrounds/bg_tracks.jpg")


def car_silhouette(draw, x, y, length, colour, stripe, alpha):
    """A single-seater from above, nose to the right; x, y the rear axle line's centre."""
    L = length
    tyre = (44, 52, 66, alpha)
    for wx, half in ((0.08, 0.36), (0.74, 0.33)):
        for side in (-1, 1):
            cx, cy = x + L * wx, y + side * L * half
            for dx in (-0.04, 0.04):
                draw.line([(cx + L * dx, y + side * L * 0.08), (cx, cy)], fill=rgba(colour, alpha),
                          width=max(2, round(L * 0.012)))
            draw.rounded_rectangle([cx - L * 0.075, cy - L * 0.055, cx + L * 0.075, cy + L * 0.055], L * 0.02,
                                   fill=tyre)
    body = rgba(colour, alpha)
    draw.rounded_rectangle([x - L * 0.1, y - L * 0.26, x - L * 0.02, y + L * 0.26], L * 0.01, fill=body)
    draw.rounded_rectangle([x + L * 0.9, y - L * 0.3, x + L * 0.96, y + L * 0.3], L * 0.01, fill=body)
    draw.polygon([(x - L * 0.04, y - L * 0.09), (x + L * 0.3, y - L * 0.17), (x + L * 0.5, y - L * 0.17),
                  (x + L * 0.58, y - L * 0.07), (x + L * 0.97, y - L * 0.035), (x + L * 0.97, y + L * 0.035),
                  (x + L * 0.58, y + L * 0.07), (x + L * 0.5, y + L * 0.17), (x + L * 0.3, y + L * 0.17),
                  (x - L * 0.04, y + L * 0.09)], fill=body)
    draw.line([(x, y), (x + L * 0.95, y)], fill=rgba(stripe, alpha), width=max(2, round(L * 0.025)))
    draw.ellipse([x + L * 0.4, y - L * 0.05, x + L * 0.55, y + L * 0.05], fill=tyre)


def teams_background():
    image = slate_background(*BACKGROUND_SIZE, seed=5, glow=(0.4, 0.4))
    layer = soft_layer(BACKGROUND_SIZE)
    draw = ImageDraw.Draw(layer)
    car_silhouette(draw, 70, 560, 420, (70, 88, 114), ORANGE, 130)
    car_silhouette(draw, 560, 660, 420, (62, 80, 104), TEAL, 110)
    # Pit-wall number boards.
    for i, x in enumerate((640, 760, 880)):
        draw.rounded_rectangle([x, 90, x + 90, 190], 10, outline=rgba(SLATE_LINE, 110), width=4)
        draw.text((x + 45, 140), str(i + 1), anchor="mm", fill=rgba(MUTED, 70), font=font(64, condensed=True))
    image = Image.alpha_composite(image, layer.filter(ImageFilter.GaussianBlur(1.2)))
    image = composite_blurred(image, accent_sweeps(BACKGROUND_SIZE, 100), 6)
    save_jpeg(image, "Media/Backgrounds/bg_teams.jpg")


def splash_track(size):
    layer = soft_layer(size)
    draw = ImageDraw.Draw(layer)
    pts = [(size[0] * (-0.1 + 1.2 * t), size[1] * (1.02 - 0.42 * math.sin(t * math.pi * 0.9) ** 2))
           for t in np.linspace(0, 1, 90)]
    kerbed_track(draw, pts, 70)
    return layer


def opening_splash():
    image = slate_background(*SPLASH_SIZE, seed=6, glow=(0.5, 0.4), glow_colour=(44, 62, 86))
    image = Image.alpha_composite(image, splash_track(SPLASH_SIZE))
    layer = soft_layer(SPLASH_SIZE)
    draw = ImageDraw.Draw(layer)
    left, top, right, bottom = logo(draw, 400, 250, 96)
    speed_stripes(draw, left + 10, bottom + 18, right - left - 20, 9, 14, [rgba(ORANGE), rgba(TEAL)], 6)
    image = composite_blurred(image, layer, 10)
    save_jpeg(image, "Inc/Splash1.jpg", quality=90)


def closing_splash():
    image = slate_background(*SPLASH_SIZE, seed=7, glow=(0.5, 0.55), glow_colour=(40, 56, 78))
    flag = waving_chequers((520, 260), 13, 6, 20, 1.2, 235)
    flag = flag.rotate(-8, resample=Image.BICUBIC, expand=True)
    shadow = Image.new("RGBA", flag.size, (0, 0, 0, 0))
    shadow.putalpha(flag.getchannel("A").point(lambda a: a * 0.5))
    image.paste(shadow.filter(ImageFilter.GaussianBlur(8)), (150, 250), shadow.filter(ImageFilter.GaussianBlur(8)))
    image.alpha_composite(flag, (130, 230))
    layer = soft_layer(SPLASH_SIZE)
    draw = ImageDraw.Draw(layer)
    left, top, right, bottom = logo(draw, 400, 150, 72)
    speed_stripes(draw, left + 10, bottom + 14, right - left - 20, 7, 11, [rgba(ORANGE), rgba(TEAL)], 5)
    image = composite_blurred(image, layer, 8)
    save_jpeg(image, "Inc/Splash2.jpg", quality=90)


def news_sheet():
    """The news screen's sheet, drawn at its own size under the news panel
    (780 by 470 at (10, 70) of the 800 by 600 layout). The headline sits in
    the band at the top, the results table on the plain area below."""
    width, height, band = 780, 470, 88
    sheet = slate_background(width, height, seed=8, glow=(0.5, 0.3), glow_colour=(44, 60, 82))
    shape = Image.new("L", (width, height), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0, 0, width - 1, height - 1], 12, fill=240)
    sheet.putalpha(shape)
    draw = ImageDraw.Draw(sheet)
    draw.rounded_rectangle([0, 0, width - 1, height - 1], 12, outline=rgba(SLATE_LINE), width=2)
    masthead = soft_layer((width, band))
    mast = ImageDraw.Draw(masthead)
    for y in range(band):
        mast.line([(0, y), (width, y)], fill=rgba(tuple(round(c * (1.2 - 0.45 * y / band)) for c in SLATE_LINE)))
    for i in range(0, width, 8):
        for j in range(2):
            if (i // 8 + j) % 2 == 0:
                mast.rectangle([i, j * 4, i + 7, j * 4 + 3], fill=rgba(WHITE, 200))
    mask = Image.new("L", (width, band), 0)
    ImageDraw.Draw(mask).rounded_rectangle([2, 2, width - 3, band + 20], 10, fill=255)
    sheet.paste(masthead, (0, 0), mask)
    draw.rectangle([2, band, width - 3, band + 2], fill=rgba(ORANGE))
    draw.rectangle([2, band + 3, width - 3, band + 4], fill=rgba(TEAL, 200))
    draw.rectangle([2, height - 8, width - 3, height - 6], fill=rgba(GOLD, 90))
    save_png(sheet, "Media/Interface/News.png")


def make_all():
    menu_background()
    home_background()
    finances_background()
    tracks_background()
    teams_background()
    opening_splash()
    closing_splash()
    news_sheet()
