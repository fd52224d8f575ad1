"""The title picture, 1280 x 720: Wimsel and Pips in front of the tree house.

The top middle stays sky for the lettering (rows 20 to 200), the bottom right stays
quiet forest for the menu card (about 520 x 440 from the bottom right corner).
"""

import math

import baumhaus
import pflanzen
import pips
import wald
import wimsel
from svg import Rng, Svg, ellipse_points, group, line, n, shape, smooth

W, H = 1280, 720
GROUND = 664


def seed(x, y, size, angle):
    """A drifting dandelion seed: a stalk, a fan of fine rays, a little seed."""
    out = []
    top = (0, -size)
    out.append(line(f"M0 0L{n(top[0])} {n(top[1])}", "#8a7a62", size * 0.05))
    for k in range(9):
        a = math.pi + math.pi * k / 8
        tip = (math.cos(a) * size * 0.55, -size + math.sin(a) * size * 0.45)
        out.append(line(f"M0 {n(-size)}L{n(tip[0])} {n(tip[1])}", "#ffffff", size * 0.04))
        out.append(f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="{n(size * 0.05)}" fill="#ffffff"/>')
    out.append(shape(smooth(ellipse_points(0, size * 0.06, size * 0.07, size * 0.14, 8)), "#a58a5e", width=size * 0.03))
    return group(out, f"translate({n(x)} {n(y)}) rotate({n(angle)})")


def meadow(svg):
    """The ground the two stand on: a soft hill of grass with a tufted edge."""
    rng = Rng(71)
    pts = [(-40, GROUND + 6)]
    for k in range(0, 34):
        x = k * 40
        y = GROUND - 8 * math.sin(k * 0.6) - 14 * math.sin(k * 0.17 + 1)
        pts.append((x, y + rng.uniform(-3, 3)))
    pts += [(1320, GROUND), (1320, 760), (-40, 760)]
    d = smooth(pts, tension=0.15)
    svg.add(shape(d, "#8cc45a", width=6))
    svg.add(f'<clipPath id="meadow"><path d="{d}"/></clipPath>')
    svg.add(group([f'<rect x="0" y="{GROUND + 26}" width="{W}" height="80" fill="#6fae47" opacity="0.55"/>'],
                  extra='clip-path="url(#meadow)"'))
    for k in range(26):
        x = 20 + k * 50 + rng.uniform(-10, 10)
        y = GROUND + rng.uniform(10, 40)
        svg.add(line(f"M{n(x)} {n(y)}Q{n(x + 4)} {n(y - 12)} {n(x + 9)} {n(y - 22)}", "#b2da80", 5, 0.9))


def plant(svg, builder_svg, prefix, x, foot, scale):
    w, h = builder_svg.width, builder_svg.height
    svg.add(builder_svg.embed(prefix, f"translate({n(x - w * scale / 2)} {n(foot - h * scale)}) scale({n(scale)})"))


def build(sky=True):
    """The picture; without `sky` the forest stands on a transparent ground for other skies."""
    svg = Svg(W, H)
    if sky:
        svg.add(wald.sky().embed("sky"))
    svg.add(wald.far().embed("far", "translate(-200 0)"))
    svg.add(wald.mid().embed("mid", "translate(-260 30)"))
    near = wald.near()
    svg.add(near.embed("near1", "translate(-1300 70)"))
    svg.add(near.embed("near2", "translate(700 70)"))
    # the tree house stands at the left, its ground row on the meadow
    scale = 0.56
    svg.add(baumhaus.build().embed("haus", f"translate(-230 {n(GROUND + 6 - 1148 * scale)}) scale({scale})"))
    meadow(svg)
    for x, y, s, a in ((760, 250, 46, 12), (980, 150, 38, -10), (1150, 240, 30, 18), (640, 120, 34, -16),
                       (1200, 90, 26, 8), (860, 380, 28, -6)):
        svg.add(seed(x, y, s, a))
    # flowers at the feet, a dandelion clock that is shedding its seeds
    plant(svg, pflanzen.svg_of(pflanzen.loewenzahn, 2), "lz", 708, GROUND + 14, 0.42)
    plant(svg, pflanzen.svg_of(pflanzen.butter), "bu", 300, GROUND + 16, 0.4)
    plant(svg, pflanzen.svg_of(pflanzen.margerite), "ma", 380, GROUND + 18, 0.36)
    plant(svg, pflanzen.svg_of(pflanzen.gras, 1), "g1", 650, GROUND + 16, 0.42)
    plant(svg, pflanzen.svg_of(pflanzen.gras, 4), "g4", 220, GROUND + 18, 0.4)
    # Wimsel waves, Pips flutters beside her
    hero = wimsel.build(wimsel.Pose(eyes="open", mouth="grin", head_tilt=5, arm_far=((-52, -122), (-70, -178)),
                                    arm_near=((34, -52), (52, -34))))
    s = 0.92
    fx, fy = 540, GROUND + 10
    svg.add(f'<ellipse cx="{fx + 6}" cy="{fy - 6}" rx="110" ry="18" fill="#3b200f" opacity="0.18"/>')
    svg.add(hero.embed("wimsel", f"translate({n(fx - 280 * s)} {n(fy - 410 * s)}) scale({s})"))
    bird = pips.build(pips.frames()["froh"])
    p = 0.5
    svg.add(bird.embed("pips", f"translate({n(650 - 450 * p)} {n(246 - 200 * p)}) scale({p})"))
    return svg


def main():
    build().save("ui/titelbild.svg")


if __name__ == "__main__":
    main()
