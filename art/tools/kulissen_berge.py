"""The scenery hills Murmi digs through, closed and dug, and their rows in assets/kulissen/meta.json.

A hill is drawn at 0.7 in the game. Its picture row "floor" lies on the ground line and
is the tunnel's floor; "ceiling" is the tunnel's ceiling. The two pictures of a hill are
the same drawing, the dug one with the tunnel cut in, so that the game can open the tunnel
behind a moving dig front without a seam. "flanks" holds, per height above the floor row,
the columns where the outline stands on the left and on the right: the game builds the
hill's walls from them. The hill's outline is a smooth path through a list of points; the
flank columns are measured on that same path.
"""

import json
import math
import os

from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth

INK = 5.5  # about 4 screen px at 0.7

GRAS = "#8fc761"
GRAS_DUNKEL = "#6ea844"
GRAS_HELL = "#b3dc7a"
FELS = "#b7ad9f"
FELS_DUNKEL = "#958a7c"
ERDE = "#b57a47"
ERDE_DUNKEL = "#9a6337"

META = {}


# --- measuring the outline --------------------------------------------------------------------

def segments(points, tension=1 / 6):
    """The cubic pieces of svg.smooth(points, closed=True)."""
    count = len(points)
    tang = []
    for i in range(count):
        a, b = points[i - 1], points[(i + 1) % count]
        tang.append(((b[0] - a[0]) * tension, (b[1] - a[1]) * tension))
    out = []
    for i in range(count):
        j = (i + 1) % count
        p, q = points[i], points[j]
        out.append((p, (p[0] + tang[i][0], p[1] + tang[i][1]), (q[0] - tang[j][0], q[1] - tang[j][1]), q))
    return out


def bezier(s, t):
    p0, p1, p2, p3 = s
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def crossings(points, row):
    """The columns where the closed smooth outline crosses a picture row, left to right."""
    xs = []
    for s in segments(points):
        prev = bezier(s, 0)
        for k in range(1, 401):
            cur = bezier(s, k / 400)
            if (prev[1] - row) * (cur[1] - row) < 0:
                f = (row - prev[1]) / (cur[1] - prev[1])
                xs.append(prev[0] + (cur[0] - prev[0]) * f)
            prev = cur
    return sorted(xs)


def measure(name, width, outline, floor, ceiling, extra_heights=()):
    flanks = {}
    for h in sorted({10, 90, int(floor - ceiling), *extra_heights}):
        xs = crossings(outline, floor - h + 1e-6)
        flanks[str(h)] = [round(xs[0], 1), round(xs[-1], 1)]
    META[name] = {"width": width, "floor": floor, "ceiling": ceiling, "flanks": flanks}


# --- pieces -------------------------------------------------------------------------------------

def stein(cx, cy, r, seed, color=FELS, dark=FELS_DUNKEL):
    rng = Rng(seed)
    pts = [(cx + math.cos(a) * r * rng.uniform(0.85, 1.1), cy + math.sin(a) * r * 0.72 * rng.uniform(0.85, 1.1))
           for a in (2 * math.pi * i / 9 for i in range(9))]
    d = smooth(pts, tension=0.16)
    return [shape(d, color, width=INK * 0.8),
            f'<path d="M{n(cx - r * 0.1)} {n(cy - r * 0.5)}Q{n(cx + r * 0.8)} {n(cy - r * 0.4)} {n(cx + r * 0.7)} {n(cy + r * 0.4)}" '
            f'fill="none" stroke="{dark}" stroke-width="{n(r * 0.25)}" stroke-linecap="round" opacity="0.5"/>']


def grasbuesche(rng, spots, color=GRAS_DUNKEL):
    d = []
    for x, y in spots:
        for k in range(3):
            dx = (k - 1) * 9
            d.append(f"M{n(x + dx)} {n(y)}q{n(dx * 0.4 + rng.uniform(-3, 3))} {n(-14 - rng.uniform(0, 10))} {n(dx * 0.9)} {n(-22 - rng.uniform(0, 8))}")
    return line("".join(d), color, 5, 0.8)


def bluemchen(rng, spots):
    out = []
    for x, y in spots:
        c = rng.choice(("#fff6e3", "#ffd23f", "#c7a6e8", "#f59ab9"))
        out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="7" fill="{c}"/><circle cx="{n(x)}" cy="{n(y)}" r="2.6" fill="#f0a83a"/>')
    return "".join(out)


def tanne(x, foot, s):
    out = [line(f"M{n(x)} {n(foot + 4)}V{n(foot - 34 * s)}", "#7a5230", 13 * s)]
    for k in range(3):
        w, top, base = (70 - 17 * k) * s, foot - (130 + 56 * k) * s, foot - (24 + 54 * k) * s
        out.append(shape(smooth([(x - w, base), (x - w * 0.3, (top + base) / 2), (x, top), (x + w * 0.3, (top + base) / 2),
                                 (x + w, base), (x, base + 10 * s)], tension=0.1), "#5f9a6a", width=INK * 0.9))
    return out


# --- the hills ------------------------------------------------------------------------------------

def tunnel_form(outline, width, floor, ceiling, rng, mouth=200, lift=0):
    """The tunnel: a burrow with a wavy ceiling that comes down to an arch where it meets the
    hill's flanks, mouth px above the floor."""
    xs = crossings(outline, floor - mouth + 1e-6)
    links, rechts = xs[0], xs[-1]
    top = [(links - 90, floor - mouth + 110), (links, floor - mouth), (links + 70, ceiling + 40)]
    count = 10
    for k in range(1, count):
        x = links + 150 + k * (rechts - links - 300) / count
        top.append((x, ceiling + rng.uniform(-10, 10)))
    top += [(rechts - 70, ceiling + 40), (rechts, floor - mouth), (rechts + 90, floor - mouth + 110)]
    d = smooth([(x, y - lift) for x, y in top], closed=False, tension=0.16)
    return d + f"L{width} {n(floor + 4)}L0 {n(floor + 4)}Z"


def tunnel_innen(svg, cid, outline, width, floor, ceiling, outline_d, rng, farben, wurzeln=True, zapfen=False):
    """The dug tunnel: dark inside, earth rim, roots or icicles, pebbles on its floor; inside the
    hill and its outline (so the outline opens at the mouths)."""
    dunkel, mitte, rand, boden = farben
    svg.define(f'<mask id="{cid}m" maskUnits="userSpaceOnUse" x="0" y="0" width="{width}" height="{svg.height}">'
               f'<path d="{outline_d}" fill="#fff" stroke="#fff" stroke-width="{n(INK * 2)}"/></mask>')
    svg.define(f'<linearGradient id="{cid}g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{dunkel}"/>'
               f'<stop offset="1" stop-color="{mitte}"/></linearGradient>')
    wellen = rng.state
    form = tunnel_form(outline, width, floor, ceiling, Rng(wellen))
    inner = [f'<path d="{tunnel_form(outline, width, floor, ceiling, Rng(wellen), lift=24)}" fill="{rand}"/>',
             shape(form, f"url(#{cid}g)", width=INK)]
    # the floor: a lighter strip of trodden earth
    inner.append(f'<path d="M0 {n(floor - 16)}Q{n(width / 2)} {n(floor - 24)} {width} {n(floor - 16)}V{n(floor + 4)}H0Z" fill="{boden}"/>')
    inner.append(line(f"M0 {n(floor - 16)}Q{n(width / 2)} {n(floor - 24)} {width} {n(floor - 16)}", TINTE, INK * 0.6, 0.35))
    if wurzeln:
        d = []
        for k in range(14):
            x = 120 + k * (width - 240) / 13 + rng.uniform(-20, 20)
            ln = rng.uniform(30, 70)
            d.append(f"M{n(x)} {n(ceiling + 2)}q{n(rng.uniform(-14, 14))} {n(ln * 0.5)} {n(rng.uniform(-10, 10))} {n(ln)}")
        inner.append(line("".join(d), "#8a5a36", 6, 0.85))
    if zapfen:
        for k in range(16):
            x = 110 + k * (width - 220) / 15 + rng.uniform(-16, 16)
            ln = rng.uniform(26, 58)
            inner.append(shape(poly([(x - 9, ceiling - 4), (x + 9, ceiling - 4), (x + 1, ceiling + ln)]), "#e8f4ff", width=3))
    for k in range(9):
        x = 140 + k * (width - 280) / 8 + rng.uniform(-30, 30)
        inner.extend(stein(x, floor - 12 + rng.uniform(-4, 4), rng.uniform(9, 15), 40 + k,
                           color="#a89c8c" if wurzeln else "#c9d8e8", dark="#7d7266" if wurzeln else "#8aa4c0"))
    svg.add(group(inner, extra=f'mask="url(#{cid}m)"'))


def berg(gang):
    """A huge green hill of the Alps: steep flanks, rocks and flowers, a fir wood on top."""
    w, h, floor, ceiling = 1536, 1180, 1120, 820
    outline = [(71, floor - 10), (110, floor - 90), (160, floor - 240), (230, floor - 370), (300, floor - 440),
               (380, 550), (470, 390), (600, 270), (730, 200), (860, 185), (990, 230), (1110, 320), (1220, 460),
               (1290, 600), (1346, floor - 340), (1400, floor - 180), (1426, floor - 90), (1465, floor - 10),
               (1490, floor + 40), (768, floor + 52), (46, floor + 40)]
    d = smooth(outline, tension=0.15)
    svg = Svg(w, h)
    svg.define(f'<clipPath id="bc"><path d="{d}"/></clipPath>')
    svg.add(shape(d, GRAS, width=INK))
    rng = Rng(31)
    inner = [
        # shade on the right, away from the light; a lighter meadow on the upper left
        f'<path d="{smooth([(900, 140), (1200, 280), (1420, 780), (1500, 1180), (980, 1180), (1040, 780)])}" fill="{GRAS_DUNKEL}" opacity="0.4"/>',
        f'<path d="{smooth([(300, 500), (520, 300), (760, 220), (700, 380), (480, 600), (330, 780)])}" fill="{GRAS_HELL}" opacity="0.55"/>',
        # meadow terraces
        line(f"M180 900Q520 780 900 840T1400 800", GRAS_DUNKEL, 8, 0.35),
        line(f"M300 640Q600 550 860 600T1300 580", GRAS_DUNKEL, 8, 0.3),
        line(f"M480 410Q700 340 940 380T1180 380", GRAS_DUNKEL, 8, 0.28),
        # the earth at the foot, below the ground line
        f'<rect x="0" y="{floor - 4}" width="{w}" height="{h - floor + 4}" fill="{ERDE}"/>',
        f'<rect x="0" y="{floor + 22}" width="{w}" height="{h - floor}" fill="{ERDE_DUNKEL}" opacity="0.6"/>',
    ]
    for x, y, r, s in ((420, 720, 46, 1), (1040, 640, 38, 2), (760, 960, 54, 3), (1240, 940, 40, 4), (610, 500, 30, 5),
                       (300, 980, 34, 6), (1140, 500, 28, 7)):
        inner.extend(stein(x, y, r, s))
    inner.append(grasbuesche(rng, [(rng.uniform(200, 1340), rng.uniform(380, 1060)) for _ in range(40)]))
    inner.append(bluemchen(rng, [(rng.uniform(220, 1320), rng.uniform(340, 1070)) for _ in range(46)]))
    svg.add(group(inner, extra='clip-path="url(#bc)"'))
    svg.add(shape(d, "none", width=INK))
    for x, foot, s in ((640, 286, 0.8), (730, 230, 0.9), (830, 212, 0.8), (930, 230, 0.9), (1020, 270, 0.75), (560, 342, 0.7)):
        svg.add(group(tanne(x, foot + 14, s)))
    if gang:
        tunnel_innen(svg, "tg", outline, w, floor, ceiling, d, rng, ("#4a2c16", "#6b4424", ERDE_DUNKEL, "#8a5a36"))
    measure("berg1", w, outline, floor, ceiling, (180,))
    svg.save(f"kulissen/berg1_{'gang' if gang else 'zu'}.svg")


def schneewall(gang):
    """A wall of old snow across the way to the pass, with icicles in its tunnel."""
    w, h, floor, ceiling = 1536, 960, 900, 600
    outline = [(70, floor - 10), (104, floor - 90), (150, floor - 220), (210, 560), (270, 420), (340, 300),
               (440, 220), (560, 190), (700, 150), (840, 170), (980, 140), (1110, 180), (1220, 240), (1300, 340),
               (1360, 470), (1400, floor - 220), (1432, floor - 90), (1466, floor - 10), (1490, floor + 40),
               (768, floor + 50), (46, floor + 40)]
    d = smooth(outline, tension=0.15)
    svg = Svg(w, h)
    svg.define(f'<clipPath id="sc"><path d="{d}"/></clipPath>')
    svg.add(shape(d, "#f4f8fc", width=INK))
    rng = Rng(47)
    inner = [f'<path d="{smooth([(900, 100), (1200, 220), (1420, 600), (1500, 960), (1000, 960), (1060, 600)])}" fill="#b9cde4" opacity="0.5"/>',
             f'<path d="{smooth([(300, 360), (520, 230), (760, 170), (700, 300), (480, 480), (330, 620)])}" fill="#ffffff" opacity="0.8"/>',
             line("M170 700Q520 600 900 650T1420 620", "#c9d7ea", 9, 0.8),
             line("M300 470Q600 380 860 420T1330 400", "#c9d7ea", 9, 0.7),
             line("M460 290Q700 220 940 250T1200 250", "#c9d7ea", 9, 0.6),
             f'<rect x="0" y="{floor - 4}" width="{w}" height="{h - floor + 4}" fill="{ERDE}"/>',
             f'<rect x="0" y="{floor + 22}" width="{w}" height="{h - floor}" fill="{ERDE_DUNKEL}" opacity="0.6"/>']
    for x, y, r, s in ((430, 560, 40, 11), (1090, 500, 34, 12), (800, 760, 44, 13), (1260, 760, 32, 14)):
        inner.extend(stein(x, y, r, s))
        inner.append(f'<ellipse cx="{x}" cy="{n(y - r * 0.55)}" rx="{n(r * 0.9)}" ry="{n(r * 0.3)}" fill="#ffffff"/>')
    for _ in range(60):
        x, y = rng.uniform(200, 1340), rng.uniform(200, 860)
        inner.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(3, 6))}" fill="#ffffff" opacity="0.9"/>')
    svg.add(group(inner, extra='clip-path="url(#sc)"'))
    svg.add(shape(d, "none", width=INK))
    if gang:
        tunnel_innen(svg, "sg", outline, w, floor, ceiling, d, rng, ("#6f94b8", "#9fc0dc", "#d9e6f3", "#c3d6ea"),
                     wurzeln=False, zapfen=True)
    measure("schneewall", w, outline, floor, ceiling)
    svg.save(f"kulissen/schneewall_{'gang' if gang else 'zu'}.svg")


def write_meta():
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "kulissen", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(META.items())), f, indent=2)
        f.write("\n")


def main():
    for gang in (False, True):
        berg(gang)
        schneewall(gang)
    write_meta()


if __name__ == "__main__":
    main()
