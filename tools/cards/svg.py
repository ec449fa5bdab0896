"""Small SVG building blocks shared by the face and back generators.

Everything is drawn in a 710 x 950 design space (ten times the 71 x 95 card)
so coordinates stay readable integers. The renderer that shows the cards
understands only static SVG Tiny: no clip paths, masks or patterns. Shapes
that must stay inside an area are therefore either computed already clipped
(see clip_polygon, clip_segment) or covered afterwards by a white ring
(ring_path) that hides whatever spills over an inner frame.
"""

import math

WIDTH = 710
HEIGHT = 950
CENTER_X = WIDTH / 2
CENTER_Y = HEIGHT / 2
CORNER = 42  # radius of the card's own rounded corners

RED = "#cc1430"
BLACK = "#141414"
BORDER = "#7a7a7a"


def num(v):
    """A coordinate as short text: at most one decimal."""
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return f"{r:.1f}"


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = num(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"' + (
        f' rx="{num(rx)}"' if rx else "") + f" {attrs(**kw)}/>"


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" {attrs(**kw)}/>'


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}" {attrs(**kw)}/>'


def polyline(points, **kw):
    return f'<polyline points="{pts(points)}" {attrs(fill="none", **kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def group(children, transform=None, **kw):
    head = "<g"
    if transform:
        head += f' transform="{transform}"'
    extra = attrs(**kw)
    if extra:
        head += " " + extra
    return head + ">" + "".join(children) + "</g>"


def rounded_rect_d(x, y, w, h, r):
    """Path data of a rounded rectangle, usable inside a compound path."""
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + h - r)} "
            f"V{num(y + r)} A{num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)} Z")


def card_outline_d(inset=0.0):
    return rounded_rect_d(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, CORNER - inset)


def ring_path(x, y, w, h, r, fill="#ffffff"):
    """White between the card's edge and an inner rounded frame: it hides
    anything drawn past the frame, standing in for a clip path."""
    return path(card_outline_d(1) + " " + rounded_rect_d(x, y, w, h, r), fill=fill, fill_rule="evenodd")


def document(body, title):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="71" height="95" viewBox="0 0 {WIDTH} {HEIGHT}">\n'
            f"<title>{title}</title>\n" + "\n".join(body) + "\n</svg>\n")


def card_base(fill="#ffffff"):
    return path(card_outline_d(1.5), fill=fill)


def card_border():
    return path(card_outline_d(3), fill="none", stroke=BORDER, stroke_width=6)


def rotate_half():
    """The transform that turns a drawing of the top half into the bottom half."""
    return f"rotate(180 {num(CENTER_X)} {num(CENTER_Y)})"


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">'
            f"{s}</linearGradient></defs>")


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}">'
            f"{s}</radialGradient></defs>")


# --- geometry -------------------------------------------------------------


def clip_polygon(subject, clip):
    """Sutherland-Hodgman: the part of `subject` inside the convex, clockwise
    (in screen coordinates) polygon `clip`."""

    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross_point(p, q, a, b):
        x1, y1 = p
        x2, y2 = q
        x3, y3 = a
        x4, y4 = b
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        src, out = out, []
        if not src:
            break
        prev = src[-1]
        for cur in src:
            if inside(cur, a, b):
                if not inside(prev, a, b):
                    out.append(cross_point(prev, cur, a, b))
                out.append(cur)
            elif inside(prev, a, b):
                out.append(cross_point(prev, cur, a, b))
            prev = cur
    return out


def clip_segment(x1, y1, x2, y2, rx0, ry0, rx1, ry1):
    """Liang-Barsky: the part of a segment inside a rectangle, or None."""
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - rx0), (dx, rx1 - x1), (-dy, y1 - ry0), (dy, ry1 - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy)


def rect_polygon(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


class Lcg:
    """A fixed pseudo-random sequence, so the generated files never change
    unless the drawing code does."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF

    def between(self, lo, hi):
        return lo + (hi - lo) * self.next()


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return (cx + r * math.cos(a), cy + r * math.sin(a))
