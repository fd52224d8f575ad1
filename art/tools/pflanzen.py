"""Plants that stand along the way: grass tufts and flowers.

The game stands each picture on the ground by the middle of its bottom edge and sways
it from there, so every plant grows out of one point at the bottom centre. Grass is
drawn at about 0.14 and flowers at about 0.18, so outlines are 14-16 px wide here.
"""

import math

from svg import TINTE, Svg, ellipse_points, line, n, rot, shape, smooth

GRASS = "#7fbb4f"
GRASS_LIGHT = "#a5d46c"
GRASS_DARK = "#5d9a3a"
STEM = "#6aa845"


def blade(base_x, base_y, tip, width):
    """A blade from a base point to a tip, curving gently."""
    mx, my = (base_x + tip[0]) / 2, (base_y + tip[1]) / 2
    return (f"M{n(base_x - width / 2)} {n(base_y)}Q{n(mx - width * 0.4)} {n(my)} {n(tip[0])} {n(tip[1])}"
            f"Q{n(mx + width * 0.5)} {n(my + 10)} {n(base_x + width / 2)} {n(base_y)}Z")


def tuft(svg, cx, base, blades, ink):
    for dx, h, width, col in blades:
        tip = (cx + dx, base - h)
        svg.add(shape(blade(cx + dx * 0.25, base + 10, tip, width * 1.6), col, width=ink))


def gras(i):
    w, h = 360, 280
    svg = Svg(w, h)
    cx, base = w / 2, h - 8
    ink = 16
    if i == 1:
        blades = [(-120, 170, 46, GRASS_DARK), (120, 160, 46, GRASS_DARK), (-60, 230, 48, GRASS), (70, 220, 48, GRASS),
                  (0, 250, 50, GRASS_LIGHT)]
    elif i == 2:
        blades = [(-140, 110, 60, GRASS_DARK), (140, 100, 60, GRASS_DARK), (-80, 150, 60, GRASS), (90, 140, 60, GRASS),
                  (-20, 170, 62, GRASS_LIGHT), (30, 160, 58, GRASS)]
    elif i == 3:
        svg.add(line("M180 270Q196 160 226 64", TINTE, 12 + 2 * ink))
        svg.add(line("M180 270Q196 160 226 64", "#c9b36a", 12))
        svg.add(shape(smooth(ellipse_points(230, 66, 20, 36, 10, 0.3)), "#e4cf82", width=ink))
        blades = [(-110, 150, 46, GRASS_DARK), (-50, 200, 48, GRASS), (60, 180, 48, GRASS), (110, 130, 46, GRASS_DARK),
                  (0, 220, 50, GRASS_LIGHT)]
    else:
        blades = [(-150, 140, 44, GRASS_DARK), (-96, 200, 46, GRASS), (-30, 240, 48, GRASS_LIGHT), (40, 210, 46, GRASS),
                  (100, 180, 46, GRASS_DARK), (150, 120, 44, GRASS)]
    tuft(svg, cx, base, blades, ink)
    return svg, f"alpen/gras_{i}.svg"


def stem(svg, pts, ink, width=14, color=STEM):
    d = smooth(pts, closed=False)
    svg.add(line(d, TINTE, width + 2 * ink))
    svg.add(line(d, color, width))


def leaf(svg, base, angle, length, ink, color=GRASS, width=0.4):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    tip = (base[0] + ux * length, base[1] + uy * length)
    m = (base[0] + ux * length * 0.5, base[1] + uy * length * 0.5)
    wd = length * width
    d = (f"M{n(base[0])} {n(base[1])}Q{n(m[0] + vx * wd)} {n(m[1] + vy * wd)} {n(tip[0])} {n(tip[1])}"
         f"Q{n(m[0] - vx * wd)} {n(m[1] - vy * wd)} {n(base[0])} {n(base[1])}Z")
    svg.add(shape(d, color, width=ink))
    svg.add(line(f"M{n(base[0] + ux * 8)} {n(base[1] + uy * 8)}L{n(base[0] + ux * length * 0.75)} {n(base[1] + uy * length * 0.75)}",
                 GRASS_DARK, 6, 0.7))


def petals(svg, cx, cy, count, length, width, color, ink, start=0.0, centre=None, centre_r=0):
    for k in range(count):
        a = start + 2 * math.pi * k / count
        p = [rot(q, math.degrees(a)) for q in ellipse_points(length * 0.55, 0, length * 0.55, width, 10)]
        svg.add(shape(smooth([(cx + x, cy + y) for x, y in p]), color, width=ink))
    if centre:
        svg.add(shape(smooth(ellipse_points(cx, cy, centre_r, centre_r, 10)), centre, width=ink))


def flower_canvas():
    return Svg(300, 460), 150, 452, 13


def butter():
    svg, cx, base, ink = flower_canvas()
    stem(svg, [(cx, base), (cx - 10, 300), (cx - 40, 150)], ink, 12)
    stem(svg, [(cx, base), (cx + 16, 320), (cx + 60, 230)], ink, 12)
    leaf(svg, (cx, base - 40), 200, 90, ink)
    leaf(svg, (cx, base - 60), -20, 96, ink)
    for x, y, s in ((cx - 40, 130, 1.0), (cx + 62, 214, 0.8)):
        petals(svg, x, y, 5, 64 * s, 28 * s, "#ffd23f", ink, -math.pi / 2, "#f4a22b", 16 * s)
        svg.add(f'<circle cx="{n(x - 20 * s)}" cy="{n(y - 22 * s)}" r="{n(8 * s)}" fill="#fffbe0" opacity="0.8"/>')
    return svg, "alpen/butter.svg"


def glocke():
    svg, cx, base, ink = flower_canvas()
    stem(svg, [(cx, base), (cx - 6, 280), (cx + 10, 130), (cx + 70, 70)], ink, 12)
    leaf(svg, (cx - 2, base - 50), 210, 96, ink)
    leaf(svg, (cx - 4, base - 90), -30, 90, ink, GRASS_LIGHT)
    for x, y, ang in ((cx + 76, 90, 10), (cx + 14, 160, -10), (cx - 2, 250, 14)):
        pedicel = rot((0, 24), ang)
        svg.add(line(f"M{n(x - pedicel[0] * 0.3)} {n(y - 30)}L{n(x)} {n(y)}", TINTE, 8))
        bell = [(x - 30, y + 62), (x - 24, y + 10), (x, y - 4), (x + 24, y + 10), (x + 30, y + 62), (x + 14, y + 52),
                (x, y + 66), (x - 14, y + 52)]
        bell = [rot((px - x, py - y), ang) for px, py in bell]
        bell = [(x + px, y + py) for px, py in bell]
        svg.add(shape(smooth(bell, tension=0.14), "#8f8fe0", width=ink))
        svg.add(f'<path d="{smooth([bell[1], bell[2], (x + 4, y + 40)], tension=0.2)}" fill="#b7b7f2" opacity="0.8"/>')
    return svg, "alpen/glocke.svg"


def klee():
    svg = Svg(300, 340)
    cx, base, ink = 150, 332, 13
    stem(svg, [(cx, base), (cx + 6, 220), (cx + 30, 110)], ink, 12)
    for lx, ly, s in ((cx - 60, base - 80, 1.0), (cx + 70, base - 60, 0.9)):
        stem(svg, [(cx, base), ((cx + lx) / 2, ly + 30), (lx, ly)], ink, 10)
        for k in range(3):
            a = -90 + k * 120
            p = rot((0, -34 * s), a)
            heart = smooth(ellipse_points(lx + p[0], ly + p[1], 30 * s, 28 * s, 10))
            svg.add(shape(heart, GRASS, width=ink))
            svg.add(f'<path d="M{n(lx + p[0] * 0.4)} {n(ly + p[1] * 0.4)}L{n(lx + p[0] * 1.3)} {n(ly + p[1] * 1.3)}" stroke="{GRASS_LIGHT}" stroke-width="8" stroke-linecap="round"/>')
    head = smooth(ellipse_points(cx + 32, 92, 46, 52, 12))
    svg.add(shape(head, "#ee93b8", width=ink))
    for k in range(9):
        a = 2 * math.pi * k / 9
        svg.add(line(f"M{n(cx + 32 + 16 * math.cos(a))} {n(92 + 18 * math.sin(a))}L{n(cx + 32 + 34 * math.cos(a))} {n(92 + 40 * math.sin(a))}",
                     "#f9c2d8", 8))
    return svg, "alpen/klee.svg"


def margerite():
    svg, cx, base, ink = flower_canvas()
    stem(svg, [(cx, base), (cx + 10, 300), (cx - 6, 140)], ink, 12)
    leaf(svg, (cx + 4, base - 70), 200, 90, ink)
    leaf(svg, (cx + 8, base - 110), -30, 80, ink, GRASS_LIGHT)
    petals(svg, cx - 6, 120, 12, 92, 20, "#ffffff", ink, 0.1, "#ffd23f", 30)
    svg.add(f'<circle cx="{n(cx - 16)}" cy="110" r="9" fill="#fff6c0"/>')
    return svg, "alpen/margerite.svg"


def farn():
    svg, cx, base, ink = flower_canvas()
    for ang, length, col in ((-116, 300, GRASS_DARK), (-64, 290, GRASS_DARK), (-92, 380, GRASS)):
        a = math.radians(ang)
        tip = (cx + math.cos(a) * length, base + math.sin(a) * length)
        ctrl = (cx + math.cos(a) * length * 0.5 + (30 if ang > -90 else -30), base + math.sin(a) * length * 0.5)
        d = f"M{n(cx)} {n(base)}Q{n(ctrl[0])} {n(ctrl[1])} {n(tip[0])} {n(tip[1])}"
        svg.add(line(d, TINTE, 8 + 2 * ink))
        svg.add(line(d, col, 8))
        for k in range(1, 8):
            t = k / 8
            px = (1 - t) ** 2 * cx + 2 * (1 - t) * t * ctrl[0] + t * t * tip[0]
            py = (1 - t) ** 2 * base + 2 * (1 - t) * t * ctrl[1] + t * t * tip[1]
            size = 46 * (1 - t) + 16
            for side in (-1, 1):
                leaf(svg, (px, py), ang + side * 62, size, ink - 5, col, 0.34)
    return svg, "alpen/farn.svg"


def rosa():
    svg, cx, base, ink = flower_canvas()
    stem(svg, [(cx, base), (cx - 14, 300), (cx + 4, 150)], ink, 12)
    leaf(svg, (cx - 6, base - 60), 195, 92, ink)
    leaf(svg, (cx - 10, base - 120), -25, 84, ink, GRASS_LIGHT)
    petals(svg, cx + 4, 128, 5, 96, 44, "#f59ab9", ink, -math.pi / 2, "#ffd766", 22)
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * k / 5
        svg.add(line(f"M{n(cx + 4 + 28 * math.cos(a))} {n(128 + 28 * math.sin(a))}L{n(cx + 4 + 60 * math.cos(a))} {n(128 + 60 * math.sin(a))}",
                     "#fbc6d8", 8))
    return svg, "alpen/rosa.svg"


def dandelion_leaves(svg, cx, base, ink):
    for ang, length, col in ((196, 104, GRASS_DARK), (-16, 100, GRASS_DARK), (216, 86, GRASS), (-36, 84, GRASS)):
        leaf(svg, (cx, base), ang, length, ink, col, 0.32)


def loewenzahn(i):
    svg, cx, base, ink = flower_canvas()
    if i == 1:
        stem(svg, [(cx, base), (cx + 8, 300), (cx - 4, 150)], ink, 12, "#8cc060")
        dandelion_leaves(svg, cx, base - 6, ink)
        petals(svg, cx - 4, 118, 16, 76, 14, "#ffd23f", ink, 0, None)
        petals(svg, cx - 4, 118, 12, 50, 13, "#ffe066", ink - 3, 0.2, "#f4b02b", 18)
    elif i == 2:
        stem(svg, [(cx, base), (cx - 8, 300), (cx + 6, 140)], ink, 12, "#a7c97a")
        dandelion_leaves(svg, cx, base - 6, ink)
        head = (cx + 6, 116)
        svg.add(f'<circle cx="{n(head[0])}" cy="{n(head[1])}" r="96" fill="#ffffff" opacity="0.55" stroke="{TINTE}" stroke-width="{ink - 4}" stroke-opacity="0.6"/>')
        for k in range(22):
            a = 2 * math.pi * k / 22
            tip = (head[0] + 88 * math.cos(a), head[1] + 88 * math.sin(a))
            svg.add(line(f"M{n(head[0])} {n(head[1])}L{n(tip[0])} {n(tip[1])}", "#e8e0d0", 4))
            svg.add(f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="9" fill="#ffffff" stroke="#d8ccb8" stroke-width="3"/>')
        svg.add(shape(smooth(ellipse_points(head[0], head[1], 16, 16, 8)), "#c9b36a", width=ink - 4))
    else:
        stem(svg, [(cx, base), (cx + 12, 320), (cx + 30, 200)], ink, 12, "#8cc060")
        dandelion_leaves(svg, cx, base - 6, ink)
        bud = smooth([(cx + 30, 210), (cx + 4, 170), (cx + 14, 110), (cx + 30, 86), (cx + 46, 110), (cx + 56, 170)])
        svg.add(shape(bud, "#ffd23f", width=ink))
        svg.add(shape(smooth([(cx + 30, 220), (cx + 2, 196), (cx + 10, 164), (cx + 30, 176), (cx + 50, 164), (cx + 58, 196)]),
                      GRASS, width=ink))
    return svg, f"wald/loewenzahn_{i}.svg"


def svg_of(build, *args):
    return build(*args)[0]


def main():
    builds = [(gras, i) for i in range(1, 5)] + [(butter,), (glocke,), (klee,), (margerite,), (farn,), (rosa,)]
    builds += [(loewenzahn, i) for i in range(1, 4)]
    for build, *args in builds:
        svg, rel = build(*args)
        svg.save(rel)


if __name__ == "__main__":
    main()
