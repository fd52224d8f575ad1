"""The Wuschelchen, the little builders of the forest: round rose-pink balls of fluff on two small
feet, with a light face, big eyes and an acorn cap for a builder's helmet.

A frame is 512 x 512 with the feet at (256, 480), facing right; a Wuschelchen is about 370 px
tall with its cap. Body and head are one fluffy ball round (256, 300). The game draws them at
0.13 and passes a wider ink (`tinte` 19); the story and the portraits keep 8.
"""

import math

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, line, n, shape, smooth

W, H = 512, 512
ANKER = (256, 480)
MITTE = (256, 300)
RADIUS = 150

FELL = "#f0a8b4"
FELL_DUNKEL = "#d9808f"
FELL_SCHATTEN = "#b35a6c"
GESICHT = "#fde6e2"
NASE = "#8c3a4a"
WANGE = "#f0707e"
KAPPE = "#8a5a36"
KAPPE_HELL = "#b07a4a"
KAPPE_DUNKEL = "#6b4226"

# near hand, far hand: positions relative to the ball's middle
ARME = {
    "ruhe": ((150, 40), (-150, 40)),
    "wink": ((168, -130), (-150, 40)),
    "jubel": ((150, -150), (-150, -150)),
    "zeig": ((210, -20), (-150, 40)),
    "tragen": ((70, -200), (-70, -200)),
}


def flausch(cx, cy, r, count=26, tiefe=0.07, phase=0.0):
    """A round outline with soft tufts: every other point stands out a little."""
    pts = []
    for i in range(count * 2):
        a = phase + math.pi * i / count
        rr = r * (1 + tiefe * (0.6 + 0.4 * math.sin(i * 1.7))) if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return smooth(pts, tension=0.2)


def _arm(svg, schulter, hand, tinte):
    mid = ((schulter[0] + hand[0]) / 2, (schulter[1] + hand[1]) / 2 + 8)
    d = smooth([schulter, mid, hand], closed=False)
    svg.add(line(d, TINTE, 28 + 2 * tinte))
    svg.add(line(d, FELL_DUNKEL, 28))
    svg.add(blob(hand[0], hand[1], 20, 18, FELL_DUNKEL, width=tinte))


def _kappe(svg, cx, top, tinte):
    """The acorn cap, a little tilted, with a cross-hatch and a short stalk."""
    svg.add(f'<g transform="rotate(-8 {cx} {top + 40})">')
    cap = smooth([(cx - 116, top + 62), (cx - 100, top + 10), (cx - 40, top - 24), (cx + 40, top - 24),
                  (cx + 100, top + 10), (cx + 116, top + 62), (cx, top + 76)], tension=0.17)
    hatch = []
    for k in range(-5, 6):
        x = cx + k * 24
        hatch.append(f"M{x - 30} {top + 70}L{x + 30} {top - 30}M{x + 30} {top + 70}L{x - 30} {top - 30}")
    schattiert(svg, "wk", cap, KAPPE, tinte, [
        line("".join(hatch), KAPPE_DUNKEL, 4, 0.6),
        f'<path d="{smooth([(cx - 130, top + 40), (cx + 130, top + 40), (cx + 130, top + 90), (cx - 130, top + 90)])}" '
        f'fill="{KAPPE_DUNKEL}" opacity="0.35"/>',
        f'<ellipse cx="{cx - 30}" cy="{top - 2}" rx="44" ry="14" fill="{KAPPE_HELL}" opacity="0.7"/>'])
    svg.add(line(f"M{cx + 4} {top - 22}q4 -26 26 -34", TINTE, 12 + 2 * tinte * 0.6))
    svg.add(line(f"M{cx + 4} {top - 22}q4 -26 26 -34", KAPPE_HELL, 12))
    svg.add("</g>")


def build(arme="ruhe", augen_art="open", mund="smile", tinte=8):
    """arme: ruhe, wink (near hand up), jubel (both up), zeig (near hand forward), tragen (both
    hands above the cap, holding a load)."""
    svg = Svg(W, H)
    cx, cy = MITTE
    foot = ANKER[1]
    near, far = ARME[arme]
    # the far arm and the feet behind the ball
    _arm(svg, (cx - 110, cy + 10), (cx + far[0], cy + far[1]), tinte)
    for x in (cx - 56, cx + 60):
        svg.add(blob(x, foot - 20, 44, 22, FELL_DUNKEL, width=tinte))
    ball = flausch(cx, cy, RADIUS)
    schattiert(svg, "wb", ball, FELL, tinte, [
        f'<path d="{smooth([(cx - 200, cy - 80), (cx - 90, cy - 40), (cx - 60, cy + 80), (cx + 40, cy + 150), (cx - 120, cy + 200), (cx - 200, cy + 100)])}" '
        f'fill="{FELL_SCHATTEN}" opacity="0.3"/>',
        f'<path d="{smooth([(cx - 40, cy - 34), (cx + 40, cy - 64), (cx + 126, cy - 30), (cx + 138, cy + 40), (cx + 80, cy + 96), (cx - 10, cy + 90), (cx - 50, cy + 30)])}" '
        f'fill="{GESICHT}"/>',
        f'<ellipse cx="{cx - 60}" cy="{cy - 110}" rx="50" ry="20" fill="#ffffff" opacity="0.3"/>',
        line(f"M{cx - 116} {cy + 20}q10 -16 24 -8M{cx - 100} {cy + 80}q12 -14 24 -4M{cx - 60} {cy + 120}q12 -12 24 0"
             f"M{cx + 20} {cy + 126}q14 -10 26 2", FELL_DUNKEL, 5, 0.8)])
    # face, a little to the right as she looks that way
    ex, ey = cx + 30, cy - 16
    augen(svg, [(ex - 12, ey), (ex + 50, ey - 4)], 16, 21, augen_art, 7)
    for x, y in ((ex - 40, ey + 38), (ex + 84, ey + 32)):
        svg.add(f'<ellipse cx="{x}" cy="{y}" rx="18" ry="11" fill="{WANGE}" opacity="0.45"/>')
    nx, ny = ex + 24, ey + 28
    svg.add(blob(nx, ny, 11, 8, NASE, width=4))
    if mund == "open":
        svg.add(shape(f"M{nx - 16} {ny + 14}Q{nx} {ny + 20} {nx + 16} {ny + 14}Q{nx + 12} {ny + 38} {nx} {ny + 38}"
                      f"Q{nx - 12} {ny + 38} {nx - 16} {ny + 14}Z", "#b5423a", width=4.5))
    else:
        wide = 24 if mund == "grin" else 18
        svg.add(line(f"M{nx - wide} {ny + 12}Q{nx - 10} {ny + 24} {nx} {ny + 14}Q{nx + 10} {ny + 24} {nx + wide} {ny + 12}",
                     TINTE, 5))
    _kappe(svg, cx - 6, cy - RADIUS - 12, tinte)
    _arm(svg, (cx + 100, cy + 20), (cx + near[0], cy + near[1]), tinte)
    return svg
