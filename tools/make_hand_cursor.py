#!/usr/bin/env python3
"""Draws the program's hand pointer and writes it as a Windows cursor file (.cur).

Usage: make_hand_cursor.py OUTPUT.CUR

The picture is a 32x32 pointing hand: '#' outline (black), '.' inside (white), blank
transparent. The hot spot is the tip of the index finger.
"""
import struct
import sys

HAND = [
    "      ##                        ",
    "     #..#                       ",
    "     #..#                       ",
    "     #..#                       ",
    "     #..#                       ",
    "     #..###                     ",
    "     #..#..###                  ",
    "     #..#..#..##                ",
    "     #..#..#..#.#               ",
    "  ## #..#..#..#..#              ",
    " #..##........#..#              ",
    " #...#...........#              ",
    "  #..#...........#              ",
    "  #..............#              ",
    "   #.............#              ",
    "   #............#               ",
    "    #...........#               ",
    "    #..........#                ",
    "     #.........#                ",
    "     #.........#                ",
    "     ###########                ",
]
HOT_SPOT = (6, 0)
SIZE = 32


def pixels():
    rows = [row.ljust(SIZE)[:SIZE] for row in HAND] + [" " * SIZE] * (SIZE - len(HAND))
    return rows


def cursor_bytes():
    rows = pixels()
    # Colour pixels, bottom row first, as BGRA.
    colour = bytearray()
    for row in reversed(rows):
        for c in row:
            if c == "#":
                colour += bytes((0, 0, 0, 255))
            elif c == ".":
                colour += bytes((255, 255, 255, 255))
            else:
                colour += bytes((0, 0, 0, 0))
    # AND mask, 1 bit a pixel, rows padded to 32 bits: 1 where transparent.
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for x, c in enumerate(row):
            if c == " ":
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOT_SPOT[0], HOT_SPOT[1],
                        len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(cursor_bytes())
