#!/usr/bin/env python3
"""Writes Brambleton's two puzzle boards with the shared generator's drawing
elements (container/assetgen): rotation.json for "zoom61" and sliding.json for
"zoom62". Run from anywhere; the JSON lands beside this folder:

    python3 games/brambleton/assets/.gen/puzzles.py

The rotation tiles show the sixteen pieces of one picture, each piece the
picture's polygons clipped to its square, drawn upright; a button stands at the
end its row or column moves towards. The sliding blocks lie 1 px inside their
cells on a grid whose pitch is a multiple of 5 px, with the walls on the grid's
outer lines, so a 5 px slide always stops on the grid."""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "container"))

from assetgen.art import GOLD, INK, circle, poly, rect, rrect, star, stroke, text  # noqa: E402
from texts import ROTATION_TITLE, SLIDING_TITLE  # noqa: E402

BAND = "#2b3346"
FRAME_GOLD = "#c9a96a"


def title(name, texts):
    return {"kind": "localised", "box": [0, 0, 955, 40], "size": 20, "color": "#ffffff",
            "align": "center", "bold": True, "texts": texts}


def title_band():
    return rrect(55, 84, 975, 48, 12, {"color": BAND, "alpha": 0.9}, stroke(FRAME_GOLD, 2))


def write(name, symbols):
    with open(os.path.join(OUT, name), "w") as fh:
        json.dump({"symbols": symbols}, fh, indent=1)
        fh.write("\n")


# ------------------------------------------------------------------ rotation
TILE = 105
GRID_X, GRID_Y = 350, 195
SIDE = 4 * TILE


def regular_points(cx, cy, r, n=32):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def box_points(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


# The picture, 420 x 420, as filled polygons bottom first: a cottage in a
# meadow under the sun, with a tree, a path and a fence.
PICTURE = [
    (box_points(0, 0, SIDE, 250), "#8fc6e8"),
    (regular_points(330, 80, 46), "#f7d65a"),
    (box_points(0, 250, SIDE, 170), "#5f9a3e"),
    ([(0, 250), (120, 190), (240, 250)], "#4f8a34"),
    ([(200, 250), (330, 200), (420, 250)], "#4f8a34"),
    (box_points(120, 200, 160, 130), "#e9d3a8"),
    ([(105, 205), (200, 125), (295, 205)], "#b0413e"),
    (box_points(180, 260, 40, 70), "#6b3f1f"),
    (box_points(135, 225, 32, 28), "#8fd0f0"),
    (box_points(233, 225, 32, 28), "#8fd0f0"),
    ([(185, 330), (215, 330), (260, 420), (140, 420)], "#d8c08a"),
    (box_points(52, 230, 20, 100), "#6b3f1f"),
    (regular_points(62, 200, 44), "#2f6a2a"),
    (regular_points(60, 40, 22), "#ffffff"),
    (regular_points(88, 46, 26), "#ffffff"),
    (regular_points(118, 42, 20), "#ffffff"),
] + [(box_points(300 + 24 * i, 330, 8, 50), "#f2efe6") for i in range(5)] + [
    (box_points(296, 342, 120, 8), "#f2efe6"),
]


def clip_polygon(points, x0, y0, x1, y1):
    """Sutherland-Hodgman: the part of a polygon inside the box."""
    def cut(pts, inside, meet):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(meet(q, p))
                out.append(p)
            elif inside(q):
                out.append(meet(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = list(points)
    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        pts = cut(pts, inside, meet) if pts else pts
    return pts


def piece(face, frames=None):
    """Face f: the picture's square f (row by row from the top left), at 0,0."""
    col, row = (face - 1) % 4, (face - 1) // 4
    x0, y0 = col * TILE, row * TILE
    out = []
    for points, colour in PICTURE:
        cut = clip_polygon(points, x0, y0, x0 + TILE, y0 + TILE)
        if len(cut) >= 3:
            out.append(poly([(x - x0, y - y0) for x, y in cut], colour, frames=frames))
    return out


def whole_picture(x, y, k):
    out = []
    for points, colour in PICTURE:
        out.append(poly([(x + px * k, y + py * k) for px, py in points], colour))
    return out


def arrow_button(direction, size=40, rounded=False):
    """A button with an arrow pointing the way its line or block moves."""
    k = size / 40
    tips = {"up": [(20, 9), (31, 26), (9, 26)], "down": [(20, 31), (31, 14), (9, 14)],
            "left": [(9, 20), (26, 9), (26, 31)], "right": [(31, 20), (14, 9), (14, 31)]}
    face = (rrect(0, 0, size, size, 12, "#3b4a6b", stroke("#ffffff", 2)) if rounded else
            circle(size / 2, size / 2, size / 2 - 1, "#3b4a6b", stroke("#ffffff", 2)))
    return {"content": [face, poly([(x * k, y * k) for x, y in tips[direction]], GOLD, stroke(INK, 1))]}


def rotation():
    symbols = {"bramRot61Title": title("bramRot61Title", ROTATION_TITLE)}
    tile_content = []
    for f in range(1, 17):
        tile_content += piece(f, frames=f)
    tile_content.append(rect(0, 0, TILE, TILE, None, stroke("#3a2a18", 2)))
    symbols["bramRot61Tile"] = {"frames": 16, "content": tile_content}
    for d in ("up", "down", "left", "right"):
        symbols[f"bramRot61Btn_{d}"] = arrow_button(d)
    hint = [rrect(-206, 270, 250, 250, 14, "#1b2130", stroke("#ffe066", 3), frames=2)]
    hint += [dict(e, frames=2) for e in whole_picture(-191, 285, 220 / SIDE)]
    symbols["bramRot61HintBtn"] = {"frames": 2, "content": [
        circle(32, 32, 32, "#4a5878", stroke("#ffffff", 2)),
        circle(32, 24, 14, "#9aa0ad", frames=1), circle(32, 24, 14, "#ffe066", frames=2),
        rect(25, 38, 14, 12, "#ffffff")] + hint}
    board = [title_band(),
             rrect(GRID_X - 62, GRID_Y - 62, SIDE + 124, SIDE + 124, 18, "#3a3350", stroke(FRAME_GOLD, 4)),
             rect(GRID_X - 4, GRID_Y - 4, SIDE + 8, SIDE + 8, "#1b1626")]
    placements = [{"name": "title61", "symbol": "bramRot61Title", "x": 65, "y": 92}]
    for k in range(1, 17):
        col, row = (k - 1) % 4, (k - 1) // 4
        placements.append({"name": f"i{k}", "symbol": "bramRot61Tile", "x": GRID_X + col * TILE,
                           "y": GRID_Y + row * TILE, "mouseEnabled": False})
    # n1..n4: columns 1..4 up, above them; n5..n8: rows 1..4 right, at their
    # right end; n9..n12: columns 4..1 down, below them; n13..n16: rows 4..1
    # left, at their left end.
    mid = TILE / 2 - 20
    for i in range(4):
        spots = [(f"n{1 + i}", "up", GRID_X + i * TILE + mid, GRID_Y - 52),
                 (f"n{5 + i}", "right", GRID_X + SIDE + 12, GRID_Y + i * TILE + mid),
                 (f"n{9 + i}", "down", GRID_X + (3 - i) * TILE + mid, GRID_Y + SIDE + 12),
                 (f"n{13 + i}", "left", GRID_X - 52, GRID_Y + (3 - i) * TILE + mid)]
        for name, d, x, y in spots:
            placements.append({"name": name, "symbol": f"bramRot61Btn_{d}", "x": x, "y": y,
                               "handCursor": True})
    symbols["brambletonRotation61"] = {"content": board, "placements": placements}
    write("rotation.json", symbols)


# ------------------------------------------------------------------ sliding
PITCH = 80
COLS, ROWS = 4, 6
BOX_X, BOX_Y = 400, 170
WALL = 18
# The start layout: X is block i13 (with the mark f1 at its centre), "." empty.
LAYOUT = ["AXXB", "AXXB", "CDEF", "GHIJ", "G..J", "K..L"]
BLOCK_NUMBER = {c: i + 1 for i, c in enumerate("ABCDEFGHIJKL")}
BLOCK_NUMBER["X"] = 13
COLOURS = {(1, 2): "#b0793e", (1, 1): "#d9b77a", (2, 2): "#b0413e"}


def block_cells():
    cells = {}
    for r, line in enumerate(LAYOUT):
        for c, ch in enumerate(line):
            if ch != ".":
                cells.setdefault(ch, []).append((c, r))
    out = {}
    for ch, cs in cells.items():
        c0, r0 = min(c for c, _ in cs), min(r for _, r in cs)
        w, h = max(c for c, _ in cs) - c0 + 1, max(r for _, r in cs) - r0 + 1
        out[BLOCK_NUMBER[ch]] = (c0, r0, w, h)
    return out


def block_symbol(w, h):
    W, H = w * PITCH, h * PITCH
    colour = COLOURS[(w, h)]
    # No stroke on the outline: a stroke would reach past the block's cells.
    content = [rrect(1, 1, W - 2, H - 2, 8, INK), rrect(4, 4, W - 8, H - 8, 6, colour),
               rrect(10, 10, W - 20, H - 20, 5, None, stroke("#ffffff", 2, 0.35))]
    return {"content": content}


def sliding():
    symbols = {"bramSlide62Title": title("bramSlide62Title", SLIDING_TITLE)}
    for w, h in COLOURS:
        symbols[f"bramBlock{w}x{h}"] = block_symbol(w, h)
    # The mark and the goal: small discs centred on their points, whose boxes
    # meet only when the big block stands on the goal's 2 x 2 cells.
    symbols["bramSlide62Mark"] = {"content": [circle(0, 0, 13, INK), poly(star(0, 0, 11), GOLD)]}
    symbols["bramSlide62Goal"] = {"content": [circle(0, 0, 13, GOLD), poly(star(0, 0, 11), "#fff3c0")]}
    symbols["bramBlock2x2"]["placements"] = [{"name": "f1", "symbol": "bramSlide62Mark",
                                              "x": PITCH, "y": PITCH, "mouseEnabled": False}]
    W, H = COLS * PITCH, ROWS * PITCH
    walls = {"h1": [0, -WALL, W, WALL], "h2": [W, 0, WALL, H], "h3": [0, H, W, WALL],
             "h4": [-WALL, 0, WALL, H]}
    for name, (x, y, w, h) in walls.items():
        symbols[f"bramWall_{name}"] = {"content": [rect(x, y, w, h, "#6b4a1e")]}
    arrows = {"n1": ("up", 170, 330), "n2": ("right", 240, 400), "n3": ("down", 170, 470),
              "n4": ("left", 100, 400)}
    for d in ("up", "down", "left", "right"):
        symbols[f"bramSlide62Arrow_{d}"] = arrow_button(d, 60, rounded=True)
    goal_x, goal_y = BOX_X + 1 * PITCH, BOX_Y + 4 * PITCH
    board = [title_band(),
             rrect(BOX_X - WALL - 14, BOX_Y - WALL - 14, W + 2 * WALL + 28, H + 2 * WALL + 28, 14, "#4a3018",
                   stroke(FRAME_GOLD, 3)),
             rect(BOX_X, BOX_Y, W, H, "#2a2218")]
    board += [rect(BOX_X + c * PITCH, BOX_Y + r * PITCH, PITCH, PITCH, None, stroke("#3a3024", 1))
              for c in range(COLS) for r in range(ROWS)]
    board.append(rect(goal_x + 4, goal_y + 4, 2 * PITCH - 8, 2 * PITCH - 8, None, stroke(GOLD, 3)))
    board.append(rrect(75, 305, 190, 190, 16, {"color": "#1b2130", "alpha": 0.8}, stroke(FRAME_GOLD, 2)))
    placements = [{"name": "title62", "symbol": "bramSlide62Title", "x": 65, "y": 92}]
    placements += [{"name": name, "symbol": f"bramWall_{name}", "x": BOX_X, "y": BOX_Y,
                    "mouseEnabled": False} for name in walls]
    placements.append({"name": "m1", "symbol": "bramSlide62Goal", "x": goal_x + PITCH,
                       "y": goal_y + PITCH, "mouseEnabled": False})
    for number, (c, r, w, h) in sorted(block_cells().items()):
        placements.append({"name": f"i{number}", "symbol": f"bramBlock{w}x{h}",
                           "x": BOX_X + c * PITCH, "y": BOX_Y + r * PITCH, "handCursor": True})
    for name, (d, x, y) in arrows.items():
        placements.append({"name": name, "symbol": f"bramSlide62Arrow_{d}", "x": x, "y": y,
                           "handCursor": True})
    symbols["brambletonSliding62"] = {"content": board, "placements": placements}
    write("sliding.json", symbols)


rotation()
sliding()
