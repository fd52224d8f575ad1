"""The Alps: the sky and the three background layers, the plain rock platform, the summit's
wayside shrine and signpost, and the edelweiss.

The layers repeat sideways without a seam (far every 2172 px, middle and near every 4344 px)
and stand in the view as the camera sees them at the ground: their bottom rows are the fill
colours the game draws below them (middle #96b278, near #85a342), so a camera looking down
sees no edge. Far shapes are pale and have no outline, the middle ones a faint one (35 %),
the near ones 45 %.
"""

import math

import pflanzen
from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth
from wald import cloud, periodic, wrap_copies

SKY_TOP = "#86c6ef"
SKY_LOW = "#dff1fb"
SNOW = "#f6f9ff"
SNOW_SHADE = "#d5def0"
MID_FILL = "#96b278"
NEAR_FILL = "#85a342"
ROCK = "#b9b1a6"
ROCK_DARK = "#968c80"
ROCK_LIGHT = "#d9d2c8"
WOOD = "#9a6239"
WOOD_LIGHT = "#d9a46a"
WOOD_DARK = "#74482a"


def sky():
    svg = Svg(1280, 720)
    svg.define(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
               f'<stop offset="0.7" stop-color="#bfe2f7"/><stop offset="1" stop-color="{SKY_LOW}"/></linearGradient>')
    svg.define('<radialGradient id="sun"><stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>'
               '<stop offset="0.3" stop-color="#fff6d0" stop-opacity="0.55"/>'
               '<stop offset="1" stop-color="#fff6d0" stop-opacity="0"/></radialGradient>')
    svg.add('<rect width="1280" height="720" fill="url(#sky)"/>')
    svg.add('<circle cx="1040" cy="110" r="240" fill="url(#sun)"/>')
    svg.add('<circle cx="1040" cy="110" r="50" fill="#fffbe6" opacity="0.95"/>')
    rng = Rng(5)
    for cx, cy, s in ((160, 120, 44), (470, 70, 30), (720, 190, 38), (300, 260, 26), (1180, 280, 30)):
        svg.add(f'<path d="{cloud(cx, cy, s, rng)}" fill="#ffffff" opacity="0.9" stroke="#d6e6f2" stroke-width="4"/>')
    return svg


def ridge(w, base, peaks, rng, jag=18):
    """A mountain line across w: straight flanks between peaks, a little jagged, repeating at w."""
    pts = []
    for i, (px, py) in enumerate(peaks):
        qx, qy = peaks[(i + 1) % len(peaks)]
        if i == len(peaks) - 1:
            qx += w
        pts.append((px, py))
        steps = 4
        valley = max(py, qy) + rng.uniform(60, 120)
        for k in range(1, steps * 2):
            t = k / (steps * 2)
            x = px + (qx - px) * t
            y = (py + (valley - py) * (t * 2) if t < 0.5 else valley + (qy - valley) * ((t - 0.5) * 2))
            pts.append((x, min(base, y + rng.uniform(-jag, jag) * (1 - abs(t - 0.5)))))
    return pts


def wrap_path(w, pts, bottom):
    """A filled shape under the line, drawn three times so it repeats at w without a seam."""
    d = poly(pts + [(pts[-1][0], bottom), (pts[0][0], bottom)])
    return [f'<path transform="translate({dx} 0)" d="{d}" fill="FILL"/>' for dx in (-w, 0, w)]


def snow_line(x, w, peaks, depth, seed):
    """Where the snow ends at x: deepest under a peak, rising toward the valleys."""
    best = -10000.0
    for px, py in peaks:
        for dx in (-w, 0, w):
            d = abs(x - px - dx)
            best = max(best, py + depth - 0.9 * d + 12 * math.sin(x * 0.09 + seed) + 8 * math.sin(x * 0.23))
    return best


def snowy_range(svg, w, cid, peaks, color, depth, seed, jag=18, ink=None):
    """A mountain range repeating at w, its peaks under snow."""
    pts = ridge(w, 720, peaks, Rng(seed), jag)
    outline = "".join(g.replace("FILL", color) for g in wrap_path(w, pts, 720))
    if ink:
        outline = outline.replace("/>", f' stroke="{TINTE}" stroke-width="3" stroke-opacity="{ink}" stroke-linejoin="round"/>')
    svg.add(outline)
    svg.define(f'<clipPath id="{cid}">' + "".join(g.replace(' fill="FILL"', "") for g in wrap_path(w, pts, 720)) + "</clipPath>")
    line_pts = [(x, min(snow_line(x, w, peaks, depth, seed), 720)) for x in range(-20, w + 21, 12)]
    snow = poly([(-20, -10)] + line_pts + [(w + 20, -10)])
    shade = []
    for px, py in peaks:
        for dx in (-w, 0, w):
            x = px + dx
            shade.append(f'<path d="{poly([(x, py), (x + depth * 1.2, py + depth * 1.1), (x + depth * 0.2, py + depth * 1.1)])}" fill="{SNOW_SHADE}" opacity="0.75"/>')
    svg.add(group([f'<path d="{snow}" fill="{SNOW}"/>'] + shade, extra=f'clip-path="url(#{cid})"'))


def far():
    w = 2172
    svg = Svg(w, 720)
    back = [(0, 250), (300, 170), (560, 260), (820, 140), (1130, 230), (1400, 120), (1700, 210), (1950, 160)]
    front = [(150, 330), (420, 260), (700, 340), (980, 270), (1260, 330), (1560, 250), (1860, 320)]
    snowy_range(svg, w, "fernhinten", back, "#c3cde3", 90, 3)
    snowy_range(svg, w, "fernvorn", front, "#aab9d6", 70, 9)
    # a pale band of distant pastures at the foot
    foot = [(x, 520 + periodic(x, w, [(3, 14, 0.3), (7, 6, 1.1)])) for x in range(0, w + 1, 24)]
    svg.add(f'<path d="{poly(foot + [(w, 720), (0, 720)])}" fill="#b6cfb2"/>')
    svg.add(f'<path d="{poly(foot, closed=False)}" fill="none" stroke="#cadfc6" stroke-width="4"/>')
    return svg


def fir(x, foot, h, color, ink_op):
    """A little fir tree: three stacked triangles on a short trunk."""
    out = [f'<path d="M{n(x - h * 0.05)} {n(foot)}V{n(foot - h * 0.2)}H{n(x + h * 0.05)}V{n(foot)}Z" fill="#8d6e55"/>']
    for k in range(3):
        top = foot - h + k * h * 0.24
        wdt = h * (0.22 + 0.1 * k)
        bottom = top + h * 0.42
        d = smooth([(x, top), (x + wdt * 0.7, bottom - h * 0.1), (x + wdt, bottom), (x, bottom - h * 0.04),
                    (x - wdt, bottom), (x - wdt * 0.7, bottom - h * 0.1)], tension=0.08)
        stroke = f' stroke="{TINTE}" stroke-width="3" stroke-opacity="{ink_op}"' if ink_op else ""
        out.append(f'<path d="{d}" fill="{color}"{stroke} stroke-linejoin="round"/>')
    return out


def huette(x, foot, s):
    """A small alpine hut far away: a wooden box under a big grey roof."""
    wdt, hgt = 90 * s, 56 * s
    op = 'stroke="#5a3220" stroke-width="3" stroke-opacity="0.35" stroke-linejoin="round"'
    return [f'<path d="M{n(x - wdt / 2)} {n(foot)}V{n(foot - hgt)}H{n(x + wdt / 2)}V{n(foot)}Z" fill="#c9a27a" {op}/>',
            f'<path d="M{n(x - wdt * 0.7)} {n(foot - hgt + 4)}L{n(x)} {n(foot - hgt - 40 * s)}L{n(x + wdt * 0.7)} {n(foot - hgt + 4)}Z" fill="#9a8f88" {op}/>',
            f'<rect x="{n(x - 14 * s)}" y="{n(foot - hgt * 0.7)}" width="{n(22 * s)}" height="{n(18 * s)}" fill="#8a6a4c"/>']


def mid():
    w = 4344
    svg = Svg(w, 720)
    rng = Rng(33)
    # green mountain flanks, their tops rocky and under snow
    peaks = [(0, 300), (520, 210), (1020, 320), (1500, 230), (2060, 300), (2600, 200), (3120, 310), (3700, 240)]
    snowy_range(svg, w, "mitte", peaks, "#a7c488", 36, 5, jag=10, ink=0.3)
    for px, py in peaks:
        for dx in (-w, 0, w):
            x = px + dx
            if not -300 < x < w + 300:
                continue
            for k, (ox, oy, ln) in enumerate(((-40, 70, 50), (30, 60, 60), (-10, 110, 40))):
                svg.add(line(f"M{n(x + ox)} {n(py + oy)}l{n(ln * 0.4)} {n(ln)}", "#8fae72", 5, 0.6))
    # rolling meadows in front, with firs and a few huts
    meadow = [(x, 470 + periodic(x, w, [(4, 26, 0.8), (9, 12, 2.2), (15, 5, 0.4)])) for x in range(0, w + 1, 24)]
    svg.add(f'<path d="{poly(meadow + [(w, 720), (0, 720)])}" fill="#9dbf7e" stroke="{TINTE}" stroke-width="3" stroke-opacity="0.3"/>')
    svg.define(f'<linearGradient id="midfill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9dbf7e"/>'
               f'<stop offset="1" stop-color="{MID_FILL}"/></linearGradient>')
    svg.add(f'<path d="{poly(meadow + [(w, 720), (0, 720)])}" fill="url(#midfill)"/>')
    items = []
    for i in range(44):
        x = (i + rng.uniform(0.1, 0.9)) * w / 44
        y = 470 + periodic(x, w, [(4, 26, 0.8), (9, 12, 2.2), (15, 5, 0.4)])
        for k in range(int(rng.uniform(1, 4))):
            fx = x + k * 26 + rng.uniform(-6, 6)
            items.append((fx, fir(fx, y + 6 + k * 3, rng.uniform(60, 90), rng.choice(["#7fa677", "#86ad7c", "#789f70"]), 0.3)))
    for hx in (700, 2300, 3600):
        y = 470 + periodic(hx, w, [(4, 26, 0.8), (9, 12, 2.2), (15, 5, 0.4)])
        items.append((hx, huette(hx, y + 20, 0.9)))
    for x, els in items:
        for g in wrap_copies(w, x, 120, els):
            svg.add(g)
    return svg


def near():
    w = 4344
    svg = Svg(w, 720)
    rng = Rng(57)
    hill = lambda x: 540 + periodic(x, w, [(5, 24, 1.4), (11, 10, 0.3), (19, 4, 2.0)])
    svg.define(f'<linearGradient id="nearfill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a5cf72"/>'
               f'<stop offset="0.55" stop-color="#94bc58"/><stop offset="1" stop-color="{NEAR_FILL}"/></linearGradient>')
    # clumps of firs behind the meadow's edge
    items = []
    for i in range(26):
        x = (i + rng.uniform(0.1, 0.9)) * w / 26
        y = hill(x)
        group_items = []
        for k in range(int(rng.uniform(2, 5))):
            fx = x + (k - 1.5) * 34 + rng.uniform(-8, 8)
            group_items += fir(fx, y + 14, rng.uniform(110, 170), rng.choice(["#6f9c5c", "#76a462", "#6a9658"]), 0.45)
        items.append((x, group_items))
    for x, els in items:
        for g in wrap_copies(w, x, 200, els):
            svg.add(g)
    top = [(x, hill(x)) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(top + [(w, 720), (0, 720)])}" fill="url(#nearfill)" stroke="{TINTE}" stroke-width="3.5" stroke-opacity="0.45"/>')
    # flowers and grass strokes on the meadow
    dots = []
    for i in range(140):
        x = (i + rng.uniform(0, 1)) * w / 140
        y = hill(x) + rng.uniform(14, 120)
        c = rng.choice(["#fff6e3", "#ffd23f", "#8f8fe0", "#f59ab9"])
        dots.append((x, [f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(3.5, 6))}" fill="{c}"/>',
                         line(f"M{n(x + 8)} {n(y + 10)}q3 -9 7 -16", "#b6da86", 3.5, 0.8)]))
    for x, els in dots:
        for g in wrap_copies(w, x, 20, els):
            svg.add(g)
    return svg


def fels():
    """A grey rock slab with a flat top to stand on, floating like a ledge."""
    w, h, top = 400, 190, 34
    svg = Svg(w, h)
    body = smooth([(24, top + 8), (70, top - 4), (200, top - 8), (330, top - 4), (378, top + 10), (372, 80), (330, 130),
                   (250, 172), (170, 176), (90, 140), (34, 92)], tension=0.14)
    svg.add(shape(body, ROCK, width=7))
    svg.define(f'<clipPath id="fels"><path d="{body}"/></clipPath>')
    svg.add(group([f'<path d="M230 0H400V200H260Q300 110 230 0Z" fill="{ROCK_DARK}" opacity="0.45"/>',
                   f'<path d="M60 64Q120 50 170 60Q120 82 70 100Z" fill="{ROCK_LIGHT}" opacity="0.8"/>',
                   line("M150 110Q190 96 214 134", ROCK_DARK, 6, 0.8), line("M280 80L310 110", ROCK_DARK, 6, 0.7)],
                  extra='clip-path="url(#fels)"'))
    moss = smooth([(34, top + 6), (90, top - 10), (200, top - 14), (320, top - 10), (368, top + 8), (320, top + 16), (260, top + 8),
                   (200, top + 18), (130, top + 8), (70, top + 18)], tension=0.14)
    svg.add(shape(moss, "#93c45e", width=6))
    svg.add(line(f"M90 {top - 2}Q200 {top - 10} 300 {top - 2}", "#b3dc7a", 6))
    svg.save("alpen/fels.svg")


def marterl():
    """A wayside shrine on the summit: a wooden post with a little roofed picture box."""
    w, h = 520, 1280
    svg = Svg(w, h)
    ink = 22
    cx = 260
    svg.add(shape(poly([(cx - 34, h - 16), (cx - 28, 520), (cx + 28, 520), (cx + 34, h - 16)]), WOOD, width=ink))
    svg.add(line(f"M{cx + 8} 560V{h - 40}", WOOD_DARK, 10, 0.5))
    # stones piled round its foot
    for x, y, rx, ry in ((cx - 80, h - 50, 70, 44), (cx + 84, h - 46, 66, 40), (cx, h - 40, 80, 40)):
        svg.add(shape(smooth(ellipse_points(x, y, rx, ry, 10)), ROCK, width=ink * 0.8))
    # the box with its picture
    svg.add(shape(poly([(cx - 150, 540), (cx - 150, 250), (cx + 150, 250), (cx + 150, 540)]), WOOD_LIGHT, width=ink))
    svg.add(shape(poly([(cx - 104, 500), (cx - 104, 300), (cx + 104, 300), (cx + 104, 500)]), "#fff6e3", width=ink * 0.7))
    svg.add(f'<circle cx="{cx}" cy="370" r="46" fill="#f3c648" opacity="0.8"/>')
    pflanze = [(cx, 470), (cx - 8, 420), (cx + 6, 380)]
    svg.add(line(smooth(pflanze, closed=False), "#6aa845", 10))
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * k / 5
        svg.add(f'<ellipse cx="{n(cx + 6 + 22 * math.cos(a))}" cy="{n(370 + 22 * math.sin(a))}" rx="16" ry="12" fill="#ffffff" stroke="{TINTE}" stroke-width="6"/>')
    svg.add(f'<circle cx="{cx + 6}" cy="370" r="10" fill="#ffd23f"/>')
    # the little roof with shingles over a wooden gable
    svg.add(shape(poly([(cx - 150, 270), (cx, 150), (cx + 150, 270)]), WOOD, width=ink * 0.6))
    svg.add(shape(poly([(cx - 210, 280), (cx, 110), (cx + 210, 280), (cx + 180, 300), (cx, 160), (cx - 180, 300)]), "#b4463a", width=ink))
    svg.add(line(f"M{cx - 150} 240L{cx} 130L{cx + 150} 240", "#d9705f", 10, 0.8))
    # a small cross on top
    svg.add(shape(poly([(cx - 12, 120), (cx - 12, 30), (cx + 12, 30), (cx + 12, 120)]), WOOD, width=ink * 0.7))
    svg.add(shape(poly([(cx - 44, 62), (cx + 44, 62), (cx + 44, 84), (cx - 44, 84)]), WOOD, width=ink * 0.7))
    svg.save("alpen/marterl.svg")


def wegweiser():
    """A signpost with two arrows, one pointing on to the south."""
    w, h = 560, 700
    svg = Svg(w, h)
    ink = 12
    cx = 240
    svg.add(shape(poly([(cx - 22, h - 14), (cx - 18, 90), (cx + 18, 90), (cx + 22, h - 14)]), WOOD, width=ink))
    svg.add(line(f"M{cx + 4} 120V{h - 40}", WOOD_DARK, 6, 0.5))
    svg.add(shape(poly([(cx - 30, 150), (cx + 200, 150), (cx + 260, 200), (cx + 200, 250), (cx - 30, 250)]), WOOD_LIGHT, width=ink))
    svg.add(shape(poly([(cx + 30, 290), (cx - 170, 290), (cx - 226, 336), (cx - 170, 382), (cx + 30, 382)]), WOOD_LIGHT, width=ink))
    # pictures instead of words: a sun for the south, a little house for home
    svg.add(f'<circle cx="{cx + 120}" cy="200" r="28" fill="#f3c648" stroke="{TINTE}" stroke-width="6"/>')
    for k in range(8):
        a = 2 * math.pi * k / 8
        svg.add(line(f"M{n(cx + 120 + 38 * math.cos(a))} {n(200 + 38 * math.sin(a))}L{n(cx + 120 + 50 * math.cos(a))} {n(200 + 50 * math.sin(a))}", "#e0a22b", 6))
    svg.add(shape(poly([(cx - 120, 360), (cx - 120, 326), (cx - 96, 306), (cx - 72, 326), (cx - 72, 360)]), "#c25a35", width=6))
    svg.add(f'<circle cx="{cx}" cy="70" r="26" fill="{WOOD}" stroke="{TINTE}" stroke-width="{ink}"/>')
    svg.add(shape(smooth([(cx - 60, h - 20), (cx - 30, h - 60), (cx + 40, h - 64), (cx + 70, h - 20)]), "#7fbb4f", width=ink))
    svg.save("alpen/wegweiser.svg")


def edelweiss():
    svg, cx, base, ink = pflanzen.flower_canvas()
    pflanzen.stem(svg, [(cx, base), (cx - 6, 300), (cx + 4, 170)], ink, 12, color="#9fb69a")
    pflanzen.leaf(svg, (cx - 2, base - 60), 200, 86, ink, color="#c9d6c4")
    pflanzen.leaf(svg, (cx, base - 100), -24, 78, ink, color="#c9d6c4")
    # woolly white star: felted bracts round a cluster of small yellow heads
    pflanzen.petals(svg, cx + 4, 150, 9, 84, 30, "#f7f5ee", ink, -math.pi / 2)
    for k in range(9):
        a = -math.pi / 2 + 2 * math.pi * k / 9
        svg.add(line(f"M{n(cx + 4 + 30 * math.cos(a))} {n(150 + 30 * math.sin(a))}L{n(cx + 4 + 66 * math.cos(a))} {n(150 + 66 * math.sin(a))}", "#dedbd0", 7))
    for dx, dy in ((-12, -8), (12, -10), (0, 12), (-2, -2)):
        svg.add(f'<circle cx="{n(cx + 4 + dx)}" cy="{n(150 + dy)}" r="13" fill="#e9cf55" stroke="{TINTE}" stroke-width="5"/>')
    svg.save("alpen/edelweiss.svg")


def main():
    for name, build in (("sky", sky), ("far", far), ("mid", mid), ("near", near)):
        build().save(f"alpen/bg_{name}.svg")
    fels()
    marterl()
    wegweiser()
    edelweiss()


if __name__ == "__main__":
    main()
