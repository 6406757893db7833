"""The elements of the asset format (shapes, lines, texts), their frames, and
moving and scaling a drawing."""

import math

GOLD = "#f2c14e"
INK = "#201810"


def stroke(color=INK, width=3, alpha=None):
    s = {"color": color, "width": width}
    if alpha is not None:
        s["alpha"] = alpha
    return s


def _el(kind, value, fill=None, line=None, frames=None, **more):
    e = {kind: value}
    e.update(more)
    if fill is not None:
        e["fill"] = fill
    if line is not None:
        e["stroke"] = line
    if frames is not None:
        e["frames"] = frames
    return e


def rect(x, y, w, h, fill=None, line=None, frames=None):
    return _el("rect", [x, y, w, h], fill, line, frames)


def rrect(x, y, w, h, r, fill=None, line=None, frames=None):
    return _el("roundRect", [x, y, w, h], fill, line, frames, radius=r)


def ell(x, y, w, h, fill=None, line=None, frames=None):
    return _el("ellipse", [x, y, w, h], fill, line, frames)


def circle(cx, cy, r, fill=None, line=None, frames=None):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, line, frames)


def poly(points, fill=None, line=None, frames=None):
    return _el("polygon", [[round(x, 1), round(y, 1)] for x, y in points], fill, line, frames)


def line(points, color=INK, width=3, frames=None):
    return _el("line", [[round(x, 1), round(y, 1)] for x, y in points], None, stroke(color, width),
               frames)


def text(s, x, y, w, h, size=24, color="#ffffff", align="center", bold=True, frames=None):
    e = {"text": s, "box": [x, y, w, h], "size": size, "color": color, "align": align,
         "bold": bold}
    if frames is not None:
        e["frames"] = frames
    return e


def translate(elements, dx, dy, k=1.0):
    """The elements moved by (dx, dy) after scaling by k about the origin."""
    out = []
    for e in elements:
        e = dict(e)
        for key in ("rect", "roundRect", "ellipse"):
            if key in e:
                x, y, w, h = e[key]
                e[key] = [round(x * k + dx, 1), round(y * k + dy, 1), round(w * k, 1),
                          round(h * k, 1)]
        for key in ("polygon", "line"):
            if key in e:
                e[key] = [[round(x * k + dx, 1), round(y * k + dy, 1)] for x, y in e[key]]
        if "text" in e:
            x, y, w, h = e["box"]
            e["box"] = [round(x * k + dx, 1), round(y * k + dy, 1), round(w * k, 1),
                        round(h * k, 1)]
            e["size"] = round(e["size"] * k, 1)
        if "radius" in e:
            e["radius"] = round(e["radius"] * k, 1)
        if "stroke" in e:
            e["stroke"] = dict(e["stroke"])
            e["stroke"]["width"] = max(1, round(e["stroke"]["width"] * max(k, 0.5), 1))
        out.append(e)
    return out


def with_frames(elements, frames):
    return [dict(e, frames=frames) for e in elements]


def star(cx, cy, r, points=5, inner=0.45, turn=-90):
    out = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def regular(cx, cy, r, sides, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + i * 360 / sides)),
             cy + r * math.sin(math.radians(turn + i * 360 / sides))) for i in range(sides)]



def shape_art(shape, colour, cx=50, cy=50, r=34):
    s = stroke(INK, 3)
    if shape == "star":
        return [poly(star(cx, cy, r), colour, s)]
    if shape == "moon":
        return [circle(cx, cy, r, colour, s), circle(cx + r * 0.45, cy - r * 0.25, r * 0.8, "#e9e2d0")]
    if shape == "heart":
        return [poly([(cx, cy + r), (cx - r, cy - r * 0.1), (cx - r * 0.75, cy - r * 0.75),
                      (cx - r * 0.3, cy - r * 0.85), (cx, cy - r * 0.45), (cx + r * 0.3, cy - r * 0.85),
                      (cx + r * 0.75, cy - r * 0.75), (cx + r, cy - r * 0.1)], colour, s)]
    if shape == "diamond":
        return [poly([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)], colour, s)]
    if shape == "sun":
        return [poly(star(cx, cy, r, 10, 0.7), colour, s), circle(cx, cy, r * 0.45, "#fff3c0", s)]
    if shape == "triangle":
        return [poly(regular(cx, cy + r * 0.15, r * 1.05, 3), colour, s)]
    raise ValueError(shape)
