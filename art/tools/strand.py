"""The beach: sand tiles for the terrain drawer, the coast's rock columns, and the night beach
of level 08 (sky, parallax layers, lamps, nests, hatchlings, ghost crabs).

The night layers are drawn in their own night colours: the game tints the world by
(0.5, 0.55, 0.8) and brightens these layers by about the inverse. Their rows are screen rows:
the sea's horizon lies at row 410, the ground line at row 600. Rock columns carry their walking
row in assets/kueste/meta.json ("oben"); the hatchling's and the crab's foot rows go to
assets/nacht/meta.json.
"""

import json
import math
import os

import gefaehrten
import schwalben
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth

SAND = "#e6c58e"
SAND_DARK = "#cfa56c"
SAND_LIGHT = "#f4dfb0"
ROCK = "#a3978a"
ROCK_DARK = "#7f7366"
ROCK_LIGHT = "#c9bfb2"
WEED = "#5f8f4a"
GLASS_ON = "#ffe27a"
GLASS_OFF = "#5b6780"
METAL = "#4a4f5c"
WOOD = "#9a6239"
SHELL = "#8a7a55"
SHELL_DARK = "#6b5a44"
SKIN = "#9aa67a"

TILE = 512
SAND_H, SAND_SURFACE = 90, 30


def periodic(x, period, waves):
    return sum(a * math.sin(2 * math.pi * (k * x / period) + p) for k, a, p in waves)


def wrapped(width, x, reach, items):
    return [group(items, f"translate({dx} 0)") if dx else group(items)
            for dx in (-width, 0, width) if -reach < x + dx < width + reach]


# --- terrain -------------------------------------------------------------------------------

def erde_sand():
    svg = Svg(TILE, TILE)
    rng = Rng(23)
    svg.add(f'<rect width="{TILE}" height="{TILE}" fill="{SAND}"/>')
    for _ in range(12):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        blot = smooth(ellipse_points(0, 0, rng.uniform(50, 90), rng.uniform(18, 34), 9))
        for dy in (-TILE, 0, TILE):
            svg.add(group(wrapped(TILE, x, 100, [
                f'<path d="{blot}" fill="{SAND_DARK}" opacity="0.22" transform="translate({n(x)} {n(y + dy)})"/>'])))
    for _ in range(90):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        r = rng.uniform(2.5, 5)
        color = rng.choice([SAND_DARK, SAND_LIGHT, "#d9b27a"])
        svg.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{color}" opacity="0.8"/>')
    return svg


def sand_band():
    svg = Svg(TILE, SAND_H)
    top = [(x, SAND_SURFACE + periodic(x, TILE, [(4, 2.5, 0.3), (9, 1.2, 1.1)]))
           for x in range(-32, TILE + 33, 16)]
    body = top + [(TILE + 32, SAND_H - 10), (-32, SAND_H - 10)]
    svg.define(f'<linearGradient id="lip" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SAND_LIGHT}"/>'
               f'<stop offset="0.55" stop-color="{SAND}"/><stop offset="1" stop-color="{SAND}" stop-opacity="0"/></linearGradient>')
    svg.add(f'<path d="{poly(body)}" fill="url(#lip)"/>')
    svg.add(line(poly(top, closed=False), TINTE, 6))
    rng = Rng(5)
    for i in range(10):
        x = (i + rng.uniform(0.2, 0.8)) * TILE / 10
        y = SAND_SURFACE + 12 + rng.uniform(0, 20)
        svg.add(group(wrapped(TILE, x, 20, [f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="5" ry="3" fill="{SAND_DARK}" opacity="0.7"/>'])))
    return svg


# --- rocks ---------------------------------------------------------------------------------

def column(w, h, top, seed, head=False):
    """A rock picture w x h whose flat walk top lies on row `top`."""
    svg = Svg(w, h)
    rng = Rng(seed)
    m = 14
    if head:
        outline = [(m + 10, top + 30), (m + 40, top + 2), (w / 2, top - 6), (w - m - 40, top + 2),
                   (w - m - 10, top + 30), (w - m, h * 0.55), (w - m - 16, h - m), (m + 16, h - m),
                   (m, h * 0.55)]
    else:
        outline = [(m + 18, top + 8), (m + 50, top - 2), (w - m - 50, top - 2), (w - m - 18, top + 8),
                   (w - m - 6, top + 80), (w - m, h * 0.5), (w - m - 10, h - m), (m + 10, h - m),
                   (m, h * 0.5), (m + 6, top + 80)]
    d = smooth(outline, tension=0.14)
    svg.define(f'<clipPath id="rock"><path d="{d}"/></clipPath>')
    svg.add(f'<path d="{d}" fill="{ROCK}"/>')
    inner = [f'<rect x="{n(w * 0.55)}" y="0" width="{n(w)}" height="{h}" fill="{ROCK_DARK}" opacity="0.4"/>']
    for i in range(int((h - top) / 70)):
        y = top + 60 + i * 70 + rng.uniform(-10, 10)
        pts = [(m, y), (w * 0.3, y + rng.uniform(-8, 8)), (w * 0.6, y + rng.uniform(-8, 8)), (w - m, y)]
        inner.append(line(smooth(pts, closed=False), ROCK_DARK, 5, 0.7))
    inner.append(f'<ellipse cx="{n(w * 0.3)}" cy="{n(top + 30)}" rx="{n(w * 0.16)}" ry="14" fill="{ROCK_LIGHT}" opacity="0.7"/>')
    inner.append(f'<rect x="0" y="{n(top - 10)}" width="{w}" height="22" fill="{ROCK_LIGHT}" opacity="0.55"/>')
    svg.add(f'<g clip-path="url(#rock)">{"".join(inner)}</g>')
    svg.add(f'<path d="{d}" fill="none" stroke="{TINTE}" stroke-width="5" stroke-linejoin="round"/>')
    for k in range(4):
        x = m + 20 + k * (w - 2 * m - 40) / 3
        tuft = smooth([(x - 14, top + 4), (x, top - 10 - rng.uniform(0, 8)), (x + 14, top + 4)], closed=False)
        svg.add(shape(tuft, WEED, width=4))
    return svg


ROCKS = {
    "saeule_mittel": (300, 560, 40, 31, False),
    "saeule_hoch": (300, 720, 40, 37, False),
    "kopf": (340, 380, 46, 41, True),
}


# --- the night -----------------------------------------------------------------------------

def night_sky():
    svg = Svg(1280, 720)
    svg.define('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0d163a"/>'
               '<stop offset="0.6" stop-color="#24356e"/><stop offset="1" stop-color="#3b4f8c"/></linearGradient>')
    svg.define('<radialGradient id="moon"><stop offset="0" stop-color="#fff8dc" stop-opacity="0.7"/>'
               '<stop offset="0.35" stop-color="#dfe6ff" stop-opacity="0.25"/>'
               '<stop offset="1" stop-color="#dfe6ff" stop-opacity="0"/></radialGradient>')
    svg.add('<rect width="1280" height="720" fill="url(#sky)"/>')
    rng = Rng(9)
    for _ in range(120):
        x, y = rng.uniform(10, 1270), rng.uniform(10, 420)
        r = rng.uniform(1.2, 3.2)
        svg.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="#fff8e0" opacity="{n(rng.uniform(0.5, 1.0))}"/>')
    svg.add('<circle cx="960" cy="150" r="230" fill="url(#moon)"/>')
    svg.add('<circle cx="960" cy="150" r="58" fill="#fff6d6"/>')
    svg.add('<circle cx="940" cy="135" r="12" fill="#efe2b8" opacity="0.8"/>')
    svg.add('<circle cx="982" cy="170" r="8" fill="#efe2b8" opacity="0.8"/>')
    return svg


def night_far():
    w = 1600
    svg = Svg(w, 720)
    svg.define('<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a5796"/>'
               '<stop offset="1" stop-color="#1c2f62"/></linearGradient>')
    islands = [(260, 120, 26), (900, 200, 34), (1350, 90, 20)]
    for x, rx, ry in islands:
        d = smooth([(x - rx, 412), (x - rx * 0.5, 412 - ry), (x + rx * 0.3, 412 - ry * 1.1), (x + rx, 412)])
        svg.add(group(wrapped(w, x, rx + 20, [f'<path d="{d}" fill="#2c3b70"/>'])))
    svg.add(f'<rect x="0" y="410" width="{w}" height="310" fill="url(#sea)"/>')
    rng = Rng(13)
    for _ in range(70):
        x, y = rng.uniform(0, w), rng.uniform(420, 700)
        lw = rng.uniform(20, 70) * (0.5 + (y - 410) / 300)
        svg.add(group(wrapped(w, x, lw, [f'<rect x="{n(x - lw / 2)}" y="{n(y)}" width="{n(lw)}" height="3" rx="1.5" fill="#cfdcff" opacity="{n(rng.uniform(0.25, 0.6))}"/>'])))
    return svg


def night_mid():
    w = 1600
    svg = Svg(w, 720)
    rng = Rng(19)
    for i in range(5):
        x = (i + rng.uniform(0.2, 0.8)) * w / 5
        rw, rh = rng.uniform(60, 110), rng.uniform(50, 90)
        base = 520
        d = smooth([(x - rw, base), (x - rw * 0.7, base - rh * 0.7), (x - rw * 0.1, base - rh),
                    (x + rw * 0.6, base - rh * 0.8), (x + rw, base)])
        svg.add(group(wrapped(w, x, rw + 20, [
            f'<path d="{d}" fill="#3a4578" stroke="#2a3260" stroke-width="4" stroke-opacity="0.5"/>'])))
    return svg


def night_near():
    w = 1600
    svg = Svg(w, 720)
    top = [(x, 560 + periodic(x, w, [(2, 14, 0.5), (5, 6, 1.7)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(top + [(w, 720), (0, 720)])}" fill="#3b466f" stroke="#2c3458" stroke-width="5" stroke-opacity="0.45"/>')
    rng = Rng(29)
    for i in range(26):
        x = (i + rng.uniform(0.1, 0.9)) * w / 26
        y = 560 + periodic(x, w, [(2, 14, 0.5), (5, 6, 1.7)]) + 4
        blades = []
        for k in range(5):
            a = -0.9 + k * 0.45 + rng.uniform(-0.1, 0.1)
            ln = rng.uniform(30, 55)
            tip = (x + math.sin(a) * ln, y - math.cos(a) * ln)
            blades.append(line(smooth([(x, y), ((x + tip[0]) / 2, (y + tip[1]) / 2 - 4), tip], closed=False), "#3e4a70", 5))
        svg.add(group(wrapped(w, x, 60, blades)))
    return svg


def lamp(kind, on):
    glass = GLASS_ON if on else GLASS_OFF
    if kind == "laterne":
        svg = Svg(160, 400)
        svg.add(shape(poly([(70, 390), (70, 120), (90, 120), (90, 390)]), METAL, width=7))
        svg.add(shape(poly([(50, 396), (110, 396), (100, 378), (60, 378)]), METAL, width=7))
        svg.add(shape(poly([(45, 40), (115, 40), (105, 120), (55, 120)]), glass, width=7))
        svg.add(shape(poly([(35, 42), (80, 12), (125, 42)]), METAL, width=7))
    elif kind == "kette":
        svg = Svg(300, 200)
        svg.add(line(smooth([(10, 40), (150, 100), (290, 40)], closed=False), METAL, 6))
        for k, x in enumerate((50, 105, 150, 195, 250)):
            y = 40 + 60 * math.sin(math.pi * x / 300) + 8
            svg.add(shape(smooth(ellipse_points(x, y + 16, 13, 18, 10)), glass, width=6))
        svg.add(shape(poly([(0, 30), (20, 30), (20, 200), (0, 200)]), WOOD, width=6))
        svg.add(shape(poly([(280, 30), (300, 30), (300, 200), (280, 200)]), WOOD, width=6))
    else:
        svg = Svg(220, 340)
        svg.add(shape(poly([(40, 334), (40, 40), (60, 40), (60, 334)]), WOOD, width=7))
        svg.add(shape(poly([(50, 50), (165, 50), (165, 64), (50, 64)]), WOOD, width=6))
        svg.add(line(poly([(150, 64), (150, 86)], closed=False), METAL, 5))
        svg.add(shape(poly([(128, 86), (172, 86), (182, 150), (118, 150)]), glass, width=7))
        svg.add(shape(poly([(122, 88), (150, 70), (178, 88)]), METAL, width=6))
    return svg


def nest(offen):
    svg = Svg(400, 180)
    mound = smooth([(20, 170), (80, 110), (200, 90), (320, 110), (380, 170)], closed=False) + "Z"
    svg.add(shape(mound, SAND, width=11))
    if offen:
        for x, y, a in ((140, 112, -20), (205, 98, 10), (265, 114, 30), (175, 135, 60)):
            half = smooth([(-22, 0), (-16, -14), (0, -20), (16, -14), (22, 0), (12, -5), (4, 2), (-6, -5)])
            svg.add(shape(half, "#f7f1de", width=8, extra=f'transform="translate({x} {y}) rotate({a})"'))
    else:
        for x, y in ((150, 108), (200, 96), (250, 108), (175, 126), (225, 124)):
            svg.add(shape(smooth(ellipse_points(x, y, 24, 22, 10)), "#f7f1de", width=8))
    return svg


def schild():
    svg = Svg(300, 400)
    svg.add(shape(poly([(140, 396), (140, 160), (160, 160), (160, 396)]), WOOD, width=12))
    svg.add(shape(smooth([(30, 40), (270, 30), (280, 180), (20, 190)], tension=0.05), "#d9a46a", width=12))
    body = smooth(ellipse_points(150, 110, 55, 38, 10))
    svg.add(shape(body, SHELL, width=10))
    for dx, dy in ((-60, -20), (60, -20), (-55, 30), (55, 30)):
        svg.add(shape(smooth(ellipse_points(150 + dx, 110 + dy, 16, 9, 8)), SKIN, width=8))
    svg.add(shape(smooth(ellipse_points(150, 56, 18, 16, 8)), SKIN, width=8))
    return svg


def baby(frame):
    """A hatchling 120 x 80 facing right, its belly on row 70."""
    svg = Svg(120, 80)
    swim = frame == "schwimm"
    phase = {"krabbel_0": 0, "krabbel_1": 1, "krabbel_2": 2, "krabbel_3": 3}.get(frame, 0)
    swing = [0, 8, 0, -8][phase]
    foot = 70
    flips = [(40 + swing, foot - 6, -30), (78 - swing, foot - 6, 30)]
    if swim:
        flips = [(38, foot - 16, -60), (80, foot - 16, 60)]
    for x, y, a in flips:
        svg.add(shape(smooth(ellipse_points(0, 0, 18, 7, 8)), SKIN, width=5,
                      extra=f'transform="translate({n(x)} {n(y)}) rotate({a})"'))
    shell = smooth([(22, foot - 6), (30, foot - 28), (58, foot - 36), (86, foot - 28), (92, foot - 8), (58, foot - 4)])
    svg.add(shape(shell, SHELL, width=5))
    svg.add(line(smooth([(38, foot - 24), (58, foot - 30), (78, foot - 24)], closed=False), SHELL_DARK, 3))
    svg.add(shape(smooth(ellipse_points(100, foot - 20, 13, 11, 10)), SKIN, width=5))
    svg.add(f'<circle cx="104" cy="{foot - 23}" r="3.5" fill="{TINTE}"/>')
    svg.add(f'<circle cx="105" cy="{foot - 24}" r="1.2" fill="#ffffff"/>')
    if frame == "verwirrt":
        svg.add(f'<text x="96" y="{foot - 40}" font-family="sans-serif" font-weight="bold" font-size="22" fill="#fff3b0" stroke="{TINTE}" stroke-width="1.5">?</text>')
    if frame == "schluepf":
        svg.add(shape(smooth([(14, foot + 6), (20, foot - 22), (34, foot - 10), (46, foot - 26), (58, foot - 10), (70, foot - 24), (80, foot + 6)], closed=False) + "Z", "#f7f1de", width=5))
    return svg


def krabbe(frame):
    """A ghost crab 324 x 360, its feet on row 335."""
    svg = Svg(324, 360)
    foot = 335
    if frame == "eingegraben":
        svg.add(shape(smooth([(60, foot + 10), (110, foot - 40), (214, foot - 40), (264, foot + 10)], closed=False) + "Z", SAND, width=10))
        for x in (140, 184):
            svg.add(line(poly([(x, foot - 36), (x, foot - 80)], closed=False), "#e9e1d0", 8))
            svg.add(shape(smooth(ellipse_points(x, foot - 86, 11, 11, 8)), "#2b2433", width=6))
        return svg
    step = 10 if frame == "1" else -10
    for side in (-1, 1):
        for k in range(3):
            x0 = 162 + side * 60
            y0 = foot - 70 + k * 16
            knee = (162 + side * (110 + k * 10), y0 - 30 + (step if k % 2 else -step))
            tip = (162 + side * (130 + k * 12), foot)
            svg.add(line(poly([(x0, y0), knee, tip], closed=False), "#efe6d6", 12))
        claw = smooth(ellipse_points(162 + side * 95, foot - 140, 30, 22, 10))
        svg.add(shape(claw, "#f3ecdf", width=9, extra='opacity="0.92"'))
    body = smooth(ellipse_points(162, foot - 80, 90, 52, 14))
    svg.add(shape(body, "#f3ecdf", width=9, extra='opacity="0.88"'))
    for x in (136, 188):
        svg.add(line(poly([(x, foot - 120), (x, foot - 160)], closed=False), "#efe6d6", 8))
        svg.add(shape(smooth(ellipse_points(x, foot - 166, 12, 12, 8)), "#2b2433", width=6))
        svg.add(f'<circle cx="{x - 3}" cy="{foot - 170}" r="3.5" fill="#ffffff"/>')
    return svg


def schwalbe(frame):
    """The tired swallow of the goal in the frame of the airship's seat picture (324 x 432, feet at
    (172, 400)); gliding, her body sits where it sits when perched."""
    if frame == "gleit":
        quelle, anker = schwalben.fliegend(schlag=0.0), schwalben.FLUG
        return gefaehrten.gestellt(quelle, anker, 324, 432, (172, 350), scale=0.62, faktor=1.3)
    quelle = schwalben.sitzend(blick="zu", muede=True) if frame == "schlaeft" else \
        schwalben.sitzend(schnabel="offen", muede=True)
    return gefaehrten.gestellt(quelle, schwalben.SITZ, 324, 432, (172, 400), scale=0.62, faktor=1.3)


# --- the beach after the storm --------------------------------------------------------------

def day_sky():
    svg = Svg(1280, 720)
    svg.define('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8cc7ee"/>'
               '<stop offset="0.7" stop-color="#cfe8f4"/><stop offset="1" stop-color="#f3efe0"/></linearGradient>')
    svg.add('<rect width="1280" height="720" fill="url(#sky)"/>')
    svg.add('<circle cx="260" cy="150" r="120" fill="#fff8dc" opacity="0.35"/>')
    svg.add('<circle cx="260" cy="150" r="50" fill="#fff4c8"/>')
    rng = Rng(31)
    for cx, cy, s in ((620, 110, 60), (1000, 70, 44), (1160, 220, 36), (420, 260, 30), (820, 300, 26)):
        pts = []
        for i in range(9):
            a = math.pi + math.pi * i / 8
            r = s * (1.0 if i % 2 else 0.75) * rng.uniform(0.85, 1.15)
            pts.append((cx + math.cos(a) * s * 2.2, cy + math.sin(a) * r))
        pts += [(cx + s * 2.0, cy + s * 0.3), (cx - s * 2.0, cy + s * 0.3)]
        svg.add(f'<path d="{smooth(pts, tension=0.16)}" fill="#ffffff" opacity="0.8" stroke="#c9d6e2" stroke-width="4"/>')
    return svg


def day_far():
    w = 1600
    svg = Svg(w, 720)
    svg.define('<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd0ee"/>'
               '<stop offset="1" stop-color="#3a7fb6"/></linearGradient>')
    for x, rx, ry in ((300, 130, 30), (980, 210, 40), (1420, 90, 22)):
        d = smooth([(x - rx, 412), (x - rx * 0.5, 412 - ry), (x + rx * 0.3, 412 - ry * 1.1), (x + rx, 412)])
        svg.add(group(wrapped(w, x, rx + 20, [f'<path d="{d}" fill="#a9c7c0"/>'])))
    svg.add(f'<rect x="0" y="410" width="{w}" height="310" fill="url(#sea)"/>')
    rng = Rng(37)
    for _ in range(60):
        x, y = rng.uniform(0, w), rng.uniform(420, 700)
        lw = rng.uniform(20, 60) * (0.5 + (y - 410) / 300)
        svg.add(group(wrapped(w, x, lw, [f'<rect x="{n(x - lw / 2)}" y="{n(y)}" width="{n(lw)}" height="3" rx="1.5" fill="#ffffff" opacity="{n(rng.uniform(0.3, 0.7))}"/>'])))
    return svg


def vogel(frame):
    """The lost young swallow in a 160 x 160 frame, its feet on row 150."""
    if frame in ("sitzt", "hoch"):
        svg = Svg(160, 160)
        svg.add(line("M70 142L66 152M90 142L94 152", "#e8a436", 5))
        svg.add(schwalben.junges(mund=frame == "hoch").embed("j", "translate(0 6)"))
        return svg
    schlag = 1.0 if frame == "fliegt" else -0.35
    return gefaehrten.gestellt(schwalben.fliegend(schlag=schlag), schwalben.FLUG, 160, 160, (86, 90),
                               scale=0.34, faktor=2.6)


def write_meta(folder, updates):
    path = os.path.join(ART_DIR, os.pardir, "assets", folder, "meta.json")
    meta = {}
    if os.path.exists(path):
        with open(path) as f:
            meta = json.load(f)
    meta.update(updates)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(meta, f, indent=2)
        f.write("\n")


def main():
    erde_sand().save("gelaende/erde_sand.svg")
    sand_band().save("gelaende/sand.svg")
    write_meta("gelaende", {"sand_flaeche": SAND_SURFACE})
    for name, (w, h, top, seed, head) in ROCKS.items():
        column(w, h, top, seed, head).save(f"kueste/{name}.svg")
    write_meta("kueste", {name: {"oben": top} for name, (_, _, top, _, _) in ROCKS.items()})

    night_sky().save("nacht/bg_sky.svg")
    night_far().save("nacht/bg_far.svg")
    night_mid().save("nacht/bg_mid.svg")
    night_near().save("nacht/bg_near.svg")
    for kind in ("laterne", "kette", "haken"):
        lamp(kind, True).save(f"nacht/lampe_{kind}_an.svg")
        lamp(kind, False).save(f"nacht/lampe_{kind}_aus.svg")
    nest(False).save("nacht/nest_zu.svg")
    nest(True).save("nacht/nest_offen.svg")
    schild().save("nacht/nest_schild.svg")
    for frame in ("krabbel_0", "krabbel_1", "krabbel_2", "krabbel_3", "verwirrt", "schwimm", "schluepf"):
        baby(frame).save(f"nacht/baby_{frame}.svg")
    krabbe("0").save("nacht/krabbe_0.svg")
    krabbe("1").save("nacht/krabbe_1.svg")
    krabbe("eingegraben").save("nacht/krabbe_eingegraben.svg")
    for frame in ("gleit", "schlaeft", "erzaehlt"):
        schwalbe(frame).save(f"nacht/schwalbe_{frame}.svg")
    write_meta("nacht", {"baby": {"fuss": 70}, "krabbe": {"fuss": 335}, "schwalbe": {"fuss": 400}})

    day_sky().save("nachsturm/bg_sky.svg")
    day_far().save("nachsturm/bg_far.svg")
    for frame in ("sitzt", "hoch", "fliegt", "huepft"):
        vogel(frame).save(f"nachsturm/vogel_{frame}.svg")


if __name__ == "__main__":
    main()
