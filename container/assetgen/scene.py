"""The scene timeline gameMc, section by section: rooms with their hotspots,
pick-ups and arrows; close-ups; puzzle views with the shell's controls; inner
views; the intro, title, instructions and ending screens with the container's
panels. Each builder appends to the library's scene in drawing order."""

import json
import os
import sys

from .art import GOLD, rect, rrect, stroke, text
from .clips import CLIP
from .furniture import closeup_backdrop, draw, halo, room
from .items import item
from .library import place

PLATE = 150
# A pick-up's item in its room, and the outlined place around it that is its hotspot.
PICK_SCALE = 0.45
PICK_SPOT = 72
# The height of the tab under a plate's small clip.
LENS = 30
STAGE = {"width": 1280, "height": 800, "background": "#000000", "frameRate": 24}
# The rooms every game walks, in arrow order.
CHAIN = ["main1", "main2", "main3", "main4", "main5"]
# Where a pick-up's item rests on each furniture drawing, as fractions of its box.
REST = {"pot": (0.5, 0.22), "vase": (0.5, 0.12), "table": (0.5, -0.22), "drawers": (0.5, -0.25),
        "shelf": (0.5, 0.2), "crate": (0.5, -0.3), "basket": (0.5, 0.2), "stool": (0.5, -0.3),
        "rug": (0.5, 0.5)}


def hotspot_symbol(lib, kind, w, h):
    name = lib.own(f"Hot_{kind}_{w}x{h}")
    if name not in lib.symbols:
        lib.add(name, {"content": halo(w, h) + draw(kind, w, h)})
    return name


def pickup_spot_symbol(lib):
    name = lib.own("PickSpot")
    if name not in lib.symbols:
        lib.add(name, {"content": halo(PICK_SPOT, PICK_SPOT)})
    return name


def furniture_symbol(lib, kind, w, h):
    name = lib.own(f"Furn_{kind}_{w}x{h}")
    if name not in lib.symbols:
        lib.add(name, {"content": draw(kind, w, h)})
    return name


class Rooms:
    """The rooms of chain, walked with arrows. spots[room] lists hotspots as
    (label, furniture, x, y[, w, h]); a missing size is a plate that stands the
    small copy of the label's animated clip above a tab, the hotspot. pickups
    maps a label to its item, laid at rest[furniture] (fractions of the box;
    REST unless a game draws its furniture otherwise). scenery[room] lists inert
    furniture as (furniture, x, y, w, h)."""

    def __init__(self, lib, spots, palettes, pickups, animated, rest=None, scenery=None, chain=CHAIN):
        self.lib, self.chain, self.spots, self.palettes = lib, chain, spots, palettes
        self.pickups, self.animated, self.rest = pickups, animated, rest or REST
        self.scenery = scenery or {}
        self.kinds = {}  # label -> (furniture, w, h)

    def build(self):
        lib = self.lib
        for r in self.chain:
            f = lib.frame[r]
            lib.scene.append(place(lib.shape(lib.own(f"Room_{r}"), room(self.palettes[r])), frames=f))
            for kind, x, y, w, h in self.scenery.get(r, []):
                lib.scene.append(place(furniture_symbol(lib, kind, w, h), None, x, y, frames=f, inert=True))
            for spot in self.spots[r]:
                self.hotspot(f, *spot)
            i = self.chain.index(r)
            if i > 0:
                lib.scene.append(place("fgameArrowLeft", self.chain[i - 1], 16, 360, frames=f, hand=True))
            if i < len(self.chain) - 1:
                lib.scene.append(place("fgameArrowRight", self.chain[i + 1], 1040, 360, frames=f, hand=True))

    def hotspot(self, f, label, kind, x, y, w=PLATE, h=PLATE):
        lib = self.lib
        self.kinds[label] = (kind, w, h)
        if label in self.pickups:
            # The furniture is room art; the hotspot is the item's place on it,
            # outlined, so hiding the hotspot and the item leaves the furniture.
            lib.scene.append(place(furniture_symbol(lib, kind, w, h), None, x, y, frames=f, inert=True))
            sx, sy = self.rest[kind]
            cx, cy = x + w * sx, y + h * sy
            half = PICK_SPOT / 2
            lib.scene.append(place(pickup_spot_symbol(lib), label, cx - half, cy - half, frames=f,
                                   hand=True))
            lib.scene.append(item(lib, self.pickups[label], x=cx, y=cy, scale=PICK_SCALE, hand=False,
                                  frames=f, mouseEnabled=False, mouseChildren=False))
            return
        if label in self.animated and kind == "plate":
            # The small clip answers in its room (a click-open clip opens, a solved
            # one offers its item where it is drawn), so it stands on the plate
            # above a tab that is the hotspot of the close-up.
            clip = self.animated[label]
            size = h - LENS - 26  # clear of the tab's outline
            lib.scene += [place(furniture_symbol(lib, kind, w, h), None, x, y, frames=f, inert=True),
                          place(clip, clip, x + (w - size) / 2, y + 6, frames=f, scale=size / CLIP),
                          place(hotspot_symbol(lib, "lens", w - 12, LENS), label, x + 6, y + h - LENS - 6,
                                frames=f, hand=True)]
            return
        lib.scene.append(place(hotspot_symbol(lib, kind, w, h), label, x, y, frames=f, hand=True))


def big(lib, kind, w, h, cx=565, cy=430, fit=380):
    """A piece of furniture drawn large in a close-up: symbol, scale and top left."""
    k = fit / max(w, h)
    if kind == "rug":
        k = 600 / w
    return furniture_symbol(lib, kind, w, h), k, cx - w * k / 2, cy - h * k / 2


def closeups(lib, rooms, first, last, looks):
    """The backdrop of every close-up from label first to last, each pick-up's
    furniture with its item, and the furniture of look-only close-ups."""
    lib.scene.append(place(lib.shape(lib.own("Closeup"), closeup_backdrop()), frames=lib.span(first, last)))
    for label, n in rooms.pickups.items():
        kind, w, h = rooms.kinds[label]
        sym, k, x, y = big(lib, kind, w, h)
        f = lib.frame[label]
        lib.scene.append(place(sym, None, x, y, frames=f, scale=k, inert=True))
        sx, sy = rooms.rest[kind]
        # Clear of the HUD above, whatever the furniture's height.
        lib.scene.append(item(lib, n, x=x + w * k * sx, y=max(y + h * k * sy, 170), scale=1.4, frames=f))
    for label in looks:
        kind, w, h = rooms.kinds[label]
        sym, k, x, y = big(lib, kind, w, h, fit=460)
        lib.scene.append(place(sym, None, x, y, frames=lib.frame[label], scale=k, inert=True))


def animated_closeups(lib, animated, locks, taps):
    """Each animated clip in its close-up; a lock button beside each dial lock;
    the progress bar loadMc1 of each tap panel (taps: label -> bar frames)."""
    from .clips import progress_symbol
    for label, clip in animated.items():
        f = lib.frame[label]
        lib.scene.append(place(clip, clip, 335, 110, frames=f))
        if clip in locks:
            lib.scene.append(place("fgameLockButton", "lock1", 860, 300, frames=f, hand=True))
    for label, frames in taps.items():
        lib.scene.append(place(progress_symbol(lib, frames), "loadMc1", 335, 590, frames=lib.frame[label]))


# The shell's controls stand in a column beside each board, inside the view
# frame: at the right, or at the left where the board fills the right (the skip
# button a little smaller there, to stay clear of the board).
SHELL = {"right": {"hint_btn": (1050, 100), "reset_btn": (1050, 190), "skip_btn": (940, 280)},
         "left": {"hint_btn": (96, 100), "reset_btn": (96, 190), "skip_btn": (14, 280, 0.9)}}


def puzzle_views(lib, out, files, sides):
    """Places the board of each puzzle's own file (files: label -> file name)
    as puzz<n>, when the file is there, and the shell's hint, reset and skip
    buttons. The board is the unplaced symbol with the most children; a puzzle
    may bring its own hint button (an unplaced symbol named with "hint")."""
    hint_symbol = {}
    for label, file in files.items():
        path = os.path.join(out, file)
        if not os.path.exists(path):
            continue
        with open(path) as fh:
            their = json.load(fh)["symbols"]
        placed = {p["symbol"] for s in their.values() for p in s.get("placements", [])}
        roots = [name for name in their if name not in placed]
        if not roots:
            sys.exit(f"{file}: no root symbol")
        root = max(roots, key=lambda name: len(their[name].get("placements", [])))
        lib.scene.append(place(root, "puzz" + label[4:], frames=lib.frame[label]))
        hints = [name for name in roots if "hint" in name.lower()]
        hint_symbol[label] = hints[0] if hints else "fgameHintBtn"
    for label in files:
        at = SHELL[sides[label]]
        f = lib.frame[label]
        skip_x, skip_y, *skip_scale = at["skip_btn"]
        lib.scene += [place(hint_symbol.get(label, "fgameHintBtn"), "hint_btn", *at["hint_btn"], frames=f,
                            hand=True),
                      place("fgameResetBtn", "reset_btn", *at["reset_btn"], frames=f, hand=True),
                      place("fgameBtnSkip", "skip_btn", skip_x, skip_y, frames=f, hand=True,
                            scale=skip_scale[0] if skip_scale else None)]


def inner_backdrop(lib, span):
    """The dimmed room and the panel every inner view is shown on."""
    dim = lib.shape(lib.own("InnerDim"), [rect(0, 60, 1130, 704, "#0e1016"),
                                          rrect(150, 110, 830, 560, 24, "#1d2230", stroke(GOLD, 3))])
    lib.scene.append(place(dim, frames=span))


def intro(lib, title, frames=36):
    """The game's name growing on the intro screen."""
    content = []
    for f in range(1, frames + 1):
        k = 0.4 + 0.6 * f / frames
        content.append(text(title, 640 - 400 * k, 330 - 40 * k, 800 * k, 80 * k, round(64 * k, 1), GOLD,
                            frames=f))
    return lib.add(lib.own("Intro"), {"frames": frames, "content": content})


HUD_LINKS = [("fgameHudPortal", "Larkmoorbtn"), ("fgameHudGoogle", "google_btn"),
             ("fgameHudFacebook", "facebook_btn"), ("fgameHudTwitter", "twitter_btn"),
             ("fgameHudStore", "android")]


def screens(lib, title, title_art, closeup_span, puzzle_span, inner_span, game_span):
    """The intro, title, instructions and ending screens and the container's
    panels over the play frames. title_art is drawn behind the title screen."""
    intro_symbol = intro(lib, title)
    holder = lib.add(lib.own("Holder"), {})
    lib.scene[:0] = [place(lib.shape(lib.own("TitleArt"), title_art), frames=lib.frame["start"])]
    fr = lib.frame
    lib.content += [rect(0, 0, 1280, 800, "#000000", frames=1),
                    rect(0, 0, 1280, 800, "#141824", frames=[fr["add"], fr["game"]]),
                    rect(0, 0, 1280, 800, "#10141c", frames=fr["cong"])]
    G = game_span
    lib.scene += [
        place(intro_symbol, "mcContinue", frames=fr["add"], playing=True),
        place("fgameLogo", "Larkmoor", 584, 640, frames=fr["add"], hand=True),
        place("fgameBtnPlay", "btnPlay", 400, 620, frames=fr["start"]),
        place("fgameBtnContinue", "btnContinue", 660, 620, frames=fr["start"]),
        place("fgameBtnMoreGames", "mcMoreGames", 500, 700, frames=fr["start"]),
        place("fgameLangPanel", "mcLang", 250, 140, frames=fr["start"]),
        # The language panel's own Continue stands on the panel, in its colours,
        # apart from the resume Continue beside Play.
        place("fgameLangContinue", "Titlecontinue", 530, 506, frames=fr["start"]),
        place("fgameTxtInst1", "inst1", 190, 200, frames=fr["inst"]),
        place("fgameTxtInst2", "inst2", 190, 320, frames=fr["inst"]),
        place("fgameBtnStart", "backbtn", 530, 520, frames=fr["inst"]),
    ] + [place(sym, name, 20 + 66 * i, 730, frames=[fr["start"], fr["inst"]], hand=True)
         for i, (sym, name) in enumerate(HUD_LINKS)] + [
        place("fgameInnerClose", "closeBtn", 1000, 90, frames=inner_span, hand=True),
        place("fgameBackArrow", "downbtn", 525, 672, frames=closeup_span, hand=True),
        place("fgameSkipPanel", "mcSkip", 345, 260, frames=puzzle_span),
        place(holder, "congUI", -80, frames=fr["cong"]),
        place("fgameMoreApps", "anMc", 940, 200, frames=fr["cong"]),
        place(holder, "zoomUI", frames=G, mouseEnabled=False, mouseChildren=False),
        place(holder, "mcGamePlayUiContainer", frames=G),
        place("fgameLogo", "Larkmoor", 8, 8, frames=G),
        place("fgameBtnHelp", "helpbtn", 850, 8, frames=G),
        place("fgameInfoBtn", "infrm_btn", 975, 8, frames=G),
        place("gameItemSlot", "_tween1", -300, -300, frames=G, mouseEnabled=False, mouseChildren=False),
        place("fgamePause", "pauseMc", frames=G),
        place("fgameLikeUs", "Fbmc", 430, 300, frames=G),
    ]
