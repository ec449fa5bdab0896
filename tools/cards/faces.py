"""The twenty card faces: Ace, Ten, Jack, Queen and King of each suit.

A face is a white card with a thin border, the corner index (rank over suit
sign) top left and turned bottom right, and the picture between them: one
large sign for the Ace, ten signs in two columns of four and two in the
middle for the Ten, and for the court cards a framed half-length figure
drawn once and turned for the lower half.

The index is large because in the hand only the card's left 29 units show.
"""

import math

from pips import ACE, CLUBS, DIAMONDS, HEARTS, JACK, KING, QUEEN, RANK_NAMES, SPADES, SUIT_NAMES, TEN
from pips import pip, rank_letter, suit_colour
from svg import (CENTER_X, CENTER_Y, card_base, card_border, circle, document, ellipse, group, line, num,
                 path, polygon, rect, ring_path, rotate_half)

INDEX_X = 20
INDEX_Y = 34
INDEX_HEIGHT = 158
INDEX_PIP_Y = 276
INDEX_PIP_SIZE = 100

# The court frame and the half of it that holds one figure.
FRAME_X, FRAME_Y, FRAME_W, FRAME_H = 164, 58, 382, 834
HALF_H = FRAME_H / 2

INK = "#1d1d1d"
GOLD = "#f0b93a"
GOLD_DARK = "#a8741a"
SKIN = "#f8dcc0"
CREAM = "#fdf8ec"
COURT_RED = "#c8202f"
COURT_BLUE = "#23489a"
COURT_GREEN = "#2f7d45"

# Robe colours per suit: main colour, trim colour. Each suit's courts get their own dress.
ROBES = {
    CLUBS: (COURT_BLUE, COURT_RED),
    DIAMONDS: (COURT_RED, COURT_GREEN),
    HEARTS: (COURT_RED, COURT_BLUE),
    SPADES: (COURT_BLUE, GOLD),
}
HAIR = {CLUBS: "#5b3a1e", DIAMONDS: "#c98a2c", HEARTS: "#8a4b20", SPADES: "#2b2220"}


def corner_index(rank, suit):
    colour = suit_colour(suit)
    width = INDEX_HEIGHT * 100 / 150
    top = [
        rank_letter(rank, INDEX_X + (8 if rank == TEN else 0), INDEX_Y, INDEX_HEIGHT, colour),
        pip(suit, INDEX_X + width / 2 + (2 if rank == TEN else 0), INDEX_PIP_Y, INDEX_PIP_SIZE),
    ]
    return [group(top), group(top, transform=rotate_half())]


def ace_picture(suit):
    size = 300 if suit != SPADES else 330
    parts = [pip(suit, CENTER_X, CENTER_Y, size)]
    return parts


TEN_COLUMNS = (250, 460)
TEN_ROWS = (172, 372, 578, 778)
TEN_MIDDLE = (272, 678)
TEN_PIP = 108


def ten_picture(suit):
    parts = []
    for y in TEN_ROWS:
        for x in TEN_COLUMNS:
            parts.append(pip(suit, x, y, TEN_PIP, turned=y > CENTER_Y))
    for y in TEN_MIDDLE:
        parts.append(pip(suit, CENTER_X, y, TEN_PIP, turned=y > CENTER_Y))
    return parts


# --- court figures, drawn in the top half of the frame ------------------------
# Local coordinates: x 0..382 across the frame, y 0..417 down to its middle.


def robe(suit):
    main, trim = ROBES[suit]
    w, h = FRAME_W, HALF_H
    cx = w / 2
    return [
        # Shoulders and body.
        path(f"M40,{num(h)} L46,318 C50,284 78,266 122,258 L{num(w - 122)},258 C{num(w - 78)},266 "
             f"{num(w - 50)},284 {num(w - 46)},318 L{num(w - 40)},{num(h)} Z", fill=main, stroke=INK, stroke_width=4),
        # The sleeves: seams from the shoulders down the arms.
        path(f"M48,306 C78,320 92,356 94,{num(h)}", fill="none", stroke=INK, stroke_width=3),
        path(f"M{num(w - 48)},306 C{num(w - 78)},320 {num(w - 92)},356 {num(w - 94)},{num(h)}", fill="none",
             stroke=INK, stroke_width=3),
        # Trim down both fronts.
        path(f"M108,{num(h)} C110,350 120,300 146,266 L160,280 C142,314 140,356 140,{num(h)} Z", fill=trim,
             stroke=INK, stroke_width=3),
        path(f"M{num(w - 108)},{num(h)} C{num(w - 110)},350 {num(w - 120)},300 {num(w - 146)},266 "
             f"L{num(w - 160)},280 C{num(w - 142)},314 {num(w - 140)},356 {num(w - 140)},{num(h)} Z",
             fill=trim, stroke=INK, stroke_width=3),
        # Cuffs at the wrists, in the trim colour.
        rect(44, 392, 54, 16, fill=trim, stroke=INK, stroke_width=3),
        rect(w - 98, 392, 54, 16, fill=trim, stroke=INK, stroke_width=3),
        # The gold band with its pattern.
        path(f"M{num(cx - 24)},282 L{num(cx + 24)},282 L{num(cx + 34)},{num(h)} L{num(cx - 34)},{num(h)} Z",
             fill=GOLD, stroke=INK, stroke_width=3),
    ] + [
        group([line(-9, 0, 9, 0, stroke=INK, stroke_width=3), line(0, -9, 0, 9, stroke=INK, stroke_width=3)],
              transform=f"translate({num(cx)} {y})") for y in (310, 348, 386)
    ] + [
        # Ermine-like dots on the shoulders.
        circle(x, 292 + (abs(x - cx) - 110) * 0.3, 4, fill=INK) for x in (86, 110, w - 110, w - 86)
    ]


def collar(colour="#ffffff"):
    cx = FRAME_W / 2
    return [path(f"M{num(cx - 62)},244 Q{num(cx)},300 {num(cx + 62)},244 L{num(cx + 50)},234 "
                 f"Q{num(cx)},276 {num(cx - 50)},234 Z", fill=colour, stroke=INK, stroke_width=3)]


def face_features(cx, cy, beard=None):
    parts = [
        ellipse(cx, cy, 45, 56, fill=SKIN, stroke=INK, stroke_width=4),
        # Eyes with brows, looking a little to the side as court figures do.
        ellipse(cx - 17, cy - 6, 7, 4.5, fill="#ffffff", stroke=INK, stroke_width=2),
        ellipse(cx + 17, cy - 6, 7, 4.5, fill="#ffffff", stroke=INK, stroke_width=2),
        circle(cx - 19, cy - 6, 3.2, fill=INK),
        circle(cx + 15, cy - 6, 3.2, fill=INK),
        path(f"M{num(cx - 27)},{num(cy - 16)} Q{num(cx - 17)},{num(cy - 22)} {num(cx - 8)},{num(cy - 16)}",
             fill="none", stroke=INK, stroke_width=3),
        path(f"M{num(cx + 8)},{num(cy - 16)} Q{num(cx + 17)},{num(cy - 22)} {num(cx + 27)},{num(cy - 16)}",
             fill="none", stroke=INK, stroke_width=3),
        path(f"M{num(cx - 2)},{num(cy - 4)} L{num(cx - 7)},{num(cy + 14)} L{num(cx + 2)},{num(cy + 16)}",
             fill="none", stroke=INK, stroke_width=2.5),
    ]
    if beard:
        parts += [
            path(f"M{num(cx - 44)},{num(cy + 4)} C{num(cx - 44)},{num(cy + 60)} {num(cx - 20)},{num(cy + 92)} "
                 f"{num(cx)},{num(cy + 96)} C{num(cx + 20)},{num(cy + 92)} {num(cx + 44)},{num(cy + 60)} "
                 f"{num(cx + 44)},{num(cy + 4)} C{num(cx + 36)},{num(cy + 40)} {num(cx + 20)},{num(cy + 30)} "
                 f"{num(cx)},{num(cy + 30)} C{num(cx - 20)},{num(cy + 30)} {num(cx - 36)},{num(cy + 40)} "
                 f"{num(cx - 44)},{num(cy + 4)} Z", fill=beard, stroke=INK, stroke_width=3),
            # Moustache.
            path(f"M{num(cx - 26)},{num(cy + 30)} Q{num(cx - 10)},{num(cy + 16)} {num(cx)},{num(cy + 24)} "
                 f"Q{num(cx + 10)},{num(cy + 16)} {num(cx + 26)},{num(cy + 30)} Q{num(cx + 10)},{num(cy + 26)} "
                 f"{num(cx)},{num(cy + 30)} Q{num(cx - 10)},{num(cy + 26)} {num(cx - 26)},{num(cy + 30)} Z",
                 fill=beard, stroke=INK, stroke_width=2.5),
        ]
    else:
        parts.append(path(f"M{num(cx - 10)},{num(cy + 30)} Q{num(cx)},{num(cy + 36)} {num(cx + 10)},{num(cy + 30)}",
                          fill="none", stroke="#b3263a", stroke_width=4, stroke_linecap="round"))
    return parts


def crown(cx, base_y, width, height, tall=True):
    x0, x1 = cx - width / 2, cx + width / 2
    top = base_y - height
    mid = base_y - height * 0.45
    points = [(x0, base_y), (x0 - 4, top + 6), (x0 + width * 0.25, mid), (cx, top - (8 if tall else 0)),
              (x1 - width * 0.25, mid), (x1 + 4, top + 6), (x1, base_y)]
    parts = [polygon(points, fill=GOLD, stroke=INK, stroke_width=3, stroke_linejoin="round")]
    for px, py in ((x0 - 4, top + 6), (cx, top - (8 if tall else 0)), (x1 + 4, top + 6)):
        parts.append(circle(px, py, 6, fill=GOLD, stroke=INK, stroke_width=2.5))
    parts.append(rect(x0 - 2, base_y - 14, width + 4, 16, fill=GOLD, stroke=INK, stroke_width=3))
    for i, colour in enumerate((COURT_RED, COURT_BLUE, COURT_RED)):
        parts.append(circle(cx + (i - 1) * width * 0.3, base_y - 6, 4.5, fill=colour))
    return parts


HEAD_SCALE = 1.2


def neck(cx, cy):
    return rect(cx - 16, cy + 40, 32, 40, fill=SKIN, stroke=INK, stroke_width=3)


def enlarged(parts, cx, cy):
    """Heads are drawn a size up, growing upwards from the neck, so faces
    read at card size."""
    px, py = cx, cy + 60
    return group(parts, transform=f"translate({num(px)} {num(py)}) scale({HEAD_SCALE}) "
                                  f"translate({num(-px)} {num(-py)})")


def hand(x, y):
    return [ellipse(x, y, 17, 14, fill=SKIN, stroke=INK, stroke_width=3)]


def king_figure(suit):
    cx, cy = FRAME_W / 2, 176
    beard = "#e9e4da" if suit in (CLUBS, SPADES) else "#a0612b"
    sceptre_x = FRAME_W - 74
    parts = robe(suit) + [enlarged([neck(cx, cy)], cx, cy)] + collar(GOLD)
    head = [
        # Hair behind the head.
        path(f"M{num(cx - 50)},{num(cy - 20)} C{num(cx - 66)},{num(cy + 30)} {num(cx - 56)},{num(cy + 60)} "
             f"{num(cx - 40)},{num(cy + 70)} L{num(cx + 40)},{num(cy + 70)} C{num(cx + 56)},{num(cy + 60)} "
             f"{num(cx + 66)},{num(cy + 30)} {num(cx + 50)},{num(cy - 20)} Z", fill=beard, stroke=INK,
             stroke_width=3),
    ]
    head += face_features(cx, cy, beard=beard)
    head += crown(cx, cy - 40, 100, 64)
    parts.append(enlarged(head, cx, cy))
    # The sceptre, held at the chest, with an orb and cross on top.
    parts += [
        rect(sceptre_x - 6, 150, 12, HALF_H - 150, fill=GOLD, stroke=INK, stroke_width=3),
        circle(sceptre_x, 136, 20, fill=GOLD, stroke=INK, stroke_width=3),
        line(sceptre_x, 92, sceptre_x, 116, stroke=INK, stroke_width=5),
        line(sceptre_x - 11, 103, sceptre_x + 11, 103, stroke=INK, stroke_width=5),
        line(sceptre_x - 20, 136, sceptre_x + 20, 136, stroke=INK, stroke_width=2.5),
    ]
    parts += hand(sceptre_x, 330)
    parts.append(pip(suit, 60, 64, 74))
    return parts


def flower(x, y):
    parts = [path(f"M{num(x)},{num(y + 20)} C{num(x + 8)},{num(y + 60)} {num(x - 6)},{num(y + 100)} "
                  f"{num(x + 2)},{num(y + 130)}", fill="none", stroke=COURT_GREEN, stroke_width=6),
             path(f"M{num(x + 2)},{num(y + 70)} C{num(x + 26)},{num(y + 56)} {num(x + 40)},{num(y + 62)} "
                  f"{num(x + 46)},{num(y + 70)} C{num(x + 30)},{num(y + 84)} {num(x + 16)},{num(y + 84)} "
                  f"{num(x + 2)},{num(y + 70)} Z", fill=COURT_GREEN, stroke=INK, stroke_width=2)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        parts.append(circle(x + 17 * math.cos(a), y + 17 * math.sin(a), 13, fill="#e0455a", stroke=INK,
                            stroke_width=2.5))
    parts.append(circle(x, y, 9, fill=GOLD, stroke=INK, stroke_width=2.5))
    return parts


def queen_figure(suit):
    cx, cy = FRAME_W / 2, 180
    hair = HAIR[suit]
    back_hair = [
        # Long hair falling behind the shoulders.
        path(f"M{num(cx - 52)},{num(cy - 30)} C{num(cx - 80)},{num(cy + 40)} {num(cx - 78)},{num(cy + 80)} "
             f"{num(cx - 64)},{num(cy + 104)} L{num(cx + 64)},{num(cy + 104)} C{num(cx + 78)},{num(cy + 80)} "
             f"{num(cx + 80)},{num(cy + 40)} {num(cx + 52)},{num(cy - 30)} Z", fill=hair, stroke=INK,
             stroke_width=3),
    ]
    parts = [enlarged(back_hair, cx, cy)] + robe(suit) + [enlarged([neck(cx, cy)], cx, cy)] + collar("#ffffff")
    head = face_features(cx, cy)
    # Hair framing the face.
    head.append(path(f"M{num(cx - 46)},{num(cy + 6)} C{num(cx - 50)},{num(cy - 50)} {num(cx - 20)},{num(cy - 60)} "
                      f"{num(cx)},{num(cy - 58)} C{num(cx + 20)},{num(cy - 60)} {num(cx + 50)},{num(cy - 50)} "
                      f"{num(cx + 46)},{num(cy + 6)} C{num(cx + 36)},{num(cy - 24)} {num(cx + 14)},{num(cy - 36)} "
                      f"{num(cx)},{num(cy - 34)} C{num(cx - 14)},{num(cy - 36)} {num(cx - 36)},{num(cy - 24)} "
                      f"{num(cx - 46)},{num(cy + 6)} Z", fill=hair, stroke=INK, stroke_width=3))
    head += crown(cx, cy - 48, 74, 44, tall=False)
    parts.append(enlarged(head, cx, cy))
    flower_x = 78
    parts += flower(flower_x, 214)
    parts += hand(flower_x + 2, 340)
    parts.append(pip(suit, FRAME_W - 60, 64, 74))
    return parts


def feather(x, y):
    """A plume sweeping up and out from a hat band at (x, y)."""
    tip_x, tip_y = x + 110, y - 62
    outline = (f"M{num(x)},{num(y)} C{num(x + 14)},{num(y - 52)} {num(x + 64)},{num(y - 72)} {num(tip_x)},{num(tip_y)} "
               f"C{num(x + 92)},{num(y - 34)} {num(x + 50)},{num(y - 10)} {num(x + 12)},{num(y + 8)} Z")
    parts = [path(outline, fill="#ffffff", stroke=INK, stroke_width=3),
             path(f"M{num(x + 6)},{num(y + 2)} C{num(x + 30)},{num(y - 36)} {num(x + 66)},{num(y - 56)} "
                  f"{num(tip_x - 4)},{num(tip_y + 2)}", fill="none", stroke=INK, stroke_width=2)]
    for i in range(1, 6):
        t = i / 6
        bx = x + 6 + (tip_x - x) * t * 0.95
        by = y - 8 - 54 * t ** 0.8
        parts.append(line(bx, by, bx + 12, by + 14, stroke=INK, stroke_width=1.6))
    return parts


def halberd(x):
    return [
        rect(x - 5, 120, 10, HALF_H - 120, fill="#8a5a2b", stroke=INK, stroke_width=3),
        path(f"M{num(x + 4)},96 C{num(x + 40)},100 {num(x + 46)},130 {num(x + 40)},160 L{num(x + 4)},150 Z",
             fill="#d6dde4", stroke=INK, stroke_width=3),
        path(f"M{num(x - 4)},118 L{num(x - 26)},108 L{num(x - 4)},138 Z", fill="#d6dde4", stroke=INK,
             stroke_width=3),
        polygon([(x - 8, 122), (x, 52), (x + 8, 122)], fill="#d6dde4", stroke=INK, stroke_width=3),
    ]


def jack_figure(suit):
    cx, cy = FRAME_W / 2, 188
    main, trim = ROBES[suit]
    hair = HAIR[suit]
    head = [
        # Hair cut straight at the jaw.
        path(f"M{num(cx - 50)},{num(cy - 30)} C{num(cx - 60)},{num(cy + 10)} {num(cx - 58)},{num(cy + 40)} "
             f"{num(cx - 48)},{num(cy + 50)} L{num(cx + 48)},{num(cy + 50)} C{num(cx + 58)},{num(cy + 40)} "
             f"{num(cx + 60)},{num(cy + 10)} {num(cx + 50)},{num(cy - 30)} Z", fill=hair, stroke=INK,
             stroke_width=3),
    ]
    parts = robe(suit) + [enlarged([neck(cx, cy)], cx, cy)] + collar("#ffffff")
    head += face_features(cx, cy)
    # A soft cap with a brim, and a plume in its band.
    head += [
        path(f"M{num(cx - 58)},{num(cy - 40)} C{num(cx - 54)},{num(cy - 100)} {num(cx + 54)},{num(cy - 100)} "
             f"{num(cx + 58)},{num(cy - 40)} Z", fill=trim if trim != GOLD else COURT_RED, stroke=INK,
             stroke_width=3),
        ellipse(cx, cy - 40, 70, 13, fill=main, stroke=INK, stroke_width=3),
    ]
    head += feather(cx + 26, cy - 56)
    parts.append(enlarged(head, cx, cy))
    parts += halberd(60)
    parts += hand(60, 330)
    parts.append(pip(suit, FRAME_W - 54, 230, 64))
    return parts


FIGURES = {KING: king_figure, QUEEN: queen_figure, JACK: jack_figure}


def court_picture(rank, suit):
    top = FIGURES[rank](suit)
    half = group(top, transform=f"translate({FRAME_X} {FRAME_Y})")
    mid_y = FRAME_Y + HALF_H
    return [
        rect(FRAME_X, FRAME_Y, FRAME_W, FRAME_H, fill=CREAM),
        half,
        group([half], transform=rotate_half()),
        line(FRAME_X, mid_y, FRAME_X + FRAME_W, mid_y, stroke=INK, stroke_width=3),
        # Covers anything of the figure that reaches past the frame.
        ring_path(FRAME_X, FRAME_Y, FRAME_W, FRAME_H, 4),
        rect(FRAME_X, FRAME_Y, FRAME_W, FRAME_H, rx=4, fill="none", stroke=INK, stroke_width=5),
        rect(FRAME_X + 9, FRAME_Y + 9, FRAME_W - 18, FRAME_H - 18, rx=2, fill="none",
             stroke=suit_colour(suit), stroke_width=2.5),
    ]


def face_svg(suit, rank):
    if rank == ACE:
        picture = ace_picture(suit)
    elif rank == TEN:
        picture = ten_picture(suit)
    else:
        picture = court_picture(rank, suit)
    body = [card_base()] + picture + corner_index(rank, suit) + [card_border()]
    return document(body, f"{RANK_NAMES[rank]} of {SUIT_NAMES[suit]}")


def faces():
    """(picture number, SVG text) for every face."""
    for suit in (CLUBS, DIAMONDS, HEARTS, SPADES):
        for rank in (ACE, TEN, JACK, QUEEN, KING):
            yield 100 + 20 * suit + rank, face_svg(suit, rank)
