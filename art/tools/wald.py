"""The forest: sky, three parallax layers, the platform pictures and the mushroom.

The layers stand still vertically on the 1280 x 720 screen, so their rows are screen
rows: the far hills rise behind row 330, the middle trees stand on row 500 and the
near meadow starts near row 470, all behind the ground line at row 600. Each layer
repeats sideways without a seam. Platform pictures carry their walking row in
assets/wald/meta.json ("oben", picture rows from the top).
"""

import json
import math
import os

from svg import (ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, o, poly, shape,
                 smooth)

SKY_TOP = "#9fd3f5"
SKY_LOW = "#fde9c9"
BARK = "#94643c"
BARK_DARK = "#74482a"
BARK_LIGHT = "#b78152"
CUT = "#e1b47c"
RING = "#c99560"
LEAF = "#8fc761"
LEAF_DARK = "#6ea844"
LEAF_LIGHT = "#b3dc7a"
ROCK = "#b7ad9f"
ROCK_DARK = "#958a7c"
ROCK_LIGHT = "#d6cec2"
MOSS = "#93c45e"
CAP = "#d9483b"
CAP_DARK = "#b3352c"
STEM = "#f3e6c8"
SPOT = "#fff6e3"

META = {}


def periodic(x, period, waves):
    return sum(a * math.sin(2 * math.pi * (k * x / period) + p) for k, a, p in waves)


def wrap_copies(width, x, reach, items):
    return [group(items, f"translate({dx} 0)") for dx in (-width, 0, width) if -reach < x + dx < width + reach]


def cloud(cx, cy, s, rng):
    pts = []
    count = 9
    for i in range(count):
        a = math.pi + math.pi * i / (count - 1)
        r = s * (1.0 if i % 2 else 0.78) * rng.uniform(0.9, 1.1)
        pts.append((cx + math.cos(a) * s * 2.0, cy + math.sin(a) * r))
    pts += [(cx + s * 1.8, cy + s * 0.35), (cx - s * 1.8, cy + s * 0.35)]
    return smooth(pts, tension=0.16)


def sky():
    svg = Svg(1280, 720)
    svg.define(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
               f'<stop offset="0.75" stop-color="{SKY_LOW}"/><stop offset="1" stop-color="#fbe2bd"/></linearGradient>')
    svg.define('<radialGradient id="sun"><stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>'
               '<stop offset="0.3" stop-color="#fff4c8" stop-opacity="0.6"/>'
               '<stop offset="1" stop-color="#fff4c8" stop-opacity="0"/></radialGradient>')
    svg.add('<rect width="1280" height="720" fill="url(#sky)"/>')
    svg.add('<circle cx="1010" cy="120" r="260" fill="url(#sun)"/>')
    svg.add('<circle cx="1010" cy="120" r="54" fill="#fff8dc" opacity="0.9"/>')
    rng = Rng(3)
    for cx, cy, s in ((180, 130, 46), (520, 80, 34), (760, 210, 40), (1180, 300, 30), (330, 290, 28)):
        d = cloud(cx, cy, s, rng)
        svg.add(f'<path d="{d}" fill="#ffffff" opacity="0.85" stroke="#e8d6c0" stroke-width="4"/>')
    return svg


def far():
    w = 1600
    svg = Svg(w, 720)
    back = [(x, 360 + periodic(x, w, [(2, 26, 0.4), (5, 12, 1.3), (9, 5, 2.0)])) for x in range(0, w + 1, 20)]
    front = [(x, 430 + periodic(x, w, [(3, 22, 2.1), (7, 9, 0.2), (11, 4, 1.0)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(back + [(w, 720), (0, 720)])}" fill="#b3d3c6"/>')
    # small round trees along the back ridge
    rng = Rng(17)
    for i in range(34):
        x = (i + rng.uniform(0.1, 0.9)) * w / 34
        y = 360 + periodic(x, w, [(2, 26, 0.4), (5, 12, 1.3), (9, 5, 2.0)])
        r = rng.uniform(12, 22)
        svg.add(group(wrap_copies(w, x, 40, [f'<ellipse cx="{n(x)}" cy="{n(y - r * 0.5)}" rx="{n(r)}" ry="{n(r * 1.2)}" fill="#a4c9b6"/>'])))
    svg.add(f'<path d="{poly(front + [(w, 720), (0, 720)])}" fill="#a5cda9"/>')
    for i in range(28):
        x = (i + rng.uniform(0.1, 0.9)) * w / 28
        y = 430 + periodic(x, w, [(3, 22, 2.1), (7, 9, 0.2), (11, 4, 1.0)])
        r = rng.uniform(16, 28)
        svg.add(group(wrap_copies(w, x, 40, [f'<ellipse cx="{n(x)}" cy="{n(y - r * 0.4)}" rx="{n(r)}" ry="{n(r * 1.15)}" fill="#97c39c"/>'])))
    svg.add(line(poly(front, closed=False), "#c4e0c2", 4, 0.8))
    return svg


def tree_crown(cx, cy, size, rng, color, outline_opacity):
    blobs = [(0, 0, 1.0), (-0.7, 0.35, 0.72), (0.72, 0.3, 0.75), (-0.2, -0.6, 0.7), (0.38, -0.5, 0.62)]
    out = []
    for dx, dy, r in blobs:
        pts = ellipse_points(cx + dx * size, cy + dy * size, size * r, size * r * 0.86, 10, rng.uniform(0, 1))
        out.append(f'<path d="{smooth(pts)}" fill="{color}" stroke="{TINTE}" stroke-width="3" '
                   f'stroke-opacity="{o(outline_opacity)}"/>')
    return out


def mid():
    w = 1800
    svg = Svg(w, 720)
    rng = Rng(29)
    trees = []
    for i in range(9):
        x = 100 + 200 * i + 37 * (i % 3) + rng.uniform(-20, 20)
        size = rng.uniform(62, 84)
        top = 300 + 36 * (i % 2) + rng.uniform(-20, 20)
        trunk = poly([(x - 18, 512), (x - 10, top + 40), (x + 10, top + 40), (x + 18, 512)])
        items = [f'<path d="{trunk}" fill="#c8ab8c" stroke="{TINTE}" stroke-width="3" stroke-opacity="0.35"/>']
        items += tree_crown(x, top, size, rng, rng.choice(["#bfe0a0", "#b6db98", "#c8e6a8"]), 0.3)
        for b in range(5):
            bx = x - size * 0.8 + b * size * 0.4 + rng.uniform(-8, 8)
            by = top - size * 0.3 + rng.uniform(-20, 40)
            items.append(f'<circle cx="{n(bx)}" cy="{n(by)}" r="5.5" fill="#fffaf0"/>')
        trees.append((x, items))
    for x, items in trees:
        for g in wrap_copies(w, x, 200, items):
            svg.add(g)
    return svg


def bush(cx, base, width, height, rng):
    count = max(3, int(width / 40))
    pts = [(cx - width / 2, base)]
    for i in range(count):
        t = (i + 0.5) / count
        x = cx - width / 2 + t * width
        y = base - height * (0.55 + 0.45 * math.sin(math.pi * t)) * rng.uniform(0.85, 1.1)
        pts.append((x, y))
    pts.append((cx + width / 2, base))
    return smooth(pts + [(cx + width / 2, base + 40), (cx - width / 2, base + 40)], tension=0.18)


def near():
    w = 2000
    svg = Svg(w, 720)
    rng = Rng(47)
    meadow = [(x, 500 + periodic(x, w, [(3, 10, 0.5), (8, 5, 1.7)])) for x in range(0, w + 1, 20)]
    # two soft old trunks framing the way, far behind the play
    for x in (1460,):
        trunk = smooth([(x - 52, 530), (x - 34, 300), (x - 40, -20), (x + 40, -20), (x + 36, 300), (x + 56, 530)], tension=0.12)
        svg.add(f'<path d="{trunk}" fill="#d0b89f" stroke="{TINTE}" stroke-width="4" stroke-opacity="0.3"/>')
        for k in range(4):
            y = 60 + k * 110
            svg.add(line(f"M{x - 14 + k * 5} {y}Q{x - 6} {y + 40} {x - 18 + k * 4} {y + 80}", "#b89c82", 5, 0.5))
    items = []
    for i in range(16):
        x = (i + rng.uniform(0.2, 0.8)) * w / 16
        width = rng.uniform(160, 260)
        height = rng.uniform(60, 96)
        col = rng.choice(["#a9d486", "#9fcf7e", "#b2da8e"])
        d = bush(x, 520, width, height, rng)
        els = [f'<path d="{d}" fill="{col}" stroke="{TINTE}" stroke-width="3.5" stroke-opacity="0.45"/>']
        for _ in range(3):
            bx = x + rng.uniform(-width * 0.35, width * 0.35)
            by = 520 - height * rng.uniform(0.3, 0.7)
            c = rng.choice(["#fffaf0", "#ffd6e0", "#fff1a8"])
            els.append(f'<circle cx="{n(bx)}" cy="{n(by)}" r="6" fill="{c}"/>')
        items.append((x, els))
    for x, els in items:
        for g in wrap_copies(w, x, 200, els):
            svg.add(g)
    svg.add(f'<path d="{poly(meadow + [(w, 720), (0, 720)])}" fill="#cbe6a1"/>')
    svg.add(line(poly(meadow, closed=False), "#9ccb7a", 4, 0.7))
    for i in range(40):
        x = (i + rng.uniform(0, 1)) * w / 40
        y = 540 + rng.uniform(0, 120)
        svg.add(group(wrap_copies(w, x, 20, [line(f"M{n(x)} {n(y)}Q{n(x + 3)} {n(y - 8)} {n(x + 6)} {n(y - 14)}", "#a7d287", 4, 0.8)])))
    return svg


def stumpf():
    """A tree stump; its cut face is the walking surface."""
    w, h, top = 420, 280, 49
    svg = Svg(w, h)
    cx = w / 2
    roots = smooth([(cx - 150, top), (cx - 152, 190), (cx - 178, 250), (cx - 196, h - 6), (cx - 120, h - 10),
                    (cx - 40, h - 4), (cx + 50, h - 8), (cx + 130, h - 6), (cx + 196, h - 8), (cx + 176, 246),
                    (cx + 150, 186), (cx + 150, top)], tension=0.12)
    svg.add(shape(roots, BARK, width=7))
    svg.add(f'<clipPath id="bark"><path d="{roots}"/></clipPath>')
    grain = [f'<rect x="{n(cx + 60)}" y="0" width="120" height="{h}" fill="{BARK_DARK}" opacity="0.35"/>',
             f'<rect x="{n(cx - 150)}" y="0" width="40" height="{h}" fill="{BARK_LIGHT}" opacity="0.4"/>']
    for k, x in enumerate((-110, -60, -10, 40, 96)):
        grain.append(line(f"M{n(cx + x)} {top + 30}Q{n(cx + x + 8)} {top + 110} {n(cx + x - 6)} {h - 30 + (k % 2) * 10}",
                          BARK_DARK, 6, 0.6))
    svg.add(group(grain, extra='clip-path="url(#bark)"'))
    face = smooth(ellipse_points(cx, top, 152, 38, 16))
    svg.add(shape(face, CUT, width=7))
    for r, op in ((104, 0.9), (62, 0.9), (24, 1)):
        svg.add(f'<ellipse cx="{n(cx + 6)}" cy="{top + 2}" rx="{r}" ry="{n(r * 0.25)}" fill="none" stroke="{RING}" stroke-width="6" opacity="{op}"/>')
    svg.add(line(f"M{n(cx + 40)} {top - 4}L{n(cx + 110)} {top + 14}", RING, 5))
    # a little sprout on the side
    svg.add(shape("M84 150Q56 124 64 100Q92 116 84 150Z", LEAF, width=5))
    svg.add(shape("M84 150Q100 118 126 116Q118 146 84 150Z", LEAF_LIGHT, width=5))
    META["stumpf"] = {"oben": top}
    svg.save("wald/stumpf.svg")


def fels():
    """A mossy rock with a flat top to stand on."""
    w, h, top = 400, 275, 40
    svg = Svg(w, h)
    body = smooth([(40, h - 8), (18, 180), (30, 100), (70, 52), (150, top - 4), (250, top - 6), (330, 50),
                   (372, 110), (384, 190), (364, h - 8)], tension=0.14)
    svg.add(shape(body, ROCK, width=7))
    svg.add(f'<clipPath id="rock"><path d="{body}"/></clipPath>')
    inner = [f'<path d="M240 0L400 0L400 {h}L300 {h}Q320 170 240 0Z" fill="{ROCK_DARK}" opacity="0.5"/>',
             f'<path d="M60 80Q110 60 150 72Q110 96 70 130Z" fill="{ROCK_LIGHT}" opacity="0.8"/>',
             line("M120 170Q170 150 200 196", ROCK_DARK, 6, 0.8),
             line("M260 120L300 150", ROCK_DARK, 6, 0.7)]
    svg.add(group(inner, extra='clip-path="url(#rock)"'))
    moss = smooth([(56, 70), (100, 40), (160, 28), (250, 26), (320, 40), (350, 64), (320, 74), (280, 62),
                   (240, 76), (190, 62), (140, 78), (96, 66)], tension=0.14)
    svg.add(shape(moss, MOSS, width=6))
    svg.add(f'<path d="M110 50Q170 36 240 38" stroke="{LEAF_LIGHT}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    META["fels"] = {"oben": 30}
    svg.save("wald/fels.svg")


def leaf(cx, cy, length, angle, color=LEAF):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    tip = (cx + ux * length, cy + uy * length)
    w = length * 0.42
    mid = (cx + ux * length * 0.5, cy + uy * length * 0.5)
    d = (f"M{n(cx)} {n(cy)}Q{n(mid[0] + vx * w)} {n(mid[1] + vy * w)} {n(tip[0])} {n(tip[1])}"
         f"Q{n(mid[0] - vx * w)} {n(mid[1] - vy * w)} {n(cx)} {n(cy)}Z")
    vein = line(f"M{n(cx + ux * 6)} {n(cy + uy * 6)}L{n(cx + ux * length * 0.8)} {n(cy + uy * length * 0.8)}", LEAF_DARK, 4, 0.8)
    return [shape(d, color, width=5), vein]


def branch(name, w, h, top, thick, seed):
    """A branch whose upper bark edge is the walking surface; leaves hide its broken end."""
    svg = Svg(w, h)
    rng = Rng(seed)
    left, right = 70, w - 24
    bark = smooth([(left, top), (w * 0.45, top - 2), (right - 40, top + 2), (right, top + thick * 0.45),
                   (right - 44, top + thick * 0.8), (w * 0.5, top + thick + 2), (left, top + thick + 4)], tension=0.12)
    # leaves behind the branch
    for i in range(5):
        x = left + 20 + i * (w - 140) / 4 + rng.uniform(-20, 20)
        for item in leaf(x, top + thick * 0.6, rng.uniform(46, 60), rng.uniform(60, 120), LEAF_DARK):
            svg.add(item)
    svg.add(shape(bark, BARK, width=7))
    svg.add(f'<clipPath id="bark"><path d="{bark}"/></clipPath>')
    inner = [f'<rect x="0" y="{n(top + thick * 0.58)}" width="{w}" height="{thick}" fill="{BARK_DARK}" opacity="0.45"/>',
             f'<rect x="0" y="{n(top + 6)}" width="{w}" height="8" fill="{BARK_LIGHT}" opacity="0.6"/>']
    for k in range(5):
        x = left + 60 + k * (w - 200) / 4
        inner.append(line(f"M{n(x)} {n(top + thick * 0.35)}Q{n(x + 40)} {n(top + thick * 0.5)} {n(x + 80)} {n(top + thick * 0.38)}",
                          BARK_DARK, 5, 0.6))
    svg.add(group(inner, extra='clip-path="url(#bark)"'))
    # a knot and a twig with a leaf at the tip side
    svg.add(f'<ellipse cx="{n(w * 0.62)}" cy="{n(top + thick * 0.5)}" rx="14" ry="9" fill="{BARK_DARK}" stroke="{TINTE}" stroke-width="4"/>')
    tx = w * 0.72
    twig = f"M{n(tx)} {n(top + thick - 6)}Q{n(tx + 20)} {n(top + thick + 16)} {n(tx + 50)} {n(top + thick + 20)}"
    svg.add(line(twig, TINTE, 14))
    svg.add(line(twig, BARK, 7))
    for item in leaf(tx + 50, top + thick + 20, 40, 20) + leaf(tx + 50, top + thick + 20, 36, 100, LEAF_LIGHT):
        svg.add(item)
    # a leafy cluster over the end that would join a tree
    for ang, length, col in ((200, 70, LEAF_DARK), (150, 66, LEAF), (240, 60, LEAF), (100, 58, LEAF_LIGHT),
                             (270, 54, LEAF_LIGHT), (180, 74, LEAF)):
        for item in leaf(left + 18, top + thick * 0.5, length, ang, col):
            svg.add(item)
    for ang in (-60, -20):
        for item in leaf(right - 60, top + 2, 42, ang, LEAF_LIGHT):
            svg.add(item)
    META[name] = {"oben": top + 4}
    svg.save(f"wald/{name}.svg")


def pilz(flach):
    """The bouncing mushroom; the flat frame is the same picture squashed for the spring."""
    w, h = 400, 322
    svg = Svg(w, h)
    cx = w / 2
    if flach:
        cap_top, cap_bottom, half, stem_top, bulge = 96, 206, 186, 200, 1.18
    else:
        cap_top, cap_bottom, half, stem_top, bulge = 24, 168, 176, 160, 1.0
    sw = 62 * bulge
    stem = smooth([(cx - sw * 0.8, h - 6), (cx - sw, (stem_top + h) / 2), (cx - sw * 0.72, stem_top),
                   (cx + sw * 0.72, stem_top), (cx + sw, (stem_top + h) / 2), (cx + sw * 0.8, h - 6)], tension=0.14)
    svg.add(shape(stem, STEM, width=7))
    svg.add(f'<path d="M{n(cx + sw * 0.3)} {stem_top + 10}Q{n(cx + sw * 0.9)} {n((stem_top + h) / 2)} {n(cx + sw * 0.5)} {h - 14}" '
            f'stroke="#dcc9a2" stroke-width="16" fill="none" stroke-linecap="round"/>')
    under = smooth([(cx - half * 0.9, cap_bottom - 10), (cx, cap_bottom + 22), (cx + half * 0.9, cap_bottom - 10),
                    (cx, cap_bottom - 2)], tension=0.16)
    svg.add(shape(under, "#eed9b6", width=6))
    rise = cap_bottom - cap_top
    cap = smooth([(cx - half, cap_bottom - 6), (cx - half * 0.86, cap_bottom - rise * 0.62),
                  (cx - half * 0.5, cap_top + 6), (cx, cap_top), (cx + half * 0.5, cap_top + 6),
                  (cx + half * 0.86, cap_bottom - rise * 0.62), (cx + half, cap_bottom - 6),
                  (cx, cap_bottom + 6)], tension=0.15)
    svg.add(shape(cap, CAP, width=7))
    svg.add(f'<clipPath id="cap"><path d="{cap}"/></clipPath>')
    spots = [(-0.5, 0.45, 26), (0.05, 0.12, 22), (0.55, 0.5, 24), (-0.15, 0.62, 14), (0.3, 0.3, 12)]
    inner = [f'<path d="M{n(cx + half * 0.3)} 0L{w} 0L{w} {h}L{n(cx + half * 0.1)} {h}Z" fill="{CAP_DARK}" opacity="0.35"/>',
             f'<ellipse cx="{n(cx - half * 0.45)}" cy="{n(cap_top + rise * 0.28)}" rx="{n(half * 0.22)}" ry="{n(rise * 0.1)}" fill="#ffffff" opacity="0.35"/>']
    for sx, sy, r in spots:
        inner.append(f'<ellipse cx="{n(cx + sx * half)}" cy="{n(cap_top + sy * rise)}" rx="{r}" ry="{n(r * (0.8 if not flach else 0.65))}" fill="{SPOT}"/>')
    svg.add(group(inner, extra='clip-path="url(#cap)"'))
    if not flach:
        META["pilz"] = {"oben": cap_top}
    svg.save(f"wald/pilz{'_flach' if flach else ''}.svg")


def write_meta():
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "wald", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(META.items())), f, indent=2)
        f.write("\n")


def main():
    for name, build in (("sky", sky), ("far", far), ("mid", mid), ("near", near)):
        build().save(f"wald/bg_{name}.svg")
    stumpf()
    fels()
    branch("ast_kurz", 520, 200, 80, 58, 61)
    branch("ast_lang", 680, 210, 84, 62, 67)
    pilz(False)
    pilz(True)
    write_meta()


if __name__ == "__main__":
    main()
