#!/usr/bin/env python3
"""Writes Tallowick's scene assets: the scene timeline gameMc with its 77
labels, the rooms, close-ups, clip symbols, inner views, the item pictures and
the inventory slot. Run from anywhere; the JSON lands beside this folder:

    python3 games/tallowick/assets/.gen/make_scenes.py

The folder starts with a dot so the asset bundle leaves it out.

The puzzle views place the root symbol of each puzzle's own file (knight.json,
weighted_sum.json, ring.json) when that file is there."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))

from art import (GOLD, INK, ITEMS, FLOWER_COLOURS, EGG_COLOURS, FRAME_COLOURS, SYMBOL_SETS,
                 circle, ell, item_art, line, poly, rect, rrect, shape_art, stroke, symbol_of,
                 text, translate, with_frames, star)
from furniture import closeup_backdrop, draw, halo, room

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

symbols = {}


def add(name, sym):
    assert name not in symbols, name
    symbols[name] = sym
    return name


def place(symbol, name=None, x=0, y=0, frames=None, scale=None, hand=False, inert=False, **more):
    p = {"symbol": symbol}
    if name:
        p["name"] = name
    if x:
        p["x"] = round(x, 1)
    if y:
        p["y"] = round(y, 1)
    if frames is not None:
        p["frames"] = frames
    if scale is not None and scale != 1:
        p["scale"] = round(scale, 3)
    if hand:
        p["handCursor"] = True
    if inert:
        p["mouseEnabled"] = False
        p["mouseChildren"] = False
    p.update(more)
    return p


def shape(name, content):
    return add(name, {"kind": "shape", "content": content})


# ------------------------------------------------------------------ labels
LABELS = (["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, 6)] +
          [f"zoom{i}" for i in range(1, 49)] + ["zoom61", "zoom62", "zoom63"] +
          [f"iner{i}" for i in range(1, 17)] + ["cong"])
FRAME = {label: i + 2 for i, label in enumerate(LABELS)}
TOTAL = len(LABELS) + 1
GAME_FRAMES = [FRAME["game"], FRAME["iner16"]]
CLOSEUP_FRAMES = [FRAME["zoom1"], FRAME["zoom63"]]
PUZZLE_FRAMES = [FRAME["zoom61"], FRAME["zoom63"]]
INNER_FRAMES = [FRAME["iner1"], FRAME["iner16"]]

# ------------------------------------------------------------------ items
slot_content = [rrect(0, 0, 100, 100, 10, "#e9e2d0", stroke("#5b4a2f", 3), frames=[1, len(ITEMS)])]
for n in ITEMS:
    slot_content += with_frames(item_art(n), n)
add("gameItemSlot", {"frames": len(ITEMS), "content": slot_content})
for n in ITEMS:
    add(f"twItem{n}", {"content": [circle(50, 50, 50, {"color": "#fff6d0", "alpha": 0.35},
                                          stroke(GOLD, 2, 0.9))] + item_art(n)})


def item(n, name=None, x=0, y=0, scale=1.0, hand=True, **more):
    """Item n centred at (x, y)."""
    return place(f"twItem{n}", name or f"obj{n}", x - 50 * scale, y - 50 * scale, scale=scale,
                 hand=hand, **more)


# ------------------------------------------------------------------ clip parts
def dial_symbol(frames):
    name = f"twDial{frames}"
    if name not in symbols:
        content = [rrect(0, 0, 70, 90, 10, "#1c2028", stroke(GOLD, 3), frames=[1, frames])]
        content += [text(str(n), 0, 20, 70, 50, 40, frames=n) for n in range(1, frames)]
        add(name, {"frames": frames, "content": content})
    return name


add("twTapBtn", {"frames": 2, "content": [circle(45, 45, 45, "#2a3a34", stroke(INK, 3), frames=1),
                                           circle(45, 45, 45, "#7dff9a", stroke("#ffffff", 4), frames=2),
                                           circle(45, 45, 30, "#1e2a26", frames=1),
                                           circle(45, 45, 30, "#c8ffd6", frames=2)]})
TAP_COLOURS = {1: ("#8a2a22", "#ff6a5a"), 2: ("#1f3f8a", "#6aa6ff"), 3: ("#1f6a2f", "#6aff8a"),
               4: ("#8a7a1a", "#fff06a")}
for n, (dim, lit) in TAP_COLOURS.items():
    add(f"twTapBtn{n}", {"frames": 2, "content": [circle(40, 40, 40, dim, stroke(INK, 3), frames=1),
                                                   circle(40, 40, 40, lit, stroke("#ffffff", 4), frames=2)]})


def progress_symbol(frames):
    name = f"twProgress{frames}"
    content = [rrect(0, 0, 460, 26, 8, "#101418", stroke("#8a95b0", 2), frames=[1, frames])]
    content += [rect(4, 4, round(452 * f / frames, 1), 18, "#7dff9a", frames=f) for f in range(2, frames + 1)]
    return add(name, {"frames": frames, "content": content})


# ------------------------------------------------------------------ close-up clips
# Every clip is drawn in a 460 x 460 box: a body, a front door that narrows on
# frames 4 and 5 (or from the open label on), and the inside on the last frame.
CLIP = 460


class Clip:
    def __init__(self, name, body, door, frames=6):
        self.name, self.body, self.door, self.frames = name, body, door, frames
        self.labels = {}
        self.content = []
        self.placements = []


def cabinet(c, front_until, open_from):
    """The body and the door: whole up to front_until, then narrowing."""
    last = c.frames
    c.content.append(rrect(0, 0, CLIP, CLIP, 18, c.body, stroke(INK, 4), frames=[1, last]))
    c.content.append(rect(24, 24, CLIP - 48, CLIP - 48, "#15120e", stroke(INK, 3), frames=[1, last]))
    c.content.append(rect(24, 24, CLIP - 48, CLIP - 48, c.door, stroke(INK, 3), frames=[1, front_until]))
    steps = list(range(open_from, last))
    for i, f in enumerate(steps):
        w = (CLIP - 48) * (1 - (i + 1) / (len(steps) + 1))
        c.content.append(rect(24, 24, round(w, 1), CLIP - 48, c.door, stroke(INK, 3), frames=f))
    c.content.append(rect(24, 24, 34, CLIP - 48, c.door, stroke(INK, 3), frames=last))


def finish(c):
    sym = {"frames": c.frames, "content": c.content, "placements": c.placements}
    if c.labels:
        sym["labels"] = c.labels
    add(c.name, sym)


def offers(c, items):
    xs = {1: [230], 2: [160, 300]}[len(items)]
    for x, n in zip(xs, items):
        c.placements.append(item(n, x=x, y=250, scale=1.3, frames=c.frames))


def dial_lock(name, body, door, answers, revealed):
    c = Clip(name, body, door)
    c.labels = {"a1": 2}
    cabinet(c, 1, 2)
    frames = max(max(answers) + 1, 6)
    k = len(answers)
    w = 70 if k == 5 else 80
    gap = (CLIP - 60 - k * w) / (k - 1)
    for i in range(k):
        x = 30 + i * (w + gap)
        c.placements.append(place(dial_symbol(frames), f"q{i + 1}", x, 170, frames=1, hand=True,
                                  **({"scaleX": round(w / 70, 3)} if w != 70 else {})))
    c.content.append(circle(230, 360, 26, "#2a2218", stroke(GOLD, 3), frames=1))
    offers(c, revealed)
    finish(c)


def tap_panel(name, body, door, buttons, revealed):
    c = Clip(name, body, door)
    cabinet(c, 2, 3)
    if buttons == 2:
        spots = [(90, 150), (280, 150)]
        for i, (x, y) in enumerate(spots):
            c.placements.append(place("twTapBtn", f"q{i + 1}", x, y, frames=[1, 2], hand=True))
            c.content.append(text(str(i + 1), x, y + 100, 90, 40, 32, frames=[1, 2]))
    else:
        for i in range(4):
            x, y = 50 + i * 95, 170
            c.placements.append(place(f"twTapBtn{i + 1}", f"q{i + 1}", x, y, frames=[1, 2], hand=True))
            c.content.append(text(str(i + 1), x, y + 90, 80, 40, 30, frames=[1, 2]))
    offers(c, revealed)
    finish(c)


def socket_art(n, cx, cy):
    """The empty place of item n: its outline in its own colour."""
    if n in FLOWER_COLOURS:
        return [circle(cx, cy, 40, "#2a2218", stroke(FLOWER_COLOURS[n], 5))]
    if n in EGG_COLOURS:
        return [ell(cx - 30, cy - 42, 60, 84, "#2a2218", stroke(EGG_COLOURS[n], 5))]
    colour, sh = symbol_of(n)
    ghost = shape_art(sh, "#2a2218", cx, cy, 30)
    for e in ghost:
        e["stroke"] = stroke(colour, 4)
    return [circle(cx, cy, 42, "#2a2218", stroke(colour, 3))] + ghost


def set_drop(name, body, door, parts, revealed, handover):
    c = Clip(name, body, door)
    cabinet(c, 3, 4)
    k = len(parts)
    cols = k if k <= 4 else 3
    rows = (k + cols - 1) // cols
    for i, n in enumerate(parts):
        r, col = divmod(i, cols)
        cx = 70 + (320 / max(cols - 1, 1)) * col if cols > 1 else 230
        cy = 230 if rows == 1 else 150 + r * 160
        c.content += with_frames(socket_art(n, cx, cy), [1, 3])
        c.placements.append(item(n, f"i{i + 1}", cx, cy, 0.8, hand=False, frames=[1, 3]))
    # The set glows once complete.
    c.content.append(rect(24, 24, CLIP - 48, CLIP - 48, None, stroke("#fff2b0", 8), frames=[2, 3]))
    if revealed:
        offers(c, [revealed])
    finish(c)


# What each tool is used on, drawn on the closed clip: a ribbon to cut, dust
# to sweep, and a keyhole in the colour of its key.
TOOL_MARK = {
    6: [rect(24, 210, 412, 40, "#c0392b", stroke(INK, 2)), rect(210, 24, 40, 412, "#c0392b", stroke(INK, 2)),
        circle(230, 230, 34, "#e05a4a", stroke(INK, 2))],
    15: [ell(80 + 70 * i, 300 + 25 * (i % 2), 110, 70, "#8a8078", stroke("#5a524a", 2)) for i in range(4)] +
        [line([(120, 120), (180, 160)], "#d0d0d0", 2), line([(300, 110), (340, 170)], "#d0d0d0", 2)],
    13: [circle(230, 230, 60, "#2a2218", stroke("#e2b640", 6)), rect(218, 200, 24, 60, "#0c0a08")],
    32: [circle(230, 230, 60, "#2a2218", stroke("#c8d0da", 6)), rect(218, 200, 24, 60, "#0c0a08")],
}


def single_drop(name, body, door, tool, revealed, frames=6):
    c = Clip(name, body, door, frames)
    cabinet(c, 1, 2)
    # The lock or the spot the tool is used on, and the tool at work.
    c.content += with_frames(TOOL_MARK[tool], 1)
    for f in range(2, frames):
        c.content += with_frames(translate(item_art(tool), 150 + f * 8, 150, 1.4), f)
    if revealed:
        offers(c, [revealed])
    finish(c)


def click_open(name, body, door, revealed):
    c = Clip(name, body, door)
    c.labels = {"a1": 2}
    cabinet(c, 1, 2)
    c.content += [rect(200, 60, 60, 26, GOLD, stroke(INK, 2), frames=1),
                  poly(star(230, 240, 70), "#d8b0e0", stroke(INK, 3), frames=1)]
    offers(c, [revealed])
    finish(c)


def exit_door(name):
    """The final door: it swings open on a bright way out."""
    c = Clip(name, "#3a2c1c", "#4f3420", 10)
    c.content.append(rrect(0, 0, CLIP, CLIP, 18, "#2a2018", stroke(INK, 4), frames=[1, 10]))
    c.content.append(rect(80, 20, 300, 440, "#fff3c0", frames=[2, 10]))
    for f in range(1, 11):
        w = 300 * (1 - (f - 1) / 9) if f > 1 else 300
        c.content.append(rect(80, 20, round(max(w, 20), 1), 440, "#4f3420", stroke(INK, 4), frames=f))
    c.content.append(circle(340, 240, 14, GOLD, stroke(INK, 2), frames=1))
    finish(c)


LOCK_LOOKS = {"zm9_mc": ("#3a4a5a", "#5b7a99"), "zm18_mc": ("#4a4a4f", "#7a7f88"),
              "zm26_mc": ("#4a3018", "#9a6a30"), "zm30_mc": ("#2f4a3a", "#4f8a6a")}
dial_lock("zm9_mc", *LOCK_LOOKS["zm9_mc"], [3, 2, 4, 5, 1], [9])
dial_lock("zm18_mc", *LOCK_LOOKS["zm18_mc"], [6, 5, 4, 3, 2], [18])
dial_lock("zm26_mc", *LOCK_LOOKS["zm26_mc"], [5, 2, 4, 3, 6], [25])
dial_lock("zm30_mc", *LOCK_LOOKS["zm30_mc"], [12, 10, 4, 6], [28, 29])
LOCK_DIALS = {"zm9_mc": 5, "zm18_mc": 5, "zm26_mc": 5, "zm30_mc": 4}
TAP_LOOKS = {"zm22_mc": ("#24343a", "#3a5a66"), "zm24_mc": ("#3a2a44", "#5a4a70")}
tap_panel("zm22_mc", *TAP_LOOKS["zm22_mc"], 2, [21])
tap_panel("zm24_mc", *TAP_LOOKS["zm24_mc"], 4, [22, 23])
set_drop("zm6_mc", "#4a5a2a", "#6a8a3a", [1, 2, 3, 4, 5], 6, False)
set_drop("zm12_mc", "#5a2424", "#8a3a34", [33, 34, 35, 36], 12, True)
set_drop("zm31_mc", "#244a2c", "#3a7a4a", [24, 25, 26, 27, 29, 37], 30, True)
set_drop("zm33_mc", "#5a4a2a", "#a08a5a", [21, 23, 28, 30, 31], 32, False)
set_drop("zm40_mc", "#24345a", "#3a5a9a", [9, 18, 19, 20], 37, True)
single_drop("zm7_mc", "#5a3a2a", "#b08a5a", 6, 7)
single_drop("zm14_mc", "#3a3a2a", "#8a7a4a", 13, 14)
single_drop("zm16_mc", "#3a2a2a", "#7a6a6a", 15, 16)
single_drop("zm35_mc", "#2a2a3a", "#6a6a8a", 32, None)
click_open("zm25_mc", "#4a2a4a", "#8a5a8a", 24)
exit_door("zm34_mc")


def mini_lock(clip, x, y, k=0.35):
    """A small picture of a lock's closed front, to tie a clue to its lock."""
    body, door = LOCK_LOOKS.get(clip) or TAP_LOOKS[clip]
    out = [rrect(x, y, CLIP * k, CLIP * k, 8, body, stroke(INK, 2)),
           rect(x + 24 * k, y + 24 * k, (CLIP - 48) * k, (CLIP - 48) * k, door, stroke(INK, 2))]
    dials = LOCK_DIALS.get(clip, 0)
    w = (CLIP - 60) / (dials * 1.2) if dials else 0
    for i in range(dials):
        out.append(rect(x + (30 + i * w * 1.2) * k, y + 170 * k, w * k, 90 * k, "#1c2028", stroke(GOLD, 1)))
    return out


def code_boxes(values, x, y, w=70, colour="#1c2028"):
    out = []
    for i, v in enumerate(values):
        out += [rrect(x + i * (w + 14), y, w, 90, 10, colour, stroke(GOLD, 3)),
                text(str(v), x + i * (w + 14), y + 20, w, 50, 40)]
    return out


# ------------------------------------------------------------------ inner clips
def book():
    c = Clip("in1_mc", "#000000", "#000000")
    c.labels = {"a1": 2}
    c.content.append(rect(0, 0, 620, 420, {"color": "#000000", "alpha": 0.01}, frames=[1, 6]))
    c.content += [rect(170, 10, 280, 400, "#7a2f2f", stroke(INK, 4), frames=1),
                  rect(250, 120, 120, 70, "#e9c46a", stroke(INK, 3), frames=1)]
    for f in range(2, 6):
        w = 280 * (1 - (f - 1) / 5)
        c.content += [rect(310, 10, 140, 400, "#f4ecd8", stroke(INK, 3), frames=f),
                      rect(310 - w / 2, 10, round(w / 2 + 1, 1), 400, "#7a2f2f", stroke(INK, 4), frames=f)]
    c.content += [rect(10, 10, 300, 400, "#f4ecd8", stroke(INK, 3), frames=6),
                  rect(310, 10, 300, 400, "#f4ecd8", stroke(INK, 3), frames=6)]
    c.content += with_frames(mini_lock("zm9_mc", 90, 60, 0.3), 6)
    c.content += with_frames(code_boxes([3, 2, 4, 5, 1], 330, 160, 42, "#3a4a5a"), 6)
    c.content += [line([(60, y), (260, y)], "#a09070", 3, frames=6) for y in (250, 290, 330)]
    c.placements = []
    finish(c)


def frames_clip():
    """Five frames: held parts on frame 1, assembly to frame 5, the cut from 6."""
    c = Clip("in2_mc", "#000000", "#000000", 9)
    c.content.append(rect(0, 0, 600, 420, "#3a2a18", stroke(INK, 4), frames=[1, 9]))
    c.content.append(rect(20, 20, 560, 380, "#15120e", frames=[1, 4]))
    colours = [FRAME_COLOURS[n] for n in (11, 12, 14, 16, 17)]
    for i, col in enumerate(colours):
        c.content.append(rect(24 + i * 111, 24, 108, 372, None, stroke(col, 3), frames=[1, 4]))
        c.placements.append(place(f"twStrip{i + 1}", f"i{i + 1}", 24 + i * 111, 24, frames=[1, 4],
                                  mouseEnabled=False))
        add(f"twStrip{i + 1}", {"content": strip(i, col)})
    c.content += [rect(20, 20, 560, 380, None, stroke("#fff2b0", 4 * f), frames=f) for f in (2, 3, 4)]
    picture = whole_picture()
    c.content += with_frames(picture, [5, 8])
    # Where the knife goes: a dotted line down the middle of the picture.
    c.content += [rect(297, 30 + 24 * i, 6, 12, "#ffffff", frames=5) for i in range(15)]
    for f in (6, 7, 8):
        c.content.append(line([(300, 20), (300, 20 + 380 * (f - 5) / 4)], "#d5dbe2", 6, frames=f))
    # Cut open: the halves part and show the safe of "zoom18" behind.
    c.content += [rect(20, 20, 560, 380, "#15120e", frames=9)]
    c.content += with_frames(mini_lock("zm18_mc", 220, 110, 0.35), 9)
    c.content += [rect(20, 20, 90, 380, "#8a5a2b", stroke(INK, 3), frames=9),
                  rect(490, 20, 90, 380, "#8a5a2b", stroke(INK, 3), frames=9)]
    c.content.append(line([(230, 330), (270, 370), (360, 280)], "#7dff9a", 12, frames=9))
    finish(c)


def whole_picture():
    return [rect(20, 20, 560, 380, "#9ec9e0"),
            poly([(20, 400), (160, 200), (300, 320), (420, 180), (580, 400)], "#4f7a3a"),
            circle(460, 100, 40, "#f7d65a"),
            rect(250, 260, 100, 110, "#8a3a34", stroke(INK, 3)),
            poly([(240, 260), (300, 210), (360, 260)], "#5a2424", stroke(INK, 3))]


def strip(i, colour):
    # A band of sky and hill, framed in the colour of its item.
    return [rect(0, 0, 108, 372, "#9ec9e0"),
            rect(0, 230 - 30 * (i % 2), 108, 142 + 30 * (i % 2), "#4f7a3a"),
            rect(0, 0, 108, 372, None, stroke(colour, 6))]


book()
frames_clip()

# ------------------------------------------------------------------ rooms
# Hotspots per room: label, furniture, box. Pick-ups carry the item picture at
# a spot of the furniture (fractions of its box); animated close-ups stand
# their small clip on a plate.
PICKUPS = {"zoom1": 1, "zoom2": 2, "zoom3": 3, "zoom4": 4, "zoom5": 5, "zoom8": 8, "zoom10": 10,
           "zoom11": 11, "zoom13": 13, "zoom15": 15, "zoom17": 17, "zoom19": 19, "zoom20": 20,
           "zoom27": 26, "zoom28": 27, "zoom32": 31, "zoom36": 33, "zoom37": 34, "zoom38": 35,
           "zoom39": 36}
ANIMATED = {"zoom6": "zm6_mc", "zoom7": "zm7_mc", "zoom9": "zm9_mc", "zoom12": "zm12_mc",
            "zoom14": "zm14_mc", "zoom16": "zm16_mc", "zoom18": "zm18_mc", "zoom22": "zm22_mc",
            "zoom24": "zm24_mc", "zoom25": "zm25_mc", "zoom26": "zm26_mc", "zoom30": "zm30_mc",
            "zoom31": "zm31_mc", "zoom33": "zm33_mc", "zoom34": "zm34_mc", "zoom35": "zm35_mc",
            "zoom40": "zm40_mc"}
CLUES = {"zoom21", "zoom23", "zoom29"}
ROOMS = {
    "main1": [("zoom45", "window", 40, 100, 200, 170), ("zoom18", "plate", 280, 110),
              ("zoom30", "plate", 470, 110), ("zoom22", "plate", 660, 110),
              ("zoom36", "shelf", 850, 170, 160, 80), ("zoom1", "pot", 60, 570, 110, 120),
              ("zoom2", "vase", 220, 540, 90, 150), ("zoom6", "plate", 360, 545),
              ("zoom7", "plate", 560, 545), ("zoom31", "plate", 760, 545),
              ("zoom19", "table", 950, 570, 140, 120)],
    "main2": [("zoom46", "mirror", 140, 100, 140, 190), ("zoom25", "plate", 330, 110),
              ("zoom26", "plate", 520, 110), ("zoom35", "plate", 710, 110),
              ("zoom20", "shelf", 890, 190, 140, 80), ("zoom3", "pot", 130, 580, 110, 120),
              ("zoom10", "drawers", 270, 530, 160, 170), ("zoom40", "plate", 470, 545),
              ("zoom33", "plate", 650, 545), ("zoom32", "basket", 830, 600, 120, 100),
              ("zoom37", "crate", 980, 590, 110, 110)],
    "main3": [("zoom41", "window", 120, 95, 170, 150), ("zoom21", "painting", 320, 100, 150, 120),
              ("zoom42", "portrait", 500, 100, 120, 140), ("zoom17", "shelf", 660, 170, 150, 80),
              ("zoom9", "plate", 860, 100), ("zoom12", "plate", 120, 300),
              ("zoom24", "plate", 320, 300), ("zoom14", "plate", 520, 300),
              ("zoom44", "lamp", 740, 260, 80, 260), ("zoom4", "vase", 140, 560, 90, 150),
              ("zoom15", "stool", 300, 600, 120, 100), ("zoom27", "basket", 480, 610, 130, 90),
              ("zoom38", "drawers", 680, 540, 160, 170)],
    "main4": [("zoom43", "window", 110, 100, 170, 150), ("zoom23", "painting", 310, 110, 120, 110),
              ("zoom34", "door", 460, 140, 200, 360), ("zoom29", "clock", 700, 100, 130, 130),
              ("zoom16", "plate", 880, 110), ("zoom47", "fireplace", 100, 300, 220, 200),
              ("zoom48", "lamp", 720, 260, 70, 240), ("zoom39", "shelf", 850, 320, 150, 80),
              ("zoom5", "pot", 70, 590, 110, 120), ("zoom13", "rug", 230, 650, 240, 80),
              ("zoom8", "table", 540, 570, 140, 120), ("zoom11", "crate", 720, 600, 110, 100),
              ("zoom28", "stool", 880, 610, 120, 100)],
    "main5": [],
}
# Where a pick-up's item rests on its furniture, as fractions of the box.
SPOT = {"pot": (0.5, 0.22), "vase": (0.5, 0.12), "table": (0.5, -0.22), "drawers": (0.5, -0.25),
        "shelf": (0.5, 0.2), "crate": (0.5, -0.3), "basket": (0.5, 0.2), "stool": (0.5, -0.3),
        "rug": (0.5, 0.5)}
PLATE = 150
CHAIN = ["main1", "main2", "main3", "main4", "main5"]
ROOM_OF = {label: r for r, spots in ROOMS.items() for label, *_ in spots}

hot_kinds = {}


def hotspot_symbol(kind, w, h):
    name = f"twHot_{kind}_{w}x{h}"
    if name not in symbols:
        add(name, {"content": halo(w, h) + draw(kind, w, h)})
    return name


def furniture_symbol(kind, w, h):
    name = f"twFurn_{kind}_{w}x{h}"
    if name not in symbols:
        add(name, {"content": draw(kind, w, h)})
    return name


scene = []  # gameMc placements, bottom first
content = []  # gameMc drawn elements

for r in CHAIN:
    f = FRAME[r]
    scene.append(place(shape(f"twRoom_{r}", room(r)), frames=f))
    if r == "main5":
        scene.append(place(furniture_symbol("window", 260, 200), None, 430, 120, frames=f, inert=True))
        scene.append(place(furniture_symbol("bench", 300, 120), None, 410, 560, frames=f, inert=True))
    for spot in ROOMS[r]:
        label, kind, x, y = spot[:4]
        w, h = (spot[4], spot[5]) if len(spot) > 4 else (PLATE, PLATE)
        hot_kinds[label] = (kind, w, h)
        scene.append(place(hotspot_symbol(kind, w, h), label, x, y, frames=f, hand=True))
        if label in PICKUPS:
            n = PICKUPS[label]
            sx, sy = SPOT[kind]
            scene.append(item(n, x=x + w * sx, y=y + h * sy, scale=0.45, hand=False, frames=f,
                              mouseEnabled=False, mouseChildren=False))
        if label in ANIMATED and kind == "plate":
            k = (PLATE - 14) / CLIP
            scene.append(place(ANIMATED[label], ANIMATED[label], x + 7, y + 7, frames=f, scale=k,
                               inert=True))
    i = CHAIN.index(r)
    if i > 0:
        scene.append(place("fgameArrowLeft", CHAIN[i - 1], 16, 360, frames=f, hand=True))
    if i < len(CHAIN) - 1:
        scene.append(place("fgameArrowRight", CHAIN[i + 1], 1040, 360, frames=f, hand=True))

# ------------------------------------------------------------------ close-ups
backdrop = shape("twCloseup", closeup_backdrop())
scene.append(place(backdrop, frames=CLOSEUP_FRAMES))


def big(kind, w, h, cx=565, cy=430, fit=380):
    k = fit / max(w, h)
    if kind in ("rug",):
        k = 600 / w
    return furniture_symbol(kind, w, h), k, cx - w * k / 2, cy - h * k / 2


for label, n in PICKUPS.items():
    kind, w, h = hot_kinds[label]
    sym, k, x, y = big(kind, w, h)
    f = FRAME[label]
    scene.append(place(sym, None, x, y, frames=f, scale=k, inert=True))
    sx, sy = SPOT[kind]
    # Clear of the HUD above, whatever the furniture's height.
    scene.append(item(n, x=x + w * k * sx, y=max(y + h * k * sy, 170), scale=1.4, frames=f))

LOOK_ART = {"zoom41": "window", "zoom42": "portrait", "zoom43": "window", "zoom44": "lamp",
            "zoom45": "window", "zoom46": "mirror", "zoom47": "fireplace", "zoom48": "lamp"}
for label in LOOK_ART:
    kind, w, h = hot_kinds[label]
    sym, k, x, y = big(kind, w, h, fit=460)
    scene.append(place(sym, None, x, y, frames=FRAME[label], scale=k, inert=True))

# The clues: each shows a small picture of the lock or panel it opens.
clue_art = {
    "zoom21": (mini_lock("zm22_mc", 200, 150, 0.4) +
               [e for i in range(2) for e in (circle(254 + 76 * i, 228, 18, "#2a3a34", stroke(INK, 2)),
                                              text(str(i + 1), 239 + 76 * i, 258, 30, 30, 22))] +
               [e for j, b in enumerate([2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1])
                for e in (circle(440 + (j % 7) * 75, 230 + (j // 7) * 120, 32, "#2a3a34", stroke(INK, 3)),
                          text(str(b), 410 + (j % 7) * 75, 208 + (j // 7) * 120, 60, 44, 36))]),
    "zoom23": (mini_lock("zm24_mc", 170, 150, 0.4) +
               [circle(205 + i * 37, 260, 16, TAP_COLOURS[i + 1][1], stroke(INK, 2)) for i in range(4)] +
               [text(str(i + 1), 190 + i * 37, 290, 30, 30, 22) for i in range(4)] +
               [e for j, b in enumerate([1, 4, 3, 2, 3, 1, 2, 2, 1, 3])
                for e in (circle(420 + (j % 5) * 110, 230 + (j // 5) * 120, 40, TAP_COLOURS[b][1], stroke(INK, 3)),
                          text(str(b), 380 + (j % 5) * 110, 205 + (j // 5) * 120, 80, 50, 40, INK))]),
    "zoom29": (mini_lock("zm30_mc", 180, 170, 0.4) + code_boxes([12, 10, 4, 6], 430, 220, 90)),
}
for label, art in clue_art.items():
    board = [rect(150, 110, 830, 460, "#6b4a1e", stroke(INK, 5)), rect(170, 130, 790, 420, "#e9dcc0")]
    scene.append(place(shape(f"twClue_{label}", board + art), None, 0, 0, frames=FRAME[label],
                       mouseEnabled=False))

for label, clip in ANIMATED.items():
    f = FRAME[label]
    scene.append(place(clip, clip, 335, 110, frames=f))
    if clip in LOCK_LOOKS:
        scene.append(place("fgameLockButton", "lock1", 860, 300, frames=f, hand=True))
TAPS = {"zoom22": 28, "zoom24": 20}
for label, frames in TAPS.items():
    scene.append(place(progress_symbol(frames), "loadMc1", 335, 590, frames=FRAME[label]))

# ------------------------------------------------------------------ puzzle views
hint_symbol = {}
PUZZLE_FILES = {"zoom61": "knight.json", "zoom62": "weighted_sum.json", "zoom63": "ring.json"}
for label, file in PUZZLE_FILES.items():
    path = os.path.join(OUT, file)
    if not os.path.exists(path):
        continue
    with open(path) as fh:
        their = json.load(fh)["symbols"]
    placed = {p["symbol"] for s in their.values() for p in s.get("placements", [])}
    roots = [name for name in their if name not in placed]
    if not roots:
        sys.exit(f"{file}: no root symbol")
    # The board is the unplaced symbol with the most children.
    root = max(roots, key=lambda name: len(their[name].get("placements", [])))
    scene.append(place(root, "puzz" + label[4:], frames=FRAME[label]))
    # A puzzle may bring its own hint button, whose second frame shows the hint.
    hints = [name for name in roots if "hint" in name.lower()]
    hint_symbol[label] = hints[0] if hints else "fgameHintBtn"
# The shell's controls stand in a column beside each board: at the right, or at
# the left where the board fills the right (the weighted sum, whose hint opens
# to the right of its button).
SHELL = {"right": {"hint_btn": (1050, 100), "reset_btn": (1050, 190), "skip_btn": (955, 280)},
         "left": {"hint_btn": (96, 100), "reset_btn": (96, 190), "skip_btn": (0, 280)}}
SHELL_SIDE = {"zoom61": "right", "zoom62": "left", "zoom63": "right"}
for label in PUZZLE_FILES:
    at = SHELL[SHELL_SIDE[label]]
    f = FRAME[label]
    scene += [place(hint_symbol.get(label, "fgameHintBtn"), "hint_btn", *at["hint_btn"], frames=f, hand=True),
              place("fgameResetBtn", "reset_btn", *at["reset_btn"], frames=f, hand=True),
              place("fgameBtnSkip", "skip_btn", *at["skip_btn"], frames=f, hand=True)]

# ------------------------------------------------------------------ inner views
inner_dim = shape("twInnerDim", [rect(0, 60, 1130, 704, "#0e1016"),
                                 rrect(150, 110, 830, 560, 24, "#1d2230", stroke(GOLD, 3))])
scene.append(place(inner_dim, frames=INNER_FRAMES))
scene.append(place("in1_mc", "in1_mc", 255, 180, frames=FRAME["iner1"], hand=True))
scene.append(place("in2_mc", "in2_mc", 265, 180, frames=FRAME["iner2"]))
note = ([poly([(300, 150), (780, 150), (830, 200), (830, 630), (300, 630)], "#fbf3dc", stroke(INK, 4)),
         poly([(780, 150), (780, 200), (830, 200)], "#d8cca8", stroke(INK, 3))] +
        mini_lock("zm18_mc", 330, 190, 0.3) + code_boxes([6, 5, 4, 3, 2], 360, 380, 70, "#4a4a4f"))
scene.append(place(shape("twClueNote", note), None, 0, 0, frames=FRAME["iner3"], mouseEnabled=False))
scroll = ([rect(330, 170, 470, 440, "#f4e3b2", stroke(INK, 4)),
           ell(300, 140, 530, 50, "#d9c38a", stroke(INK, 3)), ell(300, 590, 530, 50, "#d9c38a", stroke(INK, 3))] +
          mini_lock("zm26_mc", 360, 210, 0.3) + code_boxes([5, 2, 4, 3, 6], 360, 400, 70, "#4a3018"))
scene.append(place(shape("twCluePaper", scroll), None, 0, 0, frames=FRAME["iner4"], mouseEnabled=False))

# ------------------------------------------------------------------ screens
INTRO_FRAMES = 36
intro = []
for f in range(1, INTRO_FRAMES + 1):
    k = 0.4 + 0.6 * f / INTRO_FRAMES
    intro.append(text("Tallowick", 640 - 400 * k, 330 - 40 * k, 800 * k, 80 * k, round(64 * k, 1), GOLD,
                      frames=f))
add("twIntro", {"frames": INTRO_FRAMES, "content": intro})
add("twHolder", {})
house = [rect(0, 0, 1280, 800, "#141824"),
         poly([(380, 520), (640, 300), (900, 520)], "#3a2c40", stroke(INK, 3)),
         rect(420, 520, 440, 60, "#2a2030")] + [rect(460 + i * 120, 400, 50, 70, "#f2c14e") for i in range(3)]
scene[:0] = [place(shape("twTitleArt", house + [text("Tallowick", 0, 40, 1280, 90, 72, GOLD)]),
                   frames=FRAME["start"])]
content += [rect(0, 0, 1280, 800, "#000000", frames=1),
            rect(0, 0, 1280, 800, "#141824", frames=[FRAME["add"], FRAME["game"]]),
            rect(0, 0, 1280, 800, "#10141c", frames=FRAME["cong"])]
G = GAME_FRAMES
scene += [
    place("twIntro", "mcContinue", frames=FRAME["add"], playing=True),
    place("fgameLogo", "Larkmoor", 584, 640, frames=FRAME["add"], hand=True),
    place("fgameBtnPlay", "btnPlay", 400, 620, frames=FRAME["start"]),
    place("fgameBtnContinue", "btnContinue", 660, 620, frames=FRAME["start"]),
    place("fgameBtnMoreGames", "mcMoreGames", 500, 700, frames=FRAME["start"]),
    place("fgameLangPanel", "mcLang", 250, 140, frames=FRAME["start"]),
    place("fgameBtnContinue", "Titlecontinue", 530, 512, frames=FRAME["start"]),
    place("fgameTxtInst1", "inst1", 190, 200, frames=FRAME["inst"]),
    place("fgameTxtInst2", "inst2", 190, 320, frames=FRAME["inst"]),
    place("fgameBtnStart", "backbtn", 530, 520, frames=FRAME["inst"]),
] + [place(sym, name, 20 + 66 * i, 730, frames=[FRAME["start"], FRAME["inst"]], hand=True)
     for i, (sym, name) in enumerate([("fgameHudPortal", "Larkmoorbtn"), ("fgameHudGoogle", "google_btn"),
                                       ("fgameHudFacebook", "facebook_btn"),
                                       ("fgameHudTwitter", "twitter_btn"), ("fgameHudStore", "android")])] + [
    place("fgameInnerClose", "closeBtn", 1000, 90, frames=INNER_FRAMES, hand=True),
    place("fgameBackArrow", "downbtn", 525, 676, frames=CLOSEUP_FRAMES, hand=True),
    place("fgameSkipPanel", "mcSkip", 345, 260, frames=PUZZLE_FRAMES),
    place("twHolder", "congUI", -80, frames=FRAME["cong"]),
    place("fgameMoreApps", "anMc", 940, 200, frames=FRAME["cong"]),
    place("twHolder", "zoomUI", frames=G, mouseEnabled=False, mouseChildren=False),
    place("twHolder", "mcGamePlayUiContainer", frames=G),
    place("fgameLogo", "Larkmoor", 8, 8, frames=G),
    place("fgameBtnHelp", "helpbtn", 850, 8, frames=G),
    place("fgameInfoBtn", "infrm_btn", 975, 8, frames=G),
    place("gameItemSlot", "_tween1", -300, -300, frames=G, mouseEnabled=False, mouseChildren=False),
    place("fgamePause", "pauseMc", frames=G),
    place("fgameLikeUs", "Fbmc", 430, 300, frames=G),
]

add("gameMc", {"frames": TOTAL, "labels": FRAME, "content": content, "placements": scene})
add("gamecontainer", {"placements": [place("gameMc", "gameMc")]})
add("G1Root", {"placements": [place("gamecontainer", "gamecontainer")]})


def write(name, syms):
    doc = {}
    if name == "scenes.json":
        doc["stage"] = {"width": 1280, "height": 800, "background": "#000000", "frameRate": 24}
    doc["symbols"] = syms
    with open(os.path.join(OUT, name), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")


items = {k: v for k, v in symbols.items() if k.startswith("twItem") or k == "gameItemSlot"}
write("items.json", items)
write("scenes.json", {k: v for k, v in symbols.items() if k not in items})
