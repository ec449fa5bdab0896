#!/usr/bin/env python3
"""Writes the 33 card pictures into assets/cards/ and the resource list that
compiles them into the program.

    tools/cards/make_cards.py            # writes into assets/cards/ of this checkout
    tools/cards/make_cards.py --out DIR  # writes elsewhere, e.g. to compare

Pictures are numbered as the card control asks for them: 100 + 20 x suit +
rank for a face (suits 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades; ranks 1 Ace,
10 Ten, 11 Jack, 12 Queen, 13 King) and 180 + n for back design n (0..12).
Standard library only; the output is committed, so building the program
needs no Python.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backs import backs  # noqa: E402
from faces import faces  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "cards"))


def resource_list(numbers):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/cards">']
    lines += [f"  <file>{n}.svg</file>" for n in numbers]
    lines += ["</qresource>", "</RCC>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for the SVG files and cards.qrc")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    numbers = []
    for number, text in list(faces()) + list(backs()):
        with open(os.path.join(args.out, f"{number}.svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        numbers.append(number)
    with open(os.path.join(args.out, "cards.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write(resource_list(numbers))
    print(f"wrote {len(numbers)} pictures to {args.out}")


if __name__ == "__main__":
    main()
