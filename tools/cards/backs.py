"""The thirteen card backs, numbered 0..12 (pictures 180..192).

Every back is a white card whose design fills an inner panel with rounded
corners, leaving a white margin all round like a printed back. Designs are
drawn freely inside the panel's bounding box; a white ring laid over them
afterwards trims them to the rounded panel.
"""

import math

from pips import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from svg import (CENTER_X, HEIGHT, WIDTH, Lcg, card_base, card_border, circle, clip_polygon, clip_segment,
                 document, ellipse, group, line, linear_gradient, num, path, polar, polygon, polyline,
                 radial_gradient, rect, rect_polygon, ring_path)

MARGIN = 46
X0, Y0 = MARGIN, MARGIN
X1, Y1 = WIDTH - MARGIN, HEIGHT - MARGIN
PANEL_W, PANEL_H = X1 - X0, Y1 - Y0
PANEL_R = 24
INK = "#1d1d1d"


def fill_panel(colour):
    return rect(X0 - 2, Y0 - 2, PANEL_W + 4, PANEL_H + 4, fill=colour)


# --- 0, 1: checkerboard -------------------------------------------------------


def checkerboard(dark, light):
    # Whole squares only: 15 across and 21 down fill the panel almost exactly square.
    cols, rows = 15, 21
    w, h = PANEL_W / cols, PANEL_H / rows
    parts = [fill_panel(light)]
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 2 == 0:
                parts.append(rect(X0 + c * w, Y0 + r * h, w, h, fill=dark))
    return parts, dark


# --- 2, 3: diagonal lattice ---------------------------------------------------


def lattice(ground, bar, knot, frame):
    step = 62
    parts = [fill_panel(ground)]
    box = (X0 - 2, Y0 - 2, X1 + 2, Y1 + 2)
    span = PANEL_W + PANEL_H
    cx, cy = CENTER_X, HEIGHT / 2
    for k in range(-span // step - 1, span // step + 2):
        c = k * step
        for direction in (1, -1):
            # Lines through (cx + c, cy) at +-45 degrees.
            x1, y1 = cx + c - span, cy - direction * span
            x2, y2 = cx + c + span, cy + direction * span
            seg = clip_segment(x1, y1, x2, y2, *box)
            if seg:
                parts.append(line(*seg, stroke=bar, stroke_width=9))
                parts.append(line(*seg, stroke=ground, stroke_width=2.5))
    # Small knots where the bars cross: on the centre column and every half step around it.
    for i in range(-12, 13):
        for j in range(-12, 13):
            if (i + j) % 2:
                continue
            x, y = cx + i * step / 2, cy + j * step / 2
            if X0 + 8 < x < X1 - 8 and Y0 + 8 < y < Y1 - 8:
                parts.append(polygon([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], fill=knot))
    return parts, frame


# --- 4: toy robot -------------------------------------------------------------


def robot():
    metal, edge, dark = "#cfd6de", "#4a5560", "#2f3b48"
    parts = [linear_gradient("sky", [(0, "#3fb3a8"), (1, "#1c6f7a")]), fill_panel("url(#sky)")]
    rng = Lcg(404)
    for _ in range(26):
        x, y = rng.between(X0 + 20, X1 - 20), rng.between(Y0 + 20, Y1 - 20)
        if 140 < x < 570 and 130 < y < 860:
            continue
        parts.append(circle(x, y, rng.between(3, 7), fill="#e6fbf7", opacity=0.8))
    cx = CENTER_X
    parts += [
        # Antenna.
        line(cx, 150, cx, 212, stroke=edge, stroke_width=8),
        circle(cx, 142, 17, fill="#e63946", stroke=edge, stroke_width=5),
        # Ears and head.
        rect(cx - 128, 258, 26, 62, rx=6, fill=metal, stroke=edge, stroke_width=5),
        rect(cx + 102, 258, 26, 62, rx=6, fill=metal, stroke=edge, stroke_width=5),
        rect(cx - 105, 210, 210, 152, rx=22, fill=metal, stroke=edge, stroke_width=6),
        circle(cx - 48, 272, 30, fill="#ffffff", stroke=edge, stroke_width=5),
        circle(cx + 48, 272, 30, fill="#ffffff", stroke=edge, stroke_width=5),
        circle(cx - 44, 274, 14, fill="#1d3557"),
        circle(cx + 52, 274, 14, fill="#1d3557"),
        circle(cx - 40, 268, 5, fill="#ffffff"),
        circle(cx + 56, 268, 5, fill="#ffffff"),
        rect(cx - 58, 320, 116, 24, rx=5, fill=dark),
    ]
    parts += [line(cx - 58 + 19.3 * i, 320, cx - 58 + 19.3 * i, 344, stroke=metal, stroke_width=3)
              for i in range(1, 6)]
    parts += [
        # Neck and body.
        rect(cx - 30, 362, 60, 30, fill="#9aa6b2", stroke=edge, stroke_width=5),
        # Arms behind the body, claws at the ends.
        rect(cx - 196, 410, 62, 190, rx=28, fill=metal, stroke=edge, stroke_width=6),
        rect(cx + 134, 410, 62, 190, rx=28, fill=metal, stroke=edge, stroke_width=6),
        path(f"M{num(cx - 190)},600 C{num(cx - 200)},650 {num(cx - 140)},650 {num(cx - 140)},600 "
             f"L{num(cx - 156)},600 C{num(cx - 158)},626 {num(cx - 176)},626 {num(cx - 174)},600 Z",
             fill="#9aa6b2", stroke=edge, stroke_width=5),
        path(f"M{num(cx + 190)},600 C{num(cx + 200)},650 {num(cx + 140)},650 {num(cx + 140)},600 "
             f"L{num(cx + 156)},600 C{num(cx + 158)},626 {num(cx + 176)},626 {num(cx + 174)},600 Z",
             fill="#9aa6b2", stroke=edge, stroke_width=5),
        # Legs and feet.
        rect(cx - 90, 640, 62, 150, rx=8, fill="#9aa6b2", stroke=edge, stroke_width=6),
        rect(cx + 28, 640, 62, 150, rx=8, fill="#9aa6b2", stroke=edge, stroke_width=6),
        rect(cx - 126, 782, 110, 50, rx=16, fill="#e63946", stroke=edge, stroke_width=6),
        rect(cx + 16, 782, 110, 50, rx=16, fill="#e63946", stroke=edge, stroke_width=6),
        rect(cx - 140, 390, 280, 268, rx=26, fill=metal, stroke=edge, stroke_width=6),
        # Chest panel with lamps, a dial and a slot.
        rect(cx - 98, 426, 196, 118, rx=12, fill=dark),
        circle(cx - 62, 462, 14, fill="#e63946"),
        circle(cx - 22, 462, 14, fill="#ffd166"),
        circle(cx + 18, 462, 14, fill="#06d6a0"),
        circle(cx + 60, 500, 26, fill="#e8eef3", stroke="#9aa6b2", stroke_width=4),
        line(cx + 60, 500, cx + 74, 484, stroke=dark, stroke_width=5, stroke_linecap="round"),
        rect(cx - 80, 498, 90, 14, rx=7, fill="#9aa6b2"),
        rect(cx - 80, 520, 90, 10, rx=5, fill="#6b7785"),
    ]
    parts += [circle(x, 600, 9, fill="#9aa6b2", stroke=edge, stroke_width=3) for x in (cx - 80, cx, cx + 80)]
    return parts, "#0f4f58"


# --- 5: red rose on dark green ------------------------------------------------


def leaf(x, y, length, width, angle, fill, vein, serrated=False):
    """An almond leaf from (x, y) along `angle`."""
    pts_l, pts_r = [], []
    steps = 10
    for i in range(steps + 1):
        t = i / steps
        w = width / 2 * math.sin(math.pi * t) ** 0.8
        if serrated and 0 < i < steps and i % 2 == 0:
            w *= 1.12
        pts_l.append((t * length, -w))
        pts_r.append((t * length, w))
    outline = pts_l + list(reversed(pts_r))[1:-1]
    d = "M" + " L".join(f"{num(px)},{num(py)}" for px, py in outline) + " Z"
    return group([path(d, fill=fill, stroke=INK, stroke_width=3, stroke_linejoin="round"),
                  line(0, 0, length * 0.92, 0, stroke=vein, stroke_width=3)],
                 transform=f"translate({num(x)} {num(y)}) rotate({num(angle)})")


def rose():
    parts = [radial_gradient("glow", [(0, "#1f5a34"), (1, "#0a2a17")], r=0.7), fill_panel("url(#glow)")]
    # A thin gold border inside the panel.
    parts.append(rect(X0 + 18, Y0 + 18, PANEL_W - 36, PANEL_H - 36, rx=12, fill="none", stroke="#c9a544",
                      stroke_width=4))
    for x, y in ((X0 + 18, Y0 + 18), (X1 - 18, Y0 + 18), (X0 + 18, Y1 - 18), (X1 - 18, Y1 - 18)):
        parts.append(polygon([(x, y - 14), (x + 14, y), (x, y + 14), (x - 14, y)], fill="#c9a544"))
    cx, cy = CENTER_X, 390
    # Stem with thorns and leaves.
    parts.append(path(f"M{num(cx)},{num(cy + 80)} C{num(cx + 30)},{num(cy + 200)} {num(cx - 30)},{num(cy + 320)} "
                      f"{num(cx + 4)},{num(cy + 460)}", fill="none", stroke="#4c9a3e", stroke_width=16,
                      stroke_linecap="round"))
    for tx, ty, s in ((cx + 14, cy + 170, 1), (cx - 6, cy + 300, -1), (cx + 2, cy + 400, 1)):
        parts.append(polygon([(tx, ty - 10), (tx + s * 22, ty - 14), (tx, ty + 8)], fill="#4c9a3e"))
    parts.append(leaf(cx + 8, cy + 230, 150, 72, -28, "#3f8f3a", "#8fd18a", serrated=True))
    parts.append(leaf(cx - 6, cy + 340, 140, 66, 205, "#3f8f3a", "#8fd18a", serrated=True))
    # Sepals showing under the bloom.
    parts.append(leaf(cx, cy + 70, 70, 28, 130, "#3f8f3a", "#8fd18a"))
    parts.append(leaf(cx, cy + 70, 70, 28, 50, "#3f8f3a", "#8fd18a"))
    # Outer petals, then the cup and the curled heart of the bloom.
    for i in range(6):
        px, py = polar(cx, cy, 66, i * 60 - 90)
        parts.append(circle(px, py, 74, fill="#a3001b", stroke="#4d0010", stroke_width=4))
    parts.append(circle(cx, cy, 96, fill="#c4102c", stroke="#4d0010", stroke_width=4))
    parts.append(path(f"M{num(cx - 96)},{num(cy - 10)} C{num(cx - 80)},{num(cy + 100)} {num(cx + 80)},{num(cy + 100)} "
                      f"{num(cx + 96)},{num(cy - 10)} C{num(cx + 60)},{num(cy + 40)} {num(cx - 60)},{num(cy + 40)} "
                      f"{num(cx - 96)},{num(cy - 10)} Z", fill="#8c0017", stroke="#4d0010", stroke_width=3))
    parts.append(circle(cx, cy - 16, 58, fill="#e0283f", stroke="#4d0010", stroke_width=4))
    # The heart of the bloom: a loose spiral of petal edges round the bud.
    turns = 1.8
    spiral = []
    for i in range(73):
        a = i / 72 * turns * 2 * math.pi
        r = 5 + 47 * i / 72
        spiral.append((cx + r * math.cos(a + 2.2), cy - 20 + r * 0.8 * math.sin(a + 2.2)))
    parts.append(polyline(spiral, stroke="#5a0012", stroke_width=5.5, stroke_linecap="round",
                          stroke_linejoin="round"))
    # Curled edges of the petals that wrap the bud.
    for d in (f"M{num(cx - 60)},{num(cy - 30)} Q{num(cx - 70)},{num(cy + 20)} {num(cx - 20)},{num(cy + 34)}",
              f"M{num(cx + 60)},{num(cy - 30)} Q{num(cx + 70)},{num(cy + 20)} {num(cx + 20)},{num(cy + 34)}"):
        parts.append(path(d, fill="none", stroke="#5a0012", stroke_width=4.5, stroke_linecap="round"))
    return parts, "#c9a544"


# --- 6, 7: holly --------------------------------------------------------------


def holly_leaf(x, y, length, angle, fill, vein):
    """A spiny holly leaf from its stalk at (x, y) along `angle`."""
    width = length * 0.46
    spines = 4
    top, bottom = [(0, 0)], [(0, 0)]
    for i in range(1, 2 * spines + 1):
        t = i / (2 * spines + 1)
        w = width / 2 * math.sin(math.pi * t) ** 0.7
        if i % 2:  # a spine tip, pointing forwards
            top.append((t * length + 8, -w * 1.12))
            bottom.append((t * length + 8, w * 1.12))
        else:  # the hollow between two spines
            top.append((t * length, -w * 0.68))
            bottom.append((t * length, w * 0.68))
    outline = top + [(length + 6, 0)] + list(reversed(bottom))[:-1]
    d = "M" + " L".join(f"{num(px)},{num(py)}" for px, py in outline) + " Z"
    return group([path(d, fill=fill, stroke="#0a2612", stroke_width=3.5, stroke_linejoin="miter"),
                  line(0, 0, length * 0.9, 0, stroke=vein, stroke_width=4)],
                 transform=f"translate({num(x)} {num(y)}) rotate({num(angle)})")


def berries(x, y, r):
    parts = []
    for dx, dy in ((-r * 0.95, r * 0.35), (r * 0.95, r * 0.35), (0, -r * 0.8)):
        parts.append(circle(x + dx, y + dy, r, fill="#d7191f", stroke="#5c0508", stroke_width=3))
        parts.append(circle(x + dx - r * 0.35, y + dy - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.85))
    return parts


def sprig(x, y, scale, angles, leaf_fill, vein):
    parts = [holly_leaf(x, y, 150 * scale, a, leaf_fill, vein) for a in angles]
    parts += berries(x, y, 22 * scale)
    return parts


def holly(ground_top, ground_bottom, leaf_fill, vein, frame):
    parts = [linear_gradient("ground", [(0, ground_top), (1, ground_bottom)]), fill_panel("url(#ground)")]
    parts += sprig(CENTER_X, 470, 1.4, (-90, -18, 52, 128, 198), leaf_fill, vein)
    for x, y, a in ((X0 + 96, Y0 + 104, 0), (X1 - 96, Y0 + 104, 90), (X0 + 96, Y1 - 104, 270),
                    (X1 - 96, Y1 - 104, 180)):
        parts += sprig(x, y, 0.62, (a - 20, a + 70, a + 160), leaf_fill, vein)
    return parts, frame


# --- 8: red fish on white -----------------------------------------------------


def fish(x, y, size, facing):
    s = size / 100
    body = ("M-50,0 C-30,-36 22,-40 48,-4 C50,-1 50,1 48,4 C22,40 -30,36 -50,0 Z")
    tail = "M-44,0 L-78,-30 C-70,-10 -70,10 -78,30 Z"
    fin = "M-6,-30 C4,-50 22,-48 30,-30 Z"
    parts = [
        path(tail, fill="#d62828", stroke="#7a0c0c", stroke_width=4, stroke_linejoin="round"),
        path(fin, fill="#e85d4a", stroke="#7a0c0c", stroke_width=3.5),
        path(body, fill="#e03131", stroke="#7a0c0c", stroke_width=4),
        path("M18,-22 C8,-8 8,8 18,22", fill="none", stroke="#7a0c0c", stroke_width=3.5),
        path("M-20,-10 Q-12,-2 -20,6 M-6,-14 Q2,-4 -6,8", fill="none", stroke="#f5a3a3", stroke_width=3),
        circle(30, -6, 7, fill="#ffffff", stroke="#7a0c0c", stroke_width=2.5),
        circle(31, -6, 3.5, fill=INK),
    ]
    flip = " scale(-1 1)" if facing < 0 else ""
    return group(parts, transform=f"translate({num(x)} {num(y)}) scale({s:.3f}){flip}")


def fishes():
    parts = [fill_panel("#fffdf8")]
    rows = 6
    rng = Lcg(808)
    for r in range(rows):
        y = Y0 + 80 + r * (PANEL_H - 160) / (rows - 1)
        facing = 1 if r % 2 == 0 else -1
        offset = 0 if r % 2 == 0 else 95
        for c in range(3):
            x = X0 + 115 + offset + c * 190
            if x > X1 - 70:
                continue
            parts.append(fish(x, y + rng.between(-8, 8), 112, facing))
    return parts, "#d62828"


# --- 9: seashell before a rainbow ---------------------------------------------


def seashell(cx, base_y, radius):
    ribs = 9
    # The fan: a scalloped edge over the top, narrowing to the hinge.
    edge = []
    for i in range(ribs * 2 + 1):
        a = 200 + 140 * i / (ribs * 2)
        r = radius * (1.0 if i % 2 == 0 else 0.93)
        edge.append(polar(cx, base_y, r, a))
    d = f"M{num(cx)},{num(base_y)} L{num(edge[0][0])},{num(edge[0][1])}"
    for i in range(1, len(edge), 2):
        cxp, cyp = polar(cx, base_y, radius * 1.1, 200 + 140 * i / (ribs * 2))
        d += f" Q{num(cxp)},{num(cyp)} {num(edge[i + 1][0])},{num(edge[i + 1][1])}"
    d += " Z"
    parts = [linear_gradient("shell", [(0, "#ffd3b0"), (1, "#f08a5d")]),
             path(d, fill="url(#shell)", stroke="#9c4a26", stroke_width=5, stroke_linejoin="round")]
    for i in range(ribs + 1):
        a = 200 + 140 * i / ribs
        x, y = polar(cx, base_y, radius * 0.96, a)
        parts.append(line(cx, base_y, x, y, stroke="#c8643a", stroke_width=4))
    # The hinge ears.
    parts.append(polygon([(cx - 58, base_y + 26), (cx - 22, base_y - 20), (cx + 22, base_y - 20),
                          (cx + 58, base_y + 26)], fill="#f4a27a", stroke="#9c4a26", stroke_width=5,
                         stroke_linejoin="round"))
    return parts


def seashell_rainbow():
    parts = [linear_gradient("day", [(0, "#8fd3ff"), (1, "#e3f5ff")]), fill_panel("url(#day)")]
    colours = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#3949ab", "#8e24aa"]
    cx, cy = CENTER_X, 600
    band = 30
    for i, colour in enumerate(colours):
        r = 300 - band / 2 - i * band
        parts.append(path(f"M{num(cx - r)},{num(cy)} A{num(r)},{num(r)} 0 0 1 {num(cx + r)},{num(cy)}",
                          fill="none", stroke=colour, stroke_width=band + 0.8))
    # Two small clouds where the bow meets the ground.
    for x in (X0 + 90, X1 - 90):
        parts += [ellipse(x, cy - 6, 70, 30, fill="#ffffff"), circle(x - 24, cy - 30, 30, fill="#ffffff"),
                  circle(x + 22, cy - 26, 26, fill="#ffffff")]
    # Sand, with a wet line where the waves reach.
    parts.append(path(f"M{X0 - 2},640 C200,610 500,670 {X1 + 2},630 L{X1 + 2},{Y1 + 2} L{X0 - 2},{Y1 + 2} Z",
                      fill="#f3dca8"))
    parts.append(path(f"M{X0 - 2},640 C200,610 500,670 {X1 + 2},630", fill="none", stroke="#d8b97a",
                      stroke_width=6))
    parts += seashell(CENTER_X, 830, 220)
    for x, y in ((120, 860), (600, 760), (160, 720)):
        parts.append(ellipse(x, y, 10, 6, fill="#d8b97a"))
    return parts, "#1e88e5"


# --- 10: castle on a hill at night --------------------------------------------


def castle_night():
    parts = [linear_gradient("night", [(0, "#060d24"), (1, "#25386b")]), fill_panel("url(#night)")]
    rng = Lcg(1010)
    for _ in range(60):
        x, y = rng.between(X0 + 10, X1 - 10), rng.between(Y0 + 10, 560)
        parts.append(circle(x, y, rng.between(1.8, 4.2), fill="#fff8d6"))
    # Moon with a faint halo.
    mx, my = 575, 140
    parts += [circle(mx, my, 72, fill="#fff4c2", opacity=0.12), circle(mx, my, 48, fill="#fff1b8"),
              circle(mx - 16, my - 14, 10, fill="#eadc9c"), circle(mx + 14, my + 16, 8, fill="#eadc9c"),
              circle(mx + 8, my - 18, 5, fill="#eadc9c")]
    # Far hills, then the castle hill.
    parts.append(path(f"M{X0 - 2},640 C150,580 260,610 360,600 C480,590 560,560 {X1 + 2},600 "
                      f"L{X1 + 2},{Y1 + 2} L{X0 - 2},{Y1 + 2} Z", fill="#142a3a"))
    near_hill = [path(f"M{X0 - 2},760 C140,640 250,598 355,596 C460,598 570,650 {X1 + 2},740 "
                      f"L{X1 + 2},{Y1 + 2} L{X0 - 2},{Y1 + 2} Z", fill="#0c1f1a"),
                 path("M340,905 C380,820 300,760 350,600", fill="none", stroke="#3b4a3a", stroke_width=14)]
    wall, roof = "#0a0f1f", "#3b1f4a"
    hill_parts = parts
    parts = []

    def crenels(x0, x1, y, n):
        w = (x1 - x0) / (2 * n - 1)
        return [rect(x0 + 2 * i * w, y - 18, w, 20, fill=wall) for i in range(n)]

    parts.append(rect(250, 470, 210, 130, fill=wall))
    parts += crenels(250, 460, 472, 7)
    parts.append(rect(300, 380, 110, 100, fill=wall))
    parts += crenels(300, 410, 382, 4)
    for tx in (205, 445):
        parts.append(rect(tx, 420, 60, 180, fill=wall))
        parts.append(polygon([(tx - 10, 424), (tx + 30, 326), (tx + 70, 424)], fill=roof))
        parts.append(line(tx + 30, 326, tx + 30, 290, stroke="#8a8fa8", stroke_width=3))
        parts.append(polygon([(tx + 30, 290), (tx + 62, 300), (tx + 30, 310)], fill="#c62828"))
    parts.append(polygon([(320, 370), (355, 286), (390, 370)], fill=roof))
    parts.append(rect(312, 368, 86, 14, fill=wall))
    lit = "#ffd95a"

    def window(x, y, w=16, h=26):
        return path(f"M{num(x)},{num(y + h)} V{num(y + w / 2)} A{num(w / 2)},{num(w / 2)} 0 0 1 {num(x + w)},"
                    f"{num(y + w / 2)} V{num(y + h)} Z", fill=lit)

    parts += [window(227, 470), window(467, 470), window(227, 530), window(467, 530), window(330, 410),
              window(366, 410), window(285, 510), window(410, 510)]
    parts.append(path("M330,600 V560 A25,25 0 0 1 380,560 V600 Z", fill="#2a1d10"))
    castle = group(parts, transform=f"translate({num(CENTER_X)} 604) scale(1.3) translate({num(-CENTER_X)} -604)")
    return hill_parts + [castle] + near_hill, "#6f86c4"


# --- 11: palm beach ----------------------------------------------------------


def frond(x, y, length, angle, droop):
    """A palm leaf from the crown at (x, y): a curved rib with a notched blade either side."""
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a) + droop
    mx, my = x + length * 0.55 * math.cos(a), y + length * 0.55 * math.sin(a) - abs(droop) * 0.25
    n = 18
    upper, lower = [], []
    for i in range(n + 1):
        t = i / n
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * ex
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * ey
        tx = 2 * (1 - t) * (mx - x) + 2 * t * (ex - mx)
        ty = 2 * (1 - t) * (my - y) + 2 * t * (ey - my)
        norm = math.hypot(tx, ty) or 1
        nx, ny = -ty / norm, tx / norm
        width = 44 * math.sin(math.pi * min(1.0, 0.1 + t)) ** 0.7 + 3
        notch = 1.0 if i % 2 == 0 else 0.55
        # The tips of the leaflets lean towards the end of the leaf.
        lean = 10 if i % 2 == 0 else 0
        upper.append((px + nx * width * notch + tx / norm * lean, py + ny * width * notch + ty / norm * lean))
        lower.append((px - nx * width * notch + tx / norm * lean, py - ny * width * notch + ty / norm * lean))
    outline = upper + list(reversed(lower))
    return [polygon(outline, fill="#2e8b3a", stroke="#16501f", stroke_width=3, stroke_linejoin="round"),
            path(f"M{num(x)},{num(y)} Q{num(mx)},{num(my)} {num(ex)},{num(ey)}", fill="none", stroke="#1b5e20",
                 stroke_width=5, stroke_linecap="round")]


def palm_beach():
    parts = [linear_gradient("sky2", [(0, "#3aa0e8"), (0.6, "#bde6ff"), (1, "#ffe2b8")]),
             fill_panel("url(#sky2)")]
    parts += [circle(520, 200, 92, fill="#fff3b0", opacity=0.35), circle(520, 200, 62, fill="#ffd23f")]
    # Gulls.
    for gx, gy in ((150, 170), (220, 130), (600, 330)):
        parts.append(path(f"M{gx - 20},{gy} Q{gx - 10},{gy - 12} {gx},{gy} Q{gx + 10},{gy - 12} {gx + 20},{gy}",
                          fill="none", stroke="#2b2b2b", stroke_width=4))
    # Sea with wave lines, then the beach.
    parts.append(rect(X0 - 2, 560, PANEL_W + 4, 140, fill="#1976c9"))
    parts.append(rect(X0 - 2, 556, PANEL_W + 4, 12, fill="#5fb2ec"))
    for wy, wx in ((600, 80), (630, 230), (660, 120), (610, 420), (650, 520)):
        parts.append(path(f"M{wx},{wy} q15,-10 30,0 t30,0", fill="none", stroke="#ffffff", stroke_width=4))
    parts.append(path(f"M{X0 - 2},700 C200,670 420,720 {X1 + 2},680 L{X1 + 2},{Y1 + 2} L{X0 - 2},{Y1 + 2} Z",
                      fill="#f2d49b"))
    parts.append(path(f"M{X0 - 2},700 C200,670 420,720 {X1 + 2},680", fill="none", stroke="#ffffff",
                      stroke_width=8))
    # Trunk: a tapering curve made of ringed segments.
    base_x, base_y, top_x, top_y = 200, 860, 330, 330
    segments = 11
    for i in range(segments):
        t0, t1 = i / segments, (i + 1) / segments

        def at(t):
            x = base_x + (top_x - base_x) * t + 80 * math.sin(math.pi * t) * 0.8
            y = base_y + (top_y - base_y) * t
            return x, y

        (xa, ya), (xb, yb) = at(t0), at(t1)
        wa, wb = 34 - 16 * t0, 34 - 16 * t1
        parts.append(polygon([(xa - wa, ya), (xa + wa, ya + 6), (xb + wb, yb + 6), (xb - wb, yb)],
                             fill="#9a6433" if i % 2 else "#86552a", stroke="#5a3515", stroke_width=3,
                             stroke_linejoin="round"))
    # Crown of fronds and coconuts.
    cx, cy = top_x + 2, top_y - 6
    for angle, length, droop in ((-170, 230, 120), (-140, 200, 40), (-95, 150, -10), (-40, 200, 40),
                                 (-10, 240, 130), (160, 170, 150), (30, 180, 160)):
        parts += frond(cx, cy, length, angle, droop)
    parts += [circle(cx - 20, cy + 22, 20, fill="#6b3d16", stroke="#3a200a", stroke_width=3),
              circle(cx + 16, cy + 26, 20, fill="#7a4a1f", stroke="#3a200a", stroke_width=3),
              circle(cx - 2, cy + 44, 19, fill="#6b3d16", stroke="#3a200a", stroke_width=3)]
    return parts, "#1976c9"


# --- 12: a hand in a striped sleeve holding playing cards ---------------------


def mini_card(x, y, angle, rank, suit):
    colour = "#cc1430" if suit in (DIAMONDS, HEARTS) else "#141414"
    parts = [rect(-62, -180, 124, 176, rx=12, fill="#ffffff", stroke="#444444", stroke_width=4),
             pip(suit, 0, -100, 62),
             path(rank, fill="none", stroke=colour, stroke_width=8)]
    return group(parts, transform=f"translate({num(x)} {num(y)}) rotate({num(angle)})")


def hand_of_cards():
    ground = [radial_gradient("felt", [(0, "#2f8f62"), (1, "#145238")], r=0.75), fill_panel("url(#felt)")]
    # Diamond sparkle on the felt, like a printed pattern behind the picture.
    for i in range(-6, 7):
        for j in range(-8, 9):
            x, y = CENTER_X + i * 60 + (30 if j % 2 else 0), 475 + j * 60
            if X0 + 10 < x < X1 - 10 and Y0 + 10 < y < Y1 - 10:
                ground.append(polygon([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], fill="#3fa574"))
    parts = []
    pivot_x, pivot_y = CENTER_X + 6, 560
    letter_a = "M-52,-130 L-40,-168 L-28,-130 M-48,-143 H-32"
    letter_k = "M-50,-168 V-130 M-30,-168 L-50,-148 L-30,-130"
    letter_q = "M-40,-168 C-56,-168 -56,-130 -40,-130 C-24,-130 -24,-168 -40,-168 M-38,-140 L-26,-128"
    letter_j = "M-34,-168 V-140 C-34,-128 -50,-128 -52,-140"
    for angle, rank, suit in ((-36, letter_a, SPADES), (-18, letter_k, HEARTS), (0, letter_q, CLUBS),
                              (18, letter_j, DIAMONDS), (36, letter_a, HEARTS)):
        parts.append(mini_card(pivot_x, pivot_y + 40, angle, rank, suit))
    # Sleeve: a convex band from the bottom edge up to the wrist, striped across.
    sleeve = [(230, Y1 + 4), (268, 700), (452, 700), (494, Y1 + 4)]
    stripe = 34
    for k in range(-2, 14):
        y0 = 700 + k * stripe
        band = [(0, y0 - 40), (WIDTH, y0 + 40), (WIDTH, y0 + 40 + stripe), (0, y0 - 40 + stripe)]
        piece = clip_polygon(band, sleeve)
        if len(piece) >= 3:
            parts.append(polygon(piece, fill="#d32f2f" if k % 2 else "#fdfdfd"))
    parts.append(polygon(sleeve, fill="none", stroke=INK, stroke_width=5, stroke_linejoin="round"))
    skin, shade = "#f6cfa9", "#b9835a"
    # Palm and the back of the hand, then the thumb over the cards and the fingers round them.
    parts.append(path("M276,700 C262,640 270,580 300,560 L420,556 C452,580 452,650 440,700 Z", fill=skin,
                      stroke=shade, stroke_width=5))
    for i, (fx, fy) in enumerate(((300, 552), (338, 540), (376, 540), (412, 552))):
        parts.append(rect(fx - 20, fy - 28, 40, 60, rx=20, fill=skin, stroke=shade, stroke_width=5))
        parts.append(path(f"M{fx - 12},{fy + 12} Q{fx},{fy + 18} {fx + 12},{fy + 12}", fill="none", stroke=shade,
                          stroke_width=3))
    parts.append(path("M276,640 C240,620 236,560 268,520 C284,500 306,510 300,536 C296,560 298,600 318,630 Z",
                      fill=skin, stroke=shade, stroke_width=5))
    # The cuff at the wrist.
    parts.append(rect(258, 690, 204, 30, rx=8, fill="#fdfdfd", stroke=INK, stroke_width=5))
    parts += [circle(x, 705, 5, fill="#b0b0b0") for x in (300, 420)]
    grown = group(parts, transform=f"translate({num(CENTER_X)} {Y1}) scale(1.55) translate({num(-CENTER_X)} {-Y1})")
    return ground + [grown], "#0f3d28"


BACKS = [
    lambda: checkerboard("#c8102e", "#fbe4e4"),
    lambda: checkerboard("#1d4fa3", "#e3ecfb"),
    lambda: lattice("#b5121b", "#f4c7c3", "#ffffff", "#7d0c12"),
    lambda: lattice("#1b3f8f", "#c5d6f5", "#ffffff", "#0f2a66"),
    robot,
    rose,
    lambda: holly("#3a9a52", "#1f6e36", "#0f4d22", "#8fd19e", "#15532a"),
    lambda: holly("#3d7fd1", "#1c4f91", "#1f7a35", "#a8e0a0", "#183f78"),
    fishes,
    seashell_rainbow,
    castle_night,
    palm_beach,
    hand_of_cards,
]

TITLES = ["red checkerboard", "blue checkerboard", "red diagonal lattice", "blue diagonal lattice",
          "toy robot", "red rose on dark green", "holly on green", "holly on blue", "red fish on white",
          "seashell before a rainbow", "castle on a hill at night", "palm beach",
          "hand in a striped sleeve holding playing cards"]


def back_svg(n):
    art, frame = BACKS[n]()
    body = [card_base()] + art + [
        ring_path(X0, Y0, PANEL_W, PANEL_H, PANEL_R),
        rect(X0, Y0, PANEL_W, PANEL_H, rx=PANEL_R, fill="none", stroke=frame, stroke_width=6),
        card_border(),
    ]
    return document(body, f"Card back {n}: {TITLES[n]}")


def backs():
    for n in range(len(BACKS)):
        yield 180 + n, back_svg(n)
