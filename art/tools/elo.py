"""Elo, the little elephant, and his family: lilac grey, big pink-lined ears, a curled trunk.

A frame is 520 x 460 with the middle between his feet at (240, 440); he stands facing
right, about 330 px tall. His mother and aunt are the same drawing scaled up (about
1.7) with a calm face and no curl. Ink 8.
"""

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, ellipse_points, line, n, shape, smooth

W, H = 520, 460
ANKER = (240, 440)
INK = 8

HAUT = "#aaa3ba"
HAUT_DUNKEL = "#8b839c"
SCHATTEN = "#6e6680"
OHR = "#e9b7c0"
WANGE = "#f29a9a"
ZEH = "#ece6f2"


def build(ruessel="hoch", augen_art="open", mund="smile", nass=False):
    """ruessel: hoch (curled up, trumpeting), unten (hanging, calm), spritz (raised, spraying)."""
    svg = Svg(W, H)
    cx, foot = ANKER
    for x in (cx - 96, cx + 40):
        svg.add(shape(f"M{x - 30} {foot - 120}V{foot - 8}Q{x} {foot + 4} {x + 30} {foot - 8}V{foot - 120}Z", HAUT_DUNKEL, width=INK))
    svg.add(line(f"M{cx - 150} {foot - 190}q-30 20 -24 50", TINTE, 8 + 2 * INK))
    svg.add(line(f"M{cx - 150} {foot - 190}q-30 20 -24 50", HAUT_DUNKEL, 8))
    body = smooth([(cx - 160, foot - 140), (cx - 150, foot - 220), (cx - 80, foot - 260), (cx + 40, foot - 262),
                   (cx + 110, foot - 220), (cx + 120, foot - 120), (cx + 60, foot - 90), (cx - 100, foot - 88)], tension=0.16)
    schattiert(svg, "eb", body, HAUT, INK, [
        f'<path d="{smooth([(cx - 200, foot - 120), (cx, foot - 110), (cx + 160, foot - 130), (cx + 160, foot - 40), (cx - 200, foot - 40)])}" fill="{SCHATTEN}" opacity="0.3"/>',
        f'<ellipse cx="{cx - 60}" cy="{foot - 240}" rx="50" ry="12" fill="#ffffff" opacity="0.25"/>'])
    for x in (cx - 60, cx + 90):
        svg.add(shape(f"M{x - 32} {foot - 130}V{foot - 8}Q{x} {foot + 4} {x + 32} {foot - 8}V{foot - 130}Z", HAUT, width=INK))
        for t in (-14, 0, 14):
            svg.add(f'<ellipse cx="{x + t}" cy="{foot - 10}" rx="6" ry="5" fill="{ZEH}" stroke="{TINTE}" stroke-width="3"/>')
    # head
    hx, hy = cx + 130, foot - 250
    ear = smooth([(hx - 40, hy - 60), (hx - 110, hy - 90), (hx - 150, hy - 30), (hx - 130, hy + 50), (hx - 70, hy + 60), (hx - 40, hy + 20)])
    schattiert(svg, "eo", ear, HAUT, INK, [
        f'<path d="{smooth([(hx - 52, hy - 50), (hx - 108, hy - 70), (hx - 134, hy - 24), (hx - 118, hy + 36), (hx - 74, hy + 42), (hx - 56, hy + 12)])}" fill="{OHR}"/>'])
    head = smooth(ellipse_points(hx, hy, 78, 72, 12))
    schattiert(svg, "eh", head, HAUT, INK, [
        f'<ellipse cx="{hx - 40}" cy="{hy + 40}" rx="50" ry="40" fill="{SCHATTEN}" opacity="0.25"/>',
        f'<ellipse cx="{hx - 10}" cy="{hy - 54}" rx="34" ry="10" fill="#ffffff" opacity="0.25"/>'])
    if ruessel == "hoch":
        trunk = [(hx + 50, hy + 20), (hx + 96, hy + 30), (hx + 130, hy - 10), (hx + 140, hy - 70), (hx + 118, hy - 96), (hx + 100, hy - 80)]
    elif ruessel == "spritz":
        trunk = [(hx + 50, hy + 20), (hx + 100, hy + 10), (hx + 140, hy - 40), (hx + 160, hy - 100)]
    else:
        trunk = [(hx + 50, hy + 20), (hx + 80, hy + 50), (hx + 90, hy + 110), (hx + 100, hy + 150), (hx + 120, hy + 150)]
    d = smooth(trunk, closed=False)
    svg.add(line(d, TINTE, 36 + 2 * INK))
    svg.add(line(d, HAUT, 36))
    for i in range(1, len(trunk) - 1):
        p = trunk[i]
        svg.add(line(f"M{n(p[0] - 12)} {n(p[1] - 4)}l20 6", HAUT_DUNKEL, 3.5, 0.7))
    if ruessel == "spritz":
        for k, (dx, dy) in enumerate(((-20, -60), (10, -80), (40, -60), (-40, -30), (60, -30))):
            svg.add(blob(hx + 160 + dx, hy - 110 + dy, 9, 12, "#8fd0ee", width=4))
    augen(svg, [(hx - 4, hy - 10), (hx + 40, hy - 14)], 12, 16, augen_art)
    svg.add(f'<ellipse cx="{hx - 22}" cy="{hy + 20}" rx="14" ry="8" fill="{WANGE}" opacity="0.5"/>')
    if mund == "open":
        svg.add(shape(f"M{hx + 14} {hy + 30}Q{hx + 30} {hy + 30} {hx + 40} {hy + 24}Q{hx + 36} {hy + 50} {hx + 20} {hy + 46}Z", "#b5423a", width=4))
    else:
        svg.add(line(f"M{hx + 10} {hy + 30}Q{hx + 24} {hy + 42} {hx + 38} {hy + 30}", TINTE, 4.5))
    if nass:
        for x, y in ((hx - 70, hy - 90), (hx + 60, hy - 100), (cx - 120, foot - 280)):
            svg.add(blob(x, y, 8, 11, "#8fd0ee", width=4))
    return svg
