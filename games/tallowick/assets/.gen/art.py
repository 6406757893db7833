"""Drawing helpers for Tallowick's scenes: elements of the asset format and the
small pictures (furniture, items) the scenes are built from."""

import math

GOLD = "#f2c14e"
INK = "#201810"


def stroke(color=INK, width=3, alpha=None):
    s = {"color": color, "width": width}
    if alpha is not None:
        s["alpha"] = alpha
    return s


def _el(kind, value, fill=None, line=None, frames=None, **more):
    e = {kind: value}
    e.update(more)
    if fill is not None:
        e["fill"] = fill
    if line is not None:
        e["stroke"] = line
    if frames is not None:
        e["frames"] = frames
    return e


def rect(x, y, w, h, fill=None, line=None, frames=None):
    return _el("rect", [x, y, w, h], fill, line, frames)


def rrect(x, y, w, h, r, fill=None, line=None, frames=None):
    return _el("roundRect", [x, y, w, h], fill, line, frames, radius=r)


def ell(x, y, w, h, fill=None, line=None, frames=None):
    return _el("ellipse", [x, y, w, h], fill, line, frames)


def circle(cx, cy, r, fill=None, line=None, frames=None):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, line, frames)


def poly(points, fill=None, line=None, frames=None):
    return _el("polygon", [[round(x, 1), round(y, 1)] for x, y in points], fill, line, frames)


def line(points, color=INK, width=3, frames=None):
    return _el("line", [[round(x, 1), round(y, 1)] for x, y in points], None, stroke(color, width),
               frames)


def text(s, x, y, w, h, size=24, color="#ffffff", align="center", bold=True, frames=None):
    e = {"text": s, "box": [x, y, w, h], "size": size, "color": color, "align": align,
         "bold": bold}
    if frames is not None:
        e["frames"] = frames
    return e


def translate(elements, dx, dy, k=1.0):
    """The elements moved by (dx, dy) after scaling by k about the origin."""
    out = []
    for e in elements:
        e = dict(e)
        for key in ("rect", "roundRect", "ellipse"):
            if key in e:
                x, y, w, h = e[key]
                e[key] = [round(x * k + dx, 1), round(y * k + dy, 1), round(w * k, 1),
                          round(h * k, 1)]
        for key in ("polygon", "line"):
            if key in e:
                e[key] = [[round(x * k + dx, 1), round(y * k + dy, 1)] for x, y in e[key]]
        if "text" in e:
            x, y, w, h = e["box"]
            e["box"] = [round(x * k + dx, 1), round(y * k + dy, 1), round(w * k, 1),
                        round(h * k, 1)]
            e["size"] = round(e["size"] * k, 1)
        if "radius" in e:
            e["radius"] = round(e["radius"] * k, 1)
        if "stroke" in e:
            e["stroke"] = dict(e["stroke"])
            e["stroke"]["width"] = max(1, round(e["stroke"]["width"] * max(k, 0.5), 1))
        out.append(e)
    return out


def with_frames(elements, frames):
    return [dict(e, frames=frames) for e in elements]


def star(cx, cy, r, points=5, inner=0.45, turn=-90):
    out = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def regular(cx, cy, r, sides, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + i * 360 / sides)),
             cy + r * math.sin(math.radians(turn + i * 360 / sides))) for i in range(sides)]


# ---------------------------------------------------------------- items
# Each item is drawn in a 100 x 100 box.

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


def shape_art(shape, colour, cx=50, cy=50, r=34):
    s = stroke(INK, 3)
    if shape == "star":
        return [poly(star(cx, cy, r), colour, s)]
    if shape == "moon":
        return [circle(cx, cy, r, colour, s), circle(cx + r * 0.45, cy - r * 0.25, r * 0.8, "#e9e2d0")]
    if shape == "heart":
        return [poly([(cx, cy + r), (cx - r, cy - r * 0.1), (cx - r * 0.75, cy - r * 0.75),
                      (cx - r * 0.3, cy - r * 0.85), (cx, cy - r * 0.45), (cx + r * 0.3, cy - r * 0.85),
                      (cx + r * 0.75, cy - r * 0.75), (cx + r, cy - r * 0.1)], colour, s)]
    if shape == "diamond":
        return [poly([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)], colour, s)]
    if shape == "sun":
        return [poly(star(cx, cy, r, 10, 0.7), colour, s), circle(cx, cy, r * 0.45, "#fff3c0", s)]
    if shape == "triangle":
        return [poly(regular(cx, cy + r * 0.15, r * 1.05, 3), colour, s)]
    raise ValueError(shape)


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
