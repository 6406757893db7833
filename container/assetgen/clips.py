"""Close-up clips, each drawn in a 460 x 460 box: a body, a front door that
narrows as the clip opens, the inside on the last frame, and the items it offers.
The builders cover dial locks, tap panels with any number of buttons, sets,
single drops, click-open clips and the final door; beside them the dial, tap
button and progress bar symbols and small pictures that tie a clue to its lock."""

import math

from .art import GOLD, INK, circle, poly, rect, rrect, star, stroke, text, translate, with_frames
from .items import item
from .library import place

CLIP = 460
# Frames of a clip's animation: about a second at 24 frames a second, long
# enough to see the door open, the ribbon cut or the dust swept.
ANIM = 24


class Clip:
    def __init__(self, name, body, door, frames=ANIM):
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


def finish(lib, c):
    sym = {"frames": c.frames, "content": c.content, "placements": c.placements}
    if c.labels:
        sym["labels"] = c.labels
    lib.add(c.name, sym)


def offers(lib, c, items):
    """The revealed items, shown on the last frame."""
    xs = [round(CLIP * (i + 1) / (len(items) + 1)) for i in range(len(items))]
    if len(items) == 2:
        xs = [160, 300]
    for x, n in zip(xs, items):
        c.placements.append(item(lib, n, x=x, y=250, scale=1.3, frames=c.frames))


# ------------------------------------------------------------------ parts
def dial_symbol(lib, frames):
    """A dial of `frames` frames: frame n shows n (n < frames), the last is blank."""
    name = lib.own(f"Dial{frames}")
    if name not in lib.symbols:
        content = [rrect(0, 0, 70, 90, 10, "#1c2028", stroke(GOLD, 3), frames=[1, frames])]
        content += [text(str(n), 0, 20, 70, 50, 40, frames=n) for n in range(1, frames)]
        lib.add(name, {"frames": frames, "content": content})
    return name


def tap_button(lib, name, size, dim="#2a3a34", lit="#7dff9a", core=None):
    """A round button, dim on frame 1 and lit on frame 2; core draws an inner disc."""
    r = size // 2 if size % 2 == 0 else size / 2
    inner = r * 2 // 3 if r * 2 % 3 == 0 else round(r * 2 / 3, 1)
    content = [circle(r, r, r, dim, stroke(INK, 3), frames=1),
               circle(r, r, r, lit, stroke("#ffffff", 4), frames=2)]
    if core:
        content += [circle(r, r, inner, core[0], frames=1), circle(r, r, inner, core[1], frames=2)]
    return lib.add(lib.own(name), {"frames": 2, "content": content})


def progress_symbol(lib, frames):
    """A bar that grows over frames 2 to frames."""
    content = [rrect(0, 0, 460, 26, 8, "#101418", stroke("#8a95b0", 2), frames=[1, frames])]
    content += [rect(4, 4, round(452 * f / frames, 1), 18, "#7dff9a", frames=f) for f in range(2, frames + 1)]
    return lib.add(lib.own(f"Progress{frames}"), {"frames": frames, "content": content})


def grid_spots(count, size, top=60, bottom=400):
    """count buttons of the given size spread over rows inside the clip's door."""
    cols = count if count <= 4 else math.ceil(math.sqrt(count))
    rows = math.ceil(count / cols)
    gap_x = (CLIP - 60 - cols * size) / max(cols - 1, 1)
    row_h = (bottom - top) / rows
    return [(round(30 + (i % cols) * (size + gap_x), 1), round(top + (i // cols) * row_h, 1))
            for i in range(count)]


# ------------------------------------------------------------------ builders
def dial_lock(lib, name, body, door, answers, revealed):
    """Dials q1..qk, showing each answer's highest value + 1 frames at least."""
    c = Clip(name, body, door)
    c.labels = {"a1": 2}
    cabinet(c, 1, 2)
    frames = max(answers) + 1
    k = len(answers)
    w = min(70 if k >= 5 else 80, 380 / k)
    gap = (CLIP - 60 - k * w) / max(k - 1, 1)
    for i in range(k):
        x = 30 + i * (w + gap)
        c.placements.append(place(dial_symbol(lib, frames), f"q{i + 1}", x, 170, frames=1, hand=True,
                                  **({"scaleX": round(w / 70, 3)} if w != 70 else {})))
    c.content.append(circle(230, 360, 26, "#2a2218", stroke(GOLD, 3), frames=1))
    offers(lib, c, revealed)
    finish(lib, c)


def tap_panel(lib, name, body, door, buttons, revealed, label_size=30):
    """Buttons q1..qn, each (symbol, x, y, size), numbered beneath."""
    c = Clip(name, body, door)
    cabinet(c, 2, 3)
    for i, (sym, x, y, size) in enumerate(buttons):
        c.placements.append(place(sym, f"q{i + 1}", x, y, frames=[1, 2], hand=True))
        c.content.append(text(str(i + 1), x, y + size + 10, size, 40, label_size, frames=[1, 2]))
    offers(lib, c, revealed)
    finish(lib, c)


def set_drop(lib, name, body, door, parts, revealed, socket_art):
    """Sockets for the parts (socket_art(n, cx, cy) draws the empty place of n);
    the parts i1.. shown as they are dropped; the set glows once complete."""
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
        c.placements.append(item(lib, n, f"i{i + 1}", cx, cy, 0.8, hand=False, frames=[1, 3]))
    c.content.append(rect(24, 24, CLIP - 48, CLIP - 48, None, stroke("#fff2b0", 8), frames=[2, 3]))
    if revealed:
        offers(lib, c, [revealed])
    finish(lib, c)


def single_drop(lib, name, body, door, mark, tool_art, revealed, frames=ANIM):
    """mark: what the tool is used on, drawn on frame 1; tool_art: the tool at work."""
    c = Clip(name, body, door, frames)
    cabinet(c, 1, 2)
    c.content += with_frames(mark, 1)
    # The tool sweeps across the front over the frames between.
    for f in range(2, frames):
        c.content += with_frames(translate(tool_art, 166 + 80 * (f - 2) / max(frames - 3, 1), 150, 1.4), f)
    if revealed:
        offers(lib, c, [revealed])
    finish(lib, c)


def click_open(lib, name, body, door, revealed):
    c = Clip(name, body, door)
    c.labels = {"a1": 2}
    cabinet(c, 1, 2)
    c.content += [rect(200, 60, 60, 26, GOLD, stroke(INK, 2), frames=1),
                  poly(star(230, 240, 70), "#d8b0e0", stroke(INK, 3), frames=1)]
    offers(lib, c, [revealed])
    finish(lib, c)


def exit_door(lib, name, frames=ANIM):
    """The final door: it swings open on a bright way out."""
    c = Clip(name, "#3a2c1c", "#4f3420", frames)
    c.content.append(rrect(0, 0, CLIP, CLIP, 18, "#2a2018", stroke(INK, 4), frames=[1, frames]))
    c.content.append(rect(80, 20, 300, 440, "#fff3c0", frames=[2, frames]))
    for f in range(1, frames + 1):
        w = 300 * (1 - (f - 1) / (frames - 1)) if f > 1 else 300
        c.content.append(rect(80, 20, round(max(w, 20), 1), 440, "#4f3420", stroke(INK, 4), frames=f))
    c.content.append(circle(340, 240, 14, GOLD, stroke(INK, 2), frames=1))
    finish(lib, c)


# ------------------------------------------------------------------ clue parts
def mini_lock(look, dials, x, y, k=0.35):
    """A small picture of a lock's closed front (look = (body, door)), to tie a clue to its lock."""
    body, door = look
    out = [rrect(x, y, CLIP * k, CLIP * k, 8, body, stroke(INK, 2)),
           rect(x + 24 * k, y + 24 * k, (CLIP - 48) * k, (CLIP - 48) * k, door, stroke(INK, 2))]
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


# ------------------------------------------------------------------ inner views
def open_book(lib, name, inside, cover="#7a2f2f", label="#e9c46a", frames=ANIM):
    """An inner view's click-open clip (label "a1" on frame 2): a closed book on
    frame 1 that opens over frames 2 to frames - 1 into a spread of two pages of
    620 x 420 on the last frame, where inside is drawn."""
    c = Clip(name, "#000000", "#000000", frames)
    c.labels = {"a1": 2}
    c.content.append(rect(0, 0, 620, 420, {"color": "#000000", "alpha": 0.01}, frames=[1, frames]))
    c.content += [rect(170, 10, 280, 400, cover, stroke(INK, 4), frames=1),
                  rect(250, 120, 120, 70, label, stroke(INK, 3), frames=1)]
    for f in range(2, frames):
        w = 280 * (1 - (f - 1) / (frames - 1))
        c.content += [rect(310, 10, 140, 400, "#f4ecd8", stroke(INK, 3), frames=f),
                      rect(310 - w / 2, 10, round(w / 2 + 1, 1), 400, cover, stroke(INK, 4), frames=f)]
    c.content += [rect(10, 10, 300, 400, "#f4ecd8", stroke(INK, 3), frames=frames),
                  rect(310, 10, 300, 400, "#f4ecd8", stroke(INK, 3), frames=frames)]
    c.content += with_frames(inside, frames)
    finish(lib, c)
