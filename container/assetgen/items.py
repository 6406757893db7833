"""Item pictures: the inventory slot with one frame per item, each item's own
symbol, and an item placed by its centre."""

from .art import GOLD, circle, rrect, stroke, with_frames
from .library import place


def item_symbols(lib, numbers, item_art):
    """gameItemSlot and one symbol per item; item_art(n) draws item n in a 100 x 100 box."""
    numbers = list(numbers)
    slot = [rrect(0, 0, 100, 100, 10, "#e9e2d0", stroke("#5b4a2f", 3), frames=[1, len(numbers)])]
    for n in numbers:
        slot += with_frames(item_art(n), n)
    lib.add("gameItemSlot", {"frames": len(numbers), "content": slot})
    for n in numbers:
        lib.add(lib.own(f"Item{n}"), {"content": [circle(50, 50, 50, {"color": "#fff6d0", "alpha": 0.35},
                                                         stroke(GOLD, 2, 0.9))] + item_art(n)})


def item(lib, n, name=None, x=0, y=0, scale=1.0, hand=True, **more):
    """Item n centred at (x, y), named obj<n> unless named otherwise."""
    return place(lib.own(f"Item{n}"), name or f"obj{n}", x - 50 * scale, y - 50 * scale, scale=scale,
                 hand=hand, **more)
