"""The desert by day (level 09): sky, three layers of dunes, the sand tiles, decoration, trees
with their shade, the rocks and the whirlwind's frames.

The layers repeat every LAYER_W pixels: every ridge is a sum of sines whose periods divide
the width. The rows written to the meta files are measured from these drawings.
"""

import json
import math
import os

import buehne
from gelaende import wrapped
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth

LAYER_W, LAYER_H = 2048, 720
TILE = 512
SAND_H, SAND_SURFACE = 120, 36

SAND = "#ecc886"
SAND_LIGHT = "#f8e2ae"
SAND_DARK = "#d7a662"
SAND_DEEP = "#c08c4c"
STONE = "#c9a27a"
STONE_DARK = "#a57c56"
LEAF = "#6ea844"
LEAF_DARK = "#4f8a34"
TRUNK = "#a9744a"
SHADE = "#7a4a22"

# Rows of the rocks' walking surface (picture px), and the sizes they are drawn in.
BLOCK_W, BLOCK_H, BLOCK_OBEN = 400, 226, 34
SAEULE_W, SAEULE_H, SAEULE_OBEN = 260, 440, 30
# The foot rows of the trees, as the level places them.
FUSS = {"palme": 428, "palmen": 375, "akazie": 338}


def ridge(y, waves, step=16, width=LAYER_W):
    """Points of a periodic ridge: waves are (number of periods per width, amplitude, phase)."""
    return [(x, y + sum(a * math.sin(2 * math.pi * k * x / width + p) for k, a, p in waves))
            for x in range(-step, width + 2 * step, step)]


def filled(points, bottom):
    return smooth(points + [(points[-1][0], bottom), (points[0][0], bottom)], tension=0.12)


def merge_meta(rel, entries):
    """Adds entries to a meta.json of assets/, keeping what others wrote there."""
    path = os.path.join(os.path.dirname(ART_DIR), "assets", rel)
    data = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    data.update(entries)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


# --- sky and layers -----------------------------------------------------------------------------

def sky(rel, zeit, sun):
    bild = buehne.Bild(zeit)
    buehne.himmel(bild, sun=sun, clouds=((200, 140, 40), (700, 90, 30), (1150, 200, 34)))
    bild.save(rel)


def layer(y, amp, fill, crest, ink, seed, extras=None):
    svg = Svg(LAYER_W, LAYER_H)
    waves = [(2, amp, seed), (5, amp * 0.45, seed * 1.7), (9, amp * 0.15, seed * 0.3)]
    pts = ridge(y, waves)
    extra = f' stroke="{TINTE}" stroke-width="5" stroke-opacity="{ink}" stroke-linejoin="round"' if ink else ""
    svg.add(f'<path d="{filled(pts, LAYER_H + 20)}" fill="{fill}"{extra}/>')
    # The wind side of each dune lies in light, the lee in a soft shadow.
    lee = ridge(y + amp * 0.6, [(2, amp * 0.7, seed + 0.9), (5, amp * 0.3, seed * 1.7 + 0.6)])
    svg.add(f'<path d="{filled(lee, LAYER_H + 20)}" fill="{SAND_DEEP}" opacity="0.18"/>')
    svg.add(line(smooth(pts, closed=False), crest, 5, 0.7))
    if extras:
        extras(svg, pts)
    return svg


def ripples(svg, rng, y0, y1, count, color, width=LAYER_W):
    for _ in range(count):
        x, y = rng.uniform(0, width), rng.uniform(y0, y1)
        length = rng.uniform(40, 110)
        d = f"M{n(x)} {n(y)}q{n(length / 2)} -8 {n(length)} 0"
        svg.add(group([line(d, color, 3, 0.55)]))
        if x + length > width:
            svg.add(group([line(d, color, 3, 0.55)], f"translate({-width} 0)"))


def near_bushes(svg, pts):
    rng = Rng(17)
    for i in range(7):
        x = 140 + i * 290 + rng.uniform(-40, 40)
        y = min(p[1] for p in pts if abs(p[0] - x) < 20) + 6
        for dx in (-22, 0, 24):
            h = rng.uniform(26, 44)
            svg.add(line(f"M{n(x + dx * 0.3)} {n(y)}Q{n(x + dx)} {n(y - h * 0.6)} {n(x + dx * 1.4)} {n(y - h)}",
                         "#9c8a4a", 5, 0.8))


def layers(folder, colours, zeit, sun):
    far, mid, near, crest = colours
    sky(f"{folder}/bg_sky.svg", zeit, sun)
    layer(430, 36, far, crest, None, 1.1).save(f"{folder}/bg_far.svg")
    svg = layer(500, 42, mid, crest, 0.35, 2.3)
    ripples(svg, Rng(5), 560, 700, 30, crest)
    svg.save(f"{folder}/bg_mid.svg")
    svg = layer(575, 34, near, crest, 0.45, 3.7, near_bushes)
    ripples(svg, Rng(9), 620, 710, 24, crest)
    svg.save(f"{folder}/bg_near.svg")


# --- sand tiles ---------------------------------------------------------------------------------

def erde_wueste():
    svg = Svg(TILE, TILE)
    rng = Rng(21)
    svg.add(f'<rect width="{TILE}" height="{TILE}" fill="{SAND}"/>')
    out = []
    for _ in range(12):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        blot = smooth(ellipse_points(0, 0, rng.uniform(50, 90), rng.uniform(20, 34), 9))
        out.append((x, y, [f'<path d="{blot}" fill="{SAND_DARK}" opacity="0.3" transform="translate({n(x)} {n(y)})"/>']))
    for _ in range(22):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        length = rng.uniform(50, 100)
        out.append((x, y, [line(f"M{n(x)} {n(y)}q{n(length / 2)} -10 {n(length)} 0", SAND_LIGHT, 5, 0.6)]))
    for _ in range(70):
        x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
        out.append((x, y, [f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(2, 4))}" fill="{SAND_DEEP}" opacity="0.45"/>']))
    for x, y, items in out:
        for dy in (-TILE, 0, TILE):
            if -130 < y + dy < TILE + 130:
                svg.add(group(wrapped(TILE, x, items), f"translate(0 {dy})" if dy else None))
    svg.save("gelaende/erde_wueste.svg")


def wueste_band():
    """The sand's surface: a light crust with an ink edge, fading into the fill below."""
    svg = Svg(TILE, SAND_H)
    s = SAND_SURFACE
    gid = "kruste"
    svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
               f'<stop offset="0" stop-color="{SAND_LIGHT}"/><stop offset="0.35" stop-color="{SAND_LIGHT}" stop-opacity="0.8"/>'
               f'<stop offset="1" stop-color="{SAND}" stop-opacity="0"/></linearGradient>')
    top = ridge(s, [(4, 2.5, 0.4), (9, 1.2, 1.3)], 16, TILE)
    svg.add(f'<path d="{filled(top, SAND_H)}" fill="url(#{gid})"/>')
    svg.add(line(smooth(top, closed=False), TINTE, 6))
    rng = Rng(3)
    for _ in range(14):
        x, y = rng.uniform(0, TILE), rng.uniform(s + 14, s + 60)
        length = rng.uniform(30, 70)
        for item in wrapped(TILE, x, [line(f"M{n(x)} {n(y)}q{n(length / 2)} -7 {n(length)} 0", SAND_DARK, 4, 0.5)]):
            svg.add(item)
    for _ in range(10):
        x = rng.uniform(0, TILE)
        for item in wrapped(TILE, x, [f'<circle cx="{n(x)}" cy="{n(s - 5)}" r="{n(rng.uniform(3, 5))}" fill="{SAND_DARK}" stroke="{TINTE}" stroke-width="3"/>']):
            svg.add(item)
    svg.save("gelaende/wueste.svg")


# --- decoration (drawn at 0.22, standing on the middle of their bottom edge) ----------------------

def stand(name, w, h, items, folder="wueste"):
    svg = Svg(w, h)
    for item in items:
        svg.add(item)
    svg.save(f"{folder}/{name}.svg")


def tuft(cx, foot, rng, color="#c8b060", dark="#9c8a4a", count=9, height=150):
    out = []
    for i in range(count):
        a = -0.9 + 1.8 * i / (count - 1) + rng.uniform(-0.1, 0.1)
        h = height * rng.uniform(0.7, 1.0)
        tip = (cx + math.sin(a) * h * 0.8, foot - math.cos(a) * h)
        d = f"M{n(cx + a * 12)} {n(foot)}Q{n(cx + math.sin(a) * h * 0.3)} {n(foot - h * 0.6)} {n(tip[0])} {n(tip[1])}"
        out += [line(d, TINTE, 16), line(d, color if i % 2 else dark, 8)]
    return out


def deko_bilder():
    """The decoration's pictures by name: (width, height, elements)."""
    rng = Rng(41)
    bilder = {}

    def stand(name, w, h, items):
        bilder[name] = (w, h, items)

    stand("gras", 300, 200, tuft(150, 192, rng))
    bush = []
    for x, y, r in ((110, 140, 60), (190, 120, 70), (260, 150, 52), (180, 160, 70)):
        bush.append(shape(smooth(ellipse_points(x, y, r, r * 0.75, 11)), "#9a9a58", width=14))
    for x, y in ((90, 110), (170, 80), (230, 100), (280, 130), (140, 150)):
        bush.append(f'<circle cx="{x}" cy="{y}" r="9" fill="#e2566e" stroke="{TINTE}" stroke-width="6"/>')
    stand("dornbusch", 360, 220, bush + [line("M180 212L180 170M150 212L130 160M210 212L235 165", "#7d5a36", 12)])
    rocks = []
    for x, y, rx, ry, c in ((100, 170, 80, 52, STONE), (210, 180, 64, 40, STONE_DARK), (270, 186, 40, 26, STONE)):
        rocks.append(shape(smooth(ellipse_points(x, y, rx, ry, 9, 0.3)), c, width=14))
        rocks.append(f'<ellipse cx="{n(x - rx * 0.3)}" cy="{n(y - ry * 0.4)}" rx="{n(rx * 0.35)}" ry="{n(ry * 0.25)}" fill="#fff3dc" opacity="0.5"/>')
    stand("steine", 330, 216, rocks)
    petals = []
    for i, (r, c) in enumerate(((95, SAND_DARK), (70, "#e2a864"), (44, "#f0bd78"))):
        for k in range(7):
            a = 2 * math.pi * k / 7 + i * 0.4
            petals.append(shape(smooth(ellipse_points(160 + math.cos(a) * r * 0.55, 150 + math.sin(a) * r * 0.3,
                                                      r * 0.5, r * 0.28, 8, a)), c, width=12))
    stand("sandrose", 320, 210, petals)
    beetle = [shape(smooth(ellipse_points(150, 150, 72, 44, 12)), "#3f3a5c", width=14),
              line("M150 108L150 192", "#24203a", 6),
              f'<circle cx="222" cy="146" r="26" fill="#3f3a5c" stroke="{TINTE}" stroke-width="14"/>',
              f'<circle cx="230" cy="138" r="6" fill="#ffffff"/>',
              f'<ellipse cx="126" cy="124" rx="22" ry="10" fill="#8d86c0" opacity="0.7"/>']
    for x in (110, 150, 190):
        beetle.insert(0, line(f"M{x} 170L{x - 16} 200", TINTE, 10))
    stand("kaefer", 300, 210, beetle)
    tracks = []
    for i in range(5):
        x, y = 40 + i * 58, 150 + (i % 2) * 22
        for dx, dy in ((0, 0), (-10, -14), (2, -18), (12, -12)):
            tracks.append(f'<ellipse cx="{x + dx}" cy="{y + dy}" rx="{8 if dx == 0 else 5}" ry="{6 if dx == 0 else 4}" fill="{SAND_DEEP}" opacity="0.8"/>')
    stand("spuren", 340, 190, tracks)
    flower = tuft(150, 200, Rng(8), "#8fb45a", "#6e9444", 5, 90)
    for x, y in ((120, 110), (180, 96), (150, 80)):
        for k in range(5):
            a = 2 * math.pi * k / 5
            flower.append(f'<circle cx="{n(x + 12 * math.cos(a))}" cy="{n(y + 12 * math.sin(a))}" r="11" fill="#f59ab9" stroke="{TINTE}" stroke-width="5"/>')
        flower.append(f'<circle cx="{x}" cy="{y}" r="8" fill="#ffd23f"/>')
    stand("blume", 300, 208, flower)
    pebbles = []
    for k in range(9):
        x = 50 + k * 26 + rng.uniform(-6, 6)
        y = 176 + rng.uniform(-18, 10)
        r = rng.uniform(12, 20)
        pebbles.append(shape(smooth(ellipse_points(x, y, r * 1.3, r, 8, k)), rng.choice([STONE, "#e0c49a", STONE_DARK]), width=10))
    stand("kiesel", 320, 210, pebbles)
    return bilder


def deko_bild(name, folder):
    w, h, items = deko_bilder()[name]
    stand(name, w, h, items, folder)


def deko():
    for name, (w, h, items) in deko_bilder().items():
        stand(name, w, h, items)


# --- trees with their shade ----------------------------------------------------------------------

def palm_parts(x, foot, s, lean):
    top = (x + lean * 10 * s, foot - 330 * s)
    d = f"M{x} {foot}Q{n(x + lean * 2 * s)} {n(foot - 160 * s)} {n(top[0])} {n(top[1])}"
    out = [line(d, TINTE, 34 * s + 10), line(d, TRUNK, 34 * s)]
    for k in range(7):
        yy = foot - 40 * s - k * 40 * s
        out.append(line(f"M{n(x + lean * 0.2 * k * s - 14 * s)} {n(yy)}l{n(28 * s)} -6", "#8a5a36", 4, 0.7))
    for a in (-170, -130, -80, -40, -5, 30):
        r = math.radians(a)
        tip = (top[0] + math.cos(r) * 180 * s, top[1] + math.sin(r) * 90 * s + 60 * s)
        mid = (top[0] + math.cos(r) * 100 * s, top[1] + math.sin(r) * 80 * s - 10 * s)
        leaf = smooth([top, mid, tip, (mid[0], mid[1] + 30 * s)], tension=0.2)
        out.append(shape(leaf, LEAF, width=7))
        out.append(line(f"M{n(top[0])} {n(top[1])}Q{n(mid[0])} {n(mid[1])} {n(tip[0])} {n(tip[1])}", LEAF_DARK, 4, 0.7))
    for dx in (-14, 10):
        out.append(shape(smooth(ellipse_points(top[0] + dx * s, top[1] + 16 * s, 12 * s, 14 * s, 10)), "#a0603a", width=5))
    return out


def acacia_parts(x, foot, s):
    d = (f"M{x} {foot}Q{n(x + 10 * s)} {n(foot - 120 * s)} {n(x - 20 * s)} {n(foot - 220 * s)}"
         f"M{n(x + 4 * s)} {n(foot - 130 * s)}Q{n(x + 50 * s)} {n(foot - 190 * s)} {n(x + 90 * s)} {n(foot - 220 * s)}")
    crown = smooth([(x - 200 * s, foot - 220 * s), (x - 150 * s, foot - 270 * s), (x - 40 * s, foot - 296 * s),
                    (x + 80 * s, foot - 290 * s), (x + 200 * s, foot - 250 * s), (x + 180 * s, foot - 214 * s),
                    (x, foot - 206 * s), (x - 160 * s, foot - 206 * s)], tension=0.16)
    return [line(d, TINTE, 22 * s + 10), line(d, "#8a5a36", 22 * s), shape(crown, "#8fb45a", width=7),
            line(f"M{n(x - 170 * s)} {n(foot - 222 * s)}Q{n(x)} {n(foot - 236 * s)} {n(x + 180 * s)} {n(foot - 226 * s)}",
                 "#6e9444", 10, 0.6)]


def tree(name, w, parts_of, shade_x):
    """A tree standing on the sand: its foot row is FUSS[name]; below it lie its little mound
    and, on the sand, its shade."""
    foot = FUSS[name]
    h = foot + 40
    svg = Svg(w, h)
    svg.add(f'<ellipse cx="{n(shade_x)}" cy="{foot + 14}" rx="{n(w * 0.42)}" ry="16" fill="{SHADE}" opacity="0.28"/>')
    for item in parts_of(foot):
        svg.add(item)
    svg.save(f"wueste/{name}_duene.svg")


def trees():
    tree("palme", 480, lambda f: palm_parts(200, f + 4, 0.95, 8), 230)
    tree("palmen", 600, lambda f: palm_parts(190, f + 4, 0.72, -7) + palm_parts(350, f + 4, 0.8, 9), 270)
    tree("akazie", 520, lambda f: acacia_parts(260, f + 4, 1.1), 260)


# --- rocks and whirlwind ---------------------------------------------------------------------------

def rock(name, w, h, oben, outline_pts, seed):
    svg = Svg(w, h)
    d = smooth(outline_pts, tension=0.12)
    svg.add(shape(d, STONE, width=12))
    rng = Rng(seed)
    svg.add(f'<path d="{d}" fill="{STONE_DARK}" opacity="0.35" transform="translate({n(w * 0.18)} 0) scale(0.82 1)"/>')
    for _ in range(6):
        x, y = rng.uniform(w * 0.2, w * 0.8), rng.uniform(oben + 40, h - 40)
        svg.add(line(f"M{n(x)} {n(y)}l{n(rng.uniform(20, 50))} {n(rng.uniform(-8, 8))}", "#8f6a48", 6, 0.6))
    svg.add(line(f"M{n(w * 0.14)} {oben + 4}Q{n(w / 2)} {oben - 6} {n(w * 0.86)} {oben + 4}", "#f0dcc0", 10, 0.7))
    svg.save(f"wueste/{name}.svg")


def rocks():
    w, h, o = BLOCK_W, BLOCK_H, BLOCK_OBEN
    rock("block", w, h, o, [(20, h - 8), (14, o + 60), (40, o + 6), (w * 0.3, o), (w * 0.7, o - 2),
                            (w - 34, o + 8), (w - 14, o + 70), (w - 20, h - 8)], 3)
    w, h, o = SAEULE_W, SAEULE_H, SAEULE_OBEN
    rock("saeule", w, h, o, [(30, h - 8), (40, h * 0.55), (22, o + 50), (44, o + 4), (w * 0.5, o - 2),
                             (w - 40, o + 6), (w - 20, o + 60), (w - 44, h * 0.6), (w - 26, h - 8)], 5)


def wirbel():
    for k in range(4):
        svg = Svg(260, 330)
        rng = Rng(60 + k)
        svg.add(f'<ellipse cx="130" cy="312" rx="90" ry="14" fill="{SAND_DARK}" opacity="0.45"/>')
        for i in range(9):
            t = i / 8
            y = 300 - t * 270
            rx = 24 + t * 96
            phase = k * math.pi / 2 + i * 0.9
            dx = math.sin(phase) * 10 * (1 - t)
            arc = f"M{n(130 + dx - rx)} {n(y)}Q{n(130 + dx)} {n(y + 16 + 6 * math.sin(phase))} {n(130 + dx + rx)} {n(y)}"
            svg.add(line(arc, "#e4c28a", 18, 0.55 + 0.3 * (1 - t)))
            svg.add(line(arc, "#fbe7bb", 6, 0.6))
        for _ in range(12):
            t = rng.uniform(0, 1)
            a = rng.uniform(0, 2 * math.pi) + k
            svg.add(f'<circle cx="{n(130 + math.cos(a) * (24 + t * 96))}" cy="{n(300 - t * 270)}" r="{n(rng.uniform(3, 6))}" fill="{SAND_DEEP}" opacity="0.7"/>')
        svg.save(f"wueste/wirbel_{k}.svg")


def meta():
    merge_meta("wueste/meta.json", {"block": {"oben": BLOCK_OBEN}, "saeule": {"oben": SAEULE_OBEN}})
    merge_meta("gelaende/meta.json", {"wueste_flaeche": SAND_SURFACE})


def main():
    layers("wueste", ("#f3dcaa", "#eac486", "#e0b26c", "#fbe7bb"), "morgen", (1000, 130))
    erde_wueste()
    wueste_band()
    deko()
    trees()
    rocks()
    wirbel()
    meta()


if __name__ == "__main__":
    main()
