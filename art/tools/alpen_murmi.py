"""Murmi's Alps in levels 04 and 05: the board to stand on, the stepping stone, Murmi's burrow,
the earth heap, the rocks in the tunnel, the goal flowers, and the snowy backdrop of the pass
(sky and three parallax layers repeating every 2172 and 4344 px, their rows screen rows; the game
fills #e4ecf2 below the near one). The Alpine backdrop, rocks and signs are alpen.py's.
"""

import math

from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth
from wald import cloud, periodic
from wald import wrap_copies as wrapped

SKY_TOP = "#9fd3f5"
SKY_LOW = "#fde9c9"
ROCK = "#b9b2a8"
ROCK_DARK = "#958b80"
ROCK_LIGHT = "#dcd6cc"
GRASS = "#8fc761"
GRASS_DARK = "#6ea844"
GRASS_LIGHT = "#b3dc7a"
EARTH = "#b57a47"
EARTH_DARK = "#9a6337"
EARTH_LIGHT = "#d39a62"
HOLE = "#3f2616"
WOOD = "#9a6239"
WOOD_LIGHT = "#d9a46a"
WOOD_DARK = "#74482a"
NEAR_FILL = "#85a342"


# --- the backdrop -----------------------------------------------------------------------------

def sky(snow=False):
    w = 2172
    svg = Svg(w, 720)
    svg.define(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
               f'<stop offset="0.7" stop-color="#cfe7f4"/><stop offset="1" stop-color="{"#eef5fb" if snow else SKY_LOW}"/></linearGradient>')
    svg.define('<radialGradient id="sun"><stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>'
               '<stop offset="0.3" stop-color="#fff4c8" stop-opacity="0.55"/>'
               '<stop offset="1" stop-color="#fff4c8" stop-opacity="0"/></radialGradient>')
    svg.add(f'<rect width="{w}" height="720" fill="url(#sky)"/>')
    for g in wrapped(w, 1500, 300, ['<circle cx="1500" cy="110" r="250" fill="url(#sun)"/>',
                                    '<circle cx="1500" cy="110" r="52" fill="#fff8dc" opacity="0.9"/>']):
        svg.add(g)
    rng = Rng(5)
    for cx, cy, s in ((160, 120, 44), (520, 70, 32), (820, 200, 40), (1180, 96, 36), (1760, 240, 30),
                      (2040, 140, 42), (380, 280, 26)):
        d = cloud(cx, cy, s, rng)
        for g in wrapped(w, cx, 120, [f'<path d="{d}" fill="#ffffff" opacity="0.88" stroke="#e3d8cc" stroke-width="4"/>']):
            svg.add(g)
    return svg


def ridge(w, base, waves, step=12):
    return [(x, base + periodic(x, w, waves)) for x in range(0, w + 1, step)]


def peaks(w, count, base, heights, rng):
    """Pointed peaks along a ridge line, evenly round the width so the edge repeats."""
    pts = []
    tops = []
    for i in range(count):
        x = (i + 0.5) * w / count + rng.uniform(-0.22, 0.22) * w / count
        h = rng.choice(heights)
        tops.append((x, base - h))
    for i, (x, y) in enumerate(tops):
        nx = tops[(i + 1) % count][0] + (w if i == count - 1 else 0)
        saddle = base - rng.uniform(0, 0.45) * min(base - y, base - tops[(i + 1) % count][1])
        pts += [(x, y), ((x + nx) / 2, saddle)]
    return tops, pts


def far(snow=False):
    w = 2172
    svg = Svg(w, 720)
    rng = Rng(11)
    for layer, (base, color, snow, heights) in enumerate(((360, "#c3cde2", "#f6f8ff", (150, 200, 250, 180, 120)),
                                                          (410, "#a9b9d3", "#eef3ff", (90, 130, 170, 110)))):
        count = 7 if layer == 0 else 10
        tops, pts = peaks(w, count, base, heights, rng)
        first = pts[-1][1]
        outline = [(0, first)] + pts + [(w, first)]
        d = poly(outline + [(w, 720), (0, 720)])
        svg.add(f'<path d="{d}" fill="{color}" stroke="{color}" stroke-width="16" stroke-linejoin="round"/>')
        for x, y in tops:
            dh = base - y
            cap = poly([(x - dh * 0.32, y + dh * 0.36), (x - dh * 0.16, y + dh * 0.28), (x - dh * 0.05, y + dh * 0.38),
                        (x + dh * 0.1, y + dh * 0.26), (x + dh * 0.3, y + dh * 0.34), (x + 6, y - 2), (x - 6, y - 2)])
            for g in wrapped(w, x, 120, [f'<path d="{cap}" fill="{snow}" stroke="{snow}" stroke-width="10" stroke-linejoin="round"/>']):
                svg.add(g)
            shade = poly([(x, y), (x + dh * 0.55, base + 30), (x + dh * 0.15, base + 30)])
            for g in wrapped(w, x, 160, [f'<path d="{shade}" fill="#7f8fb0" opacity="0.16"/>']):
                svg.add(g)
    low = ridge(w, 470, [(3, 14, 0.3), (7, 6, 1.1)])
    svg.add(f'<path d="{poly(low + [(w, 720), (0, 720)])}" fill="{"#e2eaf3" if snow else "#bcd5bf"}"/>')
    return svg


def fir(x, foot, s, color, ink_opacity, snow=False):
    out = [line(f"M{n(x)} {n(foot)}V{n(foot - 40 * s)}", "#7a5230", 12 * s)]
    for k in range(3):
        wd, top, base = (70 - 17 * k) * s, foot - (130 + 58 * k) * s, foot - (28 + 56 * k) * s
        out.append(shape(poly([(x - wd, base), (x, top), (x + wd, base)]), color, width=3,
                         extra=f'stroke-opacity="{ink_opacity}"'))
        if snow:
            half = (top + base) / 2
            out.append(f'<path d="{poly([(x - wd * 0.5, half), (x, top), (x + wd * 0.5, half)])}" fill="#f6f9ff"/>')
    return out


def mid(snow=False):
    w = 4344
    svg = Svg(w, 720)
    rng = Rng(23)
    back = ridge(w, 440, [(4, 34, 0.6), (9, 16, 2.2), (15, 6, 0.4)])
    svg.add(f'<path d="{poly(back + [(w, 720), (0, 720)])}" fill="{"#dde6f0" if snow else "#b4d69a"}" stroke="{TINTE}" stroke-width="3" '
            f'stroke-opacity="0.3" stroke-linejoin="round"/>')
    for i in range(40):
        x = (i + rng.uniform(0.1, 0.9)) * w / 40
        y = 440 + periodic(x, w, [(4, 34, 0.6), (9, 16, 2.2), (15, 6, 0.4)]) + 14
        s = rng.uniform(0.45, 0.7)
        for g in wrapped(w, x, 60, fir(x, y, s, rng.choice(["#8fbf8a", "#86b684", "#98c792"]), 0.3, snow)):
            svg.add(g)
    front = ridge(w, 500, [(5, 18, 1.9), (11, 8, 0.2)])
    svg.add(f'<path d="{poly(front + [(w, 720), (0, 720)])}" fill="{"#cedae6" if snow else "#a6cf84"}" stroke="{TINTE}" stroke-width="3" '
            f'stroke-opacity="0.3" stroke-linejoin="round"/>')
    for i in range(14):
        x = (i + rng.uniform(0.2, 0.8)) * w / 14
        y = 500 + periodic(x, w, [(5, 18, 1.9), (11, 8, 0.2)]) + 30
        r = rng.uniform(22, 34)
        rock = smooth([(x - r, y), (x - r * 0.8, y - r * 0.7), (x - r * 0.1, y - r), (x + r * 0.7, y - r * 0.6), (x + r, y)],
                      tension=0.18)
        for g in wrapped(w, x, 60, [shape(rock, "#c9c6be", width=3, extra='stroke-opacity="0.3"')]):
            svg.add(g)
    return svg


def near(snow=False):
    w = 4344
    svg = Svg(w, 720)
    rng = Rng(31)
    waves = [(6, 16, 0.9), (13, 7, 2.4)]
    meadow = ridge(w, 540, waves)
    # fir trees standing in the meadow, behind its front edge
    for i in range(22):
        x = (i + rng.uniform(0.15, 0.85)) * w / 22
        y = 540 + periodic(x, w, waves) + 16
        s = rng.uniform(0.75, 1.05)
        for g in wrapped(w, x, 80, fir(x, y, s, rng.choice(["#7db377", "#74ab70", "#86bb7f"]), 0.45, snow)):
            svg.add(g)
    top, bottom = ("#f7fafd", "#e4ecf2") if snow else ("#a9cf6a", NEAR_FILL)
    svg.define(f'<linearGradient id="wiese" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
               f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    svg.add(f'<path d="{poly(meadow + [(w, 720), (0, 720)])}" fill="url(#wiese)" stroke="{TINTE}" stroke-width="3.5" '
            f'stroke-opacity="0.45" stroke-linejoin="round"/>')
    for i in range(90):
        x = (i + rng.uniform(0, 1)) * w / 90
        y = 540 + periodic(x, w, waves) + rng.uniform(18, 150)
        c = rng.choice(["#ffffff", "#d6e2f0"] if snow else ["#fff6e3", "#f2d74a", "#c7a6e8", "#f59ab9", "#6f8fe0"])
        for g in wrapped(w, x, 10, [f'<circle cx="{n(x)}" cy="{n(y)}" r="4.5" fill="{c}"/>']):
            svg.add(g)
    for i in range(60):
        x = (i + rng.uniform(0, 1)) * w / 60
        y = 540 + periodic(x, w, waves) + rng.uniform(26, 160)
        d = f"M{n(x - 8)} {n(y)}q2 -14 -4 -22M{n(x)} {n(y)}q0 -16 3 -26M{n(x + 8)} {n(y)}q1 -12 6 -18"
        for g in wrapped(w, x, 20, [line(d, "#b9c9dc" if snow else "#6e9a3a", 3, 0.7)]):
            svg.add(g)
    return svg


# --- things to stand on -----------------------------------------------------------------------

def rock_body(svg, pts, ink, light_at):
    """A grey rock with its shade on the right and a light spot at the upper left."""
    d = smooth(pts, tension=0.15)
    svg.define(f'<clipPath id="rock"><path d="{d}"/></clipPath>')
    svg.add(shape(d, ROCK, width=ink))
    w = max(p[0] for p in pts)
    svg.add(group([f'<rect x="{n(w * 0.66)}" y="0" width="{n(w)}" height="2000" fill="{ROCK_DARK}" opacity="0.45"/>',
                   f'<ellipse cx="{n(light_at[0])}" cy="{n(light_at[1])}" rx="{n(w * 0.16)}" ry="{n(w * 0.07)}" '
                   f'fill="{ROCK_LIGHT}" opacity="0.8"/>'], extra='clip-path="url(#rock)"'))
    svg.add(shape(d, "none", width=ink))


def brett():
    """A board on two posts, like a bench by a mountain hut; its top (row 12) is the walking surface."""
    w, h = 400, 540
    svg = Svg(w, h)
    ink = 6
    for x in (70, 330):
        svg.add(shape(poly([(x - 18, 40), (x + 18, 40), (x + 22, 530), (x - 22, 530)]), WOOD, width=ink))
        svg.add(f'<rect x="{x + 4}" y="46" width="12" height="478" fill="{WOOD_DARK}" opacity="0.35"/>')
    svg.add(shape(poly([(86, 250), (104, 234), (314, 470), (296, 486)]), WOOD, width=ink))
    svg.add(shape(poly([(86, 470), (104, 486), (314, 250), (296, 234)]), WOOD, width=ink))
    board = smooth([(10, 14), (200, 8), (390, 14), (392, 52), (200, 58), (8, 52)], tension=0.1)
    svg.add(shape(board, WOOD_LIGHT, width=ink))
    svg.add(line("M40 34H180M230 30H360", WOOD, 4, 0.6))
    for x in (70, 330):
        svg.add(f'<circle cx="{x}" cy="34" r="7" fill="{WOOD_DARK}"/>')
    for x, d in ((60, -1), (340, 1)):
        svg.add(shape(smooth([(x - 40, 536), (x - 20 * d, 500), (x, 470), (x + 20 * d, 498), (x + 40, 536)], tension=0.2),
                      GRASS, width=ink))
    return svg, "alpen/brett.svg"


def steinchen():
    """A stepping stone standing in the stream: drawn 150 px wide, its top 8 px below the picture's
    top is the walking surface, and its foot reaches about 20 px into the water 100 px below."""
    w, h = 500, 420
    svg = Svg(w, h)
    ink = 8
    pts = [(24, 120), (36, 50), (96, 28), (250, 22), (404, 28), (466, 52), (476, 124), (456, 300), (440, 414),
           (60, 414), (42, 300)]
    rock_body(svg, pts, ink, (150, 56))
    svg.add(line("M70 170Q250 200 430 170M90 260q40 -20 90 0", ROCK_DARK, 7, 0.55))
    # the wet foot where the water laps round it
    svg.add(f'<path d="M48 350Q250 380 452 350L446 414H54Z" fill="#5aa8d8" opacity="0.45"/>')
    svg.add(line("M40 350Q140 336 250 352T460 350", "#e8f6ff", 8, 0.9))
    svg.add(shape(smooth([(110, 40), (180, 26), (260, 30), (230, 46), (160, 50)], tension=0.2), GRASS, width=ink))
    return svg, "alpen/steinchen.svg"


# --- Murmi's burrow, heap, sign and rocks -----------------------------------------------------

BURROW_W, BURROW_H, BURROW_GROUND = 1000, 500, 470  # at 0.2; its bottom lies 6 px below the ground line


def hole_path():
    return smooth([(290, BURROW_GROUND + 6), (300, 360), (380, 292), (500, 270), (620, 292), (700, 360),
                   (710, BURROW_GROUND + 6)], tension=0.17)


def earth_mound(svg, cid, d, ink, shade_x, light):
    """An earth mound along the path d, shaded on its right from shade_x, a light spot at light."""
    svg.define(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    svg.add(shape(d, EARTH, width=ink))
    lx, ly, rx, ry, op = light
    svg.add(group([f'<rect x="{shade_x}" y="0" width="400" height="600" fill="{EARTH_DARK}" opacity="0.45"/>',
                   f'<ellipse cx="{lx}" cy="{ly}" rx="{rx}" ry="{ry}" fill="{EARTH_LIGHT}" opacity="{op}"/>'],
                  extra=f'clip-path="url(#{cid})"'))
    svg.add(shape(d, "none", width=ink))


def bau_hinten():
    """The mound with the dark hole Murmi climbs out of."""
    svg = Svg(BURROW_W, BURROW_H)
    ink = 12
    mound = smooth([(40, 496), (110, 380), (250, 250), (420, 200), (600, 204), (770, 260), (900, 380), (960, 496)],
                   tension=0.17)
    earth_mound(svg, "hug", mound, ink, 640, (330, 250, 140, 40, 0.7))
    rng = Rng(7)
    for _ in range(14):
        x, y = rng.uniform(140, 860), rng.uniform(300, 460)
        if 260 < x < 740 and y > 250:
            continue
        svg.add(shape(smooth(ellipse_points(x, y, rng.uniform(10, 18), rng.uniform(7, 11), 8)), "#dcb586", width=6))
    for x, y, s in ((300, 232, 1.0), (540, 200, 1.2), (740, 244, 0.9)):
        d = f"M{n(x - 24 * s)} {n(y + 8)}q6 -44 -10 -70M{n(x)} {n(y + 6)}q2 -52 14 -84M{n(x + 24 * s)} {n(y + 8)}q10 -36 30 -52"
        svg.add(line(d, TINTE, 26 * s) + line(d, GRASS, 12 * s))
    svg.add(shape(hole_path(), HOLE, width=ink))
    svg.add(f'<path d="{smooth([(330, BURROW_GROUND), (350, 380), (500, 310), (650, 380), (670, BURROW_GROUND)], tension=0.18)}" '
            f'fill="#24140a" opacity="0.6"/>')
    return svg, "alpen/bau_hinten.svg"


def bau_vorn():
    """The near rim of the hole, drawn over Murmi."""
    svg = Svg(BURROW_W, BURROW_H)
    ink = 12
    rim = smooth([(230, 496), (250, 458), (330, 436), (500, 444), (670, 436), (750, 458), (770, 496)], tension=0.2)
    svg.add(shape(rim, EARTH_LIGHT, width=ink))
    svg.add(f'<path d="{smooth([(300, 494), (330, 470), (500, 476), (670, 470), (700, 494)], tension=0.2)}" '
            f'fill="{EARTH_DARK}" opacity="0.4"/>')
    for x, y in ((330, 460), (470, 470), (610, 458), (700, 474)):
        svg.add(shape(smooth(ellipse_points(x, y, 16, 10, 8)), "#dcb586", width=6))
    return svg, "alpen/bau_vorn.svg"


def aushub():
    """The heap of earth Murmi throws out of the tunnel's mouth, standing on its bottom middle."""
    w, h = 900, 440
    svg = Svg(w, h)
    ink = 14
    heap = smooth([(30, 432), (120, 300), (260, 170), (420, 110), (560, 130), (700, 220), (820, 330), (870, 432)],
                  tension=0.17)
    earth_mound(svg, "haufen", heap, ink, 560, (340, 180, 110, 36, 0.75))
    rng = Rng(19)
    for _ in range(16):
        x, y = rng.uniform(150, 760), rng.uniform(220, 410)
        svg.add(shape(smooth(ellipse_points(x, y, rng.uniform(14, 24), rng.uniform(9, 14), 8)),
                      rng.choice(["#dcb586", "#8a5a36", "#c79a6a"]), width=8))
    return svg, "alpen/aushub.svg"


def fels_paar():
    """Two rocks lying in the tunnel, scaled to 74 px wide, their bottom 4 px below the floor."""
    w, h = 400, 250
    svg = Svg(w, h)
    ink = 13
    for pts, spot in (([(20, 242), (24, 140), (70, 80), (150, 70), (220, 110), (236, 242)], (90, 110)),
                      ([(190, 242), (200, 170), (250, 130), (330, 128), (380, 170), (384, 242)], (250, 160))):
        d = smooth(pts, tension=0.16)
        svg.add(shape(d, ROCK, width=ink))
        svg.add(f'<ellipse cx="{spot[0]}" cy="{spot[1]}" rx="34" ry="14" fill="{ROCK_LIGHT}" opacity="0.8"/>')
    svg.add(line("M80 190q40 -20 90 0M270 200l40 -20", ROCK_DARK, 10, 0.7))
    return svg, "erde/fels_paar.svg"


# --- flowers ----------------------------------------------------------------------------------

def edelweiss_star(cx, cy, r, ink):
    out = []
    for k in range(8):
        a = 2 * math.pi * k / 8 + 0.2
        tip = (cx + math.cos(a) * r, cy + math.sin(a) * r)
        side = (math.cos(a + math.pi / 2) * r * 0.26, math.sin(a + math.pi / 2) * r * 0.26)
        mid = (cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5)
        out.append(shape(smooth([(cx, cy), (mid[0] + side[0], mid[1] + side[1]), tip, (mid[0] - side[0], mid[1] - side[1])],
                                tension=0.18), "#f7f6ee", width=ink))
    out.append(shape(smooth(ellipse_points(cx, cy, r * 0.3, r * 0.3, 10)), "#e8df9a", width=ink * 0.8))
    for k in range(5):
        a = 2 * math.pi * k / 5
        out.append(f'<circle cx="{n(cx + math.cos(a) * r * 0.14)}" cy="{n(cy + math.sin(a) * r * 0.14)}" r="{n(r * 0.07)}" fill="#c9b84a"/>')
    return out


def stem(svg, pts, ink, width=12, color="#8fb07a"):
    d = smooth(pts, closed=False)
    svg.add(line(d, TINTE, width + 2 * ink))
    svg.add(line(d, color, width))


def edelweiss():
    svg = Svg(300, 460)
    cx, base, ink = 150, 452, 13
    stem(svg, [(cx, base), (cx - 8, 320), (cx + 4, 170)], ink)
    for a, ln in ((205, 90), (-25, 84), (215, 70)):
        r = math.radians(a)
        tip = (cx + math.cos(r) * ln, base - 40 - (ln - 60) + math.sin(r) * ln)
        svg.add(shape(smooth([(cx, base - 40), ((cx + tip[0]) / 2, (base - 40 + tip[1]) / 2 - 12), tip,
                              ((cx + tip[0]) / 2, (base - 40 + tip[1]) / 2 + 12)], tension=0.2), "#a9c79a", width=ink))
    for el in edelweiss_star(cx + 4, 140, 78, ink):
        svg.add(el)
    return svg, "alpen/edelweiss.svg"


def blumen():
    """The bunch of mountain flowers at the goal, standing on its bottom middle."""
    w, h = 520, 420
    svg = Svg(w, h)
    ink = 6
    rng = Rng(13)
    for k in range(9):
        x = 90 + k * 42 + rng.uniform(-10, 10)
        top = 120 + rng.uniform(-30, 60)
        stem(svg, [(260 + (x - 260) * 0.3, 412), ((260 + x) / 2, (412 + top) / 2 + 20), (x, top)], ink, 8, "#6aa845")
    leaves = smooth([(60, 416), (90, 330), (160, 300), (200, 360), (260, 300), (320, 360), (370, 300), (440, 330),
                     (470, 416)], tension=0.15)
    svg.add(shape(leaves, GRASS, width=ink))
    svg.add(line("M120 400q30 -50 60 -70M260 404v-80M400 400q-30 -50 -60 -70", GRASS_DARK, 5, 0.7))
    heads = [(100, 180, "enzian"), (150, 110, "rose"), (210, 150, "edel"), (270, 90, "enzian"), (320, 160, "gelb"),
             (370, 100, "rose"), (420, 190, "edel"), (240, 230, "gelb"), (330, 250, "enzian")]
    for x, y, kind in heads:
        if kind == "edel":
            for el in edelweiss_star(x, y, 34, ink):
                svg.add(el)
        elif kind == "enzian":
            bell = smooth([(x - 26, y - 30), (x - 12, y - 18), (x, y - 34), (x + 12, y - 18), (x + 26, y - 30), (x + 18, y + 20),
                           (x - 18, y + 20)], tension=0.14)
            svg.add(shape(bell, "#3f6fd8", width=ink))
            svg.add(f'<path d="M{n(x - 8)} {n(y - 8)}q8 20 0 24" stroke="#8fb0f0" stroke-width="6" fill="none"/>')
        else:
            color, centre = ("#f08ab0", "#ffe48a") if kind == "rose" else ("#ffd23f", "#f4a22b")
            for j in range(5):
                a = 2 * math.pi * j / 5 - math.pi / 2
                svg.add(shape(smooth(ellipse_points(x + math.cos(a) * 18, y + math.sin(a) * 18, 16, 16, 8)), color, width=ink))
            svg.add(shape(smooth(ellipse_points(x, y, 10, 10, 8)), centre, width=ink))
    return svg, "alpen/blumen.svg"


def main():
    for name, build in (("sky", sky), ("far", far), ("mid", mid), ("near", near)):
        build(snow=True).save(f"pass/bg_{name}.svg")
    for build in (brett, steinchen, bau_hinten, bau_vorn, aushub, fels_paar, blumen):
        svg, rel = build()
        svg.save(rel)


if __name__ == "__main__":
    main()
