"""Tallowick's item pictures, each drawn in a 100 x 100 box, and the colours
that tie an item to where it belongs."""

import math

from assetgen.art import INK, circle, ell, line, poly, rect, shape_art, stroke

FLOWER_COLOURS = {1: "#e0453a", 2: "#f2c531", 3: "#3f7fe0", 4: "#a24fd0", 5: "#f08ac0"}
EGG_COLOURS = {21: "#e7d9b5", 23: "#9fd0e8", 28: "#b8e08a", 30: "#f2a65a", 31: "#e88fa8"}
FRAME_COLOURS = {11: "#c0392b", 12: "#e67e22", 14: "#f1c40f", 16: "#27ae60", 17: "#2980b9"}
# The symbols come in three sets, one colour a set, so the player can tell
# where each belongs: red for the cabinet of "zoom12", blue for the pedestal of
# "zoom40", green for the altar of "zoom31".
SYMBOL_SETS = {
    "red": ("#d9463b", [33, 34, 35, 36]),
    "blue": ("#3d7fe0", [9, 18, 19, 20]),
    "green": ("#3fae5a", [24, 25, 26, 27, 29, 37]),
}
SYMBOL_SHAPES = ["star", "moon", "heart", "diamond", "sun", "triangle"]


def symbol_of(n):
    for colour, items in SYMBOL_SETS.values():
        if n in items:
            return colour, SYMBOL_SHAPES[items.index(n)]
    return None


def item_art(n):
    """The picture of item n in a 100 x 100 box."""
    s = stroke(INK, 2)
    if n in FLOWER_COLOURS:
        c = FLOWER_COLOURS[n]
        petals = [circle(50 + 16 * math.cos(math.radians(a)), 36 + 16 * math.sin(math.radians(a)),
                         12, c, s) for a in range(0, 360, 60)]
        return ([line([(50, 50), (50, 92)], "#2f7a2f", 5),
                 poly([(50, 74), (70, 62), (74, 70)], "#3f9a3f", s)] + petals +
                [circle(50, 36, 9, "#f7e26b", s)])
    if n == 6:  # scissors
        return [line([(30, 20), (66, 70)], "#9aa4b0", 7), line([(70, 20), (34, 70)], "#b8c2ce", 7),
                ell(18, 66, 24, 24, None, stroke("#c0392b", 6)),
                ell(58, 66, 24, 24, None, stroke("#c0392b", 6)), circle(50, 45, 4, INK)]
    if n == 7:  # the clue: a folded note
        return [poly([(20, 14), (72, 14), (82, 26), (82, 88), (20, 88)], "#fbf3dc", s),
                poly([(72, 14), (72, 26), (82, 26)], "#d8cca8", s)] + [
                    line([(30, y), (72, y)], "#6b5b3b", 3) for y in (38, 52, 66)]
    if n == 8:  # the book
        return [rect(22, 14, 58, 74, "#7a2f2f", s), rect(28, 14, 6, 74, "#5a1f1f"),
                rect(44, 30, 28, 16, "#e9c46a", s)]
    if n == 10:  # the knife
        return [poly([(20, 66), (70, 18), (80, 22), (40, 70)], "#d5dbe2", s),
                rect(14, 66, 30, 12, "#6b4226", s)]
    if n in FRAME_COLOURS:  # a picture frame, each with its own colour
        c = FRAME_COLOURS[n]
        return [rect(16, 16, 68, 68, "#8a5a2b", stroke(INK, 3)), rect(28, 28, 44, 44, c, s),
                poly([(28, 72), (46, 48), (60, 62), (72, 50), (72, 72)], "#2c3e50")]
    if n == 13:  # a brass key
        return [ell(12, 34, 32, 32, "#e2b640", stroke(INK, 3)), circle(28, 50, 6, "#e9e2d0"),
                rect(42, 45, 44, 10, "#e2b640", s), rect(72, 55, 6, 14, "#e2b640", s),
                rect(82, 55, 5, 10, "#e2b640", s)]
    if n == 15:  # the broom
        return [line([(74, 10), (44, 62)], "#8b5a2b", 7),
                poly([(34, 56), (54, 66), (46, 92), (16, 80)], "#e3c26b", s)] + [
                    line([(30 + i * 5, 66 + i * 2), (24 + i * 5, 84 + i * 2)], "#a8873a", 2)
                    for i in range(4)]
    if n in EGG_COLOURS:
        c = EGG_COLOURS[n]
        return [ell(26, 14, 48, 70, c, stroke(INK, 3)), ell(36, 26, 12, 18, "#ffffff")]
    if n == 22:  # the clue paper: a rolled scroll
        return [rect(24, 22, 52, 58, "#f4e3b2", s), ell(16, 14, 68, 14, "#d9c38a", s),
                ell(16, 74, 68, 14, "#d9c38a", s)] + [
                    line([(32, y), (68, y)], "#6b5b3b", 3) for y in (40, 52, 64)]
    if n == 32:  # the great silver key
        return [ell(8, 30, 40, 40, "#c8d0da", stroke(INK, 3)), circle(28, 50, 8, "#e9e2d0"),
                rect(46, 44, 46, 12, "#c8d0da", s), rect(74, 56, 7, 16, "#c8d0da", s),
                rect(84, 56, 7, 12, "#c8d0da", s)]
    sym = symbol_of(n)
    if sym:
        colour, shape = sym
        return [circle(50, 50, 40, "#fbf6ea", stroke(colour, 4))] + shape_art(shape, colour, r=28)
    raise ValueError(n)


ITEMS = range(1, 38)
