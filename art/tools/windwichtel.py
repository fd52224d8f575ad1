"""The Windwichtel, the little wind folk who made the airship: round and light, with a tall soft
cap whose tip ends in a dandelion seed, puffed cheeks for blowing and a swirl of wind at their
feet.

A frame is 512 x 512 with the feet at (256, 480), facing right, about 330 px tall with the cap;
the game draws them at 0.2, so the ink is 12.
"""

from buehne import augen, blob, schattiert
from svg import TINTE, Svg, ellipse_points, line, n, shape, smooth

W, H = 512, 512
ANKER = (256, 480)
INK = 12

KLEID = "#9fd0e8"
KLEID_DUNKEL = "#6aa6c8"
BAUCH = "#e8f6fc"
HAUT = "#fde3cc"
MUETZE = "#5fb2a8"
MUETZE_DUNKEL = "#3f8a82"
SCHUH = "#4f7fa8"
WANGE = "#f4a0a0"
WIND = "#ffffff"


def build(arme="ruhe", augen_art="open", mund="smile"):
    """arme: ruhe (hands at the sides) or wink (the near hand raised)."""
    svg = Svg(W, H)
    cx, foot = ANKER
    # a curl of wind around the feet
    svg.add(line(f"M{cx - 120} {foot - 10}Q{cx - 40} {foot + 10} {cx + 40} {foot - 6}Q{cx + 110} {foot - 24} {cx + 90} {foot - 50}"
                 f"Q{cx + 70} {foot - 70} {cx + 50} {foot - 46}", TINTE, INK + 10, 0.25))
    svg.add(line(f"M{cx - 120} {foot - 10}Q{cx - 40} {foot + 10} {cx + 40} {foot - 6}Q{cx + 110} {foot - 24} {cx + 90} {foot - 50}"
                 f"Q{cx + 70} {foot - 70} {cx + 50} {foot - 46}", WIND, 10, 0.9))
    for x in (cx - 34, cx + 30):
        svg.add(blob(x, foot - 14, 30, 16, SCHUH, width=INK))
    body = smooth([(cx - 70, foot - 30), (cx - 84, foot - 90), (cx - 60, foot - 150), (cx, foot - 170),
                   (cx + 60, foot - 150), (cx + 84, foot - 90), (cx + 70, foot - 30), (cx, foot - 18)])
    schattiert(svg, "wk", body, KLEID, INK, [
        f'<path d="{smooth(ellipse_points(cx + 14, foot - 76, 44, 52, 10))}" fill="{BAUCH}"/>',
        f'<ellipse cx="{cx - 74}" cy="{foot - 80}" rx="40" ry="90" fill="{KLEID_DUNKEL}" opacity="0.45"/>',
        line(f"M{cx - 10} {foot - 110}q30 -10 36 14q4 22 -20 22q-16 -2 -12 -16", KLEID_DUNKEL, 6, 0.6)])
    # the far arm behind the head stays at the side
    near = {"ruhe": [(cx + 62, foot - 120), (cx + 92, foot - 86), (cx + 96, foot - 60)],
            "wink": [(cx + 62, foot - 124), (cx + 104, foot - 160), (cx + 112, foot - 214)]}[arme]
    far = [(cx - 62, foot - 120), (cx - 92, foot - 86), (cx - 96, foot - 60)]
    for arm in (far, near):
        d = smooth(arm, closed=False)
        svg.add(line(d, TINTE, 26 + 2 * INK))
        svg.add(line(d, KLEID, 26))
        svg.add(blob(arm[-1][0], arm[-1][1], 17, 15, HAUT, width=INK - 2))
    # head
    hx, hy = cx + 6, foot - 228
    head = smooth(ellipse_points(hx, hy, 76, 68, 14))
    schattiert(svg, "wh", head, HAUT, INK, [
        f'<ellipse cx="{hx - 60}" cy="{hy + 16}" rx="34" ry="60" fill="#e8b894" opacity="0.35"/>',
        f'<ellipse cx="{hx - 20}" cy="{hy - 40}" rx="30" ry="12" fill="#ffffff" opacity="0.35"/>'])
    # the tall soft cap, bent back, with a seed at its tip
    cap = smooth([(hx - 84, hy - 18), (hx - 70, hy - 70), (hx - 30, hy - 120), (hx - 40, hy - 168), (hx - 84, hy - 194),
                  (hx - 110, hy - 184), (hx - 60, hy - 168), (hx - 4, hy - 110), (hx + 50, hy - 74),
                  (hx + 86, hy - 28), (hx, hy - 48)], tension=0.15)
    schattiert(svg, "wm", cap, MUETZE, INK, [
        f'<path d="{smooth([(hx - 90, hy - 30), (hx - 40, hy - 60), (hx + 90, hy - 30), (hx + 90, hy), (hx - 90, hy)])}" '
        f'fill="{MUETZE_DUNKEL}" opacity="0.5"/>'])
    tip = (hx - 116, hy - 188)
    svg.add(line(" ".join(f"M{n(tip[0])} {n(tip[1])}l{n(dx)} {n(dy)}" for dx, dy in
                          ((-30, -16), (-34, 0), (-28, 18), (-12, -28), (-2, 32))), TINTE, 9))
    svg.add(line(" ".join(f"M{n(tip[0])} {n(tip[1])}l{n(dx)} {n(dy)}" for dx, dy in
                          ((-30, -16), (-34, 0), (-28, 18), (-12, -28), (-2, 32))), "#ffffff", 4))
    svg.add(f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="8" fill="#c9a86a" stroke="{TINTE}" stroke-width="5"/>')
    # face
    augen(svg, [(hx - 8, hy + 2), (hx + 40, hy)], 12, 15, augen_art, 7)
    for x in (hx - 30, hx + 62):
        svg.add(f'<ellipse cx="{x}" cy="{hy + 28}" rx="17" ry="11" fill="{WANGE}" opacity="0.6"/>')
    if mund == "open":
        svg.add(shape(f"M{hx + 4} {hy + 32}Q{hx + 18} {hy + 36} {hx + 32} {hy + 32}Q{hx + 28} {hy + 52} {hx + 18} {hy + 52}"
                      f"Q{hx + 8} {hy + 52} {hx + 4} {hy + 32}Z", "#b5423a", width=5))
    else:
        svg.add(line(f"M{hx + 2} {hy + 32}Q{hx + 18} {hy + 46} {hx + 34} {hy + 32}", TINTE, 6))
    svg.add(blob(hx + 20, hy + 18, 9, 7, "#f0a98a", width=4))
    return svg


FRAMES = {"ruhe": dict(), "wink": dict(arme="wink", mund="open")}


def main():
    for name, kw in FRAMES.items():
        build(**kw).save(f"level02/windwichtel_{name}.svg")


if __name__ == "__main__":
    main()
