"""The tree house of level 01, 1240 x 1200, drawn at 0.5 with row 1148 on the ground.

The walkways, the ladder and the nest sit where the level traces them over the picture:
deck (100, 566) .. (775, 577), porch (905, 589) .. (1125, 589), lower branch
(120, 826) .. (470, 860), ladder column 1037 from the porch down to the ground, the
empty swallows' nest at (1015, 400) under the eave.
"""

import math

from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth

W, H = 1240, 1200
GROUND = 1148
INK = 5

BARK = "#8a5a36"
BARK_DARK = "#6b4226"
BARK_LIGHT = "#a9744a"
PLANK = "#c08a55"
PLANK_DARK = "#9a6239"
WALL = "#e8c48f"
WALL_DARK = "#cfa66e"
ROOF = "#c25a35"
ROOF_DARK = "#9e4327"
DOOR = "#8a5a36"
WINDOW = "#ffe9a8"
LEAF = "#7fb85a"
LEAF_DARK = "#5f9a40"
LEAF_LIGHT = "#9fcf6e"
BLOSSOM = "#fff3f6"
CLAY = "#a07850"
CLAY_DARK = "#7f5c3a"
RUNG = "#d9a46a"

DECK = [(100, 566), (160, 576), (300, 577), (775, 577)]
PORCH = [(905, 589), (1125, 589)]
BRANCH = [(120, 826), (150, 845), (220, 851), (380, 857), (470, 860)]
LADDER_X = 1037
NEST = (1015, 400)


def foliage(rng, cx, cy, rx, ry, colors, count=7):
    """A leafy cloud made of overlapping round clumps."""
    out = []
    for k in range(count):
        a = 2 * math.pi * k / count + rng.uniform(-0.3, 0.3)
        r = rng.uniform(0.45, 0.62)
        x = cx + math.cos(a) * rx * 0.55
        y = cy + math.sin(a) * ry * 0.5
        pts = ellipse_points(x, y, rx * r, ry * r, 10, rng.uniform(0, 1))
        out.append(shape(smooth(pts), rng.choice(colors), width=INK))
    pts = ellipse_points(cx, cy, rx * 0.7, ry * 0.7, 10)
    out.append(f'<path d="{smooth(pts)}" fill="{colors[0]}"/>')
    return out


def crown(svg, rng):
    clumps = [(262, 250, 210, 170), (480, 216, 240, 170), (760, 216, 240, 170), (1040, 260, 150, 150),
              (168, 420, 130, 110), (620, 340, 260, 160), (380, 400, 190, 120), (860, 360, 190, 130)]
    for cx, cy, rx, ry in clumps:
        for item in foliage(rng, cx, cy, rx, ry, [LEAF, LEAF_DARK, LEAF_LIGHT]):
            svg.add(item)
    for _ in range(40):
        cx, cy, rx, ry = rng.choice(clumps)
        x = cx + rng.uniform(-rx * 0.8, rx * 0.8)
        y = cy + rng.uniform(-ry * 0.7, ry * 0.6)
        svg.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="9" fill="{BLOSSOM}" stroke="{TINTE}" stroke-width="3" stroke-opacity="0.5"/>')
        svg.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="3" fill="#f6b3c4"/>')


def trunk(svg):
    body = smooth([(380, GROUND + 20), (450, GROUND - 30), (486, 980), (492, 760), (480, 520), (430, 330),
                   (380, 220), (470, 250), (540, 360), (600, 250), (660, 150), (700, 210), (650, 360),
                   (668, 560), (668, 800), (690, 1000), (730, GROUND - 30), (800, GROUND + 20)], tension=0.12)
    svg.add(shape(body, BARK, width=INK + 1))
    svg.add(f'<clipPath id="trunk"><path d="{body}"/></clipPath>')
    inner = [f'<rect x="600" y="0" width="220" height="{H}" fill="{BARK_DARK}" opacity="0.4"/>',
             f'<rect x="470" y="300" width="40" height="{H}" fill="{BARK_LIGHT}" opacity="0.5"/>']
    for k, x in enumerate((520, 560, 610, 640)):
        y0 = 420 + k * 60
        inner.append(line(f"M{x} {y0}Q{x + 14} {y0 + 160} {x - 6} {y0 + 320}Q{x + 10} {y0 + 420} {x + 4} {y0 + 520}",
                          BARK_DARK, 6, 0.6))
    svg.add(group(inner, extra='clip-path="url(#trunk)"'))
    # a knot hole with a tiny face of darkness
    svg.add(shape(smooth(ellipse_points(590, 980, 26, 36, 10)), "#4a2c18", width=INK))
    svg.add(line("M570 958Q590 946 610 958", BARK_LIGHT, 5))
    # roots into the ground
    for pts in (((450, GROUND - 20), (390, GROUND + 10), (330, GROUND + 30)),
                ((720, GROUND - 20), (800, GROUND + 8), (870, GROUND + 30)),
                ((560, GROUND), (540, GROUND + 30), (500, GROUND + 46))):
        d = smooth(list(pts), closed=False)
        svg.add(line(d, TINTE, 30 + 2 * INK))
        svg.add(line(d, BARK, 30))


def lower_branch(svg, rng):
    top = BRANCH
    thick = 46
    under = [(x, y + thick - (8 if i == 0 else 0)) for i, (x, y) in enumerate(top)]
    outline = [(90, 818)] + top + [(520, 858), (520, 914)] + under[::-1] + [(80, 848)]
    d = smooth(outline, tension=0.12)
    svg.add(shape(d, BARK, width=INK + 1))
    svg.add(f'<clipPath id="lower"><path d="{d}"/></clipPath>')
    svg.add(group([f'<path d="{poly([(x, y + 26) for x, y in top] + [(520, 930), (60, 930)])}" fill="{BARK_DARK}" opacity="0.4"/>'],
                  extra='clip-path="url(#lower)"'))
    for item in foliage(rng, 100, 812, 76, 64, [LEAF, LEAF_LIGHT, LEAF_DARK], 5):
        svg.add(item)


def planks(svg, top, thick):
    under = [(x, y + thick) for x, y in top]
    d = poly(top + under[::-1])
    svg.add(shape(d, PLANK, width=INK + 1))
    for x in range(int(top[0][0]) + 60, int(top[-1][0]), 64):
        y = min((p for p in top if p[0] <= x), key=lambda p: x - p[0])[1]
        svg.add(line(f"M{x} {n(y + 4)}L{x + 2} {n(y + thick - 4)}", PLANK_DARK, 4, 0.8))
    svg.add(line(poly([(x, y + thick - 8) for x, y in top], closed=False), PLANK_DARK, 6, 0.5))


def deck(svg):
    # struts from the trunk under the deck
    for a, b in (((490, 760), (220, 600)), ((660, 760), (750, 606))):
        svg.add(line(f"M{a[0]} {a[1]}L{b[0]} {b[1]}", TINTE, 26 + 2 * INK))
        svg.add(line(f"M{a[0]} {a[1]}L{b[0]} {b[1]}", BARK_LIGHT, 26))
    top = [(x, y - 2) for x, y in DECK]
    planks(svg, top, 36)
    # a little bunting under the deck's edge
    pts = [(130 + k * 60, 616 + 18 * math.sin(k * 0.9)) for k in range(0, 11)]
    svg.add(line(smooth(pts, closed=False), TINTE, 4))
    colors = ["#e2566e", "#ffd23f", "#6fb2e4", "#8fc761"]
    for k, (x, y) in enumerate(pts[:-1]):
        svg.add(shape(f"M{n(x + 8)} {n(y + 2)}L{n(x + 44)} {n(y + 4)}L{n(x + 26)} {n(y + 40)}Z", colors[k % 4], width=3.5))


def porch(svg):
    # the big branch that carries the porch
    d = smooth([(640, 700), (800, 650), (1000, 628), (1190, 612)], closed=False)
    svg.add(line(d, TINTE, 54 + 2 * INK))
    svg.add(line(d, BARK, 54))
    svg.add(line(smooth([(660, 712), (820, 666), (1000, 644), (1180, 630)], closed=False), BARK_DARK, 12, 0.5))
    for item in foliage(Rng(5), 1160, 604, 50, 46, [LEAF, LEAF_LIGHT, LEAF_DARK], 5):
        svg.add(item)
    top = [(x, y - 2) for x, y in PORCH]
    top = [(890, top[0][1]), (1140, top[1][1])]
    planks(svg, top, 32)
    # a post with a railing at the porch's end
    svg.add(shape(poly([(1124, 590), (1124, 520), (1138, 520), (1138, 590)]), PLANK, width=INK))
    svg.add(shape(smooth(ellipse_points(1131, 516, 12, 10, 8)), PLANK, width=INK))


def house(svg):
    top = 196
    wall = poly([(906, 590), (906, top), (1124, top), (1124, 590)])
    svg.add(shape(wall, WALL, width=INK + 1))
    svg.add(f'<clipPath id="wall"><path d="{wall}"/></clipPath>')
    boards = [line(f"M900 {y}H1130", WALL_DARK, 4, 0.8) for y in range(top + 30, 590, 34)]
    boards.append(f'<rect x="1076" y="{top - 10}" width="60" height="420" fill="{WALL_DARK}" opacity="0.4"/>')
    svg.add(group(boards, extra='clip-path="url(#wall)"'))
    # a round-topped door taller than she is: she has just come out of it
    door = "M914 590V362Q914 326 942 326Q970 326 970 362V590Z"
    svg.add(shape(door, DOOR, width=INK + 1))
    svg.add(line("M942 334V588", BARK_DARK, 4, 0.8))
    svg.add('<circle cx="958" cy="470" r="6" fill="#ffd766" stroke="#5a3220" stroke-width="3"/>')
    # round window up high and a square one with a flower box
    svg.add(shape(smooth(ellipse_points(1015, 258, 30, 30, 12)), WINDOW, width=INK + 1))
    svg.add(line("M1015 230V286M987 258H1043", PLANK_DARK, 6))
    svg.add(shape(poly([(1050, 452), (1050, 500), (1104, 500), (1104, 452)]), WINDOW, width=INK + 1))
    svg.add(line("M1077 452V500M1050 476H1104", PLANK_DARK, 6))
    svg.add(shape(poly([(1042, 506), (1112, 506), (1106, 528), (1048, 528)]), PLANK, width=INK))
    for x, c in ((1058, "#e2566e"), (1077, "#ffd23f"), (1096, "#f59ab9")):
        svg.add(line(f"M{x} 506L{x} 492", LEAF_DARK, 5))
        svg.add(f'<circle cx="{x}" cy="490" r="9" fill="{c}" stroke="{TINTE}" stroke-width="3.5"/>')
    # a little ledge over the nest, the way swallows like it
    svg.add(shape(poly([(970, 352), (1070, 352), (1066, 366), (974, 366)]), PLANK, width=INK))
    svg.add(f'<path d="M976 368H1064L1056 380H984Z" fill="{WALL_DARK}" opacity="0.7"/>')
    # roof with an overhang
    roof = poly([(866, top + 4), (1015, 40), (1164, top + 4), (1148, top + 16), (882, top + 16)])
    svg.add(shape(roof, ROOF, width=INK + 1))
    svg.add(f'<clipPath id="roof"><path d="{roof}"/></clipPath>')
    tiles = []
    for row, y in enumerate(range(76, top + 16, 30)):
        for x in range(850 + (row % 2) * 22, 1180, 44):
            tiles.append(f'<path d="M{x} {y}Q{x + 22} {y + 22} {x + 44} {y}" fill="none" stroke="{ROOF_DARK}" stroke-width="4" opacity="0.8"/>')
    tiles.append(f'<path d="M1015 10L1190 {top + 16}H1015Z" fill="{ROOF_DARK}" opacity="0.3"/>')
    svg.add(group(tiles, extra='clip-path="url(#roof)"'))
    svg.add(shape(smooth(ellipse_points(1015, 40, 12, 12, 8)), "#ffd766", width=INK))
    svg.add(shape(poly([(1086, 110), (1086, 60), (1114, 60), (1114, 140)]), "#b6a08a", width=INK))


def nest(svg):
    cx, cy = NEST
    bowl = smooth([(cx - 54, cy - 8), (cx - 48, cy + 22), (cx - 26, cy + 42), (cx, cy + 48), (cx + 26, cy + 42),
                   (cx + 48, cy + 22), (cx + 54, cy - 8), (cx + 26, cy - 2), (cx, cy), (cx - 26, cy - 2)], tension=0.14)
    svg.add(shape(bowl, CLAY, width=INK + 1))
    for x, y in ((-34, 10), (-12, 22), (12, 14), (34, 12), (-22, 32), (4, 36), (26, 30)):
        svg.add(f'<ellipse cx="{cx + x}" cy="{cy + y}" rx="11" ry="7" fill="{CLAY_DARK}" opacity="0.55"/>')
    svg.add(line(f"M{cx - 50} {cy - 6}Q{cx} {cy + 6} {cx + 50} {cy - 6}", "#c49a6c", 6))
    # a few straws sticking out of the rim
    for x, a in ((-42, -26), (40, 22), (16, -10)):
        svg.add(line(f"M{cx + x} {cy - 2}l{a} -22", "#e4cf82", 5))


def ladder(svg):
    x = LADDER_X
    for rail in (x - 46, x + 46):
        svg.add(line(f"M{rail} 548L{rail} {GROUND + 6}", TINTE, 12 + 2 * INK))
        svg.add(line(f"M{rail} 548L{rail} {GROUND + 6}", RUNG, 12))
    for y in range(617, GROUND, 56):
        svg.add(line(f"M{x - 46} {y}L{x + 46} {y}", TINTE, 10 + 2 * INK))
        svg.add(line(f"M{x - 46} {y}L{x + 46} {y}", RUNG, 10))


def build():
    svg = Svg(W, H)
    rng = Rng(9)
    crown(svg, rng)
    trunk(svg)
    for cx, cy, rx, ry in ((430, 250, 140, 100), (680, 200, 140, 100), (560, 150, 120, 84)):
        for item in foliage(rng, cx, cy, rx, ry, [LEAF, LEAF_LIGHT, LEAF_DARK], 6):
            svg.add(item)
    lower_branch(svg, rng)
    deck(svg)
    porch(svg)
    house(svg)
    nest(svg)
    ladder(svg)
    return svg


def main():
    build().save("kulissen/baumhaus.svg")


if __name__ == "__main__":
    main()
