"""The stage of the story pictures: a 1280 x 720 page, its time of day, figures placed by anchor.

The story scene lays its text panel over rows 548 to 698 (x 110 to 1170), and the
travel diary shows only the top 80 % of a picture, at most 1152 px wide: faces and the
key action stay above row 530 and inside x 80 to 1200.

A picture is a list of layers drawn in order. Landscape and figures are drawn in
daylight colours and darkened for the time of day by a colour filter (the figures a
little less, so that faces stay readable); the sky and the light sources (sun, moon,
stars, fire, lit windows) are drawn in their own colours on top.
"""

import math

from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, shape, smooth
from wald import cloud

W, H = 1280, 720
PANEL_TOP = 548

# sky top, middle, horizon; colour factors of the landscape and of the figures
TAGESZEIT = {
    "morgen": dict(sky=("#8ccdf3", "#c4e6f6", "#fdebcf"), land=None, figur=None),
    "nachmittag": dict(sky=("#f1c98a", "#f8dca8", "#fde9c9"), land=(1.0, 0.9, 0.74), figur=(1.0, 0.95, 0.86)),
    "abend": dict(sky=("#7464b0", "#d98fb0", "#fbc397"), land=(0.84, 0.7, 0.88), figur=(0.94, 0.84, 0.93)),
    "nacht": dict(sky=("#111a42", "#233474", "#3f5294"), land=(0.42, 0.5, 0.8), figur=(0.74, 0.77, 0.96)),
}

GLOW = "#fff3b0"
GLOW_DEEP = "#ffc640"


class Bild:
    def __init__(self, zeit, seed=1):
        self.zeit = zeit
        self.svg = Svg(W, H)
        self.layers = []       # (kind, element): kind is "himmel", "land", "figur" or "licht"
        self.count = 0
        self.rng = Rng(seed)
        tz = TAGESZEIT[zeit]
        for kind in ("land", "figur"):
            f = tz[kind]
            if f:
                self.svg.define(
                    f'<filter id="{kind}" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse" '
                    f'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                    f'values="{f[0]} 0 0 0 0 0 {f[1]} 0 0 0 0 0 {f[2]} 0 0 0 0 0 1 0"/></filter>')

    def uid(self, stem):
        self.count += 1
        return f"{stem}{self.count}"

    def add(self, kind, *elements):
        for e in elements:
            if isinstance(e, (list, tuple)):
                self.add(kind, *e)
            else:
                self.layers.append((kind, e))

    def himmel(self, *e):
        self.add("himmel", *e)

    def land(self, *e):
        self.add("land", *e)

    def licht(self, *e):
        self.add("licht", *e)

    def figur(self, svg, anchor, at, scale, flip=False, kind="figur", turn=0):
        """Another picture (a character frame) with its anchor point at `at`."""
        sx = -scale if flip else scale
        tf = (f"translate({n(at[0])} {n(at[1])})" + (f" rotate({n(turn)})" if turn else "")
              + f" scale({sx:.3f} {scale:.3f}) translate({n(-anchor[0])} {n(-anchor[1])})")
        self.add(kind, svg.embed(self.uid("f"), tf))

    def teile(self, elements, at, scale=1.0, flip=False, kind="figur", turn=0):
        """Elements drawn in their own coordinates, origin at `at`."""
        sx = -scale if flip else scale
        tf = f"translate({n(at[0])} {n(at[1])})" + (f" rotate({n(turn)})" if turn else "") + f" scale({sx:.3f} {scale:.3f})"
        self.add(kind, group(elements, tf))

    def schatten(self, x, y, rx, ry=None, opacity=0.2):
        self.land(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry or rx * 0.16)}" '
                  f'fill="#3b200f" opacity="{opacity}"/>')

    def text(self):
        out = []
        run, kind = [], None
        for k, e in self.layers:
            if k != kind and run:
                out.append(self._wrap(kind, run))
                run = []
            kind = k
            run.append(e)
        if run:
            out.append(self._wrap(kind, run))
        self.svg.body = out
        return self.svg.text()

    def _wrap(self, kind, items):
        if kind in ("land", "figur") and TAGESZEIT[self.zeit][kind]:
            return group(items, extra=f'filter="url(#{kind})"')
        return "".join(items)

    def save(self, rel):
        self.text()
        self.svg.save(rel)


# --- sky ------------------------------------------------------------------------------------

CLOUD = {"morgen": ("#ffffff", "#e8d6c0", 0.85), "nachmittag": ("#fff4dc", "#ecc894", 0.85),
         "abend": ("#f6c4cf", "#c88fb0", 0.8), "nacht": ("#4a5b98", "#3a4884", 0.6)}


def himmel(bild, horizon=720, sun=None, clouds=((180, 130, 46), (560, 80, 34), (1120, 180, 38)), stars=60):
    """Sky of the picture's time of day down to `horizon`; sun (or moon) at `sun`."""
    top, mid, low = TAGESZEIT[bild.zeit]["sky"]
    gid = bild.uid("sky")
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                    f'<stop offset="0.55" stop-color="{mid}"/><stop offset="1" stop-color="{low}"/></linearGradient>')
    bild.himmel(f'<rect width="{W}" height="{horizon}" fill="url(#{gid})"/>')
    if bild.zeit == "nacht":
        rng = Rng(5)
        for _ in range(stars):
            x, y = rng.uniform(10, 1270), rng.uniform(10, horizon * 0.75)
            r = rng.uniform(1.5, 3.6)
            bild.himmel(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="#fff8d8" opacity="{rng.uniform(0.5, 1):.2f}"/>')
        for x, y in ((260, 90), (880, 60), (1180, 210)):
            bild.himmel(stern(x, y, 9))
        if sun:
            mond(bild, *sun)
    elif sun:
        sonne(bild, *sun)
    col, edge, op = CLOUD[bild.zeit]
    rng = Rng(3)
    for cx, cy, s in clouds:
        bild.himmel(f'<path d="{cloud(cx, cy, s, rng)}" fill="{col}" opacity="{op}" stroke="{edge}" stroke-width="4"/>')


def sonne(bild, x, y, r=54):
    gid = bild.uid("sun")
    warm = {"morgen": "#fff4c8", "nachmittag": "#ffe08a", "abend": "#ffb070"}[bild.zeit]
    core = {"morgen": "#fff8dc", "nachmittag": "#fff0b0", "abend": "#ffd9a0"}[bild.zeit]
    bild.svg.define(f'<radialGradient id="{gid}"><stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>'
                    f'<stop offset="0.3" stop-color="{warm}" stop-opacity="0.6"/>'
                    f'<stop offset="1" stop-color="{warm}" stop-opacity="0"/></radialGradient>')
    bild.himmel(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r * 4.8)}" fill="url(#{gid})"/>',
                f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{core}" opacity="0.95"/>')


def mond(bild, x, y, r=44):
    glow(bild, x, y, r * 3.2, "#dfe8ff", 0.35, kind="himmel")
    d = (f"M{n(x)} {n(y - r)}A{n(r)} {n(r)} 0 1 0 {n(x)} {n(y + r)}"
         f"A{n(r * 0.78)} {n(r * 0.9)} 0 1 1 {n(x)} {n(y - r)}Z")
    bild.himmel(f'<path d="{d}" fill="#fff6d0" stroke="#f0dc9a" stroke-width="3" transform="rotate(-20 {n(x)} {n(y)})"/>')


def stern(x, y, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    return f'<path d="{smooth(pts, tension=0.05)}" fill="#fff6c8"/>'


def glow(bild, x, y, r, color=GLOW, opacity=0.8, kind="licht", ry=None):
    gid = bild.uid("glow")
    bild.svg.define(f'<radialGradient id="{gid}"><stop offset="0" stop-color="{color}" stop-opacity="{opacity}"/>'
                    f'<stop offset="0.45" stop-color="{color}" stop-opacity="{opacity * 0.4:.2f}"/>'
                    f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')
    bild.add(kind, f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(r)}" ry="{n(ry or r)}" fill="url(#{gid})"/>')


# --- small shared shapes ---------------------------------------------------------------------

def blob(cx, cy, rx, ry, fill, ink=TINTE, width=5, count=10, start=0.0, extra=""):
    return shape(smooth(ellipse_points(cx, cy, rx, ry, count, start)), fill, ink=ink, width=width, extra=extra)


def regen(rng, area, count, color="#bfe0f4", opacity=0.7, slant=-10, length=30):
    x0, y0, x1, y1 = area
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        out.append(f"M{n(x)} {n(y)}l{n(slant)} {n(length)}")
    return line("".join(out), color, 4, opacity)


def herz(x, y, s, color="#e2566e"):
    d = (f"M{n(x)} {n(y + s * 0.9)}C{n(x - s * 1.4)} {n(y)} {n(x - s * 0.7)} {n(y - s * 0.9)} {n(x)} {n(y - s * 0.3)}"
         f"C{n(x + s * 0.7)} {n(y - s * 0.9)} {n(x + s * 1.4)} {n(y)} {n(x)} {n(y + s * 0.9)}Z")
    return shape(d, color, width=max(2.5, s * 0.22))


def noten(x, y, s=1.0):
    """Two little lines of a whistle: a note and a curl."""
    return [line(f"M{n(x)} {n(y)}q{n(14 * s)} {n(-10 * s)} {n(28 * s)} {n(-4 * s)}", TINTE, 4, 0.8),
            line(f"M{n(x + 6 * s)} {n(y + 14 * s)}q{n(16 * s)} {n(-6 * s)} {n(30 * s)} {n(4 * s)}", TINTE, 4, 0.8),
            f'<ellipse cx="{n(x + 44 * s)}" cy="{n(y - 22 * s)}" rx="{n(7 * s)}" ry="{n(5.5 * s)}" fill="{TINTE}" transform="rotate(-20 {n(x + 44 * s)} {n(y - 22 * s)})"/>',
            line(f"M{n(x + 50 * s)} {n(y - 24 * s)}V{n(y - 52 * s)}q{n(8 * s)} {n(4 * s)} {n(12 * s)} {n(12 * s)}", TINTE, 3.5)]


def schattiert(svg, cid, d, fill, width, inner):
    """An outlined shape whose inner shading and patches are clipped to it."""
    svg.add(shape(d, fill, width=width))
    svg.define(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    svg.add(group(inner, extra=f'clip-path="url(#{cid})"'))


def augen(svg, points, rx, ry, state="open", width=6):
    """Dark shiny eyes like Wimsel's; "happy" and "closed" are arcs, "sleepy" has a lid."""
    for cx, cy in points:
        if state in ("happy", "closed"):
            q = -ry - 2 if state == "happy" else ry * 0.8
            dy = 4 if state == "happy" else 0
            svg.add(line(f"M{n(cx - rx - 2)} {n(cy + dy)}Q{n(cx)} {n(cy + q)} {n(cx + rx + 2)} {n(cy + dy)}", TINTE, width))
            continue
        svg.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{TINTE}"/>')
        svg.add(f'<circle cx="{n(cx + rx * 0.28)}" cy="{n(cy - ry * 0.38)}" r="{n(rx * 0.42)}" fill="#ffffff"/>')
        svg.add(f'<circle cx="{n(cx - rx * 0.35)}" cy="{n(cy + ry * 0.4)}" r="{n(rx * 0.2)}" fill="#ffffff" opacity="0.8"/>')
        if state == "sleepy":
            svg.add(line(f"M{n(cx - rx - 3)} {n(cy - ry * 0.2)}Q{n(cx)} {n(cy - ry * 0.75)} {n(cx + rx + 3)} {n(cy - ry * 0.2)}",
                         TINTE, width * 0.8))
