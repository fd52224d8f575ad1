"""The jackdaw, the patrol bird of the hard difficulty: a cheeky little crow looking left.

Frames are 300 x 320 with the bird's middle at (150, 160); the game draws them 74 px wide
(about 0.25), so the ink is 10. Four flight frames (wings up, level, down, level) and a
startled one with both wings flung up, ruffled feathers and wide eyes. Dark slate plumage
with a grey nape, a pale eye, a short yellow beak and red legs, like the game's drawn bird.
"""

from buehne import augen
from svg import TINTE, Svg, ellipse_points, group, line, n, rot, shape, smooth

W, H = 300, 320
MITTE = (150, 160)
INK = 10

GEFIEDER = "#3a3a4c"
DUNKEL = "#2b2b38"
FLUEGEL = "#4a4a60"
NACKEN = "#8d90a2"
HELL = "#6c6f86"
SCHNABEL = "#f2c230"
BEINE = "#d8402e"


def _fluegel(winkel, farbe, schulter):
    """A wing from the shoulder toward the back (right), raised by winkel degrees."""
    form = [(0, -14), (40, -30), (86, -26), (118, -8), (100, 0), (112, 12), (84, 14), (90, 26), (40, 22), (0, 16)]
    pts = [rot(p, -winkel) for p in form]
    pts = [(schulter[0] + x, schulter[1] + y) for x, y in pts]
    feder = [rot(p, -winkel) for p in ((30, -4), (92, -8))]
    out = [shape(smooth(pts, tension=0.14), farbe, width=INK)]
    out.append(line(f"M{n(schulter[0] + feder[0][0])} {n(schulter[1] + feder[0][1])}"
                    f"L{n(schulter[0] + feder[1][0])} {n(schulter[1] + feder[1][1])}", HELL, 5, 0.6))
    return out


def build(schlag=0.0, erschrocken=False):
    """schlag: the near wing's beat, 1 up, 0 level, -1 down."""
    svg = Svg(W, H)
    cx, cy = MITTE
    parts = []
    winkel = 38 * schlag
    if erschrocken:
        winkel = 70
    # the far wing behind, a little higher
    parts += _fluegel(winkel + 18, DUNKEL, (cx + 6, cy - 18))
    # the fanned tail
    parts.append(shape(smooth([(cx + 50, cy - 4), (cx + 118, cy - 22), (cx + 132, cy - 4), (cx + 124, cy + 8),
                               (cx + 134, cy + 20), (cx + 112, cy + 30), (cx + 48, cy + 24)], tension=0.14),
                       DUNKEL, width=INK))
    # legs, tucked back in flight, dangling when startled
    if erschrocken:
        legs = f"M{cx - 4} {cy + 44}l-6 26l-12 4M{cx - 10} {cy + 70}l8 6M{cx + 18} {cy + 42}l4 26l-10 6M{cx + 22} {cy + 68}l10 4"
    else:
        legs = f"M{cx + 8} {cy + 44}l22 14l14 -2M{cx + 24} {cy + 40}l22 12l12 -4"
    parts.append(line(legs, TINTE, 12))
    parts.append(line(legs, BEINE, 6))
    # body
    body = smooth(ellipse_points(cx + 10, cy + 6, 66, 46, 14))
    parts.append(shape(body, GEFIEDER, width=INK))
    parts.append(f'<clipPath id="leib"><path d="{body}"/></clipPath>')
    parts.append(group([f'<ellipse cx="{cx + 30}" cy="{cy + 40}" rx="70" ry="26" fill="{DUNKEL}" opacity="0.5"/>',
                        f'<ellipse cx="{cx - 10}" cy="{cy - 18}" rx="34" ry="12" fill="#ffffff" opacity="0.12"/>'],
                       extra='clip-path="url(#leib)"'))
    # head with its grey nape, looking left
    hx, hy = cx - 56, cy - 30
    if erschrocken:
        hy -= 6
        parts.append(line(f"M{hx - 4} {hy - 40}l-6 -24M{hx + 10} {hy - 42}l4 -26M{hx + 24} {hy - 36}l12 -20",
                          TINTE, 6))
    kopf = smooth(ellipse_points(hx, hy, 44, 40, 12))
    parts.append(shape(kopf, GEFIEDER, width=INK))
    parts.append(f'<clipPath id="kopf"><path d="{kopf}"/></clipPath>')
    parts.append(group([f'<path d="{smooth([(hx + 8, hy - 44), (hx + 50, hy - 30), (hx + 52, hy + 30), (hx + 20, hy + 46), (hx + 14, hy)])}" '
                        f'fill="{NACKEN}" opacity="0.7"/>'], extra='clip-path="url(#kopf)"'))
    # beak
    bx, by = hx - 36, hy + 4
    if erschrocken:
        parts.append(shape(f"M{bx + 6} {by - 16}L{bx - 36} {by - 12}L{bx + 2} {by - 1}Z", SCHNABEL, width=INK - 3))
        parts.append(shape(f"M{bx + 2} {by + 5}L{bx - 28} {by + 16}L{bx + 6} {by + 16}Z", SCHNABEL, width=INK - 3))
    else:
        parts.append(shape(f"M{bx + 6} {by - 16}L{bx - 40} {by + 1}L{bx + 6} {by + 14}Z", SCHNABEL, width=INK - 3))
        parts.append(line(f"M{bx + 2} {by + 1}L{bx - 24} {by + 1}", "#c99a20", 3))
    svg.add(group(parts))
    # the pale jackdaw eye
    ex, ey = hx - 12, hy - 8
    svg.add(f'<circle cx="{ex}" cy="{ey}" r="{17 if erschrocken else 14}" fill="#eef4f8" stroke="{TINTE}" stroke-width="5"/>')
    if erschrocken:
        svg.add(f'<circle cx="{ex - 2}" cy="{ey}" r="5" fill="{TINTE}"/>')
    else:
        augen(svg, [(ex - 3, ey + 1)], 8, 9, "open", 5)
    svg.add(f'<ellipse cx="{ex + 10}" cy="{ey + 22}" rx="10" ry="6" fill="#f08a7a" opacity="0.45"/>')
    # the near wing in front of the body
    for e in _fluegel(winkel, FLUEGEL, (cx - 4, cy - 8)):
        svg.add(e)
    if erschrocken:
        svg.add(line(f"M{hx - 60} {hy - 44}l-12 -10M{hx - 68} {hy - 24}l-14 -2M{hx - 64} {hy - 4}l-12 8", TINTE, 5, 0.8))
    return svg


def main():
    for i, schlag in enumerate((1.0, 0.0, -1.0, 0.0)):
        build(schlag).save(f"gegner/dohle_flug_{i}.svg")
    build(erschrocken=True).save("gegner/dohle_erschrocken.svg")


if __name__ == "__main__":
    main()
