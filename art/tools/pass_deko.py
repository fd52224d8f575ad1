"""What stands on the way to the pass and on it: dwarf pines, the signpost, cairns, snow patches
and tracks, snowy rocks, alpine buttercups and edelweiss, the icicles under the snow band, and
the little ibex resting, blinking and chewing.

Everything stands on the middle of its bottom edge. The icicles hang from their top edge under a
snow band 230 px wide (drawn at 0.4). The ibex is drawn at 0.33, faces left, and its back (rows
122 to 128, columns 185 to 415) carries the heroine.
"""

import math

from alpen_murmi import ROCK, ROCK_DARK, ROCK_LIGHT, edelweiss, rock_body
from passweg import SNOW, SNOW_SHADE
from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth

NEEDLES = "#5f9a6a"
NEEDLES_DARK = "#4a7f56"
WOOD = "#9a6239"
WOOD_LIGHT = "#d9a46a"
FUR = "#a98a6a"
FUR_DARK = "#7d6248"
FUR_LIGHT = "#d9c4a6"
HORN = "#c9b48c"


def latsche():
    """A dwarf pine: a low round bush of needles."""
    w, h = 600, 360
    svg = Svg(w, h)
    ink = 2.5 / 0.28
    rng = Rng(3)
    svg.add(line("M300 352Q290 300 250 260M300 352Q320 290 380 250", WOOD, 22))
    for cx, cy, r in ((170, 250, 110), (300, 190, 140), (440, 240, 120), (250, 290, 90), (380, 300, 80)):
        pts = [(cx + math.cos(a) * r * rng.uniform(0.9, 1.05), cy + math.sin(a) * r * 0.7 * rng.uniform(0.9, 1.05))
               for a in (2 * math.pi * k / 14 for k in range(14))]
        svg.add(shape(smooth(pts, tension=0.2), NEEDLES, width=ink))
    for _ in range(26):
        x, y = rng.uniform(90, 520), rng.uniform(110, 320)
        svg.add(line(f"M{n(x)} {n(y)}l{n(rng.uniform(-14, 14))} -18", NEEDLES_DARK, 5, 0.7))
    return svg, "pass/latsche.svg"


def wegweiser():
    w, h = 500, 900
    svg = Svg(w, h)
    ink = 2.5 / 0.24
    svg.add(shape(poly([(232, 120), (268, 120), (272, 892), (228, 892)]), WOOD, width=ink))
    for y, d in ((190, 1), (330, -1)):
        tip = 470 if d > 0 else 30
        base = 250
        board = poly([(base, y - 44), (tip - 60 * d, y - 44), (tip, y), (tip - 60 * d, y + 44), (base, y + 44)])
        svg.add(shape(board, WOOD_LIGHT, width=ink))
        svg.add(line(f"M{n(base + 40 * d)} {n(y)}H{n(tip - 90 * d)}", WOOD, 10, 0.7))
    svg.add(f'<circle cx="250" cy="190" r="9" fill="{TINTE}"/><circle cx="250" cy="330" r="9" fill="{TINTE}"/>')
    return svg, "pass/wegweiser.svg"


def steinmann():
    """A cairn: flat stones stacked by walkers."""
    w, h = 400, 560
    svg = Svg(w, h)
    ink = 2.5 / 0.2
    for cx, cy, rx, ry in ((200, 500, 150, 52), (196, 412, 120, 46), (206, 330, 96, 40), (198, 258, 74, 34),
                           (204, 196, 54, 28), (200, 146, 36, 22)):
        svg.add(shape(smooth(ellipse_points(cx, cy, rx, ry, 12)), ROCK, width=ink))
        svg.add(f'<ellipse cx="{cx - rx * 0.3}" cy="{cy - ry * 0.35}" rx="{rx * 0.35}" ry="{ry * 0.25}" fill="{ROCK_LIGHT}" opacity="0.8"/>')
    return svg, "pass/steinmann.svg"


def schneefleck():
    w, h = 700, 160
    svg = Svg(w, h)
    ink = 2.5 / 0.24
    d = smooth([(20, 150), (80, 96), (200, 70), (360, 60), (520, 74), (640, 100), (684, 150)], tension=0.16)
    svg.add(shape(d, SNOW, width=ink))
    svg.add(line("M120 130Q360 100 600 130", SNOW_SHADE, 12, 0.8))
    return svg, "pass/schneefleck.svg"


def spuren():
    """Tracks of small hooves in a snow patch."""
    svg, _ = schneefleck()
    for k in range(6):
        x, y = 150 + k * 80, 118 - (k % 2) * 22
        for dx in (-9, 9):
            svg.add(f'<ellipse cx="{x + dx}" cy="{y}" rx="7" ry="13" fill="{SNOW_SHADE}"/>')
    return svg, "pass/spuren.svg"


def schneefels():
    w, h = 500, 320
    svg = Svg(w, h)
    ink = 2.5 / 0.28
    pts = [(16, 312), (30, 160), (110, 60), (240, 36), (380, 64), (470, 170), (486, 312)]
    rock_body(svg, pts, ink, (150, 110))
    cap = smooth([(60, 110), (120, 46), (240, 24), (370, 52), (440, 120), (380, 100), (300, 120), (200, 96), (120, 124)],
                 tension=0.16)
    svg.add(shape(cap, SNOW, width=ink))
    return svg, "pass/schneefels.svg"


def hahnenfuss():
    """The white alpine buttercup of the snowfields."""
    svg = Svg(300, 460)
    ink = 13
    for pts in ([(150, 452), (140, 320), (110, 190)], [(150, 452), (170, 330), (200, 240)]):
        d = smooth(pts, closed=False)
        svg.add(line(d, TINTE, 12 + 2 * ink) + line(d, "#6aa845", 12))
    for x, y, s in ((110, 170, 1.0), (202, 222, 0.8)):
        for k in range(5):
            a = 2 * math.pi * k / 5 - math.pi / 2
            svg.add(shape(smooth(ellipse_points(x + math.cos(a) * 34 * s, y + math.sin(a) * 34 * s, 30 * s, 30 * s, 10)),
                          "#ffffff", width=ink))
        svg.add(shape(smooth(ellipse_points(x, y, 18 * s, 18 * s, 10)), "#f2d74a", width=ink))
    return svg, "pass/hahnenfuss.svg"


def eiszapfen():
    """Icicles hanging from their top edge, as wide as the snow band they hang from."""
    w, h = 575, 200
    svg = Svg(w, h)
    ink = 2.5 / 0.4
    rng = Rng(9)
    x = 30
    while x < w - 30:
        length = rng.uniform(60, 180)
        width = rng.uniform(18, 30)
        d = smooth([(x - width / 2, 4), (x + width / 2, 4), (x + 3, length), (x - 3, length)], tension=0.12)
        svg.add(shape(d, "#e4f2ff", width=ink))
        svg.add(line(f"M{n(x - width / 5)} 14L{n(x - 1)} {n(length * 0.7)}", "#ffffff", 4, 0.9))
        x += rng.uniform(34, 60)
    return svg, "pass/eiszapfen.svg"


def steinbock(frame):
    """The little ibex facing left: horns swept back, a short beard, a round back to stand on."""
    w, h = 480, 440
    svg = Svg(w, h)
    ink = 2.5 / 0.33
    for x, lean in ((210, -4), (250, 4), (370, -4), (400, 6)):
        svg.add(line(f"M{x} 300L{x + lean} 428", TINTE, 30 + 2 * ink) + line(f"M{x} 300L{x + lean} 428", FUR_DARK if x in (250, 400) else FUR, 30))
        svg.add(shape(smooth(ellipse_points(x + lean, 428, 18, 10, 8)), "#4a3a2c", width=ink))
    body = smooth([(175, 150), (300, 122), (420, 132), (450, 200), (420, 300), (300, 318), (190, 300), (160, 220)], tension=0.16)
    svg.define(f'<clipPath id="leib"><path d="{body}"/></clipPath>')
    svg.add(shape(body, FUR, width=ink))
    svg.add(group([f'<rect x="160" y="250" width="320" height="100" fill="{FUR_LIGHT}" opacity="0.7"/>',
                   f'<rect x="380" y="100" width="100" height="240" fill="{FUR_DARK}" opacity="0.35"/>'],
                  extra='clip-path="url(#leib)"'))
    svg.add(shape(body, "none", width=ink))
    svg.add(shape(smooth([(430, 150), (470, 120), (462, 170)], tension=0.2), FUR_DARK, width=ink))  # tail
    # neck and head
    svg.add(shape(smooth([(160, 230), (130, 150), (150, 120), (200, 140), (215, 210)], tension=0.18), FUR, width=ink))
    for dx, col in ((18, HORN), (0, "#d9c7a0")):
        horn = f"M{118 + dx} 92Q{100 + dx} 20 {170 + dx} 8"
        svg.add(line(horn, TINTE, 22 + 2 * ink) + line(horn, col, 22))
        svg.add(line(f"M{104 + dx} 60l14 -4M{112 + dx} 36l14 2", "#a8946c", 4))
    head = smooth([(70, 150), (90, 104), (140, 86), (180, 110), (176, 150), (120, 176), (80, 172)], tension=0.16)
    svg.add(shape(head, FUR, width=ink))
    svg.add(shape(smooth([(150, 92), (186, 70), (176, 110)], tension=0.2), FUR_DARK, width=ink))  # ear
    svg.add(shape(smooth([(96, 170), (106, 206), (118, 172)], tension=0.2), FUR_DARK, width=ink * 0.8))  # beard
    svg.add(f'<ellipse cx="80" cy="150" rx="10" ry="8" fill="{TINTE}"/>')  # nose
    if frame == "blinzeln":
        svg.add(line("M116 124q12 8 24 0", TINTE, 6))
    else:
        svg.add(f'<circle cx="128" cy="124" r="11" fill="{TINTE}"/><circle cx="124" cy="120" r="4" fill="#ffffff"/>')
    if frame == "kau":
        svg.add(line("M84 166q14 8 30 2", TINTE, 6))
        for dx, dy in ((-10, 0), (-4, -10), (4, -4)):
            svg.add(line(f"M{96 + dx} 168l{-14 + dy} {20 - dy}", "#7fbb4f", 7))
    else:
        svg.add(line("M88 164q12 4 24 0", TINTE, 5))
    svg.add(f'<ellipse cx="150" cy="146" rx="12" ry="7" fill="#e9a9a0" opacity="0.6"/>')
    return svg, f"pass/steinbock_{frame}.svg"


def main():
    for build, args in ((latsche, ()), (wegweiser, ()), (steinmann, ()), (schneefleck, ()), (spuren, ()),
                        (schneefels, ()), (hahnenfuss, ()), (eiszapfen, ()), (steinbock, ("ruhe",)),
                        (steinbock, ("blinzeln",)), (steinbock, ("kau",))):
        svg, rel = build(*args)
        svg.save(rel)
    svg, _ = edelweiss()
    svg.save("pass/edelweiss.svg")


if __name__ == "__main__":
    main()
