"""The summer pasture of level 18 (almsommer/): Murmi's little siblings giggling and running, the
family on the summit, and the three hiding places, each giving one child away (a nose in the
hay, ears over a bush, a tail beside a rock).

The children are drawn 70 px high, the family at 0.55, the hiding places at 0.24-0.3; the ink is
widened to about 2.5 screen pixels.
"""

import os

import murmi
from gefaehrten import dicker, gestellt
from svg import TINTE, Svg, n

HEU, HEU_DUNKEL = "#e9c65e", "#c9a23e"
BUSCH, BUSCH_DUNKEL, BUSCH_HELL = "#7fbb4f", "#5d9a3a", "#a5d46c"
FELS, FELS_DUNKEL = "#b9b3a8", "#8f897e"


def kind(**kw):
    # 300 x 300, feet at (150, 290); drawn 70 px high.
    return gestellt(murmi.build(**kw), murmi.ANKER, 300, 300, (150, 290), scale=0.7, faktor=2.2)


def familie():
    svg = Svg(520, 300)
    # Mama in the middle, a child on each side and one in front.
    for (x, s, faktor, kw) in ((250, 0.72, 0.9, dict(arme="wink", mund="grin")),
                               (80, 0.38, 1.7, dict(augen_art="happy", mund="grin")),
                               (430, 0.38, 1.7, dict(arme="hoch", augen_art="happy", mund="grin")),
                               (340, 0.34, 1.8, dict(augen_art="closed"))):
        tf = (f"translate({n(x)} 292) scale({s:.3f}) "
              f"translate({n(-murmi.ANKER[0])} {n(-murmi.ANKER[1])})")
        svg.add(dicker(f'<g transform="{tf}">{murmi.build(**kw).embed(f"m{x}")}</g>', faktor))
    # Mama's flower behind her ear.
    for i in range(5):
        svg.add(f'<circle cx="{n(222 + 9 * (i % 2))}" cy="{n(80 + 4 * i)}" r="9" fill="#f08aa8" '
                f'stroke="{TINTE}" stroke-width="3"/>')
    svg.add(f'<circle cx="226" cy="88" r="6" fill="#f6d34a"/>')
    return svg


def heu_nase():
    svg = Svg(420, 300)
    huegel = "M20 292 C30 170 110 60 210 56 C320 52 392 170 400 292Z"
    svg.add(f'<path d="{huegel}" fill="{HEU}" stroke="{TINTE}" stroke-width="10" stroke-linejoin="round"/>')
    for x in range(70, 380, 36):
        svg.add(f'<path d="M{x} 280 Q{x + 12} 200 {x + 30} 150" fill="none" stroke="{HEU_DUNKEL}" '
                f'stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    # The nose: a bit of brown snout with whiskers poking out of the hay.
    svg.add(f'<ellipse cx="300" cy="200" rx="46" ry="34" fill="{murmi.FELL}" stroke="{TINTE}" stroke-width="10"/>')
    svg.add(f'<ellipse cx="320" cy="190" rx="16" ry="12" fill="{murmi.NASE}"/>')
    svg.add(f'<circle cx="315" cy="186" r="4" fill="#ffffff" opacity="0.7"/>')
    for dy in (-8, 8):
        svg.add(f'<path d="M330 {200 + dy} L380 {192 + 3 * dy}" stroke="{TINTE}" stroke-width="4" '
                f'stroke-linecap="round"/>')
    for x in (250, 286, 350):
        svg.add(f'<path d="M{x} 230 Q{x + 10} 200 {x + 4} 170" fill="none" stroke="{HEU}" '
                f'stroke-width="14" stroke-linecap="round"/>')
    return svg


def busch_ohren():
    svg = Svg(420, 320)
    # The ears first, so the bush hides the head below them.
    for x in (170, 250):
        svg.add(f'<ellipse cx="{x}" cy="92" rx="30" ry="26" fill="{murmi.FELL_DUNKEL}" stroke="{TINTE}" stroke-width="10"/>')
        svg.add(f'<ellipse cx="{x}" cy="96" rx="13" ry="11" fill="{murmi.OHR_INNEN}"/>')
    # One outline around all the leaf balls: every ball's ink first, then every fill over it.
    baelle = ((110, 230, 90), (210, 180, 100), (310, 230, 90), (210, 250, 100))
    for cx, cy, r in baelle:
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{BUSCH}" stroke="{TINTE}" stroke-width="20"/>')
    for cx, cy, r in baelle:
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{BUSCH}"/>')
    svg.add(f'<path d="M40 300 H380" stroke="{BUSCH}" stroke-width="30"/>')
    for cx, cy, r in ((170, 150, 34), (90, 210, 26), (300, 200, 28)):
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{BUSCH_HELL}" opacity="0.7"/>')
    for cx, cy in ((240, 250), (140, 270), (320, 270)):
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="40" fill="{BUSCH_DUNKEL}" opacity="0.35"/>')
    for cx, cy in ((130, 180), (260, 160), (200, 240)):
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="9" fill="#f08aa8" stroke="{TINTE}" stroke-width="4"/>')
    return svg


def fels_schwanz():
    svg = Svg(440, 300)
    # The bushy tail sticks out on the right, behind the rock.
    schwanz = "M250 250 C300 210 360 170 410 190 C438 204 430 246 396 262 C350 282 300 280 250 280Z"
    svg.add(f'<path d="{schwanz}" fill="{murmi.FELL_DUNKEL}" stroke="{TINTE}" stroke-width="10" stroke-linejoin="round"/>')
    svg.add(f'<path d="M300 250 C340 226 380 214 404 220" fill="none" stroke="{murmi.FELL}" stroke-width="10" stroke-linecap="round"/>')
    fels = "M30 292 C20 200 80 110 180 96 C270 86 330 150 344 292Z"
    svg.add(f'<path d="{fels}" fill="{FELS}" stroke="{TINTE}" stroke-width="10" stroke-linejoin="round"/>')
    svg.add(f'<path d="M230 130 C280 170 300 230 300 290 L344 292 C330 150 270 86 180 96Z" fill="{FELS_DUNKEL}" opacity="0.4"/>')
    svg.add(f'<ellipse cx="140" cy="150" rx="40" ry="18" fill="#ffffff" opacity="0.3"/>')
    svg.add(f'<path d="M40 292 H340" stroke="{BUSCH}" stroke-width="16" stroke-linecap="round"/>')
    return svg


def main():
    ordner = os.path.join(os.path.dirname(__file__), "..", "almsommer")
    os.makedirs(ordner, exist_ok=True)
    bilder = {
        "kind_kichert": kind(augen_art="happy", mund="grin"),
        "kind_rennt": kind(arme="hoch", augen_art="happy", mund="grin"),
        "familie": familie(),
        "heu_nase": heu_nase(),
        "busch_ohren": busch_ohren(),
        "fels_schwanz": fels_schwanz(),
    }
    for name, svg in bilder.items():
        with open(os.path.join(ordner, name + ".svg"), "w", encoding="utf-8") as f:
            f.write("<!-- Written by art/tools; edit the generator, not this file. -->\n")
            f.write(svg.text())


if __name__ == "__main__":
    main()
