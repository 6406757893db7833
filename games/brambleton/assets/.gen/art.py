"""Brambleton's item pictures, each drawn in a 100 x 100 box, and the colours
that tie a set's parts to their set."""

from assetgen.art import INK, circle, ell, line, poly, rect, rrect, shape_art, stroke

# Each set's parts share a colour, shown on the parts and on the set's sockets:
# red for the heart altar of "zoom8", blue for the coin chest of "zoom20",
# green for the frame of "zoom24", purple for the last set of "zoom35".
SETS = {"zm8_mc": ("#d9463b", [3, 4, 5, 6]), "zm20_mc": ("#3d7fe0", [9, 11, 12, 13]),
        "zm24_mc": ("#3fae5a", [14, 15, 16, 17]), "zm35_mc": ("#9a4fd0", [23, 24, 26, 27])}
HEART_COLOURS = {1: "#f08ac0", 2: "#f2a65a"}
SHAPES = {6: "star", 11: "moon", 12: "sun", 13: "diamond", 14: "star", 21: "sun", 23: "moon",
          24: "triangle", 25: "diamond", 30: "moon", 31: "sun"}
PIECE_TURN = {15: 0, 16: 1, 17: 2, 18: 3}


def colour_of(n):
    for colour, items in SETS.values():
        if n in items:
            return colour
    return HEART_COLOURS.get(n, "#c9a24a")


def heart(colour):
    return shape_art("heart", colour, r=34)


def scroll(paper="#f4e3b2", ribbon="#b0413e"):
    s = stroke(INK, 2)
    return [rect(24, 22, 52, 58, paper, s), ell(16, 14, 68, 14, "#d9c38a", s), ell(16, 74, 68, 14, "#d9c38a", s),
            rect(44, 40, 12, 22, ribbon, s)]


def clue_paper():
    s = stroke(INK, 2)
    return ([poly([(20, 14), (72, 14), (82, 26), (82, 88), (20, 88)], "#fbf3dc", s),
             poly([(72, 14), (72, 26), (82, 26)], "#d8cca8", s)] +
            [line([(30, y), (72, y)], "#6b5b3b", 3) for y in (38, 52, 66)])


def puzzle_piece(colour, turn):
    """A jigsaw piece: a square with a knob; the knob on another side per piece."""
    s = stroke(INK, 3)
    knobs = [(50, 16), (84, 50), (50, 84), (16, 50)]
    kx, ky = knobs[turn]
    return [rect(26, 26, 48, 48, colour, s), circle(kx, ky, 12, colour, s), rect(30, 30, 40, 40, colour)]


def item_art(n):
    """The picture of item n in a 100 x 100 box."""
    s = stroke(INK, 2)
    if n in (1, 2, 3, 4, 5, 27):
        return heart(colour_of(n))
    if n in (7, 19, 20):
        return scroll(ribbon={7: "#d9463b", 19: "#3d7fe0", 20: "#3fae5a"}[n])
    if n == 8:  # the knife
        return [poly([(20, 66), (70, 18), (80, 22), (40, 70)], "#d5dbe2", s), rect(14, 66, 30, 12, "#6b4226", s)]
    if n == 9:  # the money bag
        return [ell(18, 34, 64, 56, "#c9a24a", stroke(INK, 3)), poly([(38, 36), (62, 36), (70, 16), (30, 16)],
                                                                     "#b08a3a", s),
                line([(36, 36), (64, 36)], "#6b4226", 4), circle(50, 64, 12, "#f2c14e", s)]
    if n == 10:  # the card
        return [rrect(22, 12, 56, 78, 8, "#fbf6ea", stroke(INK, 3))] + shape_art("diamond", "#d9463b", 50, 51, 20)
    if n in (15, 16, 17, 18):
        return puzzle_piece(colour_of(n) if n != 18 else "#e2b640", PIECE_TURN[n])
    if n in (22, 26):
        return clue_paper()
    if n == 28:  # a kerchief
        return [poly([(14, 20), (86, 20), (50, 86)], "#3f7fe0", stroke(INK, 3)), circle(50, 34, 6, "#ffffff")]
    if n == 29:  # a book
        return [rect(22, 14, 58, 74, "#7a2f2f", s), rect(28, 14, 6, 74, "#5a1f1f"), rect(44, 30, 28, 16, "#e9c46a", s)]
    if n == 32:  # a key
        return [ell(8, 30, 40, 40, "#c8d0da", stroke(INK, 3)), circle(28, 50, 8, "#e9e2d0"),
                rect(46, 44, 46, 12, "#c8d0da", s), rect(74, 56, 7, 16, "#c8d0da", s)]
    if n in SHAPES:
        colour = colour_of(n)
        return [circle(50, 50, 40, "#fbf6ea", stroke(colour, 4))] + shape_art(SHAPES[n], colour, r=28)
    raise ValueError(n)


ITEMS = range(1, 33)
