"""A game's library as it is built: its symbols by name, its label list and the
frame of each label, placements, and writing the JSON files."""

import json
import os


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


def game_labels(with_zoom63):
    """A game's scene timeline labels in order: 77 with "zoom63" (the first
    game's third puzzle view), 76 without."""
    return (["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, 6)] +
            [f"zoom{i}" for i in range(1, 49)] + ["zoom61", "zoom62"] + (["zoom63"] if with_zoom63 else []) +
            [f"iner{i}" for i in range(1, 17)] + ["cong"])


class Library:
    """prefix starts the names of the game's own symbols ("tw" gives "twItem3");
    labels are the scene timeline's labels in order, from frame 2 on."""

    def __init__(self, prefix, labels):
        self.prefix = prefix
        self.symbols = {}
        self.labels = list(labels)
        self.frame = {label: i + 2 for i, label in enumerate(self.labels)}
        self.total = len(self.labels) + 1
        self.scene = []  # gameMc placements, bottom first
        self.content = []  # gameMc drawn elements

    def own(self, name):
        return self.prefix + name

    def add(self, name, sym):
        assert name not in self.symbols, name
        self.symbols[name] = sym
        return name

    def shape(self, name, content):
        return self.add(name, {"kind": "shape", "content": content})

    def span(self, first, last):
        """The frames from label first to label last."""
        return [self.frame[first], self.frame[last]]

    def finish_scene(self, root):
        """gameMc, its gamecontainer and the package's root symbol."""
        self.add("gameMc", {"frames": self.total, "labels": self.frame, "content": self.content,
                            "placements": self.scene})
        self.add("gamecontainer", {"placements": [place("gameMc", "gameMc")]})
        self.add(root, {"placements": [place("gamecontainer", "gamecontainer")]})

    def write(self, out, name, symbols, stage=None):
        doc = {}
        if stage:
            doc["stage"] = stage
        doc["symbols"] = symbols
        with open(os.path.join(out, name), "w") as fh:
            json.dump(doc, fh, indent=1)
            fh.write("\n")

    def write_split(self, out, stage):
        """items.json with the item pictures and the slot; scenes.json with the rest."""
        items = {k: v for k, v in self.symbols.items()
                 if k.startswith(self.own("Item")) or k == "gameItemSlot"}
        self.write(out, "items.json", items)
        self.write(out, "scenes.json", {k: v for k, v in self.symbols.items() if k not in items},
                   stage)
