"""Dora, the small dromedary: sandy, one hump under a striped blanket, long lashes.

A frame is 620 x 760 with the middle between her feet at (300, 740); standing she is
about 560 px tall to the ears, facing right; kneeling her belly lies on the ground.
Ink 8.
"""

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, line, n, shape, smooth

W, H = 620, 760
ANKER = (300, 740)
INK = 8

FELL = "#ddb078"
FELL_DUNKEL = "#c0925a"
SCHATTEN = "#9c6e3e"
HELL = "#f2d7a8"
DECKE = "#c25a35"
DECKE_HELL = "#f2b94a"
DECKE_BLAU = "#3f88c8"
WANGE = "#f0806f"


def bein(svg, top, foot, color, knie=0):
    knee = ((top[0] + foot[0]) / 2 + knie, (top[1] + foot[1]) / 2)
    d = smooth([top, knee, foot], closed=False)
    svg.add(line(d, TINTE, 30 + 2 * INK))
    svg.add(line(d, color, 30))
    svg.add(blob(knee[0], knee[1], 19, 16, color, width=INK))
    svg.add(blob(foot[0] + 6, foot[1] + 2, 24, 12, color, width=INK))


def build(kniet=False, augen_art="open", mund="smile", kopf=0):
    svg = Svg(W, H)
    cx, foot = ANKER
    lift = 120 if kniet else 0
    by = foot - 270 + lift           # belly line
    if kniet:
        for x in (cx - 120, cx + 120):
            svg.add(blob(x, foot - 24, 70, 26, FELL_DUNKEL, width=INK))
    else:
        bein(svg, (cx - 110, by - 20), (cx - 140, foot - 12), FELL_DUNKEL, -10)
        bein(svg, (cx + 100, by - 20), (cx + 80, foot - 12), FELL_DUNKEL, 10)
    # tail
    svg.add(line(f"M{cx - 170} {by - 110}Q{cx - 200} {by - 60} {cx - 190} {by - 20}", TINTE, 12 + 2 * INK))
    svg.add(line(f"M{cx - 170} {by - 110}Q{cx - 200} {by - 60} {cx - 190} {by - 20}", FELL_DUNKEL, 12))
    svg.add(blob(cx - 190, by - 14, 12, 18, SCHATTEN, width=INK - 2))
    body = smooth([(cx - 180, by - 100), (cx - 150, by - 170), (cx - 70, by - 250), (cx + 10, by - 256), (cx + 70, by - 200),
                   (cx + 150, by - 170), (cx + 190, by - 120), (cx + 170, by - 30), (cx + 80, by), (cx - 80, by), (cx - 170, by - 40)], tension=0.16)
    schattiert(svg, "db", body, FELL, INK, [
        f'<path d="{smooth([(cx - 220, by - 60), (cx, by - 40), (cx + 220, by - 60), (cx + 220, by + 40), (cx - 220, by + 40)])}" fill="{SCHATTEN}" opacity="0.3"/>',
        f'<ellipse cx="{cx - 60}" cy="{by - 226}" rx="60" ry="16" fill="#ffffff" opacity="0.25"/>'])
    # the blanket over the hump's front slope, with tassels
    blanket = smooth([(cx - 60, by - 246), (cx + 40, by - 230), (cx + 110, by - 180), (cx + 100, by - 90), (cx - 10, by - 80),
                      (cx - 100, by - 100), (cx - 120, by - 180)], tension=0.14)
    schattiert(svg, "dd", blanket, DECKE, INK - 1, [
        line(f"M{cx - 140} {by - 150}Q{cx} {by - 130} {cx + 130} {by - 150}", DECKE_HELL, 14),
        line(f"M{cx - 140} {by - 120}Q{cx} {by - 100} {cx + 130} {by - 120}", DECKE_BLAU, 8)])
    for x in range(-90, 110, 30):
        svg.add(blob(cx + x, by - 82 + abs(x) * 0.1, 7, 9, DECKE_HELL, width=4))
    if not kniet:
        bein(svg, (cx - 80, by - 20), (cx - 90, foot - 8), FELL, 10)
        bein(svg, (cx + 130, by - 20), (cx + 130, foot - 8), FELL, -8)
    else:
        svg.add(blob(cx + 150, foot - 20, 60, 22, FELL, width=INK))
        svg.add(blob(cx - 90, foot - 20, 60, 22, FELL, width=INK))
    # neck and head
    svg.add(f'<g transform="rotate({n(kopf)} {cx + 170} {by - 120})">')
    neck = smooth([(cx + 140, by - 170), (cx + 210, by - 260), (cx + 230, by - 330), (cx + 290, by - 340), (cx + 270, by - 280),
                   (cx + 240, by - 190), (cx + 200, by - 90)], tension=0.16)
    svg.add(shape(neck, FELL, width=INK))
    hx, hy = cx + 270, by - 352
    for ex in (hx - 34, hx - 6):
        svg.add(blob(ex, hy - 50, 12, 20, FELL_DUNKEL, width=INK - 1, start=0.3))
    head = smooth([(hx - 50, hy - 10), (hx - 30, hy - 46), (hx + 20, hy - 50), (hx + 70, hy - 28), (hx + 100, hy + 6),
                   (hx + 96, hy + 40), (hx + 50, hy + 50), (hx - 10, hy + 40), (hx - 46, hy + 20)])
    schattiert(svg, "dh", head, FELL, INK, [
        f'<path d="{smooth([(hx + 30, hy + 10), (hx + 70, hy - 6), (hx + 110, hy + 16), (hx + 96, hy + 60), (hx + 30, hy + 60)])}" fill="{HELL}"/>'])
    ex, ey = hx + 6, hy - 14
    augen(svg, [(ex, ey), (ex + 34, ey - 4)], 10, 14, augen_art)
    if augen_art == "open":
        for k in range(3):
            svg.add(line(f"M{ex - 6 + k * 7} {ey - 14}l{-4 + k * 3} -9", TINTE, 3.5))
    svg.add(f'<ellipse cx="{ex - 10}" cy="{ey + 22}" rx="13" ry="7" fill="{WANGE}" opacity="0.45"/>')
    svg.add(line(f"M{hx + 88} {hy + 10}q6 4 4 10", TINTE, 4))
    if mund == "open":
        svg.add(shape(f"M{hx + 60} {hy + 32}Q{hx + 80} {hy + 34} {hx + 94} {hy + 28}Q{hx + 86} {hy + 50} {hx + 68} {hy + 46}Z", "#b5423a", width=4))
    else:
        svg.add(line(f"M{hx + 56} {hy + 32}Q{hx + 76} {hy + 42} {hx + 94} {hy + 30}", TINTE, 4.5))
    svg.add("</g>")
    return svg
