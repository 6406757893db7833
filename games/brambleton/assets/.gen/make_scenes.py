#!/usr/bin/env python3
"""Writes Brambleton's scene assets with the shared generator (container/assetgen):
the scene timeline gameMc with its 76 labels, the rooms, close-ups, clip
symbols, inner views, the item pictures and the inventory slot. Run from
anywhere; the JSON lands beside this folder:

    python3 games/brambleton/assets/.gen/puzzles.py
    python3 games/brambleton/assets/.gen/make_scenes.py

The puzzle views place the boards that puzzles.py writes (rotation.json,
sliding.json). This script holds only what is Brambleton's: its labels,
items, clips, rooms and clues."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "container"))

from assetgen.art import GOLD, INK, circle, poly, rect, rrect, stroke, text, translate, with_frames  # noqa: E402
from assetgen.clips import (ANIM, Clip, click_open, code_boxes, dial_lock, finish, mini_lock, open_book,  # noqa: E402
                            set_drop, single_drop, tap_button, tap_panel)
from assetgen.items import item_symbols  # noqa: E402
from assetgen.library import Library, game_labels, place  # noqa: E402
from assetgen.scene import STAGE, Rooms, animated_closeups, closeups, inner_backdrop, puzzle_views, screens  # noqa: E402
from art import ITEMS, SETS, colour_of, item_art  # noqa: E402

# ------------------------------------------------------------------ library
lib = Library("bm", game_labels(False))
FRAME = lib.frame

item_symbols(lib, ITEMS, item_art)

# ------------------------------------------------------------------ clips
LOCKS = {  # clip: (body, door), answers, revealed item
    "zm2_mc": (("#7a2f4a", "#a8476a"), [6, 2, 4, 3, 5], 1),
    "zm3_mc": (("#3a4a5a", "#5b7a99"), [5, 3, 4, 2, 5, 9, 6, 7], 2),
    "zm4_mc": (("#4a3018", "#9a6a30"), [5, 3, 2, 4, 1], 3),
    "zm10_mc": (("#2f4a3a", "#4f8a6a"), [6, 4, 5, 2, 8, 7], 8),
    "zm15_mc": (("#5a4a2a", "#a08a5a"), [8, 4, 2, 6], 9),
    "zm17_mc": (("#4a4a4f", "#7a7f88"), [2, 1, 11, 12, 2, 10], 11),
    "zm26_mc": (("#24345a", "#3a5a9a"), [9, 10], 20),
    "zm29_mc": (("#5a2424", "#8a3a34"), [7, 5, 10, 8, 4], 22),
    "zm30_mc": (("#244a2c", "#3a7a4a"), [2, 1, 3, 4, 5], 23),
    "zm33_mc": (("#4a2a4a", "#8a5a8a"), [3, 6, 2, 4, 5], 26),
}
LOCK_LOOKS = {clip: look for clip, (look, _, _) in LOCKS.items()}
for clip, (look, answers, revealed) in LOCKS.items():
    dial_lock(lib, clip, *look, answers, [revealed])

TAP_ORDER = [3, 1, 1, 2, 4, 3, 1, 4, 2, 4, 2, 1, 4]
TAP_COLOURS = {1: ("#8a2a22", "#ff6a5a"), 2: ("#1f3f8a", "#6aa6ff"), 3: ("#1f6a2f", "#6aff8a"),
               4: ("#8a7a1a", "#fff06a")}
for n, (dim, lit) in TAP_COLOURS.items():
    tap_button(lib, f"TapBtn{n}", 80, dim, lit)
TAP_LOOK = ("#24343a", "#3a5a66")
tap_panel(lib, "zm27_mc", *TAP_LOOK, [(f"bmTapBtn{i + 1}", 50 + i * 95, 170, 80) for i in range(4)], [21])


def socket_art(n, cx, cy):
    """The empty place of part n: a ring in its set's colour."""
    return [circle(cx, cy, 42, "#2a2218", stroke(colour_of(n), 4))]


SET_LOOKS = {"zm8_mc": ("#5a2424", "#8a3a34"), "zm20_mc": ("#24345a", "#3a5a9a"),
             "zm24_mc": ("#244a2c", "#3a7a4a"), "zm35_mc": ("#3a2450", "#6a4a8a")}
SET_REVEALS = {"zm8_mc": 7, "zm20_mc": 14, "zm24_mc": 18, "zm35_mc": None}
for clip, (colour, parts) in SETS.items():
    set_drop(lib, clip, *SET_LOOKS[clip], parts, SET_REVEALS[clip], socket_art)

# The single drop: the symbol of item 21 set into a plaque, which opens on the
# code of "zoom29".
PLAQUE = [rrect(130, 130, 200, 200, 20, "#2a2218", stroke(GOLD, 4))] + [
    circle(230, 230, 60, "#2a2218", stroke(colour_of(21), 5))]
single_drop(lib, "zm28_mc", "#3a3a2a", "#8a7a4a", PLAQUE, item_art(21), None)
lib.symbols["zm28_mc"]["content"] += with_frames(code_boxes([7, 5, 10, 8, 4], 45, 185, 60, "#5a2424"),
                                                 lib.symbols["zm28_mc"]["frames"])
click_open(lib, "zm31_mc", "#4a2a4a", "#8a5a8a", 24)


def door_clip(name, w=180, h=350, frames=ANIM):
    """The door of "main1": it swings open on a dark hallway from "a1"."""
    c = Clip(name, "#4f3420", "#4f3420", frames)
    c.labels = {"a1": 2}
    c.content.append(rect(0, 0, w, h, "#2a2018", stroke(INK, 4), frames=[1, frames]))
    c.content.append(rect(12, 12, w - 24, h - 12, "#0c0a08", frames=[2, frames]))
    for f in range(1, frames + 1):
        dw = (w - 24) * (1 - (f - 1) / (frames - 1)) if f > 1 else w - 24
        c.content.append(rect(12, 12, round(max(dw, 14), 1), h - 12, "#6b4a2a", stroke(INK, 3), frames=f))
    c.content += [rect(30, 40, w - 60, 110, "#7a5634", stroke(INK, 2), frames=1),
                  rect(30, 180, w - 60, 140, "#7a5634", stroke(INK, 2), frames=1),
                  circle(w - 36, h / 2, 9, GOLD, stroke(INK, 2), frames=1)]
    finish(lib, c)


door_clip("m1door")


def lock_picture(clip, x, y, k=0.35):
    """A small picture of a lock's closed front, to tie a clue to its lock."""
    if clip == "zm27_mc":
        return mini_lock(TAP_LOOK, 0, x, y, k)
    return mini_lock(LOCK_LOOKS[clip], len(LOCKS[clip][1]), x, y, k)


def code_clue(clip, values, x, y, w=70):
    """A lock's picture beside its code; "?" marks a dial shown elsewhere."""
    return lock_picture(clip, x, y, 0.3) + code_boxes(values, x + 160, y + 20, w, LOCK_LOOKS[clip][0])


# ------------------------------------------------------------------ inner clips
open_book(lib, "in2_mc", code_clue("zm4_mc", [5, 3, 2, 4, 1], 40, 120, 60))
open_book(lib, "in3_mc", code_clue("zm10_mc", ["?", "?", "?", 2, 8, 7], 20, 120, 54))
open_book(lib, "in5_mc", code_clue("zm26_mc", ["?", 10], 120, 120, 70), cover="#2f5a3a")

# ------------------------------------------------------------------ rooms
PICKUPS = {"zoom5": 4, "zoom6": 5, "zoom7": 6, "zoom16": 10, "zoom18": 12, "zoom19": 13, "zoom21": 15,
           "zoom22": 16, "zoom23": 17, "zoom25": 19, "zoom32": 25, "zoom34": 27}
ANIMATED = {"zoom2": "zm2_mc", "zoom3": "zm3_mc", "zoom4": "zm4_mc", "zoom8": "zm8_mc", "zoom10": "zm10_mc",
            "zoom15": "zm15_mc", "zoom17": "zm17_mc", "zoom20": "zm20_mc", "zoom24": "zm24_mc",
            "zoom26": "zm26_mc", "zoom27": "zm27_mc", "zoom28": "zm28_mc", "zoom29": "zm29_mc",
            "zoom30": "zm30_mc", "zoom31": "zm31_mc", "zoom33": "zm33_mc", "zoom35": "zm35_mc"}
ROOMS = {
    "main1": [("zoom39", "window", 110, 95, 170, 150), ("zoom1", "painting", 300, 110, 140, 110),
              ("zoom9", "portrait", 460, 100, 120, 140), ("zoom11", "clock", 600, 100, 130, 130),
              ("zoom2", "plate", 110, 265), ("zoom3", "plate", 285, 265), ("zoom4", "plate", 460, 265),
              ("zoom40", "lamp", 960, 260, 70, 240), ("zoom18", "table", 120, 570, 140, 120),
              ("zoom32", "basket", 330, 600, 120, 100), ("zoom41", "crate", 690, 600, 110, 100),
              ("zoom45", "stool", 860, 610, 120, 100)],
    "main2": [("zoom46", "mirror", 110, 100, 140, 190), ("zoom17", "plate", 290, 110),
              ("zoom26", "plate", 470, 110), ("zoom29", "plate", 650, 110),
              ("zoom12", "painting", 830, 110, 150, 120), ("zoom21", "shelf", 470, 330, 150, 80),
              ("zoom36", "lamp", 880, 260, 70, 240), ("zoom5", "pot", 110, 580, 110, 120),
              ("zoom16", "drawers", 260, 530, 160, 170), ("zoom34", "crate", 640, 600, 110, 100),
              ("zoom37", "stool", 820, 610, 120, 100)],
    "main3": [("zoom8", "plate", 100, 95), ("zoom20", "plate", 275, 95), ("zoom35", "plate", 450, 95),
              ("zoom10", "plate", 625, 95), ("zoom30", "plate", 800, 95), ("zoom27", "plate", 110, 290),
              ("zoom28", "plate", 285, 290), ("zoom42", "window", 460, 300, 150, 130),
              ("zoom44", "lamp", 640, 270, 70, 230), ("zoom13", "portrait", 750, 280, 110, 140),
              ("zoom22", "shelf", 890, 330, 130, 80), ("zoom6", "vase", 110, 560, 90, 150),
              ("zoom25", "basket", 300, 600, 130, 90), ("zoom38", "drawers", 520, 540, 160, 170)],
    "main4": [("zoom43", "window", 110, 100, 170, 150), ("zoom15", "plate", 310, 100),
              ("zoom24", "plate", 480, 100), ("zoom31", "plate", 650, 100), ("zoom33", "plate", 820, 100),
              ("zoom14", "painting", 110, 290, 140, 110), ("zoom47", "fireplace", 320, 290, 220, 200),
              ("zoom23", "shelf", 620, 330, 150, 80), ("zoom48", "lamp", 880, 270, 70, 230),
              ("zoom7", "pot", 110, 590, 110, 120), ("zoom19", "rug", 330, 660, 240, 80)],
    "main5": [],
}
PALETTES = {
    "main1": ("#5a4a6a", "#4d3f5c", "#47392a", "#382c20"),
    "main2": ("#4d6a5a", "#41594c", "#3a3328", "#2c261e"),
    "main3": ("#6a5a3a", "#5b4d31", "#47392a", "#382c20"),
    "main4": ("#4a5a70", "#3e4c5f", "#3d3530", "#2e2824"),
    "main5": ("#56606a", "#4a535c", "#453a30", "#362d25"),
}
SCENERY = {"main5": [("window", 430, 120, 260, 200), ("bench", 410, 560, 300, 120)]}
rooms = Rooms(lib, ROOMS, PALETTES, PICKUPS, ANIMATED, scenery=SCENERY)
rooms.build()
# The door of "main1" stands in the room itself.
lib.scene.append(place("m1door", "m1door", 760, 130, frames=FRAME["main1"], hand=True))

# ------------------------------------------------------------------ close-ups
LOOKS = ["zoom36", "zoom37", "zoom38", "zoom39", "zoom40", "zoom41", "zoom42", "zoom43", "zoom44", "zoom45",
         "zoom46", "zoom47", "zoom48"]
closeups(lib, rooms, "zoom1", "zoom62", LOOKS)


def board_of(label, art):
    board = [rect(150, 110, 830, 460, "#6b4a1e", stroke(INK, 5)), rect(170, 130, 790, 420, "#e9dcc0")]
    lib.scene.append(place(lib.shape(lib.own(f"Clue_{label}"), board + art), None, 0, 0, frames=FRAME[label],
                           inert=True))


board_of("zoom1", code_clue("zm2_mc", [6, 2, 4, 3, 5], 220, 220))
board_of("zoom9", code_clue("zm10_mc", [6, 4, 5, "?", "?", "?"], 200, 220, 66))
for i, (label, value) in enumerate(zip(["zoom11", "zoom12", "zoom13", "zoom14"], [8, 4, 2, 6])):
    values = ["?"] * 4
    values[i] = value
    board_of(label, code_clue("zm15_mc", values, 260, 220))

TAPS = {"zoom27": 26}
animated_closeups(lib, ANIMATED, LOCK_LOOKS, TAPS)

# ------------------------------------------------------------------ puzzle views
puzzle_views(lib, OUT, {"zoom61": "rotation.json", "zoom62": "sliding.json"},
             {"zoom61": "right", "zoom62": "right"})

# ------------------------------------------------------------------ inner views
INNER_FRAMES = lib.span("iner1", "iner16")
inner_backdrop(lib, INNER_FRAMES)


def note(label, art):
    paper = [poly([(230, 150), (900, 150), (950, 200), (950, 630), (230, 630)], "#fbf3dc", stroke(INK, 4)),
             poly([(900, 150), (900, 200), (950, 200)], "#d8cca8", stroke(INK, 3))]
    lib.scene.append(place(lib.shape(lib.own(f"Note_{label}"), paper + art), None, 0, 0, frames=FRAME[label],
                           inert=True))


note("iner1", code_clue("zm3_mc", [5, 3, 4, 2, 5, 9, 6, 7], 250, 330, 50))
lib.scene.append(place("in2_mc", "in2_mc", 255, 180, frames=FRAME["iner2"], hand=True))
lib.scene.append(place("in3_mc", "in3_mc", 255, 180, frames=FRAME["iner3"], hand=True))
# "iner4": the knife's half of the code and the card's, each shown once its item is taken.
note("iner4", lock_picture("zm17_mc", 270, 180, 0.3))
for name, values, y in (("i1", [2, 1, 11, "?", "?", "?"], 340), ("i2", ["?", "?", "?", 12, 2, 10], 470)):
    art = code_boxes(values, 430, y, 66, LOCK_LOOKS["zm17_mc"][0])
    art.insert(0, rrect(300, y - 10, 110, 110, 12, "#fbf6ea", stroke(INK, 2)))
    art += [dict(e) for e in translate(item_art(8 if name == "i1" else 10), 305, y - 5)]
    lib.add(lib.own(f"Iner4_{name}"), {"content": art})
    lib.scene.append(place(lib.own(f"Iner4_{name}"), name, 0, 0, frames=FRAME["iner4"], inert=True))
lib.scene.append(place("in5_mc", "in5_mc", 255, 180, frames=FRAME["iner5"], hand=True))
note("iner6", code_clue("zm26_mc", [9, "?"], 380, 330))
tap_order = []
for j, b in enumerate(TAP_ORDER):
    cx, cy = 300 + (j % 7) * 95, 360 + (j // 7) * 120
    tap_order += [circle(cx, cy, 38, TAP_COLOURS[b][1], stroke(INK, 3)), text(str(b), cx - 30, cy - 24, 60, 48, 36, INK)]
note("iner7", lock_picture("zm27_mc", 270, 180, 0.3) + tap_order)
note("iner8", code_clue("zm30_mc", [2, 1, 3, 4, 5], 270, 330))
note("iner9", code_clue("zm33_mc", [3, 6, 2, 4, 5], 270, 330))

# ------------------------------------------------------------------ screens
hedge = [rect(0, 0, 1280, 800, "#141d18"),
         poly([(380, 520), (640, 300), (900, 520)], "#6b2f2f", stroke(INK, 3)),
         rect(420, 520, 440, 80, "#4a3a2a")] + [rect(460 + i * 120, 420, 50, 70, "#f2c14e") for i in range(3)]
hedge += [circle(60 + i * 90, 640 + (i % 2) * 30, 70, "#2f5a2a") for i in range(14)]
hedge += [circle(80 + i * 90, 610 + (i % 3) * 20, 9, "#7a2f4a") for i in range(14)]
screens(lib, "Brambleton", hedge + [text("Brambleton", 0, 40, 1280, 90, 72, GOLD)],
        closeup_span=lib.span("zoom1", "zoom62"), puzzle_span=lib.span("zoom61", "zoom62"),
        inner_span=INNER_FRAMES, game_span=lib.span("game", "iner16"))
lib.finish_scene("G3Root")
lib.write_split(OUT, STAGE)
