#!/usr/bin/env python3
"""Writes Tallowick's scene assets with the shared generator (container/assetgen):
the scene timeline gameMc with its 77 labels, the rooms, close-ups, clip
symbols, inner views, the item pictures and the inventory slot. Run from
anywhere; the JSON lands beside this folder:

    python3 games/tallowick/assets/.gen/make_scenes.py

The folder starts with a dot so the asset bundle leaves it out. This script
holds only what is Tallowick's: its labels, items, clips, rooms and clues.

The puzzle views place the root symbol of each puzzle's own file (knight.json,
weighted_sum.json, ring.json) when that file is there."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "container"))

from assetgen.art import GOLD, INK, circle, ell, line, poly, rect, shape_art, stroke, text, with_frames
from assetgen.clips import (ANIM, Clip, click_open, code_boxes, dial_lock, exit_door, finish, mini_lock, open_book,
                            set_drop, single_drop, tap_button, tap_panel)
from assetgen.items import item_symbols
from assetgen.library import Library, game_labels, place
from assetgen.scene import STAGE, Rooms, animated_closeups, closeups, inner_backdrop, puzzle_views, screens
from art import EGG_COLOURS, FLOWER_COLOURS, FRAME_COLOURS, ITEMS, item_art, symbol_of

# ------------------------------------------------------------------ library
lib = Library("tw", game_labels(True))
add, shape = lib.add, lib.shape
FRAME = lib.frame

item_symbols(lib, ITEMS, item_art)

# ------------------------------------------------------------------ clip parts
tap_button(lib, "TapBtn", 90, core=("#1e2a26", "#c8ffd6"))
TAP_COLOURS = {1: ("#8a2a22", "#ff6a5a"), 2: ("#1f3f8a", "#6aa6ff"), 3: ("#1f6a2f", "#6aff8a"),
               4: ("#8a7a1a", "#fff06a")}
for n, (dim, lit) in TAP_COLOURS.items():
    tap_button(lib, f"TapBtn{n}", 80, dim, lit)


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


def tool_drop(name, body, door, tool, revealed):
    single_drop(lib, name, body, door, TOOL_MARK[tool], item_art(tool), revealed)


LOCK_LOOKS = {"zm9_mc": ("#3a4a5a", "#5b7a99"), "zm18_mc": ("#4a4a4f", "#7a7f88"),
              "zm26_mc": ("#4a3018", "#9a6a30"), "zm30_mc": ("#2f4a3a", "#4f8a6a")}
dial_lock(lib, "zm9_mc", *LOCK_LOOKS["zm9_mc"], [3, 2, 4, 5, 1], [9])
dial_lock(lib, "zm18_mc", *LOCK_LOOKS["zm18_mc"], [6, 5, 4, 3, 2], [18])
dial_lock(lib, "zm26_mc", *LOCK_LOOKS["zm26_mc"], [5, 2, 4, 3, 6], [25])
dial_lock(lib, "zm30_mc", *LOCK_LOOKS["zm30_mc"], [12, 10, 4, 6], [28, 29])
LOCK_DIALS = {"zm9_mc": 5, "zm18_mc": 5, "zm26_mc": 5, "zm30_mc": 4}
TAP_LOOKS = {"zm22_mc": ("#24343a", "#3a5a66"), "zm24_mc": ("#3a2a44", "#5a4a70")}
tap_panel(lib, "zm22_mc", *TAP_LOOKS["zm22_mc"], [("twTapBtn", 90, 150, 90), ("twTapBtn", 280, 150, 90)], [21],
          label_size=32)
tap_panel(lib, "zm24_mc", *TAP_LOOKS["zm24_mc"], [(f"twTapBtn{i + 1}", 50 + i * 95, 170, 80) for i in range(4)],
          [22, 23])
set_drop(lib, "zm6_mc", "#4a5a2a", "#6a8a3a", [1, 2, 3, 4, 5], 6, socket_art)
set_drop(lib, "zm12_mc", "#5a2424", "#8a3a34", [33, 34, 35, 36], 12, socket_art)
set_drop(lib, "zm31_mc", "#244a2c", "#3a7a4a", [24, 25, 26, 27, 29, 37], 30, socket_art)
set_drop(lib, "zm33_mc", "#5a4a2a", "#a08a5a", [21, 23, 28, 30, 31], 32, socket_art)
set_drop(lib, "zm40_mc", "#24345a", "#3a5a9a", [9, 18, 19, 20], 37, socket_art)
tool_drop("zm7_mc", "#5a3a2a", "#b08a5a", 6, 7)
tool_drop("zm14_mc", "#3a3a2a", "#8a7a4a", 13, 14)
tool_drop("zm16_mc", "#3a2a2a", "#7a6a6a", 15, 16)
tool_drop("zm35_mc", "#2a2a3a", "#6a6a8a", 32, None)
click_open(lib, "zm25_mc", "#4a2a4a", "#8a5a8a", 24)
exit_door(lib, "zm34_mc")


def lock_picture(clip, x, y, k=0.35):
    """A small picture of a lock's closed front, to tie a clue to its lock."""
    return mini_lock(LOCK_LOOKS.get(clip) or TAP_LOOKS[clip], LOCK_DIALS.get(clip, 0), x, y, k)


# ------------------------------------------------------------------ inner clips
def book():
    open_book(lib, "in1_mc", lock_picture("zm9_mc", 90, 60, 0.3) +
              code_boxes([3, 2, 4, 5, 1], 330, 160, 42, "#3a4a5a") +
              [line([(60, y), (260, y)], "#a09070", 3) for y in (250, 290, 330)])


def frames_clip(cut=ANIM):
    """Five frames: held parts on frame 1, assembly to frame 5 (where the game
    waits for the knife), the cut over the next `cut` frames, then open."""
    last = 5 + cut + 1
    c = Clip("in2_mc", "#000000", "#000000", last)
    c.content.append(rect(0, 0, 600, 420, "#3a2a18", stroke(INK, 4), frames=[1, last]))
    c.content.append(rect(20, 20, 560, 380, "#15120e", frames=[1, 4]))
    colours = [FRAME_COLOURS[n] for n in (11, 12, 14, 16, 17)]
    for i, col in enumerate(colours):
        c.content.append(rect(24 + i * 111, 24, 108, 372, None, stroke(col, 3), frames=[1, 4]))
        c.placements.append(place(f"twStrip{i + 1}", f"i{i + 1}", 24 + i * 111, 24, frames=[1, 4],
                                  mouseEnabled=False))
        add(f"twStrip{i + 1}", {"content": strip(i, col)})
    c.content += [rect(20, 20, 560, 380, None, stroke("#fff2b0", 4 * f), frames=f) for f in (2, 3, 4)]
    picture = whole_picture()
    c.content += with_frames(picture, [5, last - 1])
    # Where the knife goes: a dotted line down the middle of the picture.
    c.content += [rect(297, 30 + 24 * i, 6, 12, "#ffffff", frames=5) for i in range(15)]
    for f in range(6, last):
        c.content.append(line([(300, 20), (300, round(20 + 380 * (f - 5) / cut, 1))], "#d5dbe2", 6, frames=f))
    # Cut open: the halves part and show the safe of "zoom18" behind.
    c.content += [rect(20, 20, 560, 380, "#15120e", frames=last)]
    c.content += with_frames(lock_picture("zm18_mc", 220, 110, 0.35), last)
    c.content += [rect(20, 20, 90, 380, "#8a5a2b", stroke(INK, 3), frames=last),
                  rect(490, 20, 90, 380, "#8a5a2b", stroke(INK, 3), frames=last)]
    c.content.append(line([(230, 330), (270, 370), (360, 280)], "#7dff9a", 12, frames=last))
    finish(lib, c)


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
              ("zoom44", "lamp", 860, 270, 80, 250), ("zoom4", "vase", 140, 560, 90, 150),
              ("zoom15", "stool", 300, 600, 120, 100), ("zoom27", "basket", 480, 610, 130, 90),
              ("zoom38", "drawers", 680, 540, 160, 170)],
    "main4": [("zoom43", "window", 110, 100, 170, 150), ("zoom23", "painting", 310, 110, 120, 110),
              ("zoom34", "door", 460, 140, 200, 360), ("zoom29", "clock", 700, 100, 130, 130),
              ("zoom16", "plate", 880, 110), ("zoom47", "fireplace", 110, 300, 220, 200),
              ("zoom48", "lamp", 720, 260, 70, 240), ("zoom39", "shelf", 850, 320, 150, 80),
              ("zoom5", "pot", 70, 590, 110, 120), ("zoom13", "rug", 230, 650, 240, 80),
              ("zoom8", "table", 540, 590, 140, 120), ("zoom11", "crate", 720, 600, 110, 100),
              ("zoom28", "stool", 880, 610, 120, 100)],
    "main5": [],
}
PALETTES = {
    "main1": ("#6f5a48", "#5a4738", "#4a3a2c", "#3a2c20"),
    "main2": ("#4d5f70", "#41515f", "#3a3328", "#2c261e"),
    "main3": ("#5f6a4a", "#515b3e", "#47392a", "#382c20"),
    "main4": ("#6a4a5a", "#5b3e4d", "#3d3530", "#2e2824"),
    "main5": ("#56606a", "#4a535c", "#453a30", "#362d25"),
}
SCENERY = {"main5": [("window", 430, 120, 260, 200), ("bench", 410, 560, 300, 120)]}
rooms = Rooms(lib, ROOMS, PALETTES, PICKUPS, ANIMATED, scenery=SCENERY)
rooms.build()

# ------------------------------------------------------------------ close-ups
LOOK_ART = ["zoom41", "zoom42", "zoom43", "zoom44", "zoom45", "zoom46", "zoom47", "zoom48"]
closeups(lib, rooms, "zoom1", "zoom63", LOOK_ART)

# The clues: each shows a small picture of the lock or panel it opens.
clue_art = {
    "zoom21": (lock_picture("zm22_mc", 200, 150, 0.4) +
               [e for i in range(2) for e in (circle(254 + 76 * i, 228, 18, "#2a3a34", stroke(INK, 2)),
                                              text(str(i + 1), 239 + 76 * i, 258, 30, 30, 22))] +
               [e for j, b in enumerate([2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1])
                for e in (circle(440 + (j % 7) * 75, 230 + (j // 7) * 120, 32, "#2a3a34", stroke(INK, 3)),
                          text(str(b), 410 + (j % 7) * 75, 208 + (j // 7) * 120, 60, 44, 36))]),
    "zoom23": (lock_picture("zm24_mc", 170, 150, 0.4) +
               [circle(205 + i * 37, 260, 16, TAP_COLOURS[i + 1][1], stroke(INK, 2)) for i in range(4)] +
               [text(str(i + 1), 190 + i * 37, 290, 30, 30, 22) for i in range(4)] +
               [e for j, b in enumerate([1, 4, 3, 2, 3, 1, 2, 2, 1, 3])
                for e in (circle(420 + (j % 5) * 110, 230 + (j // 5) * 120, 40, TAP_COLOURS[b][1], stroke(INK, 3)),
                          text(str(b), 380 + (j % 5) * 110, 205 + (j // 5) * 120, 80, 50, 40, INK))]),
    "zoom29": (lock_picture("zm30_mc", 180, 170, 0.4) + code_boxes([12, 10, 4, 6], 430, 220, 90)),
}
for label, art in clue_art.items():
    board = [rect(150, 110, 830, 460, "#6b4a1e", stroke(INK, 5)), rect(170, 130, 790, 420, "#e9dcc0")]
    lib.scene.append(place(shape(f"twClue_{label}", board + art), None, 0, 0, frames=FRAME[label],
                       mouseEnabled=False))

TAPS = {"zoom22": 28, "zoom24": 20}
animated_closeups(lib, ANIMATED, LOCK_LOOKS, TAPS)

# ------------------------------------------------------------------ puzzle views
# The weighted sum's board fills the right, and its hint opens to the right of
# its button, so its controls stand at the left.
puzzle_views(lib, OUT, {"zoom61": "knight.json", "zoom62": "weighted_sum.json", "zoom63": "ring.json"},
             {"zoom61": "right", "zoom62": "left", "zoom63": "right"})

# ------------------------------------------------------------------ inner views
INNER_FRAMES = lib.span("iner1", "iner16")
inner_backdrop(lib, INNER_FRAMES)
lib.scene.append(place("in1_mc", "in1_mc", 255, 180, frames=FRAME["iner1"], hand=True))
lib.scene.append(place("in2_mc", "in2_mc", 265, 180, frames=FRAME["iner2"]))
note = ([poly([(300, 150), (780, 150), (830, 200), (830, 630), (300, 630)], "#fbf3dc", stroke(INK, 4)),
         poly([(780, 150), (780, 200), (830, 200)], "#d8cca8", stroke(INK, 3))] +
        lock_picture("zm18_mc", 330, 190, 0.3) + code_boxes([6, 5, 4, 3, 2], 360, 380, 70, "#4a4a4f"))
lib.scene.append(place(shape("twClueNote", note), None, 0, 0, frames=FRAME["iner3"], mouseEnabled=False))
scroll = ([rect(330, 170, 470, 440, "#f4e3b2", stroke(INK, 4)),
           ell(300, 140, 530, 50, "#d9c38a", stroke(INK, 3)), ell(300, 590, 530, 50, "#d9c38a", stroke(INK, 3))] +
          lock_picture("zm26_mc", 360, 210, 0.3) + code_boxes([5, 2, 4, 3, 6], 360, 400, 70, "#4a3018"))
lib.scene.append(place(shape("twCluePaper", scroll), None, 0, 0, frames=FRAME["iner4"], mouseEnabled=False))

# ------------------------------------------------------------------ screens
house = [rect(0, 0, 1280, 800, "#141824"),
         poly([(380, 520), (640, 300), (900, 520)], "#3a2c40", stroke(INK, 3)),
         rect(420, 520, 440, 60, "#2a2030")] + [rect(460 + i * 120, 400, 50, 70, "#f2c14e") for i in range(3)]
screens(lib, "Tallowick", house + [text("Tallowick", 0, 40, 1280, 90, 72, GOLD)],
        closeup_span=lib.span("zoom1", "zoom63"), puzzle_span=lib.span("zoom61", "zoom63"),
        inner_span=INNER_FRAMES, game_span=lib.span("game", "iner16"))
lib.finish_scene("G1Root")
lib.write_split(OUT, STAGE)
