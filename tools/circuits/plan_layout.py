#!/usr/bin/python3
"""Helps draw layouts for the circuit builder, without building them.

  plan_layout.py check LAYOUT.txt      lays the course as build_circuits does
                                       and prints where it fails, its length,
                                       bounding box and share along the axes,
                                       with a map of the cells it takes
  plan_layout.py search SEED TRIES COST [anticlockwise]
                                       prints closed courses that spread over
                                       the map: the pit straight along the top,
                                       fingers reaching into the infield, and
                                       the cheapest pieces joining them (COST:
                                       fast, flow, tight, street or hairpin)

The builder and the circuit tests have the last word; this only saves
building a course that cannot close.
"""

import heapq
import json
import math
import random
import re
import sys

import shaped_pieces

SHAPES = shaped_pieces.read_shapes()
CELL = 256
# token: (pictures that may serve, turn in degrees, way the first bend turns)
TOKENS = {
    "S": (["Straight.png"], 0, 0), "K": (["Straight.png"], 0, 0), "G": (["Straight.png"], 0, 0),
    "D": (["Way_Diagonal.png"], 0, 0),
    "R": (["Corner_Tight.png"], 90, 0), "L": (["Corner_Tight.png"], -90, 0),
    "RR": (["Corner_Wide.png"], 90, 0), "LL": (["Corner_Wide.png"], -90, 0),
    "RRR": (["Way_Sweeper.png"], 90, 0), "LLL": (["Way_Sweeper.png"], -90, 0),
    "HR": (["Way_Hairpin.png"], 180, 0), "HL": (["Way_Hairpin.png"], -180, 0),
    "CR": (["Way_Chicane.png"], 0, 1), "CL": (["Way_Chicane.png"], 0, -1),
    "r": (["Way_Bend45_Tight.png", "Way_Bend45_Tight_Left.png"], 45, 0),
    "l": (["Way_Bend45_Tight.png", "Way_Bend45_Tight_Left.png"], -45, 0),
    "rr": (["Way_Bend45_Wide.png", "Way_Bend45_Wide_Left.png"], 45, 0),
    "ll": (["Way_Bend45_Wide.png", "Way_Bend45_Wide_Left.png"], -45, 0),
}
COSTS = {
    "fast": {"S": 1.2, "D": 0.8, "R": 3, "L": 3, "RR": 1.2, "LL": 1.2, "RRR": 0.7, "LLL": 0.7, "HR": 3, "HL": 3,
             "CR": 2, "CL": 2, "r": 1.0, "l": 1.0, "rr": 0.7, "ll": 0.7, "turn": 60},
    "flow": {"S": 1.3, "D": 0.8, "R": 2, "L": 2, "RR": 1.0, "LL": 1.0, "RRR": 0.8, "LLL": 0.8, "HR": 2, "HL": 2,
             "CR": 1.5, "CL": 1.5, "r": 0.8, "l": 0.8, "rr": 0.8, "ll": 0.8, "turn": 40},
    "tight": {"S": 1.1, "D": 0.9, "R": 0.7, "L": 0.7, "RR": 1.0, "LL": 1.0, "RRR": 1.5, "LLL": 1.5, "HR": 0.8,
              "HL": 0.8, "CR": 0.8, "CL": 0.8, "r": 0.8, "l": 0.8, "rr": 1.5, "ll": 1.5, "turn": 20},
    "street": {"S": 1.0, "D": 1.0, "R": 0.6, "L": 0.6, "RR": 1.2, "LL": 1.2, "RRR": 2, "LLL": 2, "HR": 1.0,
               "HL": 1.0, "CR": 0.7, "CL": 0.7, "r": 0.9, "l": 0.9, "rr": 2, "ll": 2, "turn": 10},
    "hairpin": {"S": 1.2, "D": 0.8, "R": 1.5, "L": 1.5, "RR": 1.0, "LL": 1.0, "RRR": 0.9, "LLL": 0.9, "HR": 0.3,
                "HL": 0.3, "CR": 1.5, "CL": 1.5, "r": 0.9, "l": 0.9, "rr": 0.8, "ll": 0.8, "turn": 30},
}


def turned(x, y, rotation, size):
    for threshold in (0, 90, 180):
        if rotation <= threshold:
            break
        x, y = size - y, x
    return x, y


def walk(segments, x, y, h):
    for kind, v in segments:
        f = (math.cos(math.radians(h)), math.sin(math.radians(h)))
        if kind == "line":
            x, y = x + f[0] * v[0], y + f[1] * v[0]
            continue
        radius, degrees = v
        t = 1 if degrees > 0 else -1
        n = (-f[1] * t, f[0] * t)
        phi = math.radians(abs(degrees))
        x += n[0] * radius * (1 - math.cos(phi)) + f[0] * radius * math.sin(phi)
        y += n[1] * radius * (1 - math.cos(phi)) + f[1] * radius * math.sin(phi)
        h += degrees
    return x, y, h


def segments_of(shape):
    out, (x, y), h = [], shape.entry, shape.heading
    for kind, v in shape.segments:
        if kind == "lineto":
            f = (math.cos(math.radians(h)), math.sin(math.radians(h)))
            kind, v = "line", [(v[0] - x) * f[0] + (v[1] - y) * f[1]]
        out.append((kind, v))
        x, y, h = walk([(kind, v)], x, y, h)
    return out


SEGMENTS = {name: segments_of(shape) for name, shape in SHAPES.items()}


def same_heading(a, b):
    d = (a - b) % 360
    return d < 0.01 or d > 359.99


def place(token, px, py, ph):
    """As the builder places a piece: (exit x, y, heading, cells, length,
    centre-line samples) or None when it does not fit here."""
    names, turn, first = TOKENS[token]
    for name in names:
        shape, segments = SHAPES[name], SEGMENTS[name]
        size = CELL * shape.cells
        ex, ey, eh = walk(segments, shape.entry[0], shape.entry[1], shape.heading)
        total = sum(v[1] for k, v in segments if k == "arc")
        for reversed_ in (False, True):
            if abs((-total if reversed_ else total) - turn) > 0.01:
                continue
            driven = [(k, [v[0], -v[1]] if k == "arc" else v) for k, v in reversed(segments)] if reversed_ \
                else segments
            arcs = [v[1] for k, v in driven if k == "arc"]
            if first and (not arcs or (1 if arcs[0] > 0 else -1) != first):
                continue
            sx, sy, sh = (ex, ey, eh + 180) if reversed_ else (shape.entry[0], shape.entry[1], shape.heading)
            for rotation in (0, 90, 180, 270):
                if not same_heading(sh + rotation, ph):
                    continue
                x, y = turned(sx, sy, rotation, size)
                c, w = (px - x) / CELL, (py - y) / CELL
                if abs(c - round(c)) > 0.01 or abs(w - round(w)) > 0.01:
                    continue
                c, w = round(c), round(w)
                samples, (qx, qy, qh), length = [], (sx, sy, sh), 0.0
                for k, v in driven:
                    part = v[0] if k == "line" else v[0] * math.radians(abs(v[1]))
                    length += part
                    n = max(1, int(part // 48))
                    step = (k, [part / n] if k == "line" else [v[0], v[1] / n])
                    for _ in range(n):
                        ax, ay = turned(qx, qy, rotation, size)
                        samples.append((ax + c * CELL, ay + w * CELL))
                        qx, qy, qh = walk([step], qx, qy, qh)
                wx, wy = turned(qx, qy, rotation, size)
                cells = [(c + i, w + j) for i in range(shape.cells) for j in range(shape.cells)]
                return (round(wx + c * CELL), round(wy + w * CELL), round((qh + rotation) / 45) * 45 % 360, cells,
                        length, samples)
    return None


def lay(start, tokens, test=False):
    c, r, h = start
    f = (round(math.cos(math.radians(h))), round(math.sin(math.radians(h))))
    x, y = c * CELL + 128 - f[0] * 128, r * CELL + 128 - f[1] * 128
    origin = (x, y, h)
    used, total, problems, samples = {}, 0.0, [], []
    for i, t in enumerate(tokens):
        if t == "P":
            n = 10 if test else 9
            f = (round(math.cos(math.radians(h))), round(math.sin(math.radians(h))))
            left = (f[1], -f[0])
            cx, cy = int((x + f[0] * 128) // CELL), int((y + f[1] * 128) // CELL)
            cells = [(cx + f[0] * k + side * left[0], cy + f[1] * k + side * left[1]) for k in range(n)
                     for side in (0, 1)]
            samples += [(x + f[0] * s, y + f[1] * s) for s in range(0, CELL * n, 48)]
            x, y, total = x + f[0] * CELL * n, y + f[1] * CELL * n, total + CELL * n
        else:
            placed = place(t, x, y, h)
            if placed is None:
                problems.append("piece %d '%s' does not fit at %.1f,%.1f heading %d" % (i, t, x / CELL, y / CELL, h))
                break
            x, y, h, cells, length, more = placed
            total += length
            samples += more
        for cell in cells:
            if cell in used:
                problems.append("piece %d '%s' overlaps cell %s" % (i, t, cell))
            if not (1 <= cell[0] <= 28 and 1 <= cell[1] <= 22):
                problems.append("piece %d '%s' comes within a cell of the edge at %s" % (i, t, cell))
            used[cell] = i
    closed = abs(x - origin[0]) < 0.5 and abs(y - origin[1]) < 0.5 and same_heading(h, origin[2])
    return {"used": used, "length": total, "problems": problems, "closed": closed, "samples": samples,
            "end": (x / CELL, y / CELL, h), "start": (origin[0] / CELL, origin[1] / CELL, origin[2])}


def close_stretches(samples):
    """The first two points far apart along the lap but under 300 pixels
    apart on the map, as the circuit test finds them."""
    along = [0.0]
    for a, b in zip(samples, samples[1:]):
        along.append(along[-1] + math.dist(a, b))
    lap = along[-1] + math.dist(samples[-1], samples[0])
    for i in range(len(samples)):
        for j in range(i + 1, len(samples)):
            gap = along[j] - along[i]
            if min(gap, lap - gap) > 700 and math.dist(samples[i], samples[j]) < 300:
                return samples[i], samples[j]
    return None


def figures(result):
    pts = result["samples"]
    axis = total = 0.0
    for a, b in zip(pts, pts[1:] + pts[:1]):
        piece = math.dist(a, b)
        angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])) % 90
        total += piece
        axis += piece if min(angle, 90 - angle) <= 10 else 0
    used = result["used"]
    cs, rs = [c for c, _ in used], [r for _, r in used]
    box = (max(cs) - min(cs) + 1, max(rs) - min(rs) + 1)
    far = sum(1 for c in range(min(cs), max(cs) + 1) for r in range(min(rs), max(rs) + 1)
              if not any((c + i, r + j) in used for i in (-1, 0, 1) for j in (-1, 0, 1)))
    return {"km": result["length"] / 8000, "box": box, "axis": axis / total, "far": far / (box[0] * box[1])}


def read_layout(path):
    start, course, test = None, [], False
    for line in open(path):
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "start":
            start = tuple(int(v) for v in words[1:4])
        elif words[0] == "test":
            test = True
        elif words[0] == "course":
            course += expand(" ".join(words[1:]))
    return start, course, test


def expand(course):
    tokens = []
    for word in course.split():
        m = re.match(r"^([A-Za-z]+)(\d*)$", word)
        tokens += [m.group(1)] * int(m.group(2) or 1)
    return tokens


def compress(tokens):
    out = []
    for t in tokens:
        if out and out[-1][0] == t:
            out[-1][1] += 1
        else:
            out.append([t, 1])
    return " ".join(t + (str(n) if n > 1 else "") for t, n in out)


def show(used):
    print("   " + "".join(str(c % 10) for c in range(30)))
    for r in range(24):
        print("%2d " % r + "".join("#" if (c, r) in used else "." for c in range(30)))


# The search: gates the course passes through, joined by the cheapest pieces.

_moves = {}


def moves(x, y, h):
    """Every piece that fits at a pose, relative to its cell."""
    key = (x % 1, y % 1, h)
    if key not in _moves:
        bx, by = 10 + x % 1, 10 + y % 1
        _moves[key] = []
        for t in TOKENS:
            if t in ("K", "G"):
                continue
            placed = place(t, bx * CELL, by * CELL, h)
            if placed:
                nx, ny, nh, cells, length, _ = placed
                _moves[key].append((t, nx / CELL - bx, ny / CELL - by, nh, [(c - 10, w - 10) for c, w in cells],
                                    length))
    return _moves[key]


def cheapest(src, dst, blocked, cost):
    start = (round(src[0] * 2), round(src[1] * 2), src[2], None)
    goal = (round(dst[0] * 2), round(dst[1] * 2), dst[2])
    dist, prev, heap, found = {start: 0}, {}, [(0, start)], None
    while heap:
        d, s = heapq.heappop(heap)
        if s[:3] == goal:
            found = s
            break
        if d > dist.get(s, 1e18):
            continue
        x, y, h, last = s[0] / 2, s[1] / 2, s[2], s[3]
        for t, dx, dy, nh, cells, length in moves(x, y, h):
            if any(not (1 <= math.floor(x) + c <= 28 and 1 <= math.floor(y) + w <= 22) or
                   (math.floor(x) + c, math.floor(y) + w) in blocked for c, w in cells):
                continue
            # two tight corners the same way make a U with its legs a cell apart
            if t in ("R", "L") and last == t:
                continue
            n = (round((x + dx) * 2), round((y + dy) * 2), nh, last if t in ("S", "D") else t)
            nd = d + length * cost.get(t, 1.0) + cost["turn"] * (t not in ("S", "D"))
            if nd < dist.get(n, 1e18):
                dist[n], prev[n] = nd, (s, t)
                heapq.heappush(heap, (nd, n))
    if found is None:
        return None
    tokens, s = [], found
    while s != start:
        s, t = prev[s]
        tokens.append(t)
    return tokens[::-1]


def around(cells):
    return {(c + i, w + j) for c, w in cells for i in (-1, 0, 1) for j in (-1, 0, 1)}


def route(start, gates, cost, avoid=()):
    """The course from the pit straight through the gates and home, each
    stretch kept a cell clear of the track laid before it."""
    tokens = ["P"]
    for gate in gates + ["home"]:
        result = lay(start, tokens)
        if result["problems"]:
            return None
        used = result["used"]
        last = max(used.values())
        recent = {cell for cell, i in used.items() if i >= last - 2}
        blocked = (around(set(used)) - around(recent)) | set(used) | set(avoid)
        sx, sy, sh = result["start"]
        sign = 1 if sh == 0 else -1
        pit_row = math.floor(sy) - sign
        # the bays keep the track at a distance
        for k in range(-1, 11):
            blocked |= {(math.floor(sx) + sign * k, pit_row - sign), (math.floor(sx) + sign * k, pit_row)}
        if gate == "home":
            entry = math.floor(sx + sign * 0.5)
            blocked -= {(entry - sign * k, math.floor(sy) + j) for k in (1, 2, 3) for j in (-1, 0, 1)} - set(used)
            gate = (sx, sy, sh)
        way = cheapest(result["end"], gate, blocked, cost)
        if way is None:
            return None
        tokens += way
    return tokens


def gate(c, r, h):
    """The pose entering cell (c, r) heading h."""
    f = (round(math.cos(math.radians(h))), round(math.sin(math.radians(h))))
    return (c + 0.5 - f[0] * 0.5, r + 0.5 - f[1] * 0.5, h)


def fingers(rng):
    """Clockwise gates: along the top past the pits, down the right side with
    a finger to the left, along the bottom with fingers reaching up, and up
    the left side, perhaps with a finger to the right."""
    gates = [gate(rng.randint(14, 20), 2, 0), gate(rng.randint(25, 27), rng.randint(4, 6), 90)]
    for p in sorted(rng.sample(range(8, 15), rng.choice([0, 1, 1]))):
        k, w = rng.randint(6, 10), rng.randint(3, 4)
        gates += [gate(26 - k, p, 180), gate(26 - k + 2, p + w, 0)]
    gates.append(gate(rng.randint(22, 26), rng.randint(20, 21), 180))
    for p in sorted(rng.sample(range(7, 21, 4), rng.choice([1, 2, 2, 3])), reverse=True):
        k, w = rng.randint(7, 12), rng.randint(3, 4)
        gates += [gate(p, 20 - k, 270), gate(p - w, 20 - k + 2, 90)]
    gates.append(gate(rng.randint(2, 4), rng.randint(16, 19), 270))
    for p in sorted(rng.sample(range(9, 14), rng.choice([0, 0, 1])), reverse=True):
        k, w = rng.randint(5, 8), rng.randint(3, 4)
        gates += [gate(2 + k, p, 0), gate(2 + k - 2, p - w, 180)]
    return gates


def search(seed, tries, cost_name, anticlockwise):
    rng = random.Random(seed)
    for _ in range(tries):
        start = (rng.randint(2, 5), 2, 0)
        gates = fingers(rng)
        if anticlockwise:
            start = (rng.randint(21, 25), 2, 180)
            gates = [(30 - x, y, {0: 180, 180: 0}.get(h, h)) for x, y, h in gates]
        avoid = set()
        for _ in range(4):
            tokens = route(start, gates, COSTS[cost_name], avoid)
            if not tokens:
                break
            result = lay(start, tokens)
            close = close_stretches(result["samples"])
            if not close:
                break
            avoid |= {(int(x // CELL), int(y // CELL)) for x, y in close}
            tokens = None
        if not tokens or not result["closed"] or result["problems"]:
            continue
        f = figures(result)
        if 3.3 <= f["km"] <= 4.9 and f["box"][0] >= 20 and f["box"][1] >= 16 and f["axis"] <= 0.5 \
                and f["far"] <= 0.33:
            print(json.dumps({"start": start, "course": compress(tokens), "figures": f}))


def check(path):
    start, course, test = read_layout(path)
    result = lay(start, course, test)
    for problem in result["problems"]:
        print(problem)
    if not result["closed"]:
        print("the course ends at %.1f,%.1f heading %d, not where it began" % result["end"])
    close = not result["problems"] and close_stretches(result["samples"])
    if close:
        print("stretches under 300 pixels apart at %.1f,%.1f and %.1f,%.1f" % (
            close[0][0] / CELL, close[0][1] / CELL, close[1][0] / CELL, close[1][1] / CELL))
    if result["closed"] and not result["problems"]:
        print("%(km).3f km  box %(box)s  along the axes %(axis).2f  beyond a cell of the track %(far).2f"
              % figures(result))
    show(result["used"])


if __name__ == "__main__":
    if sys.argv[1:2] == ["check"]:
        check(sys.argv[2])
    elif sys.argv[1:2] == ["search"]:
        search(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], len(sys.argv) > 5)
    else:
        print(__doc__)
        sys.exit(2)
