"""The way up to the pass: rock bands to stand on (plain and snowy), the rubble plates whole and
broken, the bridge's plank and rope, the swallow feather, and the snow band along the ground.

Rock bands and plates carry their walking row in assets/pass/meta.json ("oben", picture rows
from the top). The snow band is a terrain tile like the grass: 512 px repeating without a seam,
its surface on row 90.
"""

import json
import math
import os

from alpen_murmi import GRASS, ROCK, ROCK_DARK, ROCK_LIGHT, rock_body
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth

SNOW = "#f7fbff"
SNOW_SHADE = "#cfdcee"
WOOD = "#b07a45"
WOOD_DARK = "#7a5230"
META = {}


def band(name, w, h, top, snow):
    """A rock ledge hanging in the mountainside, its top flat to stand on."""
    svg = Svg(w, h)
    ink = 2.5 / (150 / w if not snow else 230 / w)
    pts = [(10, top + 14), (30, top - 4), (w * 0.3, top - 8), (w * 0.7, top - 6), (w - 28, top - 2), (w - 8, top + 16),
           (w - 40, h * 0.62), (w * 0.62, h - 12), (w * 0.4, h - 20), (60, h * 0.6)]
    rock_body(svg, pts, ink, (w * 0.3, top + 26))
    svg.add(line(f"M{n(w * 0.25)} {n(h * 0.5)}q{n(w * 0.1)} {n(-h * 0.08)} {n(w * 0.2)} 0M{n(w * 0.62)} {n(h * 0.4)}l{n(w * 0.06)} {n(h * 0.12)}",
                 ROCK_DARK, ink, 0.7))
    if snow:
        cap = smooth([(4, top + 12), (26, top - 14), (w * 0.3, top - 18), (w * 0.7, top - 16), (w - 22, top - 12),
                      (w - 4, top + 14), (w - 30, top + 26), (w * 0.74, top + 18), (w * 0.55, top + 30), (w * 0.36, top + 20),
                      (w * 0.18, top + 30)], tension=0.16)
        svg.add(shape(cap, SNOW, width=ink))
        svg.add(line(f"M{n(w * 0.2)} {n(top)}Q{n(w * 0.5)} {n(top - 8)} {n(w * 0.8)} {n(top)}", SNOW_SHADE, ink, 0.8))
    else:
        moss = smooth([(30, top + 4), (w * 0.3, top - 10), (w * 0.7, top - 8), (w - 30, top + 4), (w * 0.6, top + 14),
                       (w * 0.35, top + 10)], tension=0.18)
        svg.add(shape(moss, GRASS, width=ink))
    META[name] = {"oben": top}
    return svg, f"pass/{name}.svg"


def geroell(kaputt=False):
    """A plate of rubble lying across the gorge: loose stones on a flat slab."""
    w, h, top = 400, 200, 30
    svg = Svg(w, h)
    ink = 2.5 / (150 / w)
    rng = Rng(41)
    slab = [(10, top + 10), (30, top - 6), (200, top - 10), (370, top - 6), (392, top + 12), (380, 120), (300, 150),
            (120, 156), (30, 120)]
    if kaputt:
        left = [(10, top + 10), (30, top - 6), (180, top - 10), (196, 60), (176, 100), (200, 152), (120, 156), (30, 120)]
        right = [(220, top - 10), (370, top - 6), (392, top + 12), (380, 120), (300, 150), (228, 154), (246, 96), (214, 62)]
        for pts in (left, right):
            svg.add(shape(smooth(pts, tension=0.12), ROCK, width=ink))
    else:
        rock_body(svg, slab, ink, (110, 50))
    for _ in range(11):
        x = rng.uniform(40, 360)
        y = rng.uniform(top + 20, 130)
        r = rng.uniform(12, 22)
        svg.add(shape(smooth(ellipse_points(x, y, r, r * 0.7, 8, rng.uniform(0, 3))), rng.choice([ROCK_LIGHT, "#c9c1b6", ROCK_DARK]),
                      width=ink * 0.6))
    META["geroell_kaputt" if kaputt else "geroell"] = {"oben": top}
    return svg, f"pass/geroell{'_kaputt' if kaputt else ''}.svg"


def planke():
    w, h = 200, 66
    svg = Svg(w, h)
    ink = 8
    svg.add(shape(smooth([(6, 8), (100, 4), (194, 8), (196, 56), (100, 60), (4, 56)], tension=0.08), WOOD, width=ink))
    svg.add(line("M24 26H120M60 42H176", WOOD_DARK, 5, 0.5))
    for x in (24, 176):
        svg.add(f'<circle cx="{x}" cy="33" r="6" fill="{WOOD_DARK}"/>')
    return svg, "pass/planke.svg"


def seil():
    """One twist of the rope, tiled along the bridge's ropes."""
    w, h = 48, 24
    svg = Svg(w, h)
    svg.add(f'<rect x="0" y="3" width="{w}" height="18" fill="#a98556"/>')
    svg.add(f'<rect x="0" y="0" width="{w}" height="3" fill="{TINTE}"/><rect x="0" y="21" width="{w}" height="3" fill="{TINTE}"/>')
    for x in (-12, 12, 36, 60):
        svg.add(line(f"M{x} 21L{x + 14} 3", "#7a5a34", 4))
        svg.add(line(f"M{x + 4} 21L{x + 16} 6", "#d0ad7a", 2.5, 0.8))
    return svg, "pass/seil.svg"


def feder():
    """A swallow's feather, drawn 70 px high: glossy dark blue with a pale quill."""
    w, h = 200, 560
    svg = Svg(w, h)
    ink = 18
    vane = smooth([(100, 546), (70, 470), (40, 330), (42, 170), (74, 50), (104, 16), (134, 60), (160, 190), (158, 340),
                   (130, 470)], tension=0.16)
    svg.define(f'<clipPath id="fahne"><path d="{vane}"/></clipPath>')
    svg.add(shape(vane, "#2f4a8a", width=ink))
    svg.add(group(['<rect x="104" y="0" width="120" height="600" fill="#1f3266" opacity="0.6"/>',
                   '<ellipse cx="72" cy="200" rx="18" ry="90" fill="#6f8fd0" opacity="0.7"/>'] +
                  [line(f"M100 {y}L{40 if k % 2 else 170} {y - 50}", "#1c2c5a", 5, 0.6) for k, y in enumerate(range(120, 500, 40))],
                  extra='clip-path="url(#fahne)"'))
    svg.add(shape(vane, "none", width=ink))
    svg.add(line("M100 552Q104 300 104 40", TINTE, 22))
    svg.add(line("M100 552Q104 300 104 40", "#efe6d2", 9))
    return svg, "pass/feder.svg"


def schnee():
    """The snow along the ground: soft drifts on the surface row, tiling without a seam."""
    w, h, surface = 512, 180, 90
    svg = Svg(w, h)
    ink = 6
    top = []
    for i in range(0, 65):
        x = i * w / 64
        top.append((x, surface - 6 + 6 * math.sin(2 * math.pi * x / w * 3) + 3 * math.sin(2 * math.pi * x / w * 7 + 1)))
    bottom = [(x, surface + 70 + 6 * math.sin(2 * math.pi * x / w * 5)) for x, _ in top]
    d = poly(top + bottom[::-1])
    svg.add(f'<path d="{d}" fill="{SNOW}"/>')
    svg.add(line(poly(bottom, closed=False), SNOW_SHADE, 14, 0.9))
    svg.add(line(poly(top, closed=False), TINTE, ink))
    for x, y in ((80, surface + 10), (230, surface + 18), (390, surface + 8)):
        svg.add(f'<ellipse cx="{x}" cy="{y}" rx="30" ry="5" fill="#ffffff"/>')
    return svg, "gelaende/schnee.svg"


def main():
    for build, args in ((band, ("band_kurz", 400, 230, 30, False)), (band, ("band_schnee", 500, 260, 40, True)),
                        (geroell, ()), (geroell, (True,)), (planke, ()), (seil, ()), (feder, ()), (schnee, ())):
        svg, rel = build(*args)
        svg.save(rel)
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "pass", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(META, f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
