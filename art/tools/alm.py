"""The mountain pasture: its flowers, its rocks with their meta.json rows, the fence, the cow
bell, the haystack, the lizard, and the leaf that rides the updrafts.

Ledges (fels_klein, fels_breit, fels_edelweiss) float with a grassy top whose walk row is
"oben"; the ground rocks (fels_block, fels_saeule) stand on their bottom edge and also give
their picture width ("breite"), which the game scales to the width it asks for.
"""

import json
import math
import os

import pflanzen
from buehne import blob
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, poly, rot, shape, smooth

META = {}

ROCK = "#bab2a7"
ROCK_DARK = "#978d81"
ROCK_LIGHT = "#dcd5cb"
MOSS = "#8cc45a"
MOSS_LIGHT = "#b3dc7a"
GRASS_DARK = "#5d9a3a"
WOOD = "#9a6239"
WOOD_LIGHT = "#d9a46a"
WOOD_DARK = "#74482a"


# --- flowers (300 x 460 like the forest's, drawn at about 0.17) ------------------------------

def enzian():
    svg, cx, base, ink = pflanzen.flower_canvas()
    pflanzen.stem(svg, [(cx, base), (cx + 4, 330), (cx - 4, 240)], ink, 13)
    for side, ang in ((-1, 210), (1, -30)):
        pflanzen.leaf(svg, (cx, base - 70), ang, 92, ink)
        pflanzen.leaf(svg, (cx, base - 150), ang + side * 10, 70, ink, pflanzen.GRASS_LIGHT)
    # a deep blue trumpet opening upward into five pointed lobes
    tube = smooth([(cx - 20, 250), (cx - 46, 170), (cx - 78, 96), (cx - 40, 110), (cx - 20, 70), (cx + 4, 104),
                   (cx + 34, 72), (cx + 44, 110), (cx + 82, 96), (cx + 48, 170), (cx + 22, 250)], tension=0.12)
    svg.add(shape(tube, "#2f5fd0", width=ink))
    svg.define(f'<clipPath id="enzian"><path d="{tube}"/></clipPath>')
    svg.add(group([f'<path d="M{cx + 10} 60L{cx + 90} 60L{cx + 60} 260L{cx + 14} 260Z" fill="#1f3f98" opacity="0.5"/>',
                   f'<ellipse cx="{cx}" cy="118" rx="44" ry="16" fill="#1c3a8c"/>',
                   line(f"M{cx - 10} 140Q{cx - 22} 190 {cx - 12} 236", "#6f95ea", 8, 0.9)],
                  extra='clip-path="url(#enzian)"'))
    for dx in (-14, 4, 18):
        svg.add(f'<circle cx="{cx + dx}" cy="{118 + abs(dx) * 0.2}" r="5" fill="#9ed36a"/>')
    return svg, "alm/enzian.svg"


def alpenrose():
    svg, cx, base, ink = pflanzen.flower_canvas()
    for pts in ([(cx, base), (cx - 20, 330), (cx - 60, 240)], [(cx, base), (cx + 14, 320), (cx + 56, 230)],
                [(cx, base), (cx, 300), (cx + 4, 180)]):
        pflanzen.stem(svg, pts, ink, 12, color="#7a5a3a")
    for (x, y), ang in (((cx - 60, 250), 200), ((cx + 56, 240), -20), ((cx - 10, 330), 190), ((cx + 10, 300), -10),
                        ((cx + 4, 200), 230), ((cx + 4, 200), -50)):
        pflanzen.leaf(svg, (x, y), ang, 70, ink, "#4f8a3a")
    for x, y in ((cx - 60, 200), (cx + 56, 190), (cx + 4, 130)):
        for k in range(5):
            a = -math.pi / 2 + (k - 2) * 0.55
            bx, by = x + 34 * math.cos(a), y + 28 * math.sin(a) + 20
            bell = smooth([(bx - 16, by + 24), (bx - 14, by - 6), (bx, by - 14), (bx + 14, by - 6), (bx + 16, by + 24),
                           (bx, by + 18)], tension=0.15)
            svg.add(shape(bell, "#e0457a", width=ink * 0.8))
            svg.add(f'<path d="M{n(bx - 6)} {n(by - 4)}Q{n(bx)} {n(by - 10)} {n(bx + 4)} {n(by + 10)}" stroke="#f59ab9" stroke-width="6" fill="none" stroke-linecap="round"/>')
    return svg, "alm/alpenrose.svg"


def silberdistel():
    svg, cx, base, ink = pflanzen.flower_canvas()
    cy = base - 120
    # spiny leaves lying round the flower, then the silvery star, then its golden heart
    for ang in (190, 160, 215, -10, 20, -35):
        pflanzen.leaf(svg, (cx, base - 30), ang, 120, ink, "#6e9a52", 0.3)
    for k in range(12):
        a = 2 * math.pi * k / 12 + 0.13
        pts = [(cx + r * math.cos(a + da), cy + r * 0.9 * math.sin(a + da))
               for r, da in ((36, -0.3), (88, -0.17), (124, 0.0), (88, 0.17), (36, 0.3))]
        svg.add(shape(smooth(pts, tension=0.12), "#eef0f2", width=ink * 0.8))
        svg.add(line(f"M{n(cx + 50 * math.cos(a))} {n(cy + 45 * math.sin(a))}L{n(cx + 104 * math.cos(a))} {n(cy + 94 * math.sin(a))}",
                     "#c9ced6", 6))
    svg.add(shape(smooth(ellipse_points(cx, cy, 46, 42, 12)), "#d9b55a", width=ink))
    for k in range(12):
        a = 2 * math.pi * k / 12
        svg.add(f'<circle cx="{n(cx + 28 * math.cos(a))}" cy="{n(cy + 25 * math.sin(a))}" r="5" fill="#a8833a"/>')
    svg.add(f'<circle cx="{n(cx - 10)}" cy="{n(cy - 10)}" r="10" fill="#f2dc8f"/>')
    return svg, "alm/silberdistel.svg"


def trollblume():
    svg, cx, base, ink = pflanzen.flower_canvas()
    pflanzen.stem(svg, [(cx, base), (cx - 8, 300), (cx + 6, 160)], ink, 12)
    pflanzen.leaf(svg, (cx - 4, base - 60), 205, 96, ink)
    pflanzen.leaf(svg, (cx - 2, base - 110), -28, 84, ink, pflanzen.GRASS_LIGHT)
    cy = 112
    svg.add(shape(smooth(ellipse_points(cx + 6, cy, 62, 58, 12)), "#ffd23f", width=ink))
    svg.define(f'<clipPath id="troll"><path d="{smooth(ellipse_points(cx + 6, cy, 62, 58, 12))}"/></clipPath>')
    svg.add(group([f'<ellipse cx="{cx + 40}" cy="{cy + 30}" rx="50" ry="50" fill="#f4a22b" opacity="0.45"/>',
                   line(f"M{cx - 30} {cy - 10}Q{cx + 6} {cy + 30} {cx + 44} {cy - 12}", "#e6b72e", 7),
                   line(f"M{cx - 10} {cy - 44}Q{cx + 6} {cy} {cx + 26} {cy - 46}", "#e6b72e", 7),
                   f'<ellipse cx="{cx - 18}" cy="{cy - 24}" rx="16" ry="11" fill="#fff4b8" opacity="0.9"/>'],
                  extra='clip-path="url(#troll)"'))
    return svg, "alm/trollblume.svg"


# --- rocks ------------------------------------------------------------------------------------

def rock_shading(cid, w, h):
    return [f'<path d="M{n(w * 0.58)} 0H{w}V{h}H{n(w * 0.64)}Q{n(w * 0.76)} {n(h * 0.5)} {n(w * 0.58)} 0Z" fill="{ROCK_DARK}" opacity="0.42"/>',
            f'<ellipse cx="{n(w * 0.26)}" cy="{n(h * 0.34)}" rx="{n(w * 0.14)}" ry="{n(h * 0.08)}" fill="{ROCK_LIGHT}" opacity="0.8"/>']


def grass_top(svg, w, top, ink, rng, flowers=()):
    """A grassy cushion along the walk row, with blades above it."""
    pts = [(w * 0.05, top + 10)]
    for k in range(1, 12):
        pts.append((w * (0.05 + 0.9 * k / 12), top - 6 - rng.uniform(0, 8)))
    pts += [(w * 0.95, top + 10), (w * 0.8, top + 22), (w * 0.6, top + 14), (w * 0.4, top + 24), (w * 0.2, top + 14)]
    svg.add(shape(smooth(pts, tension=0.14), MOSS, width=ink))
    blades = []
    for k in range(16):
        x = w * (0.08 + 0.84 * k / 15) + rng.uniform(-6, 6)
        blades.append(f"M{n(x)} {n(top - 4)}q{n(rng.uniform(-6, 6))} -14 {n(rng.uniform(-4, 8))} -24")
    svg.add(line("".join(blades), GRASS_DARK, 6))
    svg.add(line(f"M{n(w * 0.15)} {n(top + 2)}Q{n(w * 0.5)} {n(top - 8)} {n(w * 0.82)} {n(top + 2)}", MOSS_LIGHT, 7))
    for x, kind in flowers:
        if kind == "edelweiss":
            for k in range(7):
                a = 2 * math.pi * k / 7
                svg.add(shape(smooth(ellipse_points(x + 18 * math.cos(a), top - 30 + 16 * math.sin(a), 12, 7, 8,
                                                    a)), "#f7f5ee", width=ink * 0.7))
            svg.add(f'<circle cx="{n(x)}" cy="{n(top - 30)}" r="9" fill="#e9cf55" stroke="{TINTE}" stroke-width="{n(ink * 0.6)}"/>')
            svg.add(line(f"M{n(x)} {n(top - 18)}V{n(top + 2)}", "#9fb69a", 7))
        else:
            svg.add(f'<circle cx="{n(x)}" cy="{n(top - 18)}" r="9" fill="{kind}" stroke="{TINTE}" stroke-width="{n(ink * 0.6)}"/>')


def ledge(name, w, h, top, seed, flowers=()):
    """A floating rock ledge: a grassy walk row on top of a rock that narrows downward."""
    rng = Rng(seed)
    ink = 7
    svg = Svg(w, h)
    body = [(w * 0.04, top + 4), (w * 0.2, top - 2), (w * 0.5, top - 4), (w * 0.8, top - 2), (w * 0.96, top + 6)]
    low = [(w * 0.9, top + (h - top) * 0.36), (w * 0.72, top + (h - top) * 0.7), (w * 0.55, h - 12),
           (w * 0.38, top + (h - top) * 0.82), (w * 0.2, top + (h - top) * 0.55), (w * 0.08, top + (h - top) * 0.3)]
    low = [(x + rng.uniform(-10, 10), y + rng.uniform(-6, 6)) for x, y in low]
    d = smooth(body + low, tension=0.13)
    svg.add(shape(d, ROCK, width=ink))
    svg.define(f'<clipPath id="{name}"><path d="{d}"/></clipPath>')
    cracks = [line(f"M{n(w * 0.3)} {n(top + 40)}q{n(w * 0.05)} 30 {n(w * 0.02)} 60", ROCK_DARK, 6, 0.8),
              line(f"M{n(w * 0.66)} {n(top + 30)}l{n(w * 0.04)} 40", ROCK_DARK, 6, 0.7)]
    svg.add(group(rock_shading(name, w, h) + cracks, extra=f'clip-path="url(#{name})"'))
    # a root hanging from the underside
    rx = w * 0.44
    svg.add(line(f"M{n(rx)} {n(h - 40)}q-10 24 4 40q10 10 0 20", "#7b4a2a", 6))
    grass_top(svg, w, top, ink, rng, flowers)
    META[name] = {"oben": top}
    svg.save(f"alm/{name}.svg")


def boulder(name, w, h, top, seed, column=False):
    """A rock standing on the ground with a flat mossy top; its bottom edge is its foot."""
    rng = Rng(seed)
    ink = 7.5
    svg = Svg(w, h)
    if column:
        pts = [(w * 0.12, h - 6), (w * 0.1, top + 60), (w * 0.06, top + 10), (w * 0.3, top - 4), (w * 0.7, top - 4),
               (w * 0.94, top + 12), (w * 0.88, top + 80), (w * 0.92, h - 6)]
    else:
        pts = [(w * 0.04, h - 6), (w * 0.03, top + 120), (w * 0.1, top + 30), (w * 0.3, top - 2), (w * 0.68, top - 4),
               (w * 0.9, top + 30), (w * 0.97, top + 140), (w * 0.96, h - 6)]
    pts = [(x + rng.uniform(-4, 4), y) for x, y in pts]
    d = smooth(pts, tension=0.12)
    svg.add(shape(d, ROCK, width=ink))
    svg.define(f'<clipPath id="{name}"><path d="{d}"/></clipPath>')
    inner = rock_shading(name, w, h)
    for k in range(3 if column else 2):
        y = top + (h - top) * (0.3 + 0.25 * k)
        inner.append(line(f"M{n(w * 0.1)} {n(y)}Q{n(w * 0.5)} {n(y + 14)} {n(w * 0.9)} {n(y - 6)}", ROCK_DARK, 6, 0.55))
    inner.append(f'<rect x="0" y="{n(h - 30)}" width="{w}" height="30" fill="{ROCK_DARK}" opacity="0.35"/>')
    svg.add(group(inner, extra=f'clip-path="url(#{name})"'))
    grass_top(svg, w, top, ink, rng, ((w * 0.24, "#ffd23f"),) if not column else ())
    META[name] = {"breite": w, "oben": top}
    svg.save(f"alm/{name}.svg")


# --- pasture props ----------------------------------------------------------------------------

def zaun():
    """A stretch of wooden fence: posts and two split rails (drawn at 0.25)."""
    w, h = 1000, 420
    ink = 10
    svg = Svg(w, h)
    posts = (80, 500, 920)
    for y0, y1 in ((150, 170), (260, 250)):
        svg.add(shape(poly([(30, y0 - 18), (970, y1 - 18), (970, y1 + 18), (30, y0 + 18)]), WOOD_LIGHT, width=ink))
        svg.add(line(f"M60 {y0 - 2}L940 {y1 - 2}", WOOD, 5, 0.7))
    for x in posts:
        svg.add(shape(poly([(x - 26, h - 8), (x - 24, 80), (x, 56), (x + 24, 80), (x + 26, h - 8)]), WOOD, width=ink))
        svg.add(line(f"M{x + 6} 100V{h - 30}", WOOD_DARK, 5, 0.6))
    svg.save("alm/zaun.svg")


def glocke():
    """A cow bell hanging from a wooden post on a red strap (drawn at 0.25)."""
    w, h = 400, 600
    ink = 10
    svg = Svg(w, h)
    svg.add(shape(poly([(170, h - 8), (172, 70), (196, 50), (220, 70), (222, h - 8)]), WOOD, width=ink))
    svg.add(shape(poly([(196, 110), (330, 110), (330, 140), (196, 140)]), WOOD, width=ink))
    svg.add(line("M300 140Q300 200 290 230", "#c0392b", 14))
    bell = smooth([(240, 370), (252, 250), (290, 226), (328, 250), (340, 370), (290, 384)], tension=0.12)
    svg.add(shape(bell, "#e2b33c", width=ink))
    svg.add(f'<path d="M262 260Q268 330 262 360" stroke="#fbe38a" stroke-width="12" fill="none" stroke-linecap="round"/>')
    svg.add(shape(smooth(ellipse_points(290, 372, 50, 12, 12)), "#b98a26", width=ink * 0.8))
    svg.add(blob(290, 396, 12, 12, "#7b5a2a", width=ink * 0.7))
    svg.add(shape(smooth([(120, h - 8), (150, h - 40), (250, h - 44), (280, h - 8)]), "#7fbb4f", width=ink))
    svg.save("alm/glocke.svg")


def heuhaufen():
    """A haystack round a pole, as the hay dries on the pasture (drawn at 0.25)."""
    w, h = 700, 760
    ink = 10
    rng = Rng(7)
    svg = Svg(w, h)
    svg.add(shape(poly([(338, 80), (350, 40), (362, 80)]), WOOD, width=ink))
    hay = smooth([(90, h - 10), (110, 520), (170, 330), (250, 180), (350, 90), (450, 180), (530, 330), (590, 520),
                  (610, h - 10)], tension=0.14)
    svg.add(shape(hay, "#e8c066", width=ink))
    svg.define(f'<clipPath id="heu"><path d="{hay}"/></clipPath>')
    strokes = []
    for _ in range(60):
        x, y = rng.uniform(100, 600), rng.uniform(120, h - 20)
        strokes.append(f"M{n(x)} {n(y)}q{n(rng.uniform(-30, 30))} {n(rng.uniform(10, 30))} {n(rng.uniform(-50, 50))} {n(rng.uniform(20, 50))}")
    svg.add(group([f'<path d="M380 0H700V{h}H420Q520 400 380 0Z" fill="#c99a3e" opacity="0.45"/>',
                   line("".join(strokes), "#c9973a", 5, 0.8),
                   f'<ellipse cx="260" cy="330" rx="70" ry="120" fill="#f6dc8e" opacity="0.6"/>'],
                  extra='clip-path="url(#heu)"'))
    svg.save("alm/heuhaufen.svg")


def eidechse():
    """A small green lizard sunning itself on a flat stone (drawn at 0.2)."""
    w, h = 560, 280
    ink = 12
    svg = Svg(w, h)
    svg.add(shape(smooth([(30, h - 10), (50, 170), (200, 140), (420, 150), (530, 190), (540, h - 10)], tension=0.14), ROCK, width=ink))
    body = smooth([(110, 150), (170, 128), (280, 118), (360, 122), (410, 112), (440, 116), (452, 132), (430, 146),
                   (360, 150), (280, 154), (190, 156), (120, 164), (60, 172), (30, 168)], tension=0.16)
    svg.add(shape(body, "#7fbb4f", width=ink))
    for x, y in ((200, 154), (320, 152)):
        svg.add(line(f"M{x} {y - 4}l-22 26M{x + 30} {y - 4}l16 24", TINTE, ink + 8))
        svg.add(line(f"M{x} {y - 4}l-22 26M{x + 30} {y - 4}l16 24", "#6ea844", 8))
    svg.add(line("M150 140Q260 124 400 124", "#b3dc7a", 8, 0.9))
    svg.add(f'<circle cx="424" cy="124" r="7" fill="{TINTE}"/><circle cx="426" cy="121" r="2.5" fill="#ffffff"/>')
    svg.save("alm/eidechse.svg")


def blatt():
    """A small green leaf tumbling in the updrafts."""
    w, h = 300, 220
    svg = Svg(w, h)
    d = smooth([(30, 150), (80, 70), (170, 36), (270, 40), (230, 120), (140, 176)], tension=0.16)
    svg.add(shape(d, "#8fc761", width=16))
    svg.add(line("M40 148Q140 100 250 50", "#5f9a40", 10))
    svg.add(line("M120 114l10 -40M170 88l20 -30M100 126l40 20M160 96l44 16", "#5f9a40", 7, 0.8))
    svg.save("alm/blatt.svg")


def write_meta():
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "alm", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(META.items())), f, indent=2)
        f.write("\n")


def main():
    for build in (enzian, alpenrose, silberdistel, trollblume):
        svg, rel = build()
        svg.save(rel)
    ledge("fels_klein", 440, 230, 40, 3)
    ledge("fels_breit", 600, 260, 40, 5, ((120, "#ffd23f"), (470, "#8f8fe0")))
    ledge("fels_edelweiss", 600, 270, 44, 8, ((150, "edelweiss"), (330, "edelweiss"), (470, "edelweiss")))
    boulder("fels_block", 500, 360, 30, 11)
    boulder("fels_saeule", 300, 420, 26, 13, column=True)
    zaun()
    glocke()
    heuhaufen()
    eidechse()
    blatt()
    write_meta()


if __name__ == "__main__":
    main()
