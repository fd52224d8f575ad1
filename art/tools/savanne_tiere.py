"""The giraffe and the hornbill of the savanna.

Giraffe: a frame of 640 x 1200 with the middle of her feet at (300, 1180), facing right;
honey fur e0b060 with soft brown patches a06a30, about 940 px tall. `kopf_unten` lowers
her head to Wimsel's height. Ink 10 (she is drawn at about 0.5).
Hornbill: a frame of 360 x 300, perched with its feet at (170, 270): black with a white
belly and a huge yellow bill under an orange casque. Ink 7.
"""

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, ellipse_points, line, shape, smooth

FELL = "#e0b060"
FLECK = "#a06a30"
HELL = "#f6dca0"
WANGE = "#f0806f"


def giraffe(kopf_unten=False, augen_art="open", mund="smile"):
    svg = Svg(640, 1200)
    cx, foot = 300, 1180
    ink = 10
    by = foot - 440
    for x, c in ((cx - 140, "#c99648"), (cx + 60, "#c99648"), (cx - 80, FELL), (cx + 120, FELL)):
        svg.add(line(f"M{x} {by}L{x + 4} {foot - 20}", TINTE, 34 + 2 * ink))
        svg.add(line(f"M{x} {by}L{x + 4} {foot - 20}", c, 34))
        svg.add(shape(f"M{x - 20} {foot - 30}h48v24q-24 8 -48 0Z", "#6b4426", width=ink))
    body = smooth([(cx - 170, by - 30), (cx - 130, by - 110), (cx + 60, by - 150), (cx + 170, by - 120), (cx + 180, by - 40),
                   (cx + 100, by + 20), (cx - 120, by + 20)], tension=0.16)
    patches = [f'<path d="{smooth(ellipse_points(x, y, r, r * 0.8, 6, 0.4))}" fill="{FLECK}" opacity="0.85"/>'
               for x, y, r in ((cx - 100, by - 60, 30), (cx - 30, by - 90, 34), (cx + 50, by - 70, 30), (cx + 120, by - 90, 26),
                               (cx - 60, by - 10, 26), (cx + 20, by - 20, 28), (cx + 110, by - 20, 22))]
    schattiert(svg, "gb", body, FELL, ink, patches + [
        f'<ellipse cx="{cx}" cy="{by + 20}" rx="200" ry="40" fill="#8a5a2a" opacity="0.25"/>'])
    svg.add(line(f"M{cx - 160} {by - 60}q-40 40 -30 120", TINTE, 8 + 2 * ink))
    svg.add(line(f"M{cx - 160} {by - 60}q-40 40 -30 120", FELL, 8))
    if kopf_unten:
        neck_pts = [(cx + 110, by - 120), (cx + 200, by - 170), (cx + 260, by - 60), (cx + 280, by + 90)]
        hx, hy, turn = cx + 290, by + 170, 10
    else:
        neck_pts = [(cx + 110, by - 120), (cx + 160, by - 300), (cx + 190, by - 440), (cx + 210, by - 520)]
        hx, hy, turn = cx + 230, by - 560, 0
    d = smooth(neck_pts, closed=False)
    svg.add(line(d, TINTE, 70 + 2 * ink))
    svg.add(line(d, FELL, 70))
    for i in range(1, len(neck_pts)):
        p, q = neck_pts[i - 1], neck_pts[i]
        m = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        svg.add(blob(m[0], m[1], 18, 14, FLECK, ink=None))
    g = []
    h = Svg(640, 1200)
    for k in (-1, 1):
        h.add(line(f"M{hx - 10 + k * 14} {hy - 50}l{k * 6} -40", TINTE, 10 + 2 * ink))
        h.add(line(f"M{hx - 10 + k * 14} {hy - 50}l{k * 6} -40", FELL, 10))
        h.add(blob(hx - 10 + k * 20, hy - 94, 11, 11, "#6b4426", width=ink - 3))
    h.add(blob(hx - 56, hy - 40, 24, 12, FELL, width=ink, start=0.4))
    head = smooth([(hx - 40, hy - 20), (hx - 20, hy - 56), (hx + 30, hy - 50), (hx + 80, hy - 10), (hx + 100, hy + 30),
                   (hx + 70, hy + 56), (hx + 10, hy + 46), (hx - 34, hy + 20)])
    schattiert(h, "gh", head, FELL, ink, [
        f'<path d="{smooth([(hx + 40, hy + 10), (hx + 90, hy), (hx + 110, hy + 40), (hx + 70, hy + 70), (hx + 30, hy + 50)])}" fill="{HELL}"/>'])
    augen(h, [(hx + 6, hy - 12), (hx + 40, hy - 16)], 11, 15, augen_art)
    for k in range(3):
        h.add(line(f"M{hx - 2 + k * 7} {hy - 26}l{-4 + k * 3} -9", TINTE, 3.5))
    h.add(f'<ellipse cx="{hx - 10}" cy="{hy + 16}" rx="13" ry="7" fill="{WANGE}" opacity="0.45"/>')
    h.add(line(f"M{hx + 60} {hy + 38}Q{hx + 78} {hy + 48} {hx + 96} {hy + 34}", TINTE, 4.5))
    h.add(f'<ellipse cx="{hx + 88}" cy="{hy + 14}" rx="4" ry="3" fill="{TINTE}"/>')
    svg.add(h.embed("kopf", f"rotate({turn} {hx} {hy})"))
    return svg


def hornrabe(schnabel="zu", zeigt=False):
    svg = Svg(360, 300)
    fx, fy = 170, 270
    ink = 7
    svg.add(shape(f"M{fx - 60} {fy - 70}L{fx - 150} {fy - 20}L{fx - 140} {fy}L{fx - 50} {fy - 40}Z", "#2e2a36", width=ink))
    svg.add(line(f"M{fx - 146} {fy - 12}L{fx - 90} {fy - 40}", "#f6f2ea", 10))
    for x in (fx - 10, fx + 16):
        svg.add(line(f"M{x} {fy - 30}V{fy}m-10 4l10 -4l10 4", "#5a4a40", 6))
    body = smooth([(fx - 70, fy - 70), (fx - 30, fy - 130), (fx + 30, fy - 140), (fx + 60, fy - 100), (fx + 50, fy - 40),
                   (fx, fy - 20), (fx - 50, fy - 36)])
    schattiert(svg, "hb", body, "#34303c", ink, [
        f'<ellipse cx="{fx + 30}" cy="{fy - 54}" rx="34" ry="34" fill="#f6f2ea"/>'])
    hx, hy = fx + 40, fy - 160
    svg.add(blob(hx, hy, 40, 38, "#34303c", width=ink))
    svg.add(f'<circle cx="{hx + 10}" cy="{hy - 6}" r="16" fill="#8fd0ee" stroke="{TINTE}" stroke-width="3"/>')
    augen(svg, [(hx + 10, hy - 6)], 8, 10, "open", 5)
    turn = -20 if zeigt else 0
    bill = Svg(360, 300)
    bill.add(shape(f"M{hx + 30} {hy - 24}Q{hx + 70} {hy - 50} {hx + 120} {hy - 36}Q{hx + 90} {hy - 30} {hx + 40} {hy - 6}Z", "#e8703a", width=ink - 1))
    if schnabel == "offen":
        bill.add(shape(f"M{hx + 32} {hy - 8}Q{hx + 100} {hy - 30} {hx + 150} {hy}Q{hx + 100} {hy - 4} {hx + 34} {hy + 8}Z", "#f2b233", width=ink - 1))
        bill.add(shape(f"M{hx + 34} {hy + 14}Q{hx + 90} {hy + 20} {hx + 136} {hy + 22}Q{hx + 90} {hy + 36} {hx + 32} {hy + 28}Z", "#f2b233", width=ink - 1))
    else:
        bill.add(shape(f"M{hx + 32} {hy - 10}Q{hx + 100} {hy - 30} {hx + 150} {hy + 10}Q{hx + 100} {hy + 24} {hx + 32} {hy + 24}Z", "#f2b233", width=ink - 1))
        bill.add(line(f"M{hx + 40} {hy + 8}Q{hx + 100} {hy + 4} {hx + 146} {hy + 10}", "#c98a20", 4))
    svg.add(bill.embed("bill", f"rotate({turn} {hx + 30} {hy})"))
    return svg
