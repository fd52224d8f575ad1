"""The pictures of level 19 "Die Lehmpfütze".

- wimsel/lehm_traegt, lehm_knetet, lehm_stolz: Wimsel carrying a lump of clay, kneading it
  into the hollow, and proud and covered in clay (her own rig, wimsel.py).
- figuren/silli_muede: a swallow perched and tired, 420 x 320, its feet at (254, 243), drawn at 0.17.
- heim/lehm: a lump of wet clay, 200 x 160, drawn at 0.28.
- heim/bachstein: the stone in the stream, 260 x 110, its flat top 32 rows below the picture's
  top, drawn at 0.5.
- heim/mulde_0..3: Liora's hollow, 400 x 140, dry and cracked, lined with clay, full of water,
  and with the clay the swallows left; drawn at (0.58, 0.44).
- heim/nest_0..3: the swallows' nest growing in four stages, 320 x 320, drawn at 0.255.
- heim/schwalbe_fliegt: a swallow in flight with a ball of clay in its beak, 420 x 440.
- heim/regenwolke: the kobold's rain cloud, 500 x 260, drawn at 0.6.
- heim/spritzer: the splash of her jump, 400 x 240, drawn at 0.35.
"""

import gefaehrten
import schwalben
import wimsel
from buehne import blob
from svg import TINTE, Svg, ellipse_points, line, shape, smooth

LEHM = "#9a6a3c"
LEHM_HELL = "#c08a52"
LEHM_DUNKEL = "#74482a"
WASSER = "#8fd0ee"


def klumpen(at, r=26):
    x, y = at
    return [shape(smooth(ellipse_points(x, y, r, r * 0.8, 9, 0.3)), LEHM, width=wimsel.INK - 1),
            f'<ellipse cx="{x - r * 0.3}" cy="{y - r * 0.3}" rx="{r * 0.35}" ry="{r * 0.2}" fill="{LEHM_HELL}"/>']


def posen():
    p = {}
    p["lehm_traegt"] = wimsel.Pose(eyes="happy", mouth="smile", arm_near=((44, -52), (72, -46)),
                                   arm_far=((30, -56), (60, -50)), held=klumpen((80, -44)))
    p["lehm_knetet"] = wimsel.Pose(dy=22, lean=18, eyes="closed", mouth="grin",
                                   arm_near=((52, -30), (86, -4)), arm_far=((34, -30), (70, -2)),
                                   leg_near=((330, 370), (318, 399), 0), leg_far=((300, 372), (286, 399), 0),
                                   held=klumpen((92, 6), 30),
                                   front=wimsel.mud([(340, 330, 10), (300, 380, 9), (360, 250, 8)]))
    p["lehm_stolz"] = wimsel.Pose(eyes="happy", mouth="grin", head_tilt=-6,
                                  arm_near=((60, -100), (96, -126)), arm_far=((-50, -110), (-76, -146)),
                                  tail=wimsel.UP_TAIL,
                                  front=wimsel.mud([(300, 330, 16), (276, 372, 12), (330, 200, 13), (250, 150, 10),
                                                    (170, 300, 18), (130, 200, 14), (310, 402, 10), (390, 250, 12)]))
    return p


def silli_muede():
    return gefaehrten.gestellt(schwalben.sitzend(muede=True), schwalben.SITZ, 420, 320, (254, 243), scale=0.62,
                               faktor=1.8)


def lehm():
    svg = Svg(200, 160)
    for e in klumpen((100, 86), 70):
        svg.add(e.replace(f'stroke-width="{wimsel.INK - 1}"', 'stroke-width="9"'))
    svg.add(line("M60 70q20 -14 40 -4M90 112q20 -10 36 0", LEHM_DUNKEL, 6, 0.7))
    return svg


def bachstein():
    svg = Svg(260, 110)
    svg.add(shape(smooth([(20, 90), (30, 40), (80, 28), (180, 28), (236, 40), (246, 90), (130, 104)], tension=0.15),
                  "#b7ad9f", width=12))
    svg.add(f'<ellipse cx="120" cy="44" rx="80" ry="10" fill="#d8d0c2" opacity="0.8"/>')
    svg.add(f'<ellipse cx="180" cy="80" rx="50" ry="14" fill="#8e8274" opacity="0.5"/>')
    return svg


def mulde(stufe):
    svg = Svg(400, 140)
    rand = smooth([(10, 60), (60, 30), (200, 22), (340, 30), (390, 60), (340, 110), (200, 126), (60, 110)], tension=0.15)
    innen = smooth([(50, 64), (120, 44), (200, 40), (280, 44), (350, 64), (290, 96), (200, 106), (110, 96)], tension=0.15)
    svg.add(shape(rand, "#b57a47", width=8))
    fuellung = {0: "#c99a66", 1: LEHM, 2: WASSER, 3: WASSER}[stufe]
    svg.add(shape(innen, fuellung, width=6))
    if stufe == 0:
        svg.add(line("M120 60l30 14l-10 20M200 50l-6 22l24 14M260 60l20 20l-12 12", "#8a5a36", 5))
    if stufe == 1:
        svg.add(line("M100 70q40 -12 80 0M210 84q40 -12 80 0", LEHM_DUNKEL, 5, 0.7))
    if stufe >= 2:
        svg.add(f'<ellipse cx="170" cy="60" rx="60" ry="8" fill="#ffffff" opacity="0.6"/>')
        svg.add(line("M250 80q20 -8 40 0", "#5aa8d8", 5, 0.8))
    if stufe == 3:
        for x in (90, 320):
            svg.add(blob(x, 58, 16, 11, LEHM, width=5))
    return svg


def schwalbe_fliegt():
    svg = schwalben.fliegend(schlag=0.5)
    bx, by = schwalben.FLUG
    for e in klumpen((bx + 150, by - 20), 20):
        svg.add(e)
    return svg


def regenwolke():
    svg = Svg(500, 260)
    for x, y, rx, ry in ((250, 150, 170, 80), (140, 160, 100, 64), (360, 160, 100, 64), (230, 96, 100, 70)):
        svg.add(blob(x, y, rx, ry, "#d6dee9", width=10, count=12, extra='stroke-opacity="0.6"'))
    for x, y, rx, ry in ((250, 150, 164, 74), (140, 160, 94, 58), (360, 160, 94, 58), (230, 96, 94, 64)):
        svg.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#d6dee9"/>')
    svg.add(f'<ellipse cx="260" cy="196" rx="170" ry="20" fill="#a9b8cc" opacity="0.6"/>')
    return svg


def spritzer():
    svg = Svg(400, 240)
    for k, (dx, dy, r) in enumerate(((-120, -60, 18), (-70, -120, 22), (0, -150, 24), (70, -120, 22), (120, -60, 18),
                                     (-160, -10, 14), (160, -10, 14))):
        svg.add(blob(200 + dx, 200 + dy, r, r * 1.2, WASSER, width=6, count=8, start=k))
    svg.add(f'<ellipse cx="200" cy="210" rx="170" ry="22" fill="{WASSER}" stroke="{TINTE}" stroke-width="6"/>')
    return svg


NEST_UMRISSE = [
    [(78, 145), (104, 139), (114, 171), (90, 206), (50, 212), (57, 171)],
    [(62, 140), (88, 143), (110, 157), (152, 157), (198, 145), (207, 202), (165, 246), (57, 244), (49, 190)],
    [(53, 156), (99, 134), (154, 123), (225, 129), (268, 155), (259, 220), (229, 278), (55, 280), (49, 208)],
    [(53, 160), (94, 127), (132, 117), (231, 116), (263, 122), (275, 183), (249, 253), (221, 280), (55, 284),
     (49, 208)],
]


def nest(stufe):
    """The swallows' nest of clay balls, growing stage by stage inside its outline; the game cuts
    each stage out along the same outline."""
    svg = Svg(320, 320)
    pts = NEST_UMRISSE[stufe]
    d = smooth([(x, y) for x, y in pts], tension=0.08)
    svg.define(f'<clipPath id="nest{stufe}"><path d="{d}"/></clipPath>')
    balls = [f'<path d="{d}" fill="{LEHM}"/>']
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    for row, y in enumerate(range(min(ys) + 6, max(ys) + 14, 18)):
        for x in range(min(xs) + (row % 2) * 10, max(xs) + 14, 20):
            balls.append(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="9" fill="{LEHM_HELL if (x + y) % 3 else LEHM}" '
                         f'stroke="{LEHM_DUNKEL}" stroke-width="3"/>')
    if stufe == 3:
        balls.append(f'<ellipse cx="160" cy="130" rx="100" ry="14" fill="{LEHM_DUNKEL}"/>')
    svg.add(f'<g clip-path="url(#nest{stufe})">' + "".join(balls) + "</g>")
    svg.add(f'<path d="{d}" fill="none" stroke="{TINTE}" stroke-width="8" stroke-linejoin="round"/>')
    return svg


def main():
    for name, pose in posen().items():
        wimsel.build(pose).save(f"wimsel/{name}.svg")
    silli_muede().save("figuren/silli_muede.svg")
    lehm().save("heim/lehm.svg")
    bachstein().save("heim/bachstein.svg")
    for i in range(4):
        mulde(i).save(f"heim/mulde_{i}.svg")
    for i in range(4):
        nest(i).save(f"heim/nest_{i}.svg")
    schwalbe_fliegt().save("heim/schwalbe_fliegt.svg")
    regenwolke().save("heim/regenwolke.svg")
    spritzer().save("heim/spritzer.svg")


if __name__ == "__main__":
    main()
