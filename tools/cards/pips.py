"""The four suit signs and the five rank letters of the corner index.

Suit signs are drawn in a box 100 wide centred on the origin; `pip` places
one at a point and size. Rank letters are stroked lines in a 100 x 150 box
rather than text, so the index looks the same whatever fonts are installed.
"""

from svg import BLACK, RED, circle, group, num, path

CLUBS, DIAMONDS, HEARTS, SPADES = 0, 1, 2, 3
ACE, TEN, JACK, QUEEN, KING = 1, 10, 11, 12, 13

SUIT_NAMES = {CLUBS: "Clubs", DIAMONDS: "Diamonds", HEARTS: "Hearts", SPADES: "Spades"}
RANK_NAMES = {ACE: "Ace", TEN: "Ten", JACK: "Jack", QUEEN: "Queen", KING: "King"}


def suit_colour(suit):
    return RED if suit in (DIAMONDS, HEARTS) else BLACK


HEART_D = ("M0,47 C-14,30 -50,8 -50,-20 C-50,-40 -36,-50 -23,-50 C-11,-50 -3,-43 0,-32 "
           "C3,-43 11,-50 23,-50 C36,-50 50,-40 50,-20 C50,8 14,30 0,47 Z")
DIAMOND_D = "M0,-54 C12,-34 24,-18 40,0 C24,18 12,34 0,54 C-12,34 -24,18 -40,0 C-24,-18 -12,-34 0,-54 Z"
SPADE_D = ("M0,-52 C-8,-34 -50,-14 -50,12 C-50,30 -37,39 -24,39 C-13,39 -6,34 -3,28 "
           "C-4,39 -10,47 -20,52 L20,52 C10,47 4,39 3,28 C6,34 13,39 24,39 "
           "C37,39 50,30 50,12 C50,-14 8,-34 0,-52 Z")
CLUB_STEM_D = "M-5,4 C-5,28 -10,42 -21,52 L21,52 C10,42 5,28 5,4 Z"


def suit_shape(suit, fill):
    """The sign in its own 100-unit box, as SVG elements."""
    if suit == HEARTS:
        return [path(HEART_D, fill=fill)]
    if suit == DIAMONDS:
        return [path(DIAMOND_D, fill=fill)]
    if suit == SPADES:
        return [path(SPADE_D, fill=fill)]
    return [
        circle(0, -26, 23.5, fill=fill),
        circle(-25, 10, 23.5, fill=fill),
        circle(25, 10, 23.5, fill=fill),
        circle(0, 4, 14, fill=fill),
        path(CLUB_STEM_D, fill=fill),
    ]


def pip(suit, x, y, size, turned=False, fill=None):
    """One suit sign `size` units wide centred at (x, y)."""
    fill = fill or suit_colour(suit)
    t = f"translate({num(x)} {num(y)}) scale({size / 100:.4g})"
    if turned:
        t += " rotate(180)"
    return group(suit_shape(suit, fill), transform=t)


# Rank letters: centre lines of strokes in a 100 x 150 box.
RANK_STROKES = {
    ACE: ["M4,150 L50,2 L96,150", "M22,100 H78"],
    KING: ["M12,0 V150", "M92,0 L14,92", "M44,58 L96,150"],
    QUEEN: ["M50,4 C90,4 92,40 92,75 C92,110 88,146 50,146 C12,146 8,110 8,75 C8,40 10,4 50,4 Z",
            "M58,108 L98,152"],
    JACK: ["M30,6 H96", "M74,6 V104 C74,136 60,148 40,148 C20,148 6,138 6,108"],
    TEN: ["M-6,26 L16,4 V150", "M74,4 C100,4 104,40 104,77 C104,114 100,146 74,146 "
          "C48,146 44,114 44,77 C44,40 48,4 74,4 Z"],
}


def rank_letter(rank, x, y, height, colour, weight=21):
    """A rank letter whose 100 x 150 box starts at (x, y), scaled to `height`."""
    s = height / 150
    strokes = [path(d, fill="none", stroke=colour, stroke_width=weight, stroke_linejoin="miter",
                    stroke_miterlimit=6, stroke_linecap="butt") for d in RANK_STROKES[rank]]
    if rank == TEN:
        # The two figures share one box; pull them together so "10" is no wider than a letter.
        strokes = [path(d, fill="none", stroke=colour, stroke_width=weight, stroke_linecap="butt",
                        stroke_linejoin="miter") for d in RANK_STROKES[rank]]
        return group(strokes, transform=f"translate({num(x)} {num(y)}) scale({s * 0.96:.4f} {s:.4f})")
    return group(strokes, transform=f"translate({num(x)} {num(y)}) scale({s:.4f})")
