"""The great reeds of level 14, dry and after the rain: sky, three layers each, the springy
stalks in their three states, bent stalks, the tired and the waking swallows, the rain cloud,
and Silli sitting tired, sitting awake and cuddling.

Stalk frames are 443 x 420 with the foot at (221.5, 408) and 383 rows of stalk ("halm" in
assets/schilf/meta.json); the springy bow, where she lands, lies at 62 % of the stalk's height.
"""

import json
import math
import os

import savanne
import schwalben
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, poly, shape, smooth
from wald import periodic, wrap_copies

FARBEN = {
    "trocken": {"halm": "#d8b860", "dunkel": "#b8944a", "kolben": "#9a6f3a", "fern": "#e4d2a4",
                "mitte": "#d9c080", "nah": "#cdb070", "boden": "#e6cf94"},
    "gruen": {"halm": "#7fbb4f", "dunkel": "#5d9a3a", "kolben": "#7a5230", "fern": "#c4dcae",
              "mitte": "#a9d07c", "nah": "#8cc45a", "boden": "#b6d88a"},
}
HALM_W, HALM_H, FUSS, FIGUR = 443, 420, 408, 383


def far(farbe):
    c = FARBEN[farbe]
    w = 1600
    svg = Svg(w, 720)
    back = [(x, 420 + periodic(x, w, [(2, 12, 0.4), (5, 6, 1.3)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(back + [(w, 720), (0, 720)])}" fill="{c["fern"]}"/>')
    return svg


def reihe(svg, w, rng, base, hoehe, count, color, ink):
    items = []
    for i in range(count):
        x = (i + rng.uniform(0.1, 0.9)) * w / count
        h = hoehe * rng.uniform(0.7, 1.1)
        lean = rng.uniform(-24, 24)
        d = f"M{n(x)} {base + 40}Q{n(x + lean * 0.3)} {n(base - h / 2)} {n(x + lean)} {n(base - h)}"
        els = [line(d, color, 7)]
        els.append(f'<ellipse cx="{n(x + lean)}" cy="{n(base - h + 12)}" rx="6" ry="16" fill="{ink}"/>')
        items.append((x, els))
    for x, els in items:
        for g in wrap_copies(w, x, 60, els):
            svg.add(g)


def mid(farbe):
    c = FARBEN[farbe]
    w = 1800
    svg = Svg(w, 720)
    reihe(svg, w, Rng(3), 480, 150, 70, c["mitte"], c["dunkel"])
    field = [(x, 480 + periodic(x, w, [(3, 6, 0.5)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(field + [(w, 720), (0, 720)])}" fill="{c["mitte"]}"/>')
    return svg


def near(farbe):
    c = FARBEN[farbe]
    w = 2000
    svg = Svg(w, 720)
    reihe(svg, w, Rng(8), 540, 230, 60, c["nah"], c["kolben"])
    field = [(x, 540 + periodic(x, w, [(3, 8, 0.5), (8, 4, 1.7)])) for x in range(0, w + 1, 20)]
    svg.add(f'<path d="{poly(field + [(w, 720), (0, 720)])}" fill="{c["boden"]}"/>')
    svg.add(line(poly(field, closed=False), c["dunkel"], 4, 0.6))
    return svg


def halm(farbe, zustand):
    """A springy stalk clump: stalks up to a bow at 62 % of the height, plumes above it."""
    c = FARBEN[farbe]
    svg = Svg(HALM_W, HALM_H)
    fx = HALM_W / 2
    top = FUSS - FIGUR
    bogen = FUSS - 0.62 * FIGUR + {"steht": 0, "unten": 40, "hoch": -30}[zustand]
    rng = Rng(31)
    for k in range(9):
        x0 = fx - 80 + k * 20
        x1 = fx - 150 + k * 37
        d = f"M{n(x0)} {FUSS}Q{n(x0)} {n(bogen + 40)} {n(x1)} {n(bogen)}"
        svg.add(line(d, TINTE, 18))
        svg.add(line(d, c["halm"] if k % 2 else c["dunkel"], 10))
    mat = smooth([(fx - 170, bogen + 6), (fx - 100, bogen - 14), (fx, bogen - 18), (fx + 100, bogen - 14),
                  (fx + 170, bogen + 6), (fx, bogen + 16)], tension=0.15)
    svg.add(shape(mat, c["halm"], width=8))
    for k in range(5):
        x = fx - 120 + k * 60 + rng.uniform(-10, 10)
        h = rng.uniform(0.6, 1.0) * (bogen - top)
        d = f"M{n(x)} {n(bogen - 8)}L{n(x + rng.uniform(-16, 16))} {n(bogen - h)}"
        svg.add(line(d, TINTE, 14))
        svg.add(line(d, c["dunkel"], 6))
        svg.add(shape(smooth(ellipse_points(x, bogen - h + 10, 12, 26, 10)), c["kolben"], width=6))
    svg.save(f"schilf/halm_{farbe}_{zustand}.svg")


def knick():
    """Dry stalks bent over, as decoration."""
    c = FARBEN["trocken"]
    svg = Svg(300, 400)
    for k in range(5):
        x = 100 + k * 24
        d = f"M{x} 396Q{x + 10} 200 {x + 80 + k * 10} {150 + k * 16}"
        svg.add(line(d, TINTE, 16))
        svg.add(line(d, c["halm"], 8))
    svg.save("schilf/halm_trocken_knick.svg")


def drei(muede):
    """Three swallows on the ground, tired or just waking."""
    svg = Svg(600, 300)
    for k, (x, flip) in enumerate(((150, False), (300, True), (450, False))):
        vogel = schwalben.sitzend(muede=muede, blick="open")
        sx = -0.62 if flip else 0.62
        svg.add(vogel.embed(f"v{k}", f"translate({x} 290) scale({sx} 0.62) translate(-230 -290)"))
    svg.save(f"schilf/{'drei_muede' if muede else 'wacht_auf'}.svg")


def wolke():
    svg = Svg(600, 300)
    pts = []
    for i in range(11):
        a = math.pi + math.pi * i / 10
        r = 1.0 if i % 2 else 0.8
        pts.append((300 + math.cos(a) * 270, 200 + math.sin(a) * 150 * r))
    pts += [(560, 240), (40, 240)]
    svg.add(shape(smooth(pts, tension=0.16), "#a9b4c4", ink="#7a8496", width=8))
    svg.add(line("M120 236Q300 256 480 236", "#8a94a6", 10, 0.6))
    svg.save("schilf/wolke.svg")


def silli(name, muede=False, blick="open", fuss_zeile=242):
    svg = Svg(500, 300)
    vogel = schwalben.sitzend(muede=muede, blick=blick)
    svg.add(vogel.embed("s", f"translate({250 - 230} {fuss_zeile - 290})"))
    svg.save(f"figuren/{name}.svg")


def write_meta():
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "schilf", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"halm": {"figur": FIGUR, "breite": HALM_W, "fuss": FUSS}}, f, indent=2)
        f.write("\n")


def main():
    savanne.sky().save("schilf/bg_sky.svg")
    for farbe in ("trocken", "gruen"):
        prefix = "bg_" if farbe == "trocken" else "bg_gruen_"
        far(farbe).save(f"schilf/{prefix}far.svg")
        mid(farbe).save(f"schilf/{prefix}mid.svg")
        near(farbe).save(f"schilf/{prefix}near.svg")
        for zustand in ("steht", "unten", "hoch"):
            halm(farbe, zustand)
    knick()
    drei(True)
    drei(False)
    wolke()
    silli("silli_muede", muede=True)
    silli("silli_sitz", fuss_zeile=248)
    silli("silli_sitz_zu", blick="froh", fuss_zeile=248)
    write_meta()


if __name__ == "__main__":
    main()
