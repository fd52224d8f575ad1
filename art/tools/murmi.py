"""Murmi, the marmot of the mountain meadow: round, upright, big cheeks and two front teeth.

A frame is 400 x 400 with his feet at (200, 380); he sits upright on his hind legs,
facing right, about 300 px tall (ears included). Ink 7, like Wimsel.
"""

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, ellipse_points, line, n, shape, smooth

W, H = 400, 400
ANKER = (200, 380)
INK = 7

FELL = "#b98556"
FELL_DUNKEL = "#94663d"
FELL_SCHATTEN = "#6e4526"
HELL = "#f0d9b0"
NASE = "#4a2a1a"
OHR_INNEN = "#d99a7a"
WANGE = "#f0806f"


def build(arme="brust", augen_art="open", mund="smile", kopf=0, scale_tail=1.0):
    """arme: brust (paws at the chest), wink (one raised), pfeif (paws at the mouth), zeig, hoch (both up)."""
    svg = Svg(W, H)
    cx, foot = 200, 380
    # the short bushy tail behind
    tail = smooth([(cx - 60, foot - 40), (cx - 110, foot - 50 * scale_tail), (cx - 140, foot - 30 * scale_tail),
                   (cx - 128, foot - 6), (cx - 80, foot - 4)])
    svg.add(shape(tail, FELL_DUNKEL, width=INK))
    # far arm behind the body when it waves
    body = smooth([(cx - 84, foot - 30), (cx - 88, foot - 100), (cx - 64, foot - 170), (cx - 20, foot - 196),
                   (cx + 40, foot - 192), (cx + 76, foot - 150), (cx + 88, foot - 80), (cx + 80, foot - 24),
                   (cx + 30, foot - 6), (cx - 40, foot - 6)])
    schattiert(svg, "mb", body, FELL, INK, [
        f'<path d="{smooth([(cx - 120, foot - 200), (cx - 50, foot - 160), (cx - 44, foot - 60), (cx - 60, foot + 10), (cx - 130, foot)])}" '
        f'fill="{FELL_SCHATTEN}" opacity="0.28"/>',
        f'<path d="{smooth(ellipse_points(cx + 22, foot - 86, 48, 72, 12))}" fill="{HELL}"/>'])
    # hind feet
    for x in (cx - 36, cx + 44):
        svg.add(blob(x, foot - 4, 30, 13, FELL_DUNKEL, width=INK))
        svg.add(line(f"M{x + 12} {foot - 10}v8M{x + 22} {foot - 10}v8", FELL_SCHATTEN, 3.5, 0.7))
    # head, turned a little toward the viewer's right
    hx, hy = cx + 14, foot - 228
    g = [f'<g transform="rotate({n(kopf)} {hx} {hy + 40})">']
    svg.add(g[0])
    for ex, ey in ((hx - 46, hy - 50), (hx + 38, hy - 56)):
        svg.add(blob(ex, ey, 18, 16, FELL_DUNKEL, width=INK))
        svg.add(f'<ellipse cx="{ex}" cy="{ey + 2}" rx="8" ry="7" fill="{OHR_INNEN}"/>')
    head = smooth([(hx - 70, hy + 10), (hx - 62, hy - 36), (hx - 24, hy - 62), (hx + 26, hy - 64), (hx + 62, hy - 40),
                   (hx + 76, hy), (hx + 70, hy + 40), (hx + 36, hy + 62), (hx - 20, hy + 62), (hx - 60, hy + 42)])
    schattiert(svg, "mh", head, FELL, INK, [
        f'<path d="{smooth([(hx - 90, hy - 20), (hx - 46, hy - 10), (hx - 40, hy + 40), (hx - 70, hy + 80), (hx - 100, hy + 40)])}" '
        f'fill="{FELL_SCHATTEN}" opacity="0.25"/>',
        f'<path d="{smooth([(hx - 20, hy + 6), (hx + 20, hy - 8), (hx + 66, hy + 4), (hx + 72, hy + 40), (hx + 30, hy + 66), (hx - 14, hy + 50)])}" fill="{HELL}"/>',
        f'<ellipse cx="{hx - 6}" cy="{hy - 48}" rx="26" ry="10" fill="#ffffff" opacity="0.22"/>'])
    augen(svg, [(hx - 14, hy - 18), (hx + 36, hy - 20)], 11, 14.5, augen_art)
    svg.add(f'<ellipse cx="{hx - 32}" cy="{hy + 12}" rx="14" ry="8" fill="{WANGE}" opacity="0.45"/>')
    svg.add(f'<ellipse cx="{hx + 54}" cy="{hy + 8}" rx="10" ry="7" fill="{WANGE}" opacity="0.4"/>')
    # nose, mouth, the two big front teeth
    nx, ny = hx + 26, hy + 8
    svg.add(shape(f"M{nx - 13} {ny - 4}Q{nx} {ny - 10} {nx + 13} {ny - 4}Q{nx + 8} {ny + 8} {nx} {ny + 8}Q{nx - 8} {ny + 8} {nx - 13} {ny - 4}Z",
                  NASE, width=4))
    if mund == "pfeif":
        svg.add(blob(nx, ny + 24, 7, 8, "#b5423a", width=4))
    else:
        svg.add(shape(f"M{nx - 8} {ny + 20}h16v14q-8 4 -16 0Z", "#ffffff", width=4))
        svg.add(line(f"M{nx} {ny + 20}v12", TINTE, 2.5, 0.7))
        wide = 26 if mund == "grin" else 20
        svg.add(line(f"M{nx} {ny + 8}v10M{nx - wide} {ny + 14}Q{nx - 12} {ny + 24} {nx} {ny + 18}Q{nx + 12} {ny + 24} {nx + wide} {ny + 14}", TINTE, 4.5))
    for k in (-1, 1):
        svg.add(line(f"M{nx + 18 * k} {ny + 10}l{34 * k} -6M{nx + 18 * k} {ny + 16}l{32 * k} 4", FELL_SCHATTEN, 2.5, 0.6))
    svg.add("</g>")
    # front paws
    arms = {
        "brust": [((cx - 4, foot - 160), (cx + 18, foot - 128), (cx + 40, foot - 136)),
                  ((cx + 52, foot - 160), (cx + 70, foot - 128), (cx + 76, foot - 140))],
        "wink": [((cx - 4, foot - 160), (cx + 18, foot - 128), (cx + 40, foot - 136)),
                 ((cx + 56, foot - 166), (cx + 104, foot - 200), (cx + 112, foot - 250))],
        "pfeif": [((cx - 4, foot - 160), (cx + 24, foot - 176), (cx + 36, foot - 206)),
                  ((cx + 56, foot - 166), (cx + 74, foot - 184), (cx + 62, foot - 206))],
        "zeig": [((cx - 4, foot - 160), (cx + 18, foot - 128), (cx + 40, foot - 136)),
                 ((cx + 56, foot - 166), (cx + 110, foot - 176), (cx + 150, foot - 190))],
        "hoch": [((cx - 24, foot - 166), (cx - 70, foot - 200), (cx - 80, foot - 250)),
                 ((cx + 56, foot - 166), (cx + 104, foot - 200), (cx + 112, foot - 250))],
    }[arme]
    for shoulder, elbow, paw in arms:
        d = smooth([shoulder, elbow, paw], closed=False)
        svg.add(line(d, TINTE, 22 + 2 * INK))
        svg.add(line(d, FELL, 22))
        svg.add(blob(paw[0], paw[1], 13, 11, FELL_DUNKEL, width=INK))
    return svg
