"""Small helpers for writing the game's pictures as compact SVG."""

import math
import os
import re

ART_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The ink of every outline.
TINTE = "#5a3220"


def n(v):
    """A coordinate written short: one decimal, no trailing zero."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pt(p):
    return f"{n(p[0])} {n(p[1])}"


def _tangents(points, closed, tension):
    count = len(points)
    result = []
    for i in range(count):
        if closed:
            a, b = points[i - 1], points[(i + 1) % count]
        else:
            a = points[max(i - 1, 0)]
            b = points[min(i + 1, count - 1)]
        result.append(((b[0] - a[0]) * tension, (b[1] - a[1]) * tension))
    return result


def smooth(points, closed=True, tension=1 / 6):
    """A path through the points, rounded with Catmull-Rom curves."""
    tangents = _tangents(points, closed, tension)
    count = len(points)
    d = [f"M{pt(points[0])}"]
    last = count if closed else count - 1
    for i in range(last):
        j = (i + 1) % count
        p, q = points[i], points[j]
        c1 = (p[0] + tangents[i][0], p[1] + tangents[i][1])
        c2 = (q[0] - tangents[j][0], q[1] - tangents[j][1])
        d.append(f"C{pt(c1)} {pt(c2)} {pt(q)}")
    if closed:
        d.append("Z")
    return "".join(d)


def poly(points, closed=True):
    d = "M" + " L".join(pt(p) for p in points)
    return d + ("Z" if closed else "")


def rot(p, angle_deg, about=(0, 0)):
    a = math.radians(angle_deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def ellipse_points(cx, cy, rx, ry, count=12, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / count),
             cy + ry * math.sin(start + 2 * math.pi * i / count)) for i in range(count)]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class Rng:
    """A tiny deterministic random source, so every run writes the same pictures."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def random(self):
        self.state ^= (self.state << 13) & 0xFFFFFFFF
        self.state ^= self.state >> 17
        self.state ^= (self.state << 5) & 0xFFFFFFFF
        return self.state / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def choice(self, items):
        return items[int(self.random() * len(items)) % len(items)]


class Svg:
    """An SVG document built from elements in drawing order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []

    def add(self, element):
        self.body.append(element)
        return self

    def define(self, element):
        self.defs.append(element)

    def path(self, d, fill="none", stroke=None, width=None, extra=""):
        attrs = [f'd="{d}"', f'fill="{fill}"']
        if stroke:
            attrs.append(f'stroke="{stroke}"')
            attrs.append(f'stroke-width="{n(width)}"')
            attrs.append('stroke-linejoin="round" stroke-linecap="round"')
        if extra:
            attrs.append(extra)
        self.body.append(f"<path {' '.join(attrs)}/>")

    def text(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
               f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">']
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def embed(self, prefix, transform=None):
        """The picture as one group inside another picture, its ids made unique by prefix."""
        inner = "".join(self.defs) + "".join(self.body)
        inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}-{m.group(1)}"', inner)
        inner = re.sub(r'url\(#([^)]+)\)', lambda m: f"url(#{prefix}-{m.group(1)})", inner)
        return group([inner], transform)

    def save(self, rel):
        path = os.path.join(ART_DIR, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("<!-- Written by art/tools; edit the generator, not this file. -->\n")
            f.write(self.text())


def group(elements, transform=None, extra=""):
    attrs = f' transform="{transform}"' if transform else ""
    if extra:
        attrs += " " + extra
    return f"<g{attrs}>" + "".join(elements) + "</g>"


def shape(d, fill, ink=TINTE, width=6, extra=""):
    """An outlined filled shape as one element."""
    stroke = f' stroke="{ink}" stroke-width="{n(width)}" stroke-linejoin="round"' if ink else ""
    more = f" {extra}" if extra else ""
    return f'<path d="{d}" fill="{fill}"{stroke}{more}/>'


def o(v):
    """An opacity written short."""
    return f"{v:.2f}".rstrip("0").rstrip(".")


def line(d, color, width, opacity=None):
    op = f' opacity="{o(opacity)}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{n(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}/>')


def limb(points, fill, width, ink=TINTE, ink_width=6):
    """A rounded limb along a smooth line: the ink stroke below, the colour on top."""
    d = smooth(points, closed=False) if len(points) > 2 else poly(points, closed=False)
    return line(d, ink, width + 2 * ink_width) + line(d, fill, width)
