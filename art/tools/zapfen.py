"""The rolling pine cones of the Alps (gegner/zapfen_1..3).

A frame is 120 x 120 with the cone's middle at (60, 60), which the game turns as it rolls
and draws 40.8 px high (0.34): a long spruce cone, a round pine cone and a small cone with
a sprig of needles. Ink 6.
"""

import math

from buehne import schattiert
from svg import TINTE, Svg, group, line, n, rot, shape, smooth

INK = 6
KOERPER = "#8a5a2b"
SCHUPPE = "#c08a4e"
SCHUPPE_DUNKEL = "#74482a"
NADEL = "#5f9a40"


def umriss(laenge, breite, spitz):
    """A cone lying along x, its stem end at -laenge/2, narrowing to the tip at +laenge/2."""
    pts = []
    for i in range(16):
        t = i / 15
        x = -laenge / 2 + laenge * t
        w = breite / 2 * math.sin(math.pi * (0.12 + 0.88 * t)) ** spitz
        pts.append((x, -w))
    for i in range(15, -1, -1):
        t = i / 15
        x = -laenge / 2 + laenge * t
        w = breite / 2 * math.sin(math.pi * (0.12 + 0.88 * t)) ** spitz
        pts.append((x, w))
    return pts


def schuppen(laenge, breite, reihen, spitz):
    """Rows of rounded scales, each a small arc opening toward the stem."""
    out = []
    for r in range(reihen):
        t = (r + 0.6) / (reihen + 0.4)
        x = -laenge / 2 + laenge * t
        w = breite / 2 * math.sin(math.pi * (0.12 + 0.88 * t)) ** spitz
        count = 3 if w > 14 else 2
        for k in range(count):
            y = (k - (count - 1) / 2) * w * 0.62
            s = max(6.0, w * 0.36)
            out.append(shape(f"M{n(x - s)} {n(y - s * 0.8)}Q{n(x + s * 0.9)} {n(y)} {n(x - s)} {n(y + s * 0.8)}",
                             SCHUPPE, ink=SCHUPPE_DUNKEL, width=2.5))
    return out


def zapfen(laenge, breite, reihen, spitz, drehung, zweig=False):
    svg = Svg(120, 120)
    pts = [rot(p, drehung) for p in umriss(laenge, breite, spitz)]
    d = smooth([(60 + x, 60 + y) for x, y in pts], tension=0.12)
    inner = [group(schuppen(laenge, breite, reihen, spitz), f"translate(60 60) rotate({drehung})"),
             f'<path d="M0 66L120 88V120H0Z" fill="{SCHUPPE_DUNKEL}" opacity="0.35"/>',
             f'<ellipse cx="44" cy="40" rx="16" ry="7" fill="#ffffff" opacity="0.25" transform="rotate(-30 44 40)"/>']
    stiel = rot((-laenge / 2 - 8, 0), drehung)
    wurzel = rot((-laenge / 2 + 4, 0), drehung)
    svg.add(line(f"M{n(60 + wurzel[0])} {n(60 + wurzel[1])}L{n(60 + stiel[0])} {n(60 + stiel[1])}", TINTE, 11))
    svg.add(line(f"M{n(60 + wurzel[0])} {n(60 + wurzel[1])}L{n(60 + stiel[0])} {n(60 + stiel[1])}", SCHUPPE_DUNKEL, 5))
    if zweig:
        for a in (-60, -30, 0, 30, 60):
            tip = rot((-laenge / 2 - 8 - 22 * math.cos(math.radians(a)), 22 * math.sin(math.radians(a))), drehung)
            svg.add(line(f"M{n(60 + stiel[0])} {n(60 + stiel[1])}L{n(60 + tip[0])} {n(60 + tip[1])}", TINTE, 7))
            svg.add(line(f"M{n(60 + stiel[0])} {n(60 + stiel[1])}L{n(60 + tip[0])} {n(60 + tip[1])}", NADEL, 3))
    schattiert(svg, "z", d, KOERPER, INK, inner)
    return svg


def main():
    zapfen(96, 52, 6, 0.9, 35).save("gegner/zapfen_1.svg")
    zapfen(80, 70, 5, 0.6, -20).save("gegner/zapfen_2.svg")
    zapfen(70, 44, 4, 0.8, 55, zweig=True).save("gegner/zapfen_3.svg")


if __name__ == "__main__":
    main()
