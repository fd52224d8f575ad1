"""Terrain pictures, drawn at 0.4 in the game: tiles that repeat without seams.

Every element that crosses a tile edge is drawn again one period to the other side,
so the picture's right edge continues its left edge (and, for the earth, its bottom
its top). The surface rows written to assets/gelaende/meta.json are the rows of the
ground line in the band and cap pictures.
"""

import json
import math
import os

from svg import ART_DIR, TINTE, Rng, Svg, group, line, n, poly, shape, smooth, ellipse_points

INK = 6

EARTH = "#b57a47"
EARTH_DARK = "#9a6337"
EARTH_DEEP = "#84532d"
PEBBLE = "#dcb586"
PEBBLE_DARK = "#c39764"
ROOT = "#7b4a2a"
GRASS = "#7fbb4f"
GRASS_LIGHT = "#a5d46c"
GRASS_DARK = "#5d9a3a"
WATER_TOP = "#8fd0ee"
WATER_MID = "#5aa8d8"
WATER_DEEP = "#3a7fb6"

TILE = 512
GRAS_H, GRAS_SURFACE = 180, 90
VORN_H, VORN_SURFACE = 140, GRAS_SURFACE  # both bands share one surface row
KANTE_H, KANTE_SURFACE = 120, 40
CAP_W, CAP_H, CAP_SURFACE = 720, 250, 100
CAP_EDGE = 30   # the ground's end, 12 world px inside the cap


def wrapped(period, x, items, reach=130):
    """Copies of items drawn at x - period, x and x + period where they may show."""
    return [group(items, f"translate({n(dx)} 0)") if dx else group(items)
            for dx in (-period, 0, period) if -reach < x + dx < period + reach]


def earth():
    svg = Svg(TILE, TILE)
    rng = Rng(11)
    svg.add(f'<rect width="{TILE}" height="{TILE}" fill="{EARTH}"/>')
    out = []
    for _ in range(14):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        blot = smooth(ellipse_points(0, 0, rng.uniform(40, 80), rng.uniform(22, 40), 9))
        out.append((x, y, [f'<path d="{blot}" fill="{EARTH_DARK}" opacity="0.35" transform="translate({n(x)} {n(y)})"/>']))
    for _ in range(9):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        pts = [(0, 0)]
        for _ in range(4):
            pts.append((pts[-1][0] + rng.uniform(14, 30), pts[-1][1] + rng.uniform(-14, 14)))
        d = smooth(pts, closed=False)
        out.append((x, y, [f'<g transform="translate({n(x)} {n(y)})">' + line(d, ROOT, 5, 0.55) + "</g>"]))
    for _ in range(26):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        r = rng.uniform(6, 15)
        stone = smooth(ellipse_points(0, 0, r * 1.3, r, 8, rng.uniform(0, 3)))
        out.append((x, y, [f'<g transform="translate({n(x)} {n(y)})">'
                           + shape(stone, PEBBLE, width=4)
                           + f'<ellipse cx="{n(-r * 0.3)}" cy="{n(-r * 0.35)}" rx="{n(r * 0.45)}" ry="{n(r * 0.28)}" fill="#fff3dc" opacity="0.6"/>'
                           + "</g>"]))
    for _ in range(60):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        out.append((x, y, [f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(2, 4))}" fill="{EARTH_DEEP}" opacity="0.5"/>']))
    for x, y, items in out:
        for dy in (-TILE, 0, TILE):
            if -130 < y + dy < TILE + 130:
                svg.add(group(wrapped(TILE, x, items), f"translate(0 {dy})" if dy else None))
    svg.save("gelaende/erde.svg")


def bumps(rng, count, period, valley, low, high, first=-1, last=None):
    """A soft top edge of rounded grass tufts, periodic over the period."""
    sizes = [(rng.uniform(0.8, 1.2), rng.uniform(low, high)) for _ in range(count)]
    step = period / count
    last = count if last is None else last
    d = []
    for i in range(first, last + 1):
        f, h = sizes[i % count]
        x0 = i * step - step * 0.5 * f
        x1 = (i + 1) * step - step * 0.5 * sizes[(i + 1) % count][0] if i < last else i * step + step * 0.5 * f
        x1 = max(x1, i * step + step * 0.4)
        if not d:
            d.append(f"M{n(x0)} {n(valley)}")
        d.append(f"C{n(x0)} {n(valley - h * 1.3)} {n(x1)} {n(valley - h * 1.3)} {n(x1)} {n(valley)}")
    return "".join(d)


def blade(x, base, height, lean, width=30):
    """One leaf-shaped blade standing on base."""
    tx, ty = x + lean, base - height
    return (f"M{n(x - width / 2)} {n(base)}C{n(x - width / 2)} {n(base - height * 0.5)} {n(tx - 5)} {n(ty + height * 0.25)} {n(tx)} {n(ty)}"
            f"C{n(tx + 5)} {n(ty + height * 0.3)} {n(x + width / 2)} {n(base - height * 0.45)} {n(x + width / 2)} {n(base)}Z")


def scallops(count, period, top, depth, start=-1, end=None):
    end = count + 1 if end is None else end
    pts = []
    step = period / count
    for i in range(end, start - 1, -1):
        x = i * step
        pts.append((x + step * 0.5, top + depth))
        pts.append((x, top + depth * 0.55))
    return pts


def grass_body(rng, width, surface, valley, lip, count, scallop_count, blades=4):
    """Blades behind, a tufted turf band, shading: one period of a grass band."""
    out = []
    for i in range(blades):
        x = (i + rng.uniform(0.1, 0.9)) * width / blades
        d = blade(x, valley + 14, rng.uniform(44, 64), rng.uniform(-14, 14))
        out += wrapped(width, x, [shape(d, GRASS_LIGHT, width=INK - 1)])
    top = bumps(rng, count, width, valley, 14, 22)
    bottom = scallops(scallop_count, width, lip, 18)
    d = top + "L" + poly(bottom)[1:]
    out.append(f'<clipPath id="turf"><path d="{d}"/></clipPath>')
    out.append(shape(d, GRASS, width=INK))
    inner = [f'<rect x="-100" y="{n(lip - 14)}" width="{n(width + 200)}" height="60" fill="{GRASS_DARK}" opacity="0.5"/>']
    step = width / count
    for i in range(-1, count + 1):
        x = i * step + rng.uniform(-4, 4)
        inner.append(line(f"M{n(x - 6)} {n(valley + 30)}Q{n(x)} {n(valley + 8)} {n(x + 8)} {n(valley - 10)}",
                          GRASS_LIGHT, 5, 0.7))
    for i in range(-1, count // 2 + 1):
        x = i * step * 2 + step * 0.7
        inner.append(line(f"M{n(x)} {n(lip + 2)}Q{n(x - 4)} {n(lip - 12)} {n(x + 3)} {n(surface + 10)}", GRASS_DARK, 4, 0.5))
    out.append(group(inner, extra='clip-path="url(#turf)"'))
    return out


def tiny_flowers(svg, spots):
    """A few tiny flowers hidden in the grass: (x, y, petal colour)."""
    for x, y, c in spots:
        for k in range(5):
            a = 2 * math.pi * k / 5
            svg.add(f'<circle cx="{n(x + 6 * math.cos(a))}" cy="{n(y + 6 * math.sin(a))}" r="4.5" fill="{c}"/>')
        svg.add(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#f0a43a"/>')


def gras():
    svg = Svg(TILE, GRAS_H)
    rng = Rng(5)
    for item in grass_body(rng, TILE, GRAS_SURFACE, 62, 142, 14, 9):
        svg.add(item)
    tiny_flowers(svg, ((118, 70, "#fff6e3"), (322, 62, "#ffd766"), (448, 74, "#fff6e3")))
    svg.save("gelaende/gras.svg")


def gras_vorn():
    """Front grass: loose tufts standing in front of feet on a thin turf lip."""
    svg = Svg(TILE, VORN_H)
    rng = Rng(23)
    s = VORN_SURFACE
    for i in range(4):
        x = (i + rng.uniform(0.2, 0.8)) * TILE / 4
        tuft = []
        for k, lean in ((-1, -12), (1, 12), (0, 2)):
            h = rng.uniform(30, 42) if k else rng.uniform(40, 52)
            tuft.append(shape(blade(x + k * 12, s + 8, h, lean + rng.uniform(-4, 4), 24),
                              GRASS_LIGHT if k == 0 else GRASS, width=INK - 2))
        for item in wrapped(TILE, x, tuft):
            svg.add(item)
    top = bumps(rng, 16, TILE, s - 2, 5, 9)
    d = top + "L" + poly(scallops(12, TILE, s + 16, 14))[1:]
    # the lip has no outline: it melts into the turf of the grass band behind it
    svg.add(f'<path d="{d}" fill="{GRASS}"/>')
    svg.save("gelaende/gras_vorn.svg")


def kante():
    """The bank: rows above the surface row face the open air, rows below the earth."""
    svg = Svg(TILE, KANTE_H)
    rng = Rng(31)
    s = KANTE_SURFACE
    edge = []
    for i in range(-1, 18):
        x = i * TILE / 16
        edge.append((x, s + (6 if i % 2 else -2) * (1 if i % 4 < 2 else 0.6)))
    inner = [(x, KANTE_H - 14 + (8 if i % 3 == 0 else 0)) for i, (x, _) in enumerate(edge)]
    rim = poly(edge + inner[::-1])
    svg.add(f'<clipPath id="rim"><path d="{rim}"/></clipPath>')
    svg.add(f'<path d="{rim}" fill="{EARTH_DARK}"/>')
    stones = []
    for _ in range(12):
        x = rng.uniform(0, TILE)
        y = rng.uniform(s + 14, KANTE_H - 26)
        r = rng.uniform(4, 8)
        stone = smooth(ellipse_points(0, 0, r * 1.35, r, 8, rng.uniform(0, 3)))
        stones.append((x, [f'<g transform="translate({n(x)} {n(y)})">' + shape(stone, PEBBLE_DARK, width=4) + "</g>"]))
    inside = [f'<rect x="-20" y="{KANTE_H - 40}" width="{TILE + 40}" height="40" fill="{EARTH}" opacity="0.6"/>']
    for x, items in stones:
        inside += wrapped(TILE, x, items)
    svg.add(group(inside, extra='clip-path="url(#rim)"'))
    # little clods and rootlets sticking out into the air
    for i in range(4):
        x = i * TILE / 4 + rng.uniform(20, 90)
        clod = smooth(ellipse_points(x, s - 4, rng.uniform(12, 18), rng.uniform(8, 11), 8))
        svg.add(group(wrapped(TILE, x, [shape(clod, EARTH_DARK, width=4)])))
    for i in range(3):
        x = i * TILE / 3 + rng.uniform(40, 120)
        root = f"M{n(x)} {s + 2}Q{n(x + 6)} {s - 10} {n(x - 4)} {s - 18}"
        svg.add(group(wrapped(TILE, x, [line(root, ROOT, 4)])))
    svg.add(line(poly(edge, closed=False), TINTE, INK))
    svg.save("gelaende/kante.svg")


def tuft_run(rng, start, end, valley, size, low, high):
    """Curve segments of rounded tufts from start to end along one row."""
    count = max(1, round(abs(end - start) / size))
    step = (end - start) / count
    d = []
    for i in range(count):
        x0, x1 = start + i * step, start + (i + 1) * step
        h = rng.uniform(low, high)
        d.append(f"C{n(x0)} {n(valley - h * 1.3)} {n(x1)} {n(valley - h * 1.3)} {n(x1)} {n(valley)}")
    return "".join(d)


def grasende(rechts):
    """The grass cap over a bank: grass rolls over the corner and down the edge."""
    svg = Svg(CAP_W, CAP_H)
    rng = Rng(41)
    e = CAP_EDGE
    valley = CAP_SURFACE - 28  # the turf's top, 11 world px above the ground line
    for i in range(13):
        x = e + 70 + i * 48 + rng.uniform(-10, 10)
        svg.add(shape(blade(x, valley + 14, rng.uniform(44, 64), rng.uniform(-14, 14)), GRASS_LIGHT, width=INK - 1))
    svg.add(shape(blade(e + 20, valley + 20, 58, -26), GRASS_LIGHT, width=INK - 1))
    # corner tufts running down the bank, leaning outward
    ys = [valley + 10, 104, 136, 168, 200, 226]
    bottom = []
    x = CAP_W + 10
    while x > e + 260:
        bottom.append(f"Q{n(x - 24)} {172} {n(x - 48)} {150}")
        x -= 48
    d = (f"M{e + 4} {valley + 10}C{e + 4} {valley - 20} {e + 30} {valley - 24} {e + 40} {valley}"
         + tuft_run(rng, e + 40, CAP_W + 10, valley, 36, 14, 22)
         + f"L{CAP_W + 10} 150" + "".join(bottom)
         + f"C{e + 200} 152 {e + 120} 170 {e + 70} 200S{e + 30} 234 {e + 4} 226"
         + "".join(corner_tufts(e, ys)) + "Z")
    svg.add(f'<clipPath id="cap"><path d="{d}"/></clipPath>')
    svg.add(shape(d, GRASS, width=INK))
    inner = [f'<path d="M{e - 40} 150Q{e + 60} 136 {e + 140} 142L{CAP_W + 10} 130L{CAP_W + 10} 260L{e - 40} 260Z" fill="{GRASS_DARK}" opacity="0.5"/>',
             f'<path d="M{e - 40} 70Q{e + 14} 120 {e + 30} 240L{e - 40} 240Z" fill="{GRASS_DARK}" opacity="0.35"/>']
    for k in range(18):
        bx = e + 60 + k * 36 + rng.uniform(-4, 4)
        inner.append(line(f"M{n(bx - 6)} {valley + 30}Q{n(bx)} {valley + 8} {n(bx + 8)} {valley - 10}",
                          GRASS_LIGHT, 5, 0.7))
    for k in range(5):
        y = 100 + k * 26
        inner.append(line(f"M{e + 24} {y}Q{e + 6} {y + 4} {e - 10} {y + 14}", GRASS_LIGHT, 5, 0.6))
    svg.add(group(inner, extra='clip-path="url(#cap)"'))
    tiny_flowers(svg, ((e + 120, 84, "#fff6e3"), (e + 420, 78, "#ffd766")))
    if rechts:
        body = svg.body
        svg.body = [f'<g transform="translate({CAP_W} 0) scale(-1 1)">'] + body + ["</g>"]
        svg.save("gelaende/grasende_rechts.svg")
    else:
        svg.save("gelaende/grasende_links.svg")


def corner_tufts(e, ys):
    """Tufts bulging out of the bank's edge, walked from its foot back up to the top."""
    out = []
    pts = list(reversed(ys))
    for y0, y1 in zip(pts, pts[1:]):
        bulge = e - 24 - (y0 % 7)
        out.append(f"C{n(bulge)} {n(y0)} {n(bulge)} {n(y1)} {n(e + 4)} {n(y1)}")
    return out


def wasser():
    """Water seen from the side: a rippled surface row 0, deepening downward."""
    w, h = TILE, 320
    svg = Svg(w, h)
    svg.define(f'<linearGradient id="deep" x1="0" y1="0" x2="0" y2="1">'
               f'<stop offset="0" stop-color="{WATER_TOP}"/><stop offset="0.35" stop-color="{WATER_MID}"/>'
               f'<stop offset="1" stop-color="{WATER_DEEP}"/></linearGradient>')
    crest = []
    for i in range(-1, 18):
        x = i * w / 16
        crest.append((x, 10))
        crest.append((x + w / 32, 4))
    body = smooth(crest + [(w + 40, h + 10), (-40, h + 10)], tension=0.12)
    svg.add(f'<path d="{body}" fill="url(#deep)"/>')
    svg.add(line(smooth(crest, closed=False), TINTE, INK - 1, 0.85))
    svg.add(line(smooth([(x, y + 8) for x, y in crest], closed=False), "#ffffff", 5, 0.6))
    rng = Rng(7)
    for _ in range(9):
        x = rng.uniform(0, w)
        y = rng.uniform(40, 220)
        length = rng.uniform(40, 90)
        svg.add(group(wrapped(w, x, [line(f"M{n(x)} {n(y)}Q{n(x + length / 2)} {n(y - 6)} {n(x + length)} {n(y)}", "#ffffff", 5, 0.35)])))
    for _ in range(6):
        x = rng.uniform(0, w)
        y = rng.uniform(60, 280)
        svg.add(group(wrapped(w, x, [f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(4, 7))}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.45"/>'])))
    svg.save("gelaende/wasser.svg")


def meta():
    data = {
        "gras_flaeche": GRAS_SURFACE,
        "kante_flaeche": KANTE_SURFACE,
        "grasende_links": CAP_SURFACE,
        "grasende_rechts": CAP_SURFACE,
    }
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "gelaende", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    earth()
    gras()
    gras_vorn()
    kante()
    grasende(False)
    grasende(True)
    wasser()
    meta()


if __name__ == "__main__":
    main()
