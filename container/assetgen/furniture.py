"""Furniture and room pictures, each drawn in its own box with the
origin at the top left."""

from .art import INK, GOLD, rect, rrect, ell, circle, poly, line, stroke

WOOD = "#8b5a2b"
DARK_WOOD = "#5e3b1c"


def halo(w, h):
    """The outline that marks a hotspot: a soft golden frame around the object."""
    return [rrect(-8, -8, w + 16, h + 16, 14, {"color": "#fff2b0", "alpha": 0.10},
                  stroke(GOLD, 3, 0.85))]


def draw(kind, w, h):
    s = stroke(INK, 3)
    if kind == "pot":
        return [poly([(w * 0.15, h * 0.45), (w * 0.85, h * 0.45), (w * 0.72, h), (w * 0.28, h)],
                     "#b5562e", s), rect(w * 0.08, h * 0.38, w * 0.84, h * 0.12, "#c9683a", s),
                ell(w * 0.18, h * 0.38, w * 0.64, h * 0.08, "#4a2f1a")]
    if kind == "vase":
        return [poly([(w * 0.35, h * 0.3), (w * 0.65, h * 0.3), (w * 0.62, h * 0.42),
                      (w * 0.9, h * 0.68), (w * 0.7, h), (w * 0.3, h), (w * 0.1, h * 0.68),
                      (w * 0.38, h * 0.42)], "#3f8f9a", s),
                line([(w * 0.2, h * 0.75), (w * 0.8, h * 0.75)], "#e9e2d0", 3)]
    if kind == "table":
        return [rect(0, 0, w, h * 0.16, WOOD, s), rect(w * 0.08, h * 0.16, w * 0.1, h * 0.84, DARK_WOOD, s),
                rect(w * 0.82, h * 0.16, w * 0.1, h * 0.84, DARK_WOOD, s),
                rect(w * 0.18, h * 0.16, w * 0.64, h * 0.18, "#7a4d24", s)]
    if kind == "drawers":
        out = [rect(0, 0, w, h * 0.08, DARK_WOOD, s), rect(w * 0.04, h * 0.08, w * 0.92, h * 0.86, WOOD, s)]
        for i in range(3):
            y = h * (0.12 + i * 0.27)
            out += [rect(w * 0.1, y, w * 0.8, h * 0.22, "#a06a36", s),
                    circle(w * 0.5, y + h * 0.11, 6, GOLD, stroke(INK, 2))]
        return out + [rect(w * 0.06, h * 0.94, w * 0.1, h * 0.06, DARK_WOOD),
                      rect(w * 0.84, h * 0.94, w * 0.1, h * 0.06, DARK_WOOD)]
    if kind == "shelf":
        return [rect(0, h * 0.55, w, h * 0.2, WOOD, s),
                poly([(w * 0.12, h * 0.75), (w * 0.22, h * 0.75), (w * 0.12, h)], DARK_WOOD, s),
                poly([(w * 0.78, h * 0.75), (w * 0.88, h * 0.75), (w * 0.88, h)], DARK_WOOD, s)]
    if kind == "crate":
        return [rect(0, 0, w, h, "#b7894a", s), rect(0, 0, w, h * 0.18, "#a07438", s),
                line([(0, h * 0.18), (w, h)], "#7a5428", 5), line([(w, h * 0.18), (0, h)], "#7a5428", 5),
                rect(0, h * 0.18, w, h * 0.82, None, s)]
    if kind == "basket":
        out = [poly([(0, h * 0.3), (w, h * 0.3), (w * 0.85, h), (w * 0.15, h)], "#c99a4f", s)]
        out += [line([(w * 0.08, h * (0.45 + i * 0.15)), (w * 0.92, h * (0.45 + i * 0.15))], "#8a6430", 3)
                for i in range(4)]
        return out + [ell(w * 0.2, -h * 0.15, w * 0.6, h * 0.7, None, stroke("#8a6430", 6))]
    if kind == "stool":
        return [ell(0, 0, w, h * 0.25, "#a36a35", s), rect(w * 0.15, h * 0.2, w * 0.1, h * 0.8, DARK_WOOD, s),
                rect(w * 0.75, h * 0.2, w * 0.1, h * 0.8, DARK_WOOD, s),
                rect(w * 0.45, h * 0.2, w * 0.1, h * 0.7, DARK_WOOD, s)]
    if kind == "rug":
        return [ell(0, 0, w, h, "#7a2f4a", s), ell(w * 0.1, h * 0.15, w * 0.8, h * 0.7, "#a8476a", stroke(GOLD, 2)),
                ell(w * 0.3, h * 0.35, w * 0.4, h * 0.3, "#c9a24a")]
    if kind == "painting":
        return [rect(0, 0, w, h, "#6b4a1e", stroke(INK, 4)), rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, "#9ec9e0"),
                poly([(w * 0.1, h * 0.9), (w * 0.35, h * 0.45), (w * 0.55, h * 0.7), (w * 0.7, h * 0.5),
                      (w * 0.9, h * 0.9)], "#4f7a3a"), circle(w * 0.72, h * 0.3, min(w, h) * 0.08, "#f7d65a")]
    if kind == "portrait":
        return [rect(0, 0, w, h, "#3d2a12", stroke(INK, 4)), rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, "#4a4f6a"),
                ell(w * 0.32, h * 0.2, w * 0.36, h * 0.34, "#e8c39e"),
                poly([(w * 0.2, h * 0.9), (w * 0.3, h * 0.58), (w * 0.7, h * 0.58), (w * 0.8, h * 0.9)], "#7a2f2f")]
    if kind == "window":
        return [rect(0, 0, w, h, "#e9e2d0", stroke(INK, 4)), rect(w * 0.08, h * 0.08, w * 0.84, h * 0.84, "#8fc1e3"),
                circle(w * 0.3, h * 0.3, min(w, h) * 0.1, "#fff6c8"),
                poly([(w * 0.08, h * 0.92), (w * 0.4, h * 0.55), (w * 0.65, h * 0.75), (w * 0.92, h * 0.5),
                      (w * 0.92, h * 0.92)], "#5e8f4a"),
                line([(w * 0.5, h * 0.08), (w * 0.5, h * 0.92)], "#e9e2d0", 6),
                line([(w * 0.08, h * 0.5), (w * 0.92, h * 0.5)], "#e9e2d0", 6)]
    if kind == "mirror":
        return [ell(0, 0, w, h, "#c9a24a", stroke(INK, 3)), ell(w * 0.1, h * 0.08, w * 0.8, h * 0.84, "#cfe3ea"),
                line([(w * 0.3, h * 0.25), (w * 0.45, h * 0.15)], "#ffffff", 4),
                line([(w * 0.3, h * 0.4), (w * 0.6, h * 0.18)], "#ffffff", 3)]
    if kind == "lamp":
        return [poly([(w * 0.1, h * 0.3), (w * 0.9, h * 0.3), (w * 0.7, 0), (w * 0.3, 0)], "#f3d88a", s),
                rect(w * 0.45, h * 0.3, w * 0.1, h * 0.62, "#3a3a3a"), ell(w * 0.15, h * 0.9, w * 0.7, h * 0.1, "#3a3a3a", s)]
    if kind == "fireplace":
        return [rect(0, 0, w, h * 0.14, "#8a8078", s), rect(w * 0.05, h * 0.14, w * 0.9, h * 0.86, "#a9574a", s),
                rect(w * 0.25, h * 0.4, w * 0.5, h * 0.6, "#201410", s),
                poly([(w * 0.35, h), (w * 0.42, h * 0.7), (w * 0.5, h * 0.82), (w * 0.58, h * 0.6),
                      (w * 0.65, h)], "#f0902a"),
                poly([(w * 0.43, h), (w * 0.5, h * 0.82), (w * 0.57, h)], "#f7d65a")]
    if kind == "plate":  # the stand of an object shown by its own small clip
        return [rrect(0, 0, w, h, 10, "#4a3524", stroke(INK, 3)), rrect(6, 6, w - 12, h - 12, 8, "#5d4330")]
    if kind == "lens":  # the tab that opens the close-up of a small clip standing above it
        r = h * 0.28
        cx, cy = w / 2 - r * 0.3, h / 2 - r * 0.3
        return [rrect(0, 0, w, h, 8, "#6b4a2e", s), circle(cx, cy, r, "#cfe3ea", stroke(INK, 3)),
                line([(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.6, cy + r * 1.6)], INK, 4)]
    if kind == "door":
        return [rect(0, 0, w, h, "#4f3420", stroke(INK, 4)), rect(w * 0.1, h * 0.06, w * 0.8, h * 0.4, "#5f4028", s),
                rect(w * 0.1, h * 0.52, w * 0.8, h * 0.42, "#5f4028", s),
                circle(w * 0.82, h * 0.52, 9, GOLD, stroke(INK, 2))]
    if kind == "clock":
        return [rrect(0, 0, w, h, 12, "#6b4a1e", stroke(INK, 4)), circle(w / 2, h / 2, min(w, h) * 0.38, "#f4ecd8", s)] + [
            line([(w / 2, h / 2), (w / 2, h / 2 - min(w, h) * 0.28)], INK, 4),
            line([(w / 2, h / 2), (w / 2 + min(w, h) * 0.2, h / 2)], INK, 4)]
    if kind == "bench":
        return [rect(0, h * 0.4, w, h * 0.18, WOOD, s), rect(w * 0.06, h * 0.58, w * 0.08, h * 0.42, DARK_WOOD, s),
                rect(w * 0.86, h * 0.58, w * 0.08, h * 0.42, DARK_WOOD, s), rect(0, 0, w, h * 0.12, WOOD, s),
                rect(w * 0.06, h * 0.12, w * 0.06, h * 0.28, DARK_WOOD), rect(w * 0.88, h * 0.12, w * 0.06, h * 0.28, DARK_WOOD)]
    raise ValueError(kind)


def room(palette):
    """A room: wallpaper with stripes, a skirting board and a wooden floor, in the
    palette (wall, stripe, floor, plank)."""
    wall, stripe, floor, plank = palette
    out = [rect(0, 60, 1130, 440, wall)]
    out += [rect(40 + i * 110, 60, 36, 440, stripe) for i in range(11)]
    out += [rect(0, 60, 1130, 16, "#2a2018"), rect(0, 484, 1130, 22, "#2a2018"), rect(0, 506, 1130, 258, floor)]
    out += [line([(0, y), (1130, y)], plank, 3) for y in (560, 620, 690)]
    out += [line([(x, 506), (x - 60, 764)], plank, 2) for x in range(120, 1200, 180)]
    return out


def closeup_backdrop():
    return [rect(0, 60, 1130, 704, "#262a33"), rect(0, 600, 1130, 164, "#1e2129")]
