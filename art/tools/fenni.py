"""Fenni, the fennec of the desert: a small sand-coloured fox with huge ears and a bushy tail.

A frame is 360 x 380 with the feet at (180, 360), facing right; sitting he is about
320 px tall with the ears. Ink 7.
"""

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, line, shape, smooth

W, H = 360, 380
ANKER = (180, 360)
INK = 7

FELL = "#f0cf98"
FELL_DUNKEL = "#d6a86a"
SCHATTEN = "#b5824a"
WEISS = "#fff3dc"
OHR = "#f4b0a0"
NASE = "#3a2418"
WANGE = "#f0806f"


def build(pose="sitzt", augen_art="open", mund="smile", ohren=0):
    """pose: sitzt, steht (on four legs, walking right), guckt (only the head above a sand hole)."""
    svg = Svg(W, H)
    cx, foot = ANKER
    hx, hy = cx + 22, foot - 180
    if pose == "steht":
        hx, hy = cx + 70, foot - 150
    if pose == "guckt":
        hx, hy = cx, foot - 70
    if pose != "guckt":
        tail = smooth([(cx - 60, foot - 30), (cx - 120, foot - 40), (cx - 160, foot - 90), (cx - 150, foot - 130),
                       (cx - 118, foot - 100), (cx - 80, foot - 60), (cx - 40, foot - 50)])
        if pose == "steht":
            tail = smooth([(cx - 70, foot - 110), (cx - 130, foot - 130), (cx - 170, foot - 170), (cx - 150, foot - 190),
                           (cx - 120, foot - 150), (cx - 70, foot - 130)])
        schattiert(svg, "ft", tail, FELL_DUNKEL, INK, [
            f'<ellipse cx="{cx - 156}" cy="{foot - (180 if pose == "steht" else 118)}" rx="30" ry="26" fill="#7a4e2a"/>'])
    if pose == "sitzt":
        body = smooth([(cx - 70, foot - 20), (cx - 66, foot - 90), (cx - 30, foot - 140), (cx + 30, foot - 146), (cx + 62, foot - 100),
                       (cx + 60, foot - 20), (cx + 20, foot - 4), (cx - 40, foot - 4)])
        schattiert(svg, "fb", body, FELL, INK, [
            f'<ellipse cx="{cx + 26}" cy="{foot - 80}" rx="34" ry="56" fill="{WEISS}"/>',
            f'<ellipse cx="{cx - 70}" cy="{foot - 60}" rx="40" ry="80" fill="{SCHATTEN}" opacity="0.25"/>'])
        for x in (cx - 10, cx + 40):
            svg.add(line(f"M{x} {foot - 70}L{x + 4} {foot - 10}", TINTE, 16 + 2 * INK))
            svg.add(line(f"M{x} {foot - 70}L{x + 4} {foot - 10}", FELL, 16))
            svg.add(blob(x + 8, foot - 6, 16, 9, FELL, width=INK))
    elif pose == "steht":
        for x, d in ((cx - 60, -8), (cx + 40, 10)):
            svg.add(line(f"M{x} {foot - 100}L{x + d} {foot - 8}", TINTE, 14 + 2 * INK))
            svg.add(line(f"M{x} {foot - 100}L{x + d} {foot - 8}", FELL_DUNKEL, 14))
        body = smooth([(cx - 90, foot - 110), (cx - 40, foot - 150), (cx + 50, foot - 150), (cx + 90, foot - 120),
                       (cx + 60, foot - 80), (cx - 60, foot - 76)])
        schattiert(svg, "fb", body, FELL, INK, [
            f'<ellipse cx="{cx + 20}" cy="{foot - 70}" rx="70" ry="24" fill="{WEISS}"/>'])
        for x, d in ((cx - 40, 10), (cx + 60, -6)):
            svg.add(line(f"M{x} {foot - 100}L{x + d} {foot - 8}", TINTE, 14 + 2 * INK))
            svg.add(line(f"M{x} {foot - 100}L{x + d} {foot - 8}", FELL, 14))
            svg.add(blob(x + d + 6, foot - 6, 13, 8, FELL, width=INK))
    # the huge ears
    for side, tilt in ((-1, ohren), (1, -ohren)):
        bx = hx + side * 34
        tip = (hx + side * 96 + tilt, hy - 150)
        ear = smooth([(bx - 26, hy - 30), (tip[0] - side * 20, tip[1] + 20), tip, (tip[0] + side * 8, tip[1] + 40), (bx + 26, hy - 26)], tension=0.14)
        svg.add(shape(ear, FELL, width=INK))
        inner = smooth([(bx - 14, hy - 34), (tip[0] - side * 14, tip[1] + 36), (tip[0] + side * 2, tip[1] + 44), (bx + 14, hy - 32)], tension=0.14)
        svg.add(f'<path d="{inner}" fill="{OHR}"/>')
    head = smooth([(hx - 62, hy), (hx - 50, hy - 40), (hx, hy - 54), (hx + 50, hy - 40), (hx + 64, hy), (hx + 80, hy + 24),
                   (hx + 40, hy + 48), (hx - 30, hy + 46), (hx - 60, hy + 28)])
    schattiert(svg, "fh", head, FELL, INK, [
        f'<path d="{smooth([(hx - 10, hy + 10), (hx + 40, hy), (hx + 84, hy + 20), (hx + 40, hy + 60), (hx - 20, hy + 56)])}" fill="{WEISS}"/>',
        f'<ellipse cx="{hx - 60}" cy="{hy + 20}" rx="30" ry="40" fill="{SCHATTEN}" opacity="0.25"/>'])
    augen(svg, [(hx - 12, hy - 6), (hx + 34, hy - 8)], 12, 16, augen_art)
    svg.add(f'<ellipse cx="{hx - 30}" cy="{hy + 20}" rx="12" ry="7" fill="{WANGE}" opacity="0.45"/>')
    svg.add(f'<ellipse cx="{hx + 76}" cy="{hy + 18}" rx="10" ry="8" fill="{NASE}"/>')
    svg.add(f'<ellipse cx="{hx + 73}" cy="{hy + 15}" rx="3.5" ry="2.5" fill="#ffffff" opacity="0.7"/>')
    if mund == "open":
        svg.add(shape(f"M{hx + 44} {hy + 32}Q{hx + 58} {hy + 34} {hx + 70} {hy + 28}Q{hx + 66} {hy + 48} {hx + 52} {hy + 46}Z", "#b5423a", width=4))
    else:
        svg.add(line(f"M{hx + 74} {hy + 26}v6M{hx + 50} {hy + 32}Q{hx + 62} {hy + 42} {hx + 74} {hy + 32}", TINTE, 4))
    if pose == "guckt":
        svg.add(blob(hx - 40, hy + 52, 16, 11, FELL, width=INK))
        svg.add(blob(hx + 36, hy + 54, 16, 11, FELL, width=INK))
    return svg
