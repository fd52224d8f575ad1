"""The water hole of level 13: its dry and full pictures, and the plants Elo sprays, dry and green.

The plants' walking rows follow the level's placement: a green lily's pad lies on the top 8 %
of its picture with a stem down to the ditch floor, a green reed's flat top likewise, and the
vine's halves carry their walking edge on their top rows.
"""

import math

from svg import TINTE, Rng, Svg, ellipse_points, group, lerp, line, n, shape, smooth

LEAF = "#6ea844"
LEAF_DARK = "#4f8a34"
LEAF_LIGHT = "#9fd06a"
DRY = "#b89a5c"
DRY_DARK = "#8a7040"


def loch(voll):
    w, h = 1036, 246
    svg = Svg(w, h)
    rim = smooth(ellipse_points(w / 2, h / 2, w / 2 - 14, h / 2 - 14, 24))
    svg.add(shape(rim, "#9a6a40", width=10))
    inner = smooth(ellipse_points(w / 2, h / 2 + 6, w / 2 - 60, h / 2 - 40, 24))
    if voll:
        svg.add(shape(inner, "#5aa8d8", width=8))
        svg.add(line(f"M{w * 0.3} {h * 0.45}q60 -14 120 0M{w * 0.55} {h * 0.6}q70 -14 140 0M{w * 0.4} {h * 0.7}q40 -10 80 0",
                     "#bfe6fa", 8, 0.9))
    else:
        svg.add(shape(inner, "#7a5232", width=8))
        rng = Rng(5)
        for _ in range(9):
            x, y = rng.uniform(w * 0.2, w * 0.8), rng.uniform(h * 0.35, h * 0.7)
            svg.add(line(f"M{n(x)} {n(y)}l{n(rng.uniform(20, 40))} {n(rng.uniform(-12, 12))}l{n(rng.uniform(10, 30))} {n(rng.uniform(-12, 12))}",
                         "#5e3c22", 5, 0.8))
    svg.save(f"wasserloch/loch_{'voll' if voll else 'trocken'}.svg")


def seerose(gruen):
    if not gruen:
        w, h = 300, 100
        svg = Svg(w, h)
        pad = smooth([(20, 80), (60, 40), (150, 30), (250, 44), (286, 80), (200, 92), (100, 94)], tension=0.15)
        svg.add(shape(pad, DRY, width=8))
        svg.add(line("M150 62l-60 -14M150 62l70 -10", DRY_DARK, 6, 0.8))
        svg.save("wasserloch/seerose_trocken.svg")
        return
    w, h = 300, 560
    svg = Svg(w, h)
    svg.add(line("M150 60Q130 300 160 556", TINTE, 20))
    svg.add(line("M150 60Q130 300 160 556", "#5f9a40", 10))
    pad = smooth(ellipse_points(150, 44, 140, 34, 18))
    svg.add(f'<clipPath id="blatt"><path d="{pad}"/></clipPath>')
    svg.add(shape(pad, LEAF, width=8))
    svg.add(group([f'<rect x="0" y="52" width="{w}" height="40" fill="{LEAF_DARK}" opacity="0.5"/>',
                   line("M150 44L40 30M150 44L260 30M150 44L150 12", LEAF_LIGHT, 6, 0.8)],
                  extra='clip-path="url(#blatt)"'))
    svg.add(line("M150 44L178 10", "#f3f0e0", 10))
    for k in range(5):
        a = math.pi + math.pi * k / 4
        p = (262 + math.cos(a) * 18, 30 + math.sin(a) * 22)
        svg.add(shape(smooth(ellipse_points((262 + p[0]) / 2, (30 + p[1]) / 2, 9, 14, 8, a)), "#f59ab9", width=4))
    svg.add('<circle cx="262" cy="28" r="7" fill="#ffd23f"/>')
    svg.save("wasserloch/seerose_gruen.svg")


def schilf(gruen):
    rng = Rng(13 if gruen else 17)
    if not gruen:
        w, h = 260, 200
        svg = Svg(w, h)
        for k in range(7):
            x = 40 + k * 30
            top = rng.uniform(40, 110)
            bend = rng.uniform(-40, 40)
            d = f"M{n(x)} {h}Q{n(x)} {n(top + 40)} {n(x + bend)} {n(top)}"
            svg.add(line(d, TINTE, 16))
            svg.add(line(d, DRY, 8))
        svg.save("wasserloch/schilf_trocken.svg")
        return
    w, h = 260, 600
    svg = Svg(w, h)
    for k in range(7):
        x = 34 + k * 32
        d = f"M{n(x + rng.uniform(-6, 6))} {h}L{n(x)} 50"
        svg.add(line(d, TINTE, 20))
        svg.add(line(d, [LEAF, "#7fbb4f", LEAF_DARK][k % 3], 11))
        for y in (200, 360, 480):
            svg.add(line(f"M{n(x)} {y}q{n(rng.uniform(-40, 40))} -40 {n(rng.uniform(-50, 50))} -90", LEAF_LIGHT, 6, 0.8))
    mat = smooth([(8, 66), (30, 40), (130, 30), (230, 40), (252, 66), (130, 80)], tension=0.15)
    svg.add(shape(mat, "#8fbf5a", width=8))
    for k in range(4):
        x = 50 + k * 54
        svg.add(shape(smooth(ellipse_points(x, 30, 10, 22, 8)), "#9a6f3a", width=5))
    svg.save("wasserloch/schilf_gruen.svg")


def ranke(gruen):
    rng = Rng(29)
    if not gruen:
        w, h = 400, 200
        svg = Svg(w, h)
        d = "M200 6Q150 60 210 110Q260 150 200 190"
        svg.add(line(d, TINTE, 18))
        svg.add(line(d, DRY_DARK, 9))
        for t in (0.2, 0.5, 0.8):
            y = 6 + 184 * t
            svg.add(shape(smooth(ellipse_points(200 + (30 if t != 0.5 else -30), y, 22, 12, 8)), DRY, width=5))
        svg.save("wasserloch/ranke_trocken.svg")
        return
    w, h = 406, 160
    svg = Svg(w, h)
    top = [(0, 20), (100, 24), (200, 30), (300, 28), (406, 24)]
    band = smooth(top + [(406, 58), (300, 62), (200, 64), (100, 58), (0, 54)], tension=0.15)
    svg.add(shape(band, "#5f9a40", width=8))
    svg.add(line("M0 40Q100 34 200 46T406 40", "#86c25a", 8, 0.8))
    for k in range(9):
        x = 20 + k * 45
        svg.add(line(f"M{x} 58q{n(rng.uniform(-20, 20))} 40 {n(rng.uniform(-10, 10))} {n(rng.uniform(60, 90))}", "#5f9a40", 6))
    for k in range(12):
        x = 10 + k * 34 + rng.uniform(-6, 6)
        y = rng.uniform(14, 60)
        leaf = smooth(ellipse_points(x, y, 16, 10, 8, rng.uniform(0, 3)))
        svg.add(shape(leaf, rng.choice([LEAF, LEAF_LIGHT, "#7fbb4f"]), width=4))
    svg.save("wasserloch/ranke_gruen.svg")


def beine(svg, xs, top, bottom, color, width):
    for x in xs:
        svg.add(line(f"M{x} {top}L{x} {bottom}", TINTE, width + 10))
        svg.add(line(f"M{x} {top}L{x} {bottom}", color, width))


def warzenschwein():
    w, h = 300, 240
    svg = Svg(w, h)
    beine(svg, (80, 110, 190, 220), 150, 232, "#8a7060", 16)
    body = smooth(ellipse_points(140, 120, 110, 62, 16))
    svg.add(shape(body, "#9a8070", width=7))
    svg.add(line("M60 70Q120 50 200 66", "#5e4436", 14))
    head = smooth([(210, 90), (262, 96), (292, 140), (284, 170), (240, 168), (206, 140)], tension=0.15)
    svg.add(shape(head, "#a08676", width=7))
    svg.add(line("M268 150q14 -16 6 -34M252 154q10 -14 4 -28", "#f3ead8", 7))
    svg.add(f'<circle cx="244" cy="118" r="6" fill="{TINTE}"/>')
    svg.add(line("M34 100q-16 10 -10 30", TINTE, 6))
    svg.save("wasserloch/warzenschwein.svg")


def kranich():
    w, h = 200, 260
    svg = Svg(w, h)
    beine(svg, (90, 110), 160, 254, "#4a4a4a", 6)
    body = smooth([(40, 130), (90, 100), (150, 110), (160, 150), (100, 170), (50, 160)], tension=0.15)
    svg.add(shape(body, "#b8bcc8", width=6))
    svg.add(line("M140 120Q170 60 150 30", TINTE, 22))
    svg.add(line("M140 120Q170 60 150 30", "#c8ccd6", 12))
    svg.add(shape(smooth(ellipse_points(152, 28, 18, 15, 10)), "#c8ccd6", width=6))
    svg.add(f'<circle cx="156" cy="14" r="10" fill="#f0c040" stroke="{TINTE}" stroke-width="4"/>')
    svg.add(shape("M168 28L196 36L168 40Z", "#4a4a4a", width=4))
    svg.add(f'<circle cx="158" cy="26" r="4" fill="{TINTE}"/>')
    svg.save("wasserloch/kranich.svg")


def impala():
    w, h = 280, 300
    svg = Svg(w, h)
    beine(svg, (70, 95, 185, 205), 170, 294, "#c08050", 9)
    body = smooth(ellipse_points(138, 150, 92, 40, 16))
    svg.add(shape(body, "#d0905a", width=7))
    svg.add(f'<path d="M60 168Q138 196 216 168" fill="none" stroke="#f6e6cc" stroke-width="12"/>')
    svg.add(line("M208 130Q226 90 232 64", TINTE, 30))
    svg.add(line("M208 130Q226 90 232 64", "#d0905a", 18))
    head = smooth([(220, 44), (252, 46), (272, 78), (258, 88), (228, 76)], tension=0.15)
    svg.add(shape(head, "#d89a64", width=6))
    svg.add(line("M232 46Q220 10 240 -4M244 46Q250 12 268 0", "#5e4436", 7))
    svg.add(f'<circle cx="246" cy="60" r="5" fill="{TINTE}"/>')
    svg.save("wasserloch/impala.svg")


def main():
    for voll in (False, True):
        loch(voll)
        seerose(voll)
        schilf(voll)
        ranke(voll)
    warzenschwein()
    kranich()
    impala()


if __name__ == "__main__":
    main()
