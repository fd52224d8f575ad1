"""Karla, the old sea turtle: a green domed shell with lighter plates, olive skin, kind eyes.

A frame is 640 x 360 with the middle of her underside at (300, 300); seen from the
side, facing right, about 560 px long. Her eyes have soft lids, which make her look wise.
Ink 8.
"""

from buehne import augen, schattiert
from svg import TINTE, Svg, ellipse_points, line, n, rot, shape, smooth

W, H = 640, 360
ANKER = (300, 300)
INK = 8

PANZER = "#6fa35e"
PANZER_DUNKEL = "#4f7d44"
PLATTE = "#9cc777"
BAUCH = "#e6d9a0"
HAUT = "#bcc98a"
HAUT_DUNKEL = "#93a466"
FLECK = "#8f9f60"
WANGE = "#f0a08a"


def flosse(svg, root, angle, length, width, color):
    pts = [(0, -width * 0.4), (length * 0.5, -width * 0.55), (length, -width * 0.1), (length * 0.95, width * 0.2),
           (length * 0.5, width * 0.45), (0, width * 0.4)]
    pts = [rot(p, angle) for p in pts]
    svg.add(shape(smooth([(root[0] + p[0], root[1] + p[1]) for p in pts], tension=0.15), color, width=INK))


def build(schwimmt=True, augen_art="sleepy", mund="smile", kopf=0, jung=False):
    """schwimmt: flippers spread as in a stroke; otherwise resting on sand, flippers down."""
    svg = Svg(W, H)
    cx, base = ANKER
    # far flippers behind
    if schwimmt:
        flosse(svg, (cx + 110, base - 60), -150 + 180, 190, 64, HAUT_DUNKEL)
        flosse(svg, (cx - 150, base - 40), 160, 90, 40, HAUT_DUNKEL)
    else:
        flosse(svg, (cx + 120, base - 40), 60, 110, 50, HAUT_DUNKEL)
    # head and neck
    hx, hy = cx + 238, base - 92
    neck = smooth([(cx + 140, base - 90), (cx + 190, base - 104), (hx, hy - 30), (hx + 10, hy + 30), (cx + 180, base - 30), (cx + 140, base - 34)])
    svg.add(f'<g transform="rotate({n(kopf)} {cx + 160} {base - 60})">')
    svg.add(shape(neck, HAUT, width=INK))
    head = smooth([(hx - 50, hy - 10), (hx - 30, hy - 50), (hx + 20, hy - 58), (hx + 62, hy - 34), (hx + 74, hy),
                   (hx + 56, hy + 30), (hx + 10, hy + 40), (hx - 36, hy + 26)])
    schattiert(svg, "kh", head, HAUT, INK, [
        f'<ellipse cx="{hx - 30}" cy="{hy + 30}" rx="50" ry="26" fill="{HAUT_DUNKEL}" opacity="0.35"/>',
        f'<ellipse cx="{hx + 4}" cy="{hy - 40}" rx="28" ry="10" fill="#ffffff" opacity="0.25"/>',
        f'<circle cx="{hx - 20}" cy="{hy - 26}" r="8" fill="{FLECK}" opacity="0.6"/>',
        f'<circle cx="{hx - 2}" cy="{hy - 42}" r="6" fill="{FLECK}" opacity="0.6"/>'])
    ex, ey = hx + 18, hy - 12
    augen(svg, [(ex, ey)], 12, 15, "open" if augen_art == "sleepy" else augen_art)
    if augen_art == "sleepy":
        svg.add(shape(f"M{ex - 17} {ey - 2}Q{ex - 14} {ey - 24} {ex} {ey - 24}Q{ex + 14} {ey - 24} {ex + 17} {ey - 2}Q{ex} {ey - 10} {ex - 17} {ey - 2}Z",
                      HAUT, width=4.5))
    svg.add(f'<ellipse cx="{ex + 2}" cy="{ey + 24}" rx="13" ry="7" fill="{WANGE}" opacity="0.45"/>')
    if mund == "open":
        svg.add(shape(f"M{hx + 36} {hy + 12}Q{hx + 56} {hy + 14} {hx + 70} {hy + 6}Q{hx + 62} {hy + 30} {hx + 44} {hy + 26}Z", "#b5423a", width=4))
    else:
        svg.add(line(f"M{hx + 30} {hy + 14}Q{hx + 52} {hy + 24} {hx + 70} {hy + 4}", TINTE, 4.5))
    svg.add(f'<ellipse cx="{hx + 64}" cy="{hy - 12}" rx="3" ry="2.5" fill="{TINTE}"/>')
    svg.add("</g>")
    # shell: underside first, then the dome
    svg.add(shape(smooth([(cx - 210, base - 40), (cx - 120, base - 6), (cx + 60, base), (cx + 170, base - 26),
                          (cx + 170, base - 50), (cx - 200, base - 60)]), BAUCH, width=INK))
    dome = smooth([(cx - 230, base - 44), (cx - 190, base - 140), (cx - 80, base - 196), (cx + 50, base - 196),
                   (cx + 150, base - 146), (cx + 188, base - 60), (cx + 160, base - 36), (cx - 40, base - 30)], tension=0.16)
    plates = []
    for px, py, r in ((cx - 40, base - 130, 52), (cx + 64, base - 126, 44), (cx - 140, base - 104, 42),
                      (cx + 140, base - 84, 28), (cx - 190, base - 66, 26), (cx + 8, base - 62, 36), (cx - 98, base - 56, 30),
                      (cx + 96, base - 52, 26)):
        plates.append(f'<path d="{smooth(ellipse_points(px, py, r, r * 0.8, 6, 0.5))}" fill="{PLATTE}" stroke="{PANZER_DUNKEL}" stroke-width="5"/>')
    schattiert(svg, "kp", dome, PANZER, INK, plates + [
        f'<path d="{smooth([(cx - 260, base - 60), (cx - 60, base - 20), (cx + 200, base - 50), (cx + 200, base + 20), (cx - 260, base + 20)])}" fill="{PANZER_DUNKEL}" opacity="0.4"/>',
        f'<ellipse cx="{cx - 60}" cy="{base - 170}" rx="80" ry="16" fill="#ffffff" opacity="0.25"/>'])
    # a scalloped rim along the lower edge of the shell
    svg.add(line(f"M{cx - 226} {base - 48}Q{cx - 40} {base - 20} {cx + 178} {base - 50}", PANZER_DUNKEL, 6, 0.9))
    # near flippers
    if schwimmt:
        flosse(svg, (cx + 110, base - 44), 140, 200, 68, HAUT)
        flosse(svg, (cx - 170, base - 34), 170, 100, 44, HAUT)
    else:
        flosse(svg, (cx + 90, base - 30), 80, 120, 56, HAUT)
        flosse(svg, (cx - 160, base - 30), 110, 80, 40, HAUT)
    return svg

