"""The travel diary's own pictures: the cover picture, the diary's leather binding, the blank
book that gives every page its paper, and the end picture.

The diary pages are 1240 x 1754. The cover keeps rows 60 to 420 quiet for the title and the
bottom right for the note "Mein Reisetagebuch"; the end picture keeps its lowest 340 rows calm
for "Ende" and the greeting. The blank book's pages are cut out at (104, 76) and (606, 76),
490 x 656 each, and stretched over a whole sheet, so its paper carries only a soft grain.
"""

import math

import titelbild
import wald
from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, shape, smooth

W, H = 1240, 1754


def seed(x, y, size, angle):
    return titelbild.seed(x, y, size, angle)


def rainbow(cx, cy, r, opacity):
    colors = ("#f4a3a0", "#f8c98f", "#f6e69a", "#b9e0a0", "#a8d4f0", "#c6b4ea")
    out = []
    for k, c in enumerate(colors):
        rr = r - k * 22
        out.append(line(f"M{n(cx - rr)} {n(cy)}A{n(rr)} {n(rr)} 0 0 1 {n(cx + rr)} {n(cy)}", c, 24, opacity))
    return group(out)


def clouds(svg, rng, spots):
    for cx, cy, s in spots:
        d = wald.cloud(cx, cy, s, rng)
        svg.add(f'<path d="{d}" fill="#ffffff" opacity="0.88" stroke="#e8d6c0" stroke-width="5"/>')


def deckblatt():
    """Wimsel and Pips before the tree house, a wide sky above with a rainbow and seeds."""
    svg = Svg(W, H)
    top = H - 720
    svg.define('<linearGradient id="himmel" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#7fc3ef"/><stop offset="1" stop-color="#9fd3f5"/></linearGradient>')
    svg.add(f'<rect width="{W}" height="{top + 4}" fill="url(#himmel)"/>')
    svg.add(rainbow(W / 2, top + 260, 640, 0.55))
    clouds(svg, Rng(12), ((170, 520, 52), (1040, 470, 60), (620, 690, 40), (300, 900, 44),
                          (980, 860, 36)))
    svg.add(titelbild.build().embed("titel", f"translate(-20 {top})"))
    for x, y, s, a in ((210, 640, 40, -12), (420, 470, 30, 14), (850, 610, 34, -8), (1110, 700, 28, 10),
                       (700, 860, 44, 6), (160, 960, 30, 16), (1000, 1000, 38, -14)):
        svg.add(seed(x, y, s, a))
    return svg


def stitches(x0, y0, x1, y1, r):
    d = (f"M{n(x0 + r)} {n(y0)}H{n(x1 - r)}Q{n(x1)} {n(y0)} {n(x1)} {n(y0 + r)}V{n(y1 - r)}"
         f"Q{n(x1)} {n(y1)} {n(x1 - r)} {n(y1)}H{n(x0 + r)}Q{n(x0)} {n(y1)} {n(x0)} {n(y1 - r)}"
         f"V{n(y0 + r)}Q{n(x0)} {n(y0)} {n(x0 + r)} {n(y0)}Z")
    return (f'<path d="{d}" fill="none" stroke="#f3d9a4" stroke-width="5" stroke-dasharray="18 12" '
            f'stroke-linecap="round" opacity="0.8"/>')


def acorn(cx, cy, s):
    out = [shape(smooth(ellipse_points(cx, cy + s * 0.25, s * 0.62, s * 0.78, 12)), "#d9a46a", width=s * 0.09)]
    cap = [(cx - s * 0.78, cy - s * 0.1), (cx - s * 0.6, cy - s * 0.62), (cx, cy - s * 0.85),
           (cx + s * 0.6, cy - s * 0.62), (cx + s * 0.78, cy - s * 0.1), (cx, cy + s * 0.05)]
    out.append(shape(smooth(cap), "#8a5a36", width=s * 0.09))
    out.append(line(f"M{n(cx)} {n(cy - s * 0.85)}q{n(s * 0.05)} {n(-s * 0.3)} {n(s * 0.3)} {n(-s * 0.4)}",
                    TINTE, s * 0.1))
    out.append(f'<ellipse cx="{n(cx - s * 0.25)}" cy="{n(cy + s * 0.2)}" rx="{n(s * 0.12)}" ry="{n(s * 0.22)}" '
               f'fill="#fff3d6" opacity="0.6"/>')
    return group(out)


def leaf(cx, cy, length, angle, color):
    pts = [(0, 0), (length * 0.3, -length * 0.22), (length * 0.7, -length * 0.2), (length, 0),
           (length * 0.7, length * 0.2), (length * 0.3, length * 0.22)]
    body = shape(smooth(pts), color, width=6)
    vein = line(f"M{n(length * 0.08)} 0L{n(length * 0.88)} 0", "#4f7f33", 4, 0.7)
    return group([body, vein], f"translate({n(cx)} {n(cy)}) rotate({n(angle)})")


def einband():
    """The closed diary: soft brown leather with stitching, a strap and an acorn badge."""
    w, h = 1000, 760
    svg = Svg(w, h)
    svg.define('<linearGradient id="leder" x1="0" y1="0" x2="1" y2="1">'
               '<stop offset="0" stop-color="#a8683e"/><stop offset="1" stop-color="#7e4a2a"/></linearGradient>')
    svg.define('<filter id="narben" x="0" y="0" width="1" height="1">'
               '<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="4"/>'
               '<feColorMatrix values="0 0 0 0 0.25 0 0 0 0 0.14 0 0 0 0 0.06 0 0 0 0.22 0"/>'
               '<feComposite in2="SourceGraphic" operator="in"/></filter>')
    # the pages peep out at the right and the bottom
    svg.add(f'<rect x="70" y="62" width="{w - 110}" height="{h - 104}" rx="26" fill="#f7ecd2" '
            f'stroke="{TINTE}" stroke-width="5"/>')
    for k in range(1, 5):
        svg.add(line(f"M{w - 40 - k * 7} 90V{h - 70}", "#d8c7a4", 2.5, 0.8))
    cover = f'<rect x="40" y="30" width="{w - 110}" height="{h - 100}" rx="34" fill="url(#leder)" stroke="{TINTE}" stroke-width="6"/>'
    svg.add(cover)
    svg.add(f'<rect x="40" y="30" width="{w - 110}" height="{h - 100}" rx="34" fill="#000" filter="url(#narben)"/>')
    svg.add(stitches(72, 62, w - 102, h - 102, 22))
    # a spine band at the left
    svg.add(f'<rect x="40" y="30" width="90" height="{h - 100}" rx="30" fill="#6e3f22" opacity="0.55"/>')
    svg.add(line(f"M130 48V{h - 88}", "#5a3220", 4, 0.6))
    # the badge: a cream label with an acorn and two leaves
    svg.add(f'<rect x="360" y="230" width="320" height="220" rx="28" fill="#fbf1dc" stroke="{TINTE}" stroke-width="5"/>')
    svg.add(f'<rect x="378" y="248" width="284" height="184" rx="20" fill="none" stroke="#c25a35" '
            f'stroke-width="3" stroke-dasharray="10 8" opacity="0.7"/>')
    svg.add(leaf(520, 330, 110, -150, "#8fc761"))
    svg.add(leaf(520, 330, 100, -30, "#6ea844"))
    svg.add(acorn(520, 345, 62))
    # the strap with its button
    svg.add(f'<rect x="{w - 170}" y="330" width="160" height="74" rx="24" fill="#6b3a1c" stroke="{TINTE}" stroke-width="5"/>')
    svg.add(f'<circle cx="{w - 60}" cy="367" r="20" fill="#e3a83a" stroke="{TINTE}" stroke-width="5"/>')
    svg.add(f'<circle cx="{w - 66}" cy="361" r="6" fill="#fff3c4" opacity="0.8"/>')
    # a light spot at the upper left, as on every shape of the game
    svg.add('<ellipse cx="260" cy="120" rx="170" ry="50" fill="#ffffff" opacity="0.10"/>')
    return svg


def leer():
    """An open blank book, lying flat: two cream pages with a soft grain and the fold between."""
    w, h = 1200, 820
    svg = Svg(w, h)
    svg.define('<filter id="korn" x="0" y="0" width="1" height="1">'
               '<feTurbulence type="fractalNoise" baseFrequency="0.55" numOctaves="3" seed="7"/>'
               '<feColorMatrix values="0 0 0 0 0.45 0 0 0 0 0.33 0 0 0 0 0.18 0 0 0 0.07 0"/>'
               '<feComposite in2="SourceGraphic" operator="in"/></filter>')
    for side, x0 in (("links", 94), ("rechts", 600)):
        inner = 1 if side == "links" else 0
        svg.define(f'<linearGradient id="falz-{side}" x1="{1 - inner}" y1="0" x2="{inner}" y2="0">'
                   '<stop offset="0" stop-color="#fbf1dc"/><stop offset="0.82" stop-color="#f8ecd3"/>'
                   '<stop offset="1" stop-color="#e9d6b2"/></linearGradient>')
        svg.add(f'<rect x="{x0}" y="66" width="506" height="676" fill="url(#falz-{side})"/>')
    svg.add('<rect x="94" y="66" width="1012" height="676" fill="#000" filter="url(#korn)"/>')
    # a few soft stains of old paper, kept far from where writing goes
    svg.define('<filter id="weich" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="16"/></filter>')
    for cx, cy, r in ((150, 700, 40), (1060, 110, 34), (640, 720, 26)):
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e2c48f" opacity="0.25" filter="url(#weich)"/>')
    svg.add(line("M600 66V742", "#d9c29a", 3, 0.6))
    return svg


def schluss():
    """Evening at home: Wimsel and Pips before the tree house under a rosy sky with the first
    stars; the meadow below stays calm for the closing words."""
    svg = Svg(W, H)
    top = 430
    scale = 1.4
    svg.define('<linearGradient id="abend" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#3d3f7a"/><stop offset="0.4" stop-color="#a97db4"/>'
               '<stop offset="0.62" stop-color="#f6c49a"/><stop offset="1" stop-color="#fbe2bd"/></linearGradient>')
    svg.define('<filter id="daemmerung"><feColorMatrix type="matrix" values="0.86 0 0 0 0.02 0 0.76 0 0 0.02 '
               '0 0 0.9 0 0.05 0 0 0 1 0"/></filter>')
    svg.define('<mask id="sichel"><rect width="1240" height="600" fill="#fff"/>'
               '<circle cx="992" cy="236" r="62" fill="#000"/></mask>')
    svg.add(f'<rect width="{W}" height="{H}" fill="url(#abend)"/>')
    rng = Rng(5)
    for _ in range(60):
        x, y = rng.uniform(20, W - 20), rng.uniform(20, top + 300)
        r = rng.uniform(2.5, 6.5)
        svg.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="#fff6d2" opacity="{rng.uniform(0.5, 0.95):.2f}"/>')
    svg.add('<circle cx="960" cy="260" r="70" fill="#fff4cf" mask="url(#sichel)"/>')
    left = (W - 1280 * scale) / 2 + 120
    home = titelbild.build(sky=False).embed("heim", f"translate({n(left)} {top}) scale({scale})")
    # the meadow goes on below the picture's lower edge, over its outline there
    meadow = f'<rect x="0" y="{n(top + 750 * scale)}" width="{W}" height="{n(H)}" fill="#7db54e"/>'
    svg.add(group([home, meadow], extra='filter="url(#daemmerung)"'))
    return svg


def main():
    deckblatt().save("tagebuch/deckblatt.svg")
    einband().save("tagebuch/einband.svg")
    leer().save("tagebuch/leer.svg")
    schluss().save("tagebuch/schluss.svg")


if __name__ == "__main__":
    main()
