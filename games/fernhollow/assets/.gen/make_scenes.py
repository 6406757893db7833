#!/usr/bin/env python3
"""Writes Fernhollow's scene assets with the shared generator (container/assetgen):
the scene timeline gameMc with its 76 labels, the rooms, close-ups, clip
symbols, inner views, the item pictures and the inventory slot. Run from
anywhere; the JSON lands beside this folder:

    python3 games/fernhollow/assets/.gen/boards.py
    python3 games/fernhollow/assets/.gen/make_scenes.py

The folder starts with a dot so the asset bundle leaves it out. This script
holds only what is Fernhollow's: its labels, items, clips, rooms and clues. The
puzzle views place the boards that boards.py writes."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "container"))

from assetgen.art import GOLD, INK, circle, line, poly, rect, rrect, shape_art, stroke, text, with_frames
from assetgen.clips import (CLIP, Clip, cabinet, code_boxes, dial_lock, finish, grid_spots, mini_lock, offers,
                            open_book, set_drop, single_drop, tap_button, tap_panel)
from assetgen.items import item, item_symbols
from assetgen.library import Library, game_labels, place
from assetgen.scene import STAGE, Rooms, animated_closeups, closeups, inner_backdrop, puzzle_views, screens
from art import (CARD_COLOURS, CARD_SUITS, ITEMS, OBJECT_COLOURS, PIECE_LOOKS, STAR_COLOURS, item_art, jigsaw,
                 object_art)

# ------------------------------------------------------------------ library
lib = Library("fh", game_labels(False))
shape = lib.shape
FRAME = lib.frame

item_symbols(lib, ITEMS, item_art)

# ------------------------------------------------------------------ the tables the art shows
ANSWERS = {"zm11_mc": [2, 6, 7, 7, 9], "zm14_mc": [4, 5, 6, 3, 2], "zm18_mc": [4, 7, 4, 6, 5],
           "zm21_mc": [6, 2, 3, 5, 4], "zm27_mc": [5, 7, 6, 4, 8, 2], "zm34_mc": [4, 8, 7]}
ORDERS = {"zm3_mc": [1, 2, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2],
          "zm13_mc": [1, 2, 1, 2, 2, 2, 2, 1, 2, 1, 2, 2],
          "zm33_mc": [1, 6, 2, 7, 10, 5, 9, 13, 14, 11, 15, 12, 8, 3, 4]}

# ------------------------------------------------------------------ clips
LOCK_LOOKS = {"zm11_mc": ("#3a4a5a", "#5b7a99"), "zm14_mc": ("#4a4a4f", "#7a7f88"),
              "zm18_mc": ("#4a3018", "#9a6a30"), "zm21_mc": ("#2f4a3a", "#4f8a6a"),
              "zm27_mc": ("#4a2a44", "#7a4a70"), "zm34_mc": ("#3a2c1c", "#6b4a2a")}
REVEALS = {"zm11_mc": [9], "zm14_mc": [11], "zm18_mc": [14], "zm21_mc": [16, 17], "zm27_mc": [23, 24],
           "zm34_mc": []}
for clip, look in LOCK_LOOKS.items():
    dial_lock(lib, clip, *look, ANSWERS[clip], REVEALS[clip])

TAP_LOOKS = {"zm3_mc": ("#24343a", "#3a5a66"), "zm13_mc": ("#3a2a44", "#5a4a70"), "zm33_mc": ("#2a3a24", "#4a6a3a")}
TAP_COLOURS = {1: ("#8a2a22", "#ff6a5a"), 2: ("#1f3f8a", "#6aa6ff")}
for n, (dim, lit) in TAP_COLOURS.items():
    tap_button(lib, f"TapBtn{n}", 90, dim, lit)
# The sixteen buttons of "zoom33" in rows far enough apart that each number
# beneath a button stays clear of the button below it.
SMALL = 56
SIXTEEN = grid_spots(16, SMALL, top=36, bottom=420)
small_button = tap_button(lib, "TapBtnSmall", SMALL, core=("#1e2a26", "#c8ffd6"))
two_buttons = [(f"fhTapBtn{i + 1}", 90 + 190 * i, 150, 90) for i in range(2)]
tap_panel(lib, "zm3_mc", *TAP_LOOKS["zm3_mc"], two_buttons, [2])
tap_panel(lib, "zm33_mc", *TAP_LOOKS["zm33_mc"], [(small_button, x, y, SMALL) for x, y in SIXTEEN], [30],
          label_size=22)


def lock_picture(clip, x, y, k=0.35):
    """A small picture of a lock's or panel's closed front, to tie a clue to it."""
    if clip in LOCK_LOOKS:
        return mini_lock(LOCK_LOOKS[clip], len(ANSWERS[clip]), x, y, k)
    out = mini_lock(TAP_LOOKS[clip], 0, x, y, k)
    if clip == "zm33_mc":
        spots = [(bx + SMALL / 2, by + SMALL / 2, SMALL / 2, ("#1e2a26", "#c8ffd6")) for bx, by in SIXTEEN]
    else:
        spots = [(bx + 45, by + 45, 45, TAP_COLOURS[i + 1]) for i, (_, bx, by, _) in enumerate(two_buttons)]
    out += [circle(x + cx * k, y + cy * k, r * k, colours[1], stroke(INK, 1)) for cx, cy, r, colours in spots]
    return out


def panel_two_frames():
    """The tap panel of "zoom13": buttons on frame 1; frame 2, its last, opens on
    the combination of the lock of "zoom14"."""
    c = Clip("zm13_mc", *TAP_LOOKS["zm13_mc"], frames=2)
    c.content.append(rrect(0, 0, CLIP, CLIP, 18, c.body, stroke(INK, 4), frames=[1, 2]))
    c.content.append(rect(24, 24, CLIP - 48, CLIP - 48, c.door, stroke(INK, 3), frames=1))
    for i, (sym, x, y, size) in enumerate(two_buttons):
        c.placements.append(place(sym, f"q{i + 1}", x, y, frames=1, hand=True))
        c.content.append(text(str(i + 1), x, y + size + 10, size, 40, 30, frames=1))
    c.content += [rect(24, 24, CLIP - 48, CLIP - 48, "#15120e", stroke(INK, 3), frames=2)]
    c.content += with_frames(lock_picture("zm14_mc", 150, 50, 0.35) +
                             code_boxes(ANSWERS["zm14_mc"], 28, 260, 70, LOCK_LOOKS["zm14_mc"][0]), 2)
    finish(lib, c)


panel_two_frames()


def socket_art(n, cx, cy):
    """The empty place of item n: its outline in its own colour."""
    if n in STAR_COLOURS:
        from assetgen.art import star
        return [poly(star(cx, cy, 42), "#2a2218", stroke(STAR_COLOURS[n], 5))]
    if n in PIECE_LOOKS:
        colour, mark = PIECE_LOOKS[n]
        ghost = [dict(e, fill="#2a2218", stroke=stroke(colour, 4)) for e in jigsaw(colour)]
        from assetgen.art import translate
        return translate(ghost, cx - 48, cy - 48) + shape_art(mark, "#2a2218", cx - 4, cy - 4, 14)
    ghost = object_art(n, cx, cy, 0.9)
    return [dict(e, fill="#2a2218", stroke=stroke(OBJECT_COLOURS[n], 4)) for e in ghost if "fill" in e]


set_drop(lib, "zm8_mc", "#4a5a2a", "#6a8a3a", [1, 2, 4, 5, 6], 7, socket_art)
set_drop(lib, "zm16_mc", "#5a2424", "#8a3a34", [7, 8, 11, 12], 13, socket_art)
set_drop(lib, "zm28_mc", "#24345a", "#3a5a9a", [13, 14, 15, 16, 23], 25, socket_art)
set_drop(lib, "zm32_mc", "#244a2c", "#3a7a4a", [24, 25, 26, 27, 28], 29, socket_art)
keyhole = [circle(230, 200, 60, "#2a2218", stroke("#e2b640", 6)), rect(218, 200, 24, 80, "#0c0a08"),
           circle(230, 200, 18, "#0c0a08")]
single_drop(lib, "zm5_mc", "#5a3a2a", "#b08a5a", keyhole, item_art(3), 4)


# ------------------------------------------------------------------ inner clips
def order_row(order, x, y, size=34, gap=8, per_row=7, colours=TAP_COLOURS):
    """A tap order drawn as numbered discs in the buttons' lit colours."""
    out = []
    for j, b in enumerate(order):
        cx = x + (j % per_row) * (size + gap) + size / 2
        cy = y + (j // per_row) * (size + gap + 6) + size / 2
        out += [circle(cx, cy, size / 2, colours[b][1] if b in colours else "#c8ffd6", stroke(INK, 2)),
                text(str(b), cx - size / 2, cy - size / 2 + 2, size, size - 4, size * 0.55, INK)]
    return out


# The open scroll of "iner3": the order of the sixteen-button panel of "zoom33".
open_book(lib, "in3_mc", lock_picture("zm33_mc", 30, 30, 0.25) +
          order_row(ORDERS["zm33_mc"], 30, 150, 40, 14, 5, {}), cover="#c0392b", label="#f4e3b2")
# The open scroll of "iner4": the combination of the last lock, "zoom34".
open_book(lib, "in4_mc", lock_picture("zm34_mc", 30, 30, 0.3) +
          code_boxes(ANSWERS["zm34_mc"], 340, 160, 70, LOCK_LOOKS["zm34_mc"][0]), cover="#2e86c1",
          label="#dff0d8")


def cards_clip():
    """The six cards of "iner2" laid out in order; each shows its place and one
    digit of the combination of "zoom27"."""
    c = Clip("in2_mc", "#000000", "#000000", 1)
    c.content += [rrect(0, 0, 620, 420, 18, "#2a3a2a", stroke(GOLD, 3))]
    c.content += lock_picture("zm27_mc", 250, 16, 0.25)
    for k, n in enumerate(range(17, 23)):
        x = 20 + k * 100
        c.content.append(rrect(x, 150, 80, 120, 8, None, stroke("#8aa08a", 2)))
        art = [rrect(0, 0, 80, 120, 8, "#fdfdfd", stroke(INK, 3)),
               text(str(k + 1), 0, 6, 80, 24, 18, INK)] + shape_art(CARD_SUITS[n], CARD_COLOURS[n], 40, 48, 14) + \
            [text(str(ANSWERS["zm27_mc"][k]), 0, 68, 80, 46, 40, CARD_COLOURS[n])]
        sym = shape(lib.own(f"CardFace{k + 1}"), art)
        c.placements.append(place(sym, f"i{k + 1}", x, 150, mouseEnabled=False))
    finish(lib, c)


cards_clip()

# ------------------------------------------------------------------ rooms
PICKUPS = {"zoom1": 1, "zoom4": 3, "zoom6": 5, "zoom7": 6, "zoom9": 8, "zoom12": 10, "zoom15": 12, "zoom19": 15,
           "zoom22": 18, "zoom23": 19, "zoom24": 20, "zoom25": 21, "zoom26": 22, "zoom29": 26, "zoom30": 27,
           "zoom31": 28}
ANIMATED = {"zoom3": "zm3_mc", "zoom5": "zm5_mc", "zoom8": "zm8_mc", "zoom11": "zm11_mc", "zoom13": "zm13_mc",
            "zoom14": "zm14_mc", "zoom16": "zm16_mc", "zoom18": "zm18_mc", "zoom21": "zm21_mc",
            "zoom27": "zm27_mc", "zoom28": "zm28_mc", "zoom32": "zm32_mc", "zoom33": "zm33_mc",
            "zoom34": "zm34_mc"}
ROOMS = {
    # The middle of the first room stays clear: the like-us panel opens there.
    "main1": [("zoom45", "window", 40, 95, 150, 130), ("zoom2", "painting", 220, 95, 130, 110),
              ("zoom20", "clock", 380, 90, 110, 120), ("zoom3", "plate", 520, 85), ("zoom27", "plate", 690, 85),
              ("zoom39", "portrait", 870, 90, 100, 130), ("zoom33", "plate", 50, 300), ("zoom34", "plate", 232, 300),
              ("zoom41", "lamp", 900, 250, 70, 230), ("zoom1", "pot", 80, 570, 110, 120),
              ("zoom6", "vase", 300, 540, 90, 150), ("zoom22", "table", 500, 570, 150, 120),
              ("zoom40", "mirror", 740, 520, 110, 170)],
    "main2": [("zoom46", "mirror", 80, 95, 130, 170), ("zoom36", "window", 250, 100, 170, 150),
              ("zoom37", "painting", 460, 100, 140, 110), ("zoom11", "plate", 640, 100),
              ("zoom14", "plate", 820, 100), ("zoom5", "plate", 110, 300), ("zoom16", "plate", 300, 300),
              ("zoom21", "plate", 490, 300), ("zoom7", "crate", 100, 590, 110, 100),
              ("zoom9", "stool", 290, 600, 120, 100), ("zoom19", "drawers", 480, 530, 160, 170),
              ("zoom30", "basket", 720, 600, 120, 100)],
    "main3": [("zoom35", "window", 70, 100, 170, 150), ("zoom17", "portrait", 290, 95, 120, 140),
              ("zoom42", "clock", 450, 95, 120, 130), ("zoom38", "painting", 610, 100, 150, 120),
              ("zoom8", "plate", 800, 95), ("zoom28", "plate", 800, 300), ("zoom44", "lamp", 620, 240, 70, 250),
              ("zoom4", "vase", 80, 540, 90, 150), ("zoom23", "table", 230, 570, 140, 120),
              ("zoom26", "pot", 420, 570, 110, 120), ("zoom29", "crate", 580, 600, 110, 100),
              ("zoom31", "shelf", 300, 330, 150, 80)],
    "main4": [("zoom43", "window", 80, 100, 170, 150), ("zoom10", "painting", 290, 110, 130, 110),
              ("zoom47", "fireplace", 460, 270, 220, 200), ("zoom48", "lamp", 720, 240, 70, 250),
              ("zoom13", "plate", 110, 300), ("zoom18", "plate", 470, 95), ("zoom32", "plate", 840, 100),
              ("zoom12", "drawers", 100, 530, 160, 170), ("zoom15", "basket", 320, 600, 130, 90),
              ("zoom24", "stool", 520, 600, 120, 100), ("zoom25", "pot", 700, 570, 110, 120)],
    "main5": [],
}
# Where a pick-up's item rests on its furniture, as fractions of the box: each
# inside its hotspot, so that a press on the item opens its close-up.
SPOT = {"pot": (0.5, 0.22), "vase": (0.5, 0.2), "table": (0.5, 0.3), "drawers": (0.5, 0.2),
        "shelf": (0.5, 0.35), "crate": (0.5, 0.4), "basket": (0.5, 0.35), "stool": (0.5, 0.3)}
PALETTES = {
    "main1": ("#4f6a48", "#45603f", "#4a3a2c", "#3a2c20"),
    "main2": ("#5f5a70", "#534e63", "#3a3328", "#2c261e"),
    "main3": ("#6a5a3a", "#5e4f32", "#47392a", "#382c20"),
    "main4": ("#3f5f66", "#37545a", "#3d3530", "#2e2824"),
    "main5": ("#56606a", "#4a535c", "#453a30", "#362d25"),
}
SCENERY = {"main5": [("window", 430, 120, 260, 200), ("bench", 410, 560, 300, 120)]}
rooms = Rooms(lib, ROOMS, PALETTES, PICKUPS, ANIMATED, SPOT, SCENERY)
rooms.build()

# ------------------------------------------------------------------ close-ups
LOOK_ART = ["zoom35", "zoom36", "zoom37", "zoom38", "zoom39", "zoom40", "zoom41", "zoom42", "zoom43", "zoom44",
            "zoom45", "zoom46", "zoom47", "zoom48"]
closeups(lib, rooms, "zoom1", "zoom62", LOOK_ART)

# The clues: each shows a small picture of the lock or panel it opens.
clue_art = {
    "zoom2": (lock_picture("zm3_mc", 200, 150, 0.4) +
              [e for i in range(2) for e in (circle(254 + 76 * i, 228, 18, TAP_COLOURS[i + 1][1], stroke(INK, 2)),
                                             text(str(i + 1), 239 + 76 * i, 258, 30, 30, 22))] +
              order_row(ORDERS["zm3_mc"], 420, 200, 60, 12, 7)),
    "zoom10": lock_picture("zm11_mc", 180, 170, 0.4) + code_boxes(ANSWERS["zm11_mc"], 400, 220, 90),
    "zoom17": lock_picture("zm18_mc", 180, 170, 0.4) + code_boxes(ANSWERS["zm18_mc"], 400, 220, 90),
    "zoom20": lock_picture("zm21_mc", 180, 170, 0.4) + code_boxes(ANSWERS["zm21_mc"], 400, 220, 90),
}
for label, art in clue_art.items():
    board = [rect(150, 110, 830, 460, "#6b4a1e", stroke(INK, 5)), rect(170, 130, 790, 420, "#e9dcc0")]
    lib.scene.append(place(shape(f"fhClue_{label}", board + art), None, 0, 0, frames=FRAME[label],
                           mouseEnabled=False))

TAPS = {"zoom3": 28, "zoom13": 24, "zoom33": 30}
animated_closeups(lib, ANIMATED, LOCK_LOOKS, TAPS)

# ------------------------------------------------------------------ puzzle views
puzzle_views(lib, OUT, {"zoom61": "piece_fit.json", "zoom62": "tree.json"}, {"zoom61": "right", "zoom62": "right"})

# ------------------------------------------------------------------ inner views
INNER_FRAMES = lib.span("iner1", "iner16")
inner_backdrop(lib, INNER_FRAMES)


def clue_half(k):
    """One torn half of the clue paper: the first or the last six presses of the
    two-button panel of "zoom13", with a picture of that panel on the first."""
    order = ORDERS["zm13_mc"][6 * k:6 * k + 6]
    x0 = 250 if k == 0 else 640
    outline = [(x0, 170), (x0 + 300, 170), (x0 + 300, 600), (x0, 600)]
    art = [poly(outline, "#fbf3dc", stroke(INK, 4))]
    art += [text("1-6" if k == 0 else "7-12", x0, 190, 300, 36, 26, INK)]
    if k == 0:
        art += lock_picture("zm13_mc", x0 + 20, 240, 0.25)
    art += order_row(order, x0 + 30, 380, 34, 6, 6)
    return shape(lib.own(f"ClueHalf{k + 1}"), art)


lib.scene.append(place(clue_half(0), "i1", 0, 0, frames=FRAME["iner1"], mouseEnabled=False))
lib.scene.append(place(clue_half(1), "i2", 0, 0, frames=FRAME["iner1"], mouseEnabled=False))
lib.scene.append(place("in2_mc", "in2_mc", 255, 180, frames=FRAME["iner2"]))
lib.scene.append(place("in3_mc", "in3_mc", 255, 180, frames=FRAME["iner3"], hand=True))
lib.scene.append(place("in4_mc", "in4_mc", 255, 180, frames=FRAME["iner4"], hand=True))

# ------------------------------------------------------------------ screens
fern = [rect(0, 0, 1280, 800, "#10201a")]
for i in range(9):
    # A frond: a stem leaning right with leaflets on both sides, shorter towards the tip.
    x, top = 200 + i * 110, 380 - 20 * (i % 3)
    fern.append(line([(x, 600), (x + 30, top)], "#3f8a4a", 6))
    for j in range(8):
        t = (j + 0.5) / 8
        sx, sy = x + 30 * t, 600 - (600 - top) * t
        length = 44 * (1 - t * 0.7)
        fern += [poly([(sx, sy), (sx - length, sy - 18), (sx - 4, sy - 8)], "#4fae5a"),
                 poly([(sx, sy), (sx + length, sy - 22), (sx + 4, sy - 10)], "#5fbe6a")]
screens(lib, "Fernhollow", fern + [text("Fernhollow", 0, 40, 1280, 90, 72, GOLD)],
        closeup_span=lib.span("zoom1", "zoom62"), puzzle_span=lib.span("zoom61", "zoom62"),
        inner_span=INNER_FRAMES, game_span=lib.span("game", "iner16"))
lib.finish_scene("G2Root")
lib.write_split(OUT, STAGE)
