#!/usr/bin/env python3
"""Writes Fernhollow's two puzzle boards, each a file of its own beside this
folder: piece_fit.json (the piece-fit board of "zoom61") and tree.json (the
tree tile-swap board of "zoom62"). The scene script places each board's root
symbol as puzz61 and puzz62.

    python3 games/fernhollow/assets/.gen/boards.py

The layouts are what the puzzles' rules need to be solvable: no home of a
piece overlaps a hole or another home, holes stand far enough apart that a
piece dropped on another hole never touches its own, and the tree's cells and
marks are the links and meeting points of the swap animation."""

import json
import os
import random
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "container"))

from assetgen.art import INK, circle, line, poly, rect, regular, rrect, star, stroke, text  # noqa: E402

BAND = "#2b3346"
TRIM = "#c9a96a"
CREAM = "#f4ecd8"


def localised(box, size, texts):
    return {"kind": "localised", "box": box, "size": size, "color": "#ffffff", "align": "center",
            "bold": True, "texts": texts}


def title_band():
    return rrect(55, 84, 975, 48, 12, {"color": BAND, "alpha": 0.9}, stroke(TRIM, 2))


def picture(kind, colour, cx, cy, r):
    """One of the simple pictures the pieces and tiles carry."""
    s = stroke(INK, 3)
    if kind == "circle":
        return [circle(cx, cy, r, colour, s)]
    if kind == "square":
        return [rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, colour, s)]
    if kind == "triangle":
        return [poly(regular(cx, cy + r * 0.15, r * 1.1, 3), colour, s)]
    if kind == "star":
        return [poly(star(cx, cy, r * 1.1), colour, s)]
    if kind == "diamond":
        return [poly([(cx, cy - r), (cx + r * 0.75, cy), (cx, cy + r), (cx - r * 0.75, cy)], colour, s)]
    if kind == "hexagon":
        return [poly(regular(cx, cy, r, 6), colour, s)]
    if kind == "moon":
        return [circle(cx, cy, r, colour, s), circle(cx + r * 0.45, cy - r * 0.3, r * 0.78, CREAM)]
    if kind == "cross":
        w = r * 0.38
        return [poly([(cx - w, cy - r), (cx + w, cy - r), (cx + w, cy - w), (cx + r, cy - w), (cx + r, cy + w),
                      (cx + w, cy + w), (cx + w, cy + r), (cx - w, cy + r), (cx - w, cy + w), (cx - r, cy + w),
                      (cx - r, cy - w), (cx - w, cy - w)], colour, s)]
    raise ValueError(kind)


def write(name, symbols):
    with open(os.path.join(OUT, name), "w") as fh:
        json.dump({"symbols": symbols}, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


# ------------------------------------------------------------------ piece fit
PIECE = 64        # a piece and its hole are squares of this side
HOLES_AT = (300, 172)
HOLE_PITCH = 92   # 28 between holes: a piece on one hole touches no other
ROW_COLOURS = ["#d8453b", "#3c6fd1", "#3f9d4a", "#e8b923"]
COLUMN_SHAPES = ["circle", "square", "triangle", "star"]
HOME_COLUMNS = [70, 160, 700, 790]
HOME_ROWS = [150, 250, 350, 450]

FIT_TITLE = {
    "english": "Drag each piece onto the faint hole that shows its own picture.",
    "arabic": "اسحب كل قطعة إلى الفتحة الباهتة التي تُظهر صورتها.",
    "danish": "Træk hver brik hen på det svage hul, der viser dens eget billede.",
    "french": "Faites glisser chaque pièce sur le trou pâle qui montre son image.",
    "german": "Ziehe jedes Teil auf das blasse Loch, das sein eigenes Bild zeigt.",
    "greek": "Σύρε κάθε κομμάτι στην αχνή θέση που δείχνει τη δική του εικόνα.",
    "italian": "Trascina ogni pezzo sul foro sbiadito che mostra la sua immagine.",
    "japanese": "各ピースを、同じ絵がうすく見えるくぼみへドラッグしよう。",
    "korean": "각 조각을 같은 그림이 희미하게 보이는 자리로 끌어 놓으세요.",
    "malay": "Seret setiap kepingan ke lubang pudar yang menunjukkan gambarnya.",
    "polish": "Przeciągnij każdy element na blade pole z jego własnym obrazkiem.",
    "portuguese": "Arraste cada peça até o buraco claro que mostra a sua figura.",
    "russian": "Перетащи каждую деталь на бледное место с её рисунком.",
    "spanish": "Arrastra cada pieza al hueco tenue que muestra su dibujo.",
    "swedish": "Dra varje bit till det bleka hålet som visar dess egen bild.",
    "turkish": "Her parçayı kendi resmini soluk gösteren boşluğa sürükle.",
    "vietnamese": "Kéo từng mảnh vào ô mờ có hình của chính nó.",
    "chineses": "把每块拼图拖到显示其图案的淡色空位上。",
    "chineseT": "把每塊拼圖拖到顯示其圖案的淡色空位上。",
    "dutch": "Sleep elk stuk naar het vage gat dat zijn eigen plaatje toont.",
}


def hole_box(n):
    r, c = divmod(n - 1, 4)
    return HOLES_AT[0] + c * HOLE_PITCH, HOLES_AT[1] + r * HOLE_PITCH


def piece_art(n, k=1.0):
    r, c = divmod(n - 1, 4)
    side = PIECE * k
    return [rrect(0, 0, side, side, 8 * k, CREAM, stroke(INK, 3))] + \
        picture(COLUMN_SHAPES[c], ROW_COLOURS[r], side / 2, side / 2, 20 * k)


def piece_fit():
    symbols = {}
    for n in range(1, 17):
        symbols[f"fhFitPiece{n}"] = {"content": piece_art(n)}
    symbols["fhFitTitle"] = localised([0, 0, 955, 40], 20, FIT_TITLE)
    # The hint opens a panel under the shell's column with the finished board.
    hint = [circle(32, 32, 32, "#4a5878", stroke("#ffffff", 2)),
            circle(32, 24, 14, "#9aa0ad", frames=1), circle(32, 24, 14, "#ffe066", frames=2),
            rect(25, 38, 14, 12, "#ffffff"),
            rrect(-170, 250, 220, 220, 14, "#1b2130", stroke("#ffe066", 3), frames=2)]
    for n in range(1, 17):
        r, c = divmod(n - 1, 4)
        for e in piece_art(n, 0.72):
            e = dict(e)
            hint.append(_moved(e, -156 + c * 50, 264 + r * 50, frames=2))
    symbols["fhFitHintBtn"] = {"frames": 2, "content": hint}

    x0, y0 = HOLES_AT
    span = 3 * HOLE_PITCH + PIECE
    content = [title_band(),
               rrect(x0 - 24, y0 - 24, span + 48, span + 48, 16, "#3a3350", stroke(TRIM, 4))]
    for n in range(1, 17):
        x, y = hole_box(n)
        content.append(rrect(x - 4, y - 4, PIECE + 8, PIECE + 8, 10, "#e6dcc2", stroke("#8a7a5a", 2)))
        # The empty hole's own faint piece alone reads too pale to tell the
        # colours apart, so its backing outlines the picture in its colour.
        r, c = divmod(n - 1, 4)
        content += [dict(e, stroke=stroke(ROW_COLOURS[r], 3))
                    for e in picture(COLUMN_SHAPES[c], None, x + PIECE / 2, y + PIECE / 2, 20)]
    placements = [{"symbol": "fhFitTitle", "name": "title61", "x": 65, "y": 92}]
    for n in range(1, 17):
        x, y = hole_box(n)
        placements.append({"symbol": f"fhFitPiece{n}", "name": f"h{n}", "x": x, "y": y, "alpha": 0.1,
                           "mouseEnabled": False, "mouseChildren": False})
    homes = [(x, y) for x in HOME_COLUMNS for y in HOME_ROWS]
    random.Random(61).shuffle(homes)
    for n, (x, y) in enumerate(homes, start=1):
        placements.append({"symbol": f"fhFitPiece{n}", "name": f"i{n}", "x": x, "y": y,
                           "handCursor": True, "mouseChildren": False})
    symbols["fhPieceFit61"] = {"content": content, "placements": placements}
    write("piece_fit.json", symbols)


def _moved(e, dx, dy, frames=None):
    from assetgen.art import translate
    out = translate([e], dx, dy)[0]
    if frames is not None:
        out["frames"] = frames
    return out


# ------------------------------------------------------------------ tree
CELL = 28  # radius of a cell
CHAIN_Y = 230
CHAIN = {k: (90 + 72 * (k - 1), CHAIN_Y) for k in range(1, 12)}
BRANCH = {13: (162, 330), 16: (162, 420), 15: (262, 480), 14: (372, 480), 18: (482, 480),
          17: (592, 480), 12: (702, 480), 19: (810, 420), 20: (810, 330)}
CELLS = {**CHAIN, **BRANCH}
LINKS = [(k, k + 1) for k in range(1, 11)] + [(2, 13), (13, 16), (16, 15), (15, 14), (14, 18),
                                              (18, 17), (17, 12), (12, 19), (19, 20)]
# Where both cells of a loop link meet halfway: link -> mark.
LOOP_MARKS = {(12, 17): 17, (12, 19): 19, (13, 16): 16, (14, 15): 15, (14, 18): 12, (15, 16): 14,
              (17, 18): 18, (19, 20): 13}
TILE_PICTURES = [("circle", "#d8453b"), ("square", "#3c6fd1"), ("triangle", "#3f9d4a"),
                 ("star", "#e8b923"), ("diamond", "#9b59b6"), ("hexagon", "#e67e22"),
                 ("moon", "#7f8c9d"), ("cross", "#1abc9c")]
GOAL = [1, 2, 3, 3, 4, 5, 2, 6, 7, 5, 8]

TREE_TITLE = {
    "english": "Click two joined cells to swap their tiles. The hint shows the top row's goal.",
    "arabic": "انقر خليتين متصلتين لتبديل بلاطتيهما. يُظهر التلميح هدف الصف العلوي.",
    "danish": "Klik på to forbundne felter for at bytte brikker. Tippet viser målet for øverste række.",
    "french": "Cliquez deux cases reliées pour échanger leurs tuiles. L'indice montre la rangée du haut.",
    "german": "Klicke zwei verbundene Felder, um ihre Kacheln zu tauschen. Der Tipp zeigt die obere Reihe.",
    "greek": "Κάνε κλικ σε δύο ενωμένα κελιά για να αλλάξουν πλακίδια. Η βοήθεια δείχνει την πάνω σειρά.",
    "italian": "Clicca due caselle unite per scambiare le tessere. L'aiuto mostra la fila in alto.",
    "japanese": "つながった2つのマスをクリックしてタイルを入れ替えよう。ヒントは上の列の完成形。",
    "korean": "연결된 두 칸을 눌러 타일을 바꾸세요. 힌트는 맨 윗줄의 목표를 보여 줍니다.",
    "malay": "Klik dua petak bersambung untuk menukar jubin. Petunjuk menunjukkan matlamat baris atas.",
    "polish": "Kliknij dwa połączone pola, by zamienić płytki. Podpowiedź pokazuje górny rząd.",
    "portuguese": "Clique em duas casas ligadas para trocar as peças. A dica mostra a fila de cima.",
    "russian": "Нажми две связанные клетки, чтобы поменять плитки. Подсказка покажет верхний ряд.",
    "spanish": "Pulsa dos casillas unidas para cambiar sus fichas. La pista muestra la fila de arriba.",
    "swedish": "Klicka på två sammanfogade rutor för att byta brickor. Tipset visar översta raden.",
    "turkish": "Taşları değiştirmek için bağlı iki hücreye tıkla. İpucu üst sıranın hedefini gösterir.",
    "vietnamese": "Nhấp hai ô nối nhau để đổi ô hình. Gợi ý cho thấy hàng trên cùng.",
    "chineses": "点击两个相连的格子交换图块。提示显示最上面一行的目标。",
    "chineseT": "點擊兩個相連的格子交換圖塊。提示顯示最上面一行的目標。",
    "dutch": "Klik twee verbonden vakken om hun tegels te wisselen. De hint toont de bovenste rij.",
}


def chain_mark(k):
    # Odd chain cells lift above, even ones drop below: the two tiles of a
    # swap cross in an X.
    x, y = CHAIN[k]
    return x, y - 46 if k % 2 else y + 46


def mark_point(n):
    if n <= 11:
        return chain_mark(n)
    (a, b), = [link for link, m in LOOP_MARKS.items() if m == n]
    (xa, ya), (xb, yb) = CELLS[a], CELLS[b]
    return (xa + xb) / 2, (ya + yb) / 2


def tree():
    symbols = {}
    for f, (kind, colour) in enumerate(TILE_PICTURES, start=1):
        symbols[f"fhTreePic{f}"] = {"kind": "shape", "content": picture(kind, colour, 0, 0, 17)}
    symbols["fhTreeTile"] = {
        "frames": 9,
        "content": [circle(0, 0, CELL, CREAM, stroke("#5a4630", 4))],
        "placements": [{"symbol": f"fhTreePic{f}", "frames": f} for f in range(1, 9)]}
    symbols["fhTreeMark"] = {"content": [circle(0, 0, 3, {"color": TRIM, "alpha": 0.5})]}
    symbols["fhTreeTitle"] = localised([0, 0, 955, 40], 18, TREE_TITLE)
    # The hint opens the goal of the top row in a strip under the board, each
    # tile below its cell.
    hint = [circle(32, 32, 32, "#4a5878", stroke("#ffffff", 2)),
            circle(32, 24, 14, "#9aa0ad", frames=1), circle(32, 24, 14, "#ffe066", frames=2),
            rect(25, 38, 14, 12, "#ffffff")]
    ox, oy = -1050, -100  # the hint button stands at (1050, 100)
    hint.append(rrect(ox + 50, oy + 556, 800, 100, 14, "#1b2130", stroke("#ffe066", 3), frames=2))
    for k, frame in enumerate(GOAL, start=1):
        x, _ = CHAIN[k]
        hint.append(circle(ox + x, oy + 606, 24, CREAM, stroke("#5a4630", 3), frames=2))
        kind, colour = TILE_PICTURES[frame - 1]
        for e in picture(kind, colour, ox + x, oy + 606, 14):
            hint.append(dict(e, frames=2))
    symbols["fhTreeHintBtn"] = {"frames": 2, "content": hint}

    content = [title_band()]
    for a, b in LINKS:
        content.append(line([CELLS[a], CELLS[b]], TRIM, 8))
    placements = [{"symbol": "fhTreeTitle", "name": "title62", "x": 65, "y": 92}]
    for n in range(1, 20):
        x, y = mark_point(n)
        placements.append({"symbol": "fhTreeMark", "name": f"h{n}", "x": round(x, 1), "y": round(y, 1),
                           "mouseEnabled": False})
    for n in range(1, 21):
        x, y = CELLS[n]
        placements.append({"symbol": "fhTreeTile", "name": f"i{n}", "x": x, "y": y, "handCursor": True,
                           "mouseChildren": False})
    symbols["fhTree62"] = {"content": content, "placements": placements}
    write("tree.json", symbols)


piece_fit()
tree()
