"""The savanna of levels 12 to 14: sky, three parallax layers, the savanna ground, the acacia,
the thorn scrub, the termite mound, the kopje, the swallow feather and the tall grass.

The layers are screen rows like the forest's: the far mountain and hills behind row 420, the
golden plain with its acacias on row 470, the near grass from row 520. The walking rows of the
standing pictures go into assets/savanne/meta.json beside the carriers' entries.
"""

import json
import math
import os

import gelaende
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, lerp, line, n, poly, shape, smooth
from wald import periodic, wrap_copies

SKY_TOP = "#9fd3f5"
SKY_LOW = "#fde3b8"
BARK = "#8a5a36"
BARK_DARK = "#6e4428"
LEAF = "#8fb45a"
LEAF_DARK = "#6e9444"
LEAF_LIGHT = "#b2cf78"
GRASS = "#d9b45a"
GRASS_LIGHT = "#ecd48a"
GRASS_DARK = "#b88f3a"
EARTH = "#c08850"
EARTH_DARK = "#a36c3a"
ROCK = "#c2a78a"
ROCK_DARK = "#9c8068"
ROCK_LIGHT = "#e0cbb2"
MOUND = "#c8824a"
MOUND_DARK = "#a4643a"

META = {}


def sky():
    svg = Svg(1280, 720)
    svg.define(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
               f'<stop offset="0.7" stop-color="{SKY_LOW}"/><stop offset="1" stop-color="#f8d49c"/></linearGradient>')
    svg.define('<radialGradient id="sun"><stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>'
               '<stop offset="0.3" stop-color="#fff0c0" stop-opacity="0.6"/>'
               '<stop offset="1" stop-color="#fff0c0" stop-opacity="0"/></radialGradient>')
    svg.add('<rect width="1280" height="720" fill="url(#sky)"/>')
    svg.add('<circle cx="980" cy="140" r="300" fill="url(#sun)"/>')
    svg.add('<circle cx="980" cy="140" r="60" fill="#fff6d0" opacity="0.95"/>')
    rng = Rng(9)
    for cx, cy, s in ((200, 110, 40), (560, 190, 26), (1200, 260, 30)):
        pts = []
        for i in range(9):
            a = math.pi + math.pi * i / 8
            r = s * (1.0 if i % 2 else 0.75) * rng.uniform(0.9, 1.1)
            pts.append((cx + math.cos(a) * s * 2.2, cy + math.sin(a) * r))
        pts += [(cx + s * 2.0, cy + s * 0.3), (cx - s * 2.0, cy + s * 0.3)]
        svg.add(f'<path d="{smooth(pts, tension=0.16)}" fill="#ffffff" opacity="0.8" stroke="#ecd8bc" stroke-width="4"/>')
    return svg


def far():
    """A flat-topped blue mountain far away and the pale hills in front of it."""
    w = 1600
    svg = Svg(w, 720)
    berg = [(300, 720), (420, 420), (520, 318), (600, 300), (760, 296), (860, 312), (990, 420), (1120, 720)]
    svg.add(f'<path d="{smooth(berg, tension=0.1)}" fill="#b8bcd6"/>')
    schnee = [(520, 322), (600, 302), (760, 298), (858, 314), (820, 334), (760, 322), (700, 340), (640, 322), (580, 338)]
    svg.add(f'<path d="{smooth(schnee, tension=0.12)}" fill="#f4f2fa"/>')
    back = [(x, 410 + periodic(x, w, [(2, 14, 0.4), (5, 8, 1.3), (9, 3, 2.0)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(back + [(w, 720), (0, 720)])}" fill="#d8cfb4"/>')
    front = [(x, 440 + periodic(x, w, [(3, 10, 2.1), (7, 5, 0.2)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(front + [(w, 720), (0, 720)])}" fill="#e2d0a0"/>')
    return svg


def akazie_form(x, foot, s, trunk, crown, outline=None):
    """The umbrella acacia of the background: two trunks and a flat crown."""
    d = (f"M{n(x)} {n(foot)}Q{n(x + 8 * s)} {n(foot - 70 * s)} {n(x - 16 * s)} {n(foot - 130 * s)}"
         f"M{n(x + 3 * s)} {n(foot - 76 * s)}Q{n(x + 36 * s)} {n(foot - 110 * s)} {n(x + 56 * s)} {n(foot - 132 * s)}")
    items = [line(d, trunk, 9 * s)]
    pts = [(x - 120 * s, foot - 128 * s), (x - 90 * s, foot - 156 * s), (x - 20 * s, foot - 170 * s),
           (x + 60 * s, foot - 166 * s), (x + 130 * s, foot - 146 * s), (x + 118 * s, foot - 126 * s),
           (x, foot - 122 * s), (x - 100 * s, foot - 122 * s)]
    stroke = f' stroke="{TINTE}" stroke-width="3" stroke-opacity="{outline}"' if outline else ""
    items.append(f'<path d="{smooth(pts, tension=0.16)}" fill="{crown}"{stroke}/>')
    return items


def mid():
    w = 1800
    svg = Svg(w, 720)
    rng = Rng(33)
    plain = [(x, 470 + periodic(x, w, [(2, 8, 0.7), (6, 4, 1.9)])) for x in range(0, w + 1, 20)]
    trees = []
    for i in range(5):
        x = 180 + 360 * i + rng.uniform(-60, 60)
        s = rng.uniform(0.8, 1.15)
        trees.append((x, akazie_form(x, 478, s, "#b89a7c", "#b9c68e", 0.3)))
    for x, items in trees:
        for g in wrap_copies(w, x, 200, items):
            svg.add(g)
    svg.add(f'<path d="{poly(plain + [(w, 720), (0, 720)])}" fill="#e6c77c"/>')
    svg.add(line(poly(plain, closed=False), "#d2ae62", 4, 0.6))
    for _ in range(50):
        x, y = rng.uniform(0, w), rng.uniform(490, 700)
        svg.add(group(wrap_copies(w, x, 20, [line(f"M{n(x)} {n(y)}q3 -10 7 -16", "#d8b468", 4, 0.8)])))
    return svg


def near():
    w = 2000
    svg = Svg(w, 720)
    rng = Rng(57)
    items = []
    for i in range(12):
        x = (i + rng.uniform(0.2, 0.8)) * w / 12
        width = rng.uniform(150, 240)
        height = rng.uniform(40, 70)
        pts = [(x - width / 2, 540)]
        count = 5
        for k in range(count):
            t = (k + 0.5) / count
            pts.append((x - width / 2 + t * width, 540 - height * (0.55 + 0.45 * math.sin(math.pi * t)) * rng.uniform(0.85, 1.1)))
        pts += [(x + width / 2, 540), (x + width / 2, 580), (x - width / 2, 580)]
        col = rng.choice(["#b8be7a", "#aab872", "#c2c482"])
        items.append((x, [f'<path d="{smooth(pts, tension=0.18)}" fill="{col}" stroke="{TINTE}" stroke-width="3.5" stroke-opacity="0.4"/>']))
    for x, els in items:
        for g in wrap_copies(w, x, 200, els):
            svg.add(g)
    field = [(x, 530 + periodic(x, w, [(3, 8, 0.5), (8, 4, 1.7)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(field + [(w, 720), (0, 720)])}" fill="#ecd08a"/>')
    svg.add(line(poly(field, closed=False), "#cfa85a", 4, 0.7))
    for i in range(70):
        x = (i + rng.uniform(0, 1)) * w / 70
        y = 540 + rng.uniform(0, 140)
        d = f"M{n(x)} {n(y)}Q{n(x + 2)} {n(y - 12)} {n(x + 7)} {n(y - 22)}M{n(x + 4)} {n(y)}Q{n(x + 2)} {n(y - 9)} {n(x - 3)} {n(y - 16)}"
        svg.add(group(wrap_copies(w, x, 20, [line(d, "#d4ac5c", 4, 0.9)])))
    return svg


def band():
    """The savanna's dry grass band, one tile of the ground's top edge."""
    saved = (gelaende.GRASS, gelaende.GRASS_LIGHT, gelaende.GRASS_DARK)
    gelaende.GRASS, gelaende.GRASS_LIGHT, gelaende.GRASS_DARK = GRASS, GRASS_LIGHT, GRASS_DARK
    try:
        svg = Svg(gelaende.TILE, gelaende.GRAS_H)
        rng = Rng(15)
        for item in gelaende.grass_body(rng, gelaende.TILE, gelaende.GRAS_SURFACE, 62, 142, 14, 9, blades=6):
            svg.add(item)
    finally:
        gelaende.GRASS, gelaende.GRASS_LIGHT, gelaende.GRASS_DARK = saved
    svg.save("gelaende/savanne.svg")


def kachel(datei, seed, grund, fleck, stein, stein_tinte, krumen=None, risse=None):
    """A terrain tile of blots, stones and crumbs or cracks that repeats both ways."""
    t = gelaende.TILE
    svg = Svg(t, t)
    rng = Rng(seed)
    svg.add(f'<rect width="{t}" height="{t}" fill="{grund}"/>')
    out = []
    for _ in range(12):
        x, y = rng.uniform(0, t), rng.uniform(0, t)
        blot = smooth(ellipse_points(0, 0, rng.uniform(40, 90), rng.uniform(20, 44), 9))
        out.append((x, y, [f'<path d="{blot}" fill="{fleck}" opacity="0.4" transform="translate({n(x)} {n(y)})"/>']))
    if risse:
        for _ in range(8):
            x, y = rng.uniform(0, t), rng.uniform(0, t)
            pts = [(0, 0)]
            for _ in range(4):
                pts.append((pts[-1][0] + rng.uniform(16, 34), pts[-1][1] + rng.uniform(-16, 16)))
            out.append((x, y, [f'<g transform="translate({n(x)} {n(y)})">' + line(poly(pts, closed=False), risse, 5, 0.7) + "</g>"]))
    for _ in range(18):
        x, y = rng.uniform(0, t), rng.uniform(0, t)
        r = rng.uniform(6, 18)
        form = smooth(ellipse_points(0, 0, r * 1.3, r, 8, rng.uniform(0, 3)))
        out.append((x, y, [f'<g transform="translate({n(x)} {n(y)})">' + shape(form, stein, ink=stein_tinte, width=4) + "</g>"]))
    if krumen:
        for _ in range(50):
            x, y = rng.uniform(0, t), rng.uniform(0, t)
            out.append((x, y, [f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(2, 4))}" fill="{krumen}" opacity="0.5"/>']))
    for x, y, items in out:
        for dy in (-t, 0, t):
            if -130 < y + dy < t + 130:
                svg.add(group(gelaende.wrapped(t, x, items), f"translate(0 {dy})" if dy else None))
    svg.save(datei)


def erde():
    """Red-brown savanna earth with pale pebbles."""
    kachel("gelaende/erde_savanne.svg", 19, EARTH, EARTH_DARK, "#e2c08e", TINTE, krumen="#8a5630")


def fels_kachel():
    """Pale rock with cracks and round stones; the levels tint it warm."""
    kachel("gelaende/fels.svg", 27, "#d8d0c4", "#bdb3a4", "#e8e2d8", "#9c9080", risse="#9c9080")


def rufzeichen():
    """Elo's call sign: a post with a round board showing an elephant's head."""
    w, h = 200, 420
    svg = Svg(w, h)
    svg.add(shape(poly([(88, h - 4), (92, 150), (108, 150), (112, h - 4)]), "#8a6238", width=9))
    svg.add(shape(smooth(ellipse_points(100, 100, 84, 84, 16)), "#e8c890", width=9))
    svg.add(f'<circle cx="100" cy="100" r="66" fill="none" stroke="#c8a06a" stroke-width="6"/>')
    head = smooth(ellipse_points(100, 92, 34, 30, 12))
    svg.add(shape(head, "#9a9aa4", width=5))
    for side in (-1, 1):
        svg.add(shape(smooth(ellipse_points(100 + side * 40, 92, 20, 26, 10)), "#b8b8c2", width=5))
    svg.add(line("M100 110Q104 140 122 146", TINTE, 16))
    svg.add(line("M100 110Q104 140 122 146", "#9a9aa4", 8))
    for side in (-1, 1):
        svg.add(f'<circle cx="{100 + side * 12}" cy="86" r="5" fill="{TINTE}"/>')
    svg.save("savanne/rufzeichen.svg")


def akazie():
    """The acacia she stands on: the top of its flat crown is the walking row."""
    w, h = 900, 1000
    svg = Svg(w, h)
    x, foot = 450, 990
    top = 120
    trunk = smooth([(x - 34, foot), (x - 24, 700), (x - 50, 470), (x - 110, 330), (x - 80, 318), (x - 20, 440),
                    (x + 10, 560), (x + 40, 420), (x + 120, 330), (x + 146, 348), (x + 70, 450), (x + 30, 700),
                    (x + 40, foot)], tension=0.12)
    svg.add(shape(trunk, BARK, width=7))
    svg.add(line(f"M{x - 6} 960Q{x - 2} 800 {x - 16} 660", BARK_DARK, 8, 0.5))
    crown = [(70, 300), (110, 220), (220, 160), (340, 130), (450, top), (580, 130), (700, 160), (800, 220),
             (836, 300), (760, 340), (600, 330), (450, 344), (300, 332), (150, 340)]
    d = smooth(crown, tension=0.14)
    svg.add(f'<clipPath id="krone"><path d="{d}"/></clipPath>')
    svg.add(shape(d, LEAF, width=7))
    inner = [f'<rect x="0" y="270" width="{w}" height="90" fill="{LEAF_DARK}" opacity="0.5"/>']
    rng = Rng(21)
    for _ in range(26):
        bx, by = rng.uniform(100, 800), rng.uniform(150, 300)
        inner.append(f'<ellipse cx="{n(bx)}" cy="{n(by)}" rx="{n(rng.uniform(22, 36))}" ry="{n(rng.uniform(10, 16))}" fill="{LEAF_LIGHT}" opacity="0.55"/>')
    svg.add(group(inner, extra='clip-path="url(#krone)"'))
    for k in range(7):
        tx = 180 + k * 90
        svg.add(line(f"M{tx} 338l-6 18M{tx + 30} 342l5 16", "#f2ead0", 4))
    META["akazie"] = {"oben": top + 6, "breite": w}
    svg.save("savanne/akazie.svg")


def gestruepp():
    """A tall thorn bush, a piece of the wall of scrub: round dry lobes with thorny twigs."""
    w, h = 480, 860
    svg = Svg(w, h)
    rng = Rng(44)
    lobes = [(240, 150, 100, 110), (165, 270, 110, 115), (315, 285, 110, 115), (240, 420, 150, 140),
             (140, 570, 125, 140), (340, 570, 125, 140), (240, 710, 215, 150)]
    twigs = []
    for _ in range(16):
        cx, cy, rx, ry = rng.choice(lobes)
        a = rng.uniform(-math.pi, 0) if cy < 600 else rng.uniform(-math.pi, -math.pi / 2) if rng.random() < 0.5 else rng.uniform(-math.pi / 2, 0)
        x0, y0 = cx + math.cos(a) * rx * 0.6, cy + math.sin(a) * ry * 0.6
        x1, y1 = cx + math.cos(a) * (rx + 40), cy + math.sin(a) * (ry + 40)
        twigs.append((x0, y0, x1, y1, a))
    for x0, y0, x1, y1, a in twigs:
        svg.add(line(f"M{n(x0)} {n(y0)}L{n(x1)} {n(y1)}", TINTE, 14))
        svg.add(line(f"M{n(x0)} {n(y0)}L{n(x1)} {n(y1)}", "#7a5a36", 7))
        for t in (0.55, 0.85):
            px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            svg.add(line(f"M{n(px)} {n(py)}l{n(math.cos(a + 1.0) * 16)} {n(math.sin(a + 1.0) * 16)}"
                         f"M{n(px)} {n(py)}l{n(math.cos(a - 1.0) * 16)} {n(math.sin(a - 1.0) * 16)}", "#f0e4c4", 4))
    for i, (cx, cy, rx, ry) in enumerate(lobes):
        pts = ellipse_points(cx, min(cy, h - ry - 6), rx, ry, 26, rng.uniform(0, 1))
        c = (cx, min(cy, h - ry - 6))
        pts = [lerp(c, p, 1.0 if k % 2 else 0.86) for k, p in enumerate(pts)]
        d = smooth(pts, tension=0.2)
        cid = f"lobe{i}"
        fill = ["#8c7a44", "#82703e", "#96844c"][i % 3]
        svg.add(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        svg.add(shape(d, fill, width=7))
        inner = [f'<ellipse cx="{n(cx + rx * 0.55)}" cy="{n(cy + ry * 0.4)}" rx="{n(rx * 0.8)}" ry="{n(ry * 0.7)}" fill="#6e5432" opacity="0.35"/>',
                 f'<ellipse cx="{n(cx - rx * 0.3)}" cy="{n(cy - ry * 0.35)}" rx="{n(rx * 0.4)}" ry="{n(ry * 0.3)}" fill="#c0a06a" opacity="0.5"/>']
        for _ in range(3):
            x0 = cx + rng.uniform(-rx * 0.6, rx * 0.6)
            y0 = cy + rng.uniform(-ry * 0.5, ry * 0.5)
            ang = rng.uniform(-2.6, -0.5)
            x1, y1 = x0 + math.cos(ang) * 60, y0 + math.sin(ang) * 60
            inner.append(line(f"M{n(x0)} {n(y0)}L{n(x1)} {n(y1)}", "#5e4426", 6, 0.8))
            inner.append(line(f"M{n((x0 + x1) / 2)} {n((y0 + y1) / 2)}l{n(math.cos(ang + 1.1) * 14)} {n(math.sin(ang + 1.1) * 14)}", "#f0e4c4", 4))
        if i % 2 == 0:
            bx, by = cx + rng.uniform(-rx * 0.4, rx * 0.4), cy + rng.uniform(-ry * 0.3, ry * 0.3)
            inner.append(f'<ellipse cx="{n(bx)}" cy="{n(by)}" rx="15" ry="8" fill="#8fa45a" stroke="{TINTE}" stroke-width="3"/>')
        svg.add(group(inner, extra=f'clip-path="url(#{cid})"'))
    svg.save("savanne/gestruepp.svg")


def termitenhuegel():
    w, h = 400, 340
    svg = Svg(w, h)
    top = 22
    d = smooth([(20, h - 6), (60, 240), (96, 120), (150, 40), (200, top), (256, 44), (300, 130), (340, 240),
                (384, h - 6)], tension=0.14)
    svg.add(f'<clipPath id="bau"><path d="{d}Z"/></clipPath>')
    svg.add(shape(d + "Z", MOUND, width=7))
    inner = [f'<rect x="230" y="0" width="200" height="{h}" fill="{MOUND_DARK}" opacity="0.4"/>',
             f'<ellipse cx="150" cy="110" rx="34" ry="18" fill="#e6ae78" opacity="0.6"/>']
    for cx, cy in ((130, 200), (250, 160), (200, 270), (300, 260), (110, 290)):
        inner.append(f'<ellipse cx="{cx}" cy="{cy}" rx="11" ry="15" fill="#7a4424"/>')
    svg.add(group(inner, extra='clip-path="url(#bau)"'))
    META["termitenhuegel"] = {"breite": w, "oben": top + 6}
    svg.save("savanne/termitenhuegel.svg")


def kopje():
    """A kopje: round granite boulders piled on each other."""
    w, h = 460, 380
    svg = Svg(w, h)
    top = 30
    stones = [((120, 300), 110, 76), ((330, 300), 120, 78), ((220, 150), 150, 120)]
    for (cx, cy), rx, ry in stones[:2]:
        svg.add(shape(smooth(ellipse_points(cx, cy, rx, ry, 12)), ROCK_DARK, width=7))
    big = [(80, 170), (110, 90), (200, top), (300, top + 4), (380, 90), (400, 180), (330, 250), (150, 250)]
    d = smooth(big, tension=0.15)
    svg.add(f'<clipPath id="stein"><path d="{d}"/></clipPath>')
    svg.add(shape(d, ROCK, width=7))
    svg.add(group([f'<rect x="260" y="0" width="300" height="{h}" fill="{ROCK_DARK}" opacity="0.35"/>',
                   f'<ellipse cx="180" cy="80" rx="50" ry="20" fill="{ROCK_LIGHT}" opacity="0.8"/>',
                   line("M150 200q60 -20 130 6", ROCK_DARK, 5, 0.7)], extra='clip-path="url(#stein)"'))
    for x in (60, 410):
        svg.add(shape(gelaende.blade(x, h - 2, 60, -10 if x < 200 else 10, 24), GRASS, width=5))
    META["kopje"] = {"breite": w, "oben": top + 8}
    svg.save("savanne/kopje.svg")


def feder():
    """A swallow's feather, dark blue with a shine."""
    w, h = 120, 240
    svg = Svg(w, h)
    vane = smooth([(60, 12), (86, 50), (94, 120), (80, 190), (62, 214), (44, 190), (30, 120), (38, 50)], tension=0.15)
    svg.add(shape(vane, "#2f4a7a", width=8))
    svg.add(f'<path d="{smooth([(56, 30), (70, 70), (72, 140), (62, 190), (54, 140), (52, 70)], tension=0.15)}" fill="#5a7ab0" opacity="0.7"/>')
    svg.add(line("M60 20Q62 130 60 232", "#f2ead0", 6))
    svg.add(line("M42 150l14 -12M40 110l16 -10M78 150l-14 -12M80 110l-16 -10", "#1f3258", 4, 0.7))
    svg.save("savanne/feder.svg")


def hohes_gras():
    w, h = 400, 420
    svg = Svg(w, h)
    rng = Rng(73)
    for k in range(11):
        x = 40 + k * 32 + rng.uniform(-8, 8)
        hh = rng.uniform(220, 400)
        lean = rng.uniform(-50, 50)
        c = rng.choice([GRASS, GRASS_LIGHT, "#cfa650"])
        svg.add(shape(gelaende.blade(x, h - 4, hh, lean, 34), c, width=7))
    svg.save("savanne/hohes_gras.svg")


def write_meta():
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "savanne", "meta.json")
    data = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    data.update(META)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    for name, make in (("bg_sky", sky), ("bg_far", far), ("bg_mid", mid), ("bg_near", near)):
        make().save(f"savanne/{name}.svg")
    band()
    erde()
    akazie()
    gestruepp()
    termitenhuegel()
    kopje()
    feder()
    hohes_gras()
    fels_kachel()
    rufzeichen()
    write_meta()


if __name__ == "__main__":
    main()
