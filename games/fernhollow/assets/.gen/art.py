"""Fernhollow's item pictures, each drawn in a 100 x 100 box, and the colours
and shapes that tie an item to the place where it belongs."""

from assetgen.art import INK, circle, ell, line, poly, rect, rrect, shape_art, star, stroke

STAR_COLOURS = {1: "#e0453a", 2: "#f2c531", 4: "#3f7fe0", 5: "#a24fd0", 6: "#3fae5a"}
# The puzzle pieces of the two sets: each its own colour and mark, so that the
# four of "zoom16" and the five of "zoom32" all look different.
# No piece wears the moon: its cut-out is drawn in the slot's paper colour,
# which on a coloured piece reads as a pale blot rather than a crescent.
PIECE_LOOKS = {7: ("#d9463b", "star"), 8: ("#3d7fe0", "triangle"), 11: ("#3fae5a", "heart"),
               12: ("#e8b923", "diamond"),
               24: ("#e67e22", "sun"), 25: ("#9b59b6", "triangle"), 26: ("#1abc9c", "star"),
               27: ("#c0392b", "diamond"), 28: ("#2c3e9a", "heart")}
CARD_SUITS = {17: "heart", 18: "diamond", 19: "star", 20: "moon", 21: "sun", 22: "triangle"}
CARD_COLOURS = {17: "#c0392b", 18: "#d35400", 19: "#b7950b", 20: "#2471a3", 21: "#7d3c98", 22: "#1e8449"}
OBJECT_COLOURS = {13: "#d4a017", 14: "#8e44ad", 15: "#e74c3c", 16: "#16a085", 23: "#7f8c8d"}
SCROLL_COLOURS = {29: ("#f4e3b2", "#c0392b"), 30: ("#dff0d8", "#2e86c1")}


def jigsaw(colour):
    """A jigsaw piece: a square with a knob to the right and one below."""
    s = stroke(INK, 3)
    return [rect(18, 18, 52, 52, colour, s), circle(78, 44, 10, colour, s), circle(44, 78, 10, colour, s),
            rect(66, 36, 6, 16, colour), rect(36, 66, 16, 6, colour)]


def object_art(n, cx=50, cy=50, k=1.0):
    """The five objects of the set of "zoom28": a bell, a goblet, an apple, a
    lantern and a feather."""
    c = OBJECT_COLOURS[n]
    s = stroke(INK, 3)

    def p(x, y):
        return (cx + (x - 50) * k, cy + (y - 50) * k)

    if n == 13:  # a bell
        return [poly([p(50, 14), p(70, 30), p(76, 72), p(84, 80), p(16, 80), p(24, 72), p(30, 30)], c, s),
                circle(*p(50, 86), 7 * k, INK)]
    if n == 14:  # a goblet
        return [poly([p(24, 16), p(76, 16), p(62, 52), p(38, 52)], c, s), rect(*p(46, 52), 8 * k, 26 * k, c, s),
                rect(*p(30, 78), 40 * k, 8 * k, c, s)]
    if n == 15:  # an apple
        return [circle(*p(50, 56), 32 * k, c, s), line([p(50, 26), p(56, 12)], "#6b4226", 5),
                poly([p(56, 20), p(76, 12), p(66, 28)], "#3f9a3f", stroke(INK, 2))]
    if n == 16:  # a lantern
        return [rect(*p(30, 26), 40 * k, 56 * k, c, s), rect(*p(38, 34), 24 * k, 40 * k, "#fff3a0", s),
                rect(*p(26, 18), 48 * k, 10 * k, INK), ell(*p(40, 6), 20 * k, 16 * k, None, stroke(INK, 4))]
    if n == 23:  # a feather
        return [poly([p(20, 86), p(40, 46), p(72, 14), p(80, 20), p(56, 58)], c, s),
                line([p(20, 86), p(74, 18)], "#ecf0f1", 3)]
    raise ValueError(n)


def item_art(n):
    """The picture of item n in a 100 x 100 box."""
    s = stroke(INK, 2)
    if n in STAR_COLOURS:
        return [poly(star(50, 52, 40), STAR_COLOURS[n], stroke(INK, 3)), circle(50, 52, 9, "#fff6d0")]
    if n == 3:  # a brass key
        return [ell(12, 34, 32, 32, "#e2b640", stroke(INK, 3)), circle(28, 50, 6, "#e9e2d0"),
                rect(42, 45, 44, 10, "#e2b640", s), rect(72, 55, 6, 14, "#e2b640", s),
                rect(82, 55, 5, 10, "#e2b640", s)]
    if n in PIECE_LOOKS:
        colour, mark = PIECE_LOOKS[n]
        return jigsaw(colour) + shape_art(mark, "#fbf6ea", 44, 44, 16)
    if n in (9, 10):  # the two halves of a torn clue paper
        # Each half as wide as the other, its torn edge facing the other's,
        # so that both fill their slot and read as the two halves of a page.
        torn = [(74, 14), (66, 30), (76, 46), (64, 62), (74, 78), (68, 88)]
        if n == 10:
            torn = [(100 - x, y) for x, y in torn]
        edge = 18 if n == 9 else 82
        outline = [(edge, 14)] + torn + [(edge, 88)]
        lines = [line([(28 if n == 9 else 42, y), (58 if n == 9 else 72, y)], "#6b5b3b", 3) for y in (34, 50, 66)]
        return [poly(outline, "#fbf3dc", s)] + lines
    if n in CARD_SUITS:
        return ([rrect(22, 10, 56, 80, 8, "#fdfdfd", stroke(INK, 3))] +
                shape_art(CARD_SUITS[n], CARD_COLOURS[n], 50, 50, 20))
    if n in OBJECT_COLOURS:
        return object_art(n)
    if n in SCROLL_COLOURS:
        paper, ribbon = SCROLL_COLOURS[n]
        return [rect(24, 22, 52, 58, paper, s), ell(16, 14, 68, 14, "#d9c38a", s), ell(16, 74, 68, 14, "#d9c38a", s),
                rect(44, 22, 12, 58, ribbon)]
    raise ValueError(n)


ITEMS = range(1, 31)
