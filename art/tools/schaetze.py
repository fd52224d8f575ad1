"""The eight travel treasures, heimflug/schatz_<key>.svg: 256 x 256 each, the thing in the middle.

The home flight carries them small (40 px) under the gift swallows; the travel diary paints them
into its paper at up to 190 px. So each is one clear object with a full outline, a light spot at
the upper left and no ground, on a transparent canvas.
"""

import math

from buehne import blob, schattiert
from svg import TINTE, Svg, line, n, shape, smooth

GROESSE = 256
INK = 7


def _glanz(svg, x, y, rx, ry, deckung=0.55):
    svg.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" fill="#ffffff" '
            f'opacity="{deckung}" transform="rotate(-30 {n(x)} {n(y)})"/>')


def feder():
    svg = Svg(GROESSE, GROESSE)
    # the vane curves from the quill's end at the lower left to the tip at the upper right
    kiel = [(58, 214), (100, 160), (150, 104), (200, 46)]
    links = [(78, 190), (74, 150), (98, 104), (140, 66), (196, 44)]
    rechts = [(196, 44), (204, 88), (186, 134), (150, 172), (104, 190), (78, 190)]
    fahne = smooth(links + rechts[1:-1], tension=0.18)
    schattiert(svg, "fv", fahne, "#e9f1fb", INK, [
        f'<path d="{smooth([(120, 180), (170, 150), (210, 90), (230, 160)])}" fill="#9fb8d8" opacity="0.45"/>'])
    for t in (0.25, 0.4, 0.55, 0.7, 0.85):
        i = int(t * (len(kiel) - 1))
        a, b = kiel[i], kiel[min(i + 1, len(kiel) - 1)]
        f = t * (len(kiel) - 1) - i
        x, y = a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f
        svg.add(line(f"M{n(x)} {n(y)}q-18 -6 -30 -22", "#9fb8d8", 4))
        svg.add(line(f"M{n(x)} {n(y)}q14 10 34 10", "#9fb8d8", 4))
    svg.add(line(smooth(kiel, closed=False), TINTE, 12))
    svg.add(line(smooth(kiel, closed=False), "#f6efe0", 5))
    _glanz(svg, 120, 110, 18, 8)
    return svg


def edelweiss():
    svg = Svg(GROESSE, GROESSE)
    svg.add(line("M128 150Q124 200 132 236", TINTE, 16))
    svg.add(line("M128 150Q124 200 132 236", "#8aa978", 8))
    for sx in (-1, 1):
        blatt = smooth([(130, 214), (130 + sx * 40, 196), (130 + sx * 62, 206), (130 + sx * 36, 222)], tension=0.2)
        svg.add(shape(blatt, "#a9c09a", width=5))
    zahl = 9
    for k in range(zahl):
        w = 2 * math.pi * k / zahl - math.pi / 2
        spitze = (128 + 92 * math.cos(w), 118 + 88 * math.sin(w))
        seite = 0.32
        a = (128 + 30 * math.cos(w - seite), 118 + 30 * math.sin(w - seite))
        b = (128 + 30 * math.cos(w + seite), 118 + 30 * math.sin(w + seite))
        mitte_a = (128 + 66 * math.cos(w - 0.2), 118 + 64 * math.sin(w - 0.2))
        mitte_b = (128 + 66 * math.cos(w + 0.2), 118 + 64 * math.sin(w + 0.2))
        svg.add(shape(smooth([a, mitte_a, spitze, mitte_b, b], tension=0.2), "#f7f4ec", width=5))
        svg.add(line(f"M{n(128 + 36 * math.cos(w))} {n(118 + 36 * math.sin(w))}"
                     f"L{n(128 + 74 * math.cos(w))} {n(118 + 72 * math.sin(w))}", "#d8d4c8", 4))
    svg.add(blob(128, 118, 32, 30, "#f2e6b0", width=5))
    for dx, dy in ((-12, -10), (10, -12), (0, 2), (-14, 12), (14, 10), (0, -24), (0, 22)):
        svg.add(f'<circle cx="{128 + dx}" cy="{118 + dy}" r="6" fill="#e3b93e" stroke="{TINTE}" stroke-width="2.5"/>')
    return svg


def muschel():
    svg = Svg(GROESSE, GROESSE)
    # a scallop: the fan opens upwards from the hinge
    rand = [(128, 214)]
    for k in range(11):
        w = math.pi * (1.08 + 0.84 * k / 10)
        r = 104 if k % 2 == 0 else 96
        rand.append((128 + r * math.cos(w), 196 + r * math.sin(w) * 1.02))
    fan = smooth(rand, tension=0.14)
    rippen = "".join(f"M128 206L{n(128 + 96 * math.cos(math.pi * (1.12 + 0.76 * k / 6)))} "
                     f"{n(196 + 92 * math.sin(math.pi * (1.12 + 0.76 * k / 6)))}" for k in range(7))
    schattiert(svg, "mu", fan, "#f6b59a", INK, [
        line(rippen, "#e08a70", 6),
        f'<path d="{smooth([(140, 210), (230, 170), (240, 120), (250, 230)])}" fill="#d0705a" opacity="0.35"/>'])
    ohr = smooth([(100, 200), (92, 226), (128, 232), (164, 226), (156, 200)], tension=0.2)
    svg.add(shape(ohr, "#eea487", width=6))
    _glanz(svg, 92, 120, 20, 9)
    return svg


def eischale():
    svg = Svg(GROESSE, GROESSE)
    zacken = [(40, 140), (62, 120), (80, 142), (100, 118), (122, 144), (144, 116), (166, 142), (188, 118),
              (208, 140), (222, 128)]
    unten = [(222, 128), (226, 176), (196, 224), (128, 238), (62, 224), (32, 178), (40, 140)]
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in zacken) + " " + smooth(unten, closed=False)[1:] + "Z"
    svg.add(f'<ellipse cx="128" cy="236" rx="84" ry="8" fill="{TINTE}" opacity="0.12"/>')
    schattiert(svg, "ei", d, "#fbf3df", INK, [
        f'<path d="{smooth([(150, 240), (240, 200), (240, 120), (260, 250)])}" fill="#d9c7a0" opacity="0.45"/>',
        f'<circle cx="90" cy="190" r="7" fill="#cfe3ee"/>', f'<circle cx="160" cy="200" r="9" fill="#cfe3ee"/>',
        f'<circle cx="126" cy="170" r="5" fill="#cfe3ee"/>'])
    # a small piece of shell beside it
    svg.add(shape("M176 70L206 58L214 84L196 98Z", "#fbf3df", width=5))
    _glanz(svg, 70, 168, 14, 7)
    return svg


def seerose():
    svg = Svg(GROESSE, GROESSE)
    blatt = smooth([(128, 170), (70, 214), (24, 186), (30, 146), (80, 126), (176, 126), (226, 146), (232, 186),
                    (186, 214)], tension=0.16)
    schattiert(svg, "sb", blatt, "#7fbb4f", INK, [
        line("M128 170L128 132M128 170L70 150M128 170L186 150M128 170L90 200M128 170L166 200", "#5d9a3a", 4),
        f'<path d="{smooth([(130, 220), (240, 200), (240, 150), (250, 230)])}" fill="#5d9a3a" opacity="0.4"/>'])
    for w, lang in ((-60, 70), (60, 70), (-30, 84), (30, 84), (0, 92)):
        r = math.radians(w)
        sx, sy = 128 + lang * math.sin(r), 150 - lang * math.cos(r)
        blume = smooth([(128 - 16, 150), (sx - 18 * math.cos(r), sy - 18 * math.sin(r)), (sx, sy),
                        (sx + 18 * math.cos(r), sy + 18 * math.sin(r)), (128 + 16, 150)], tension=0.2)
        svg.add(shape(blume, "#f6b8cc" if abs(w) > 30 else "#fbd3df", width=5))
    svg.add(blob(128, 146, 20, 12, "#f2c84a", width=4))
    _glanz(svg, 96, 100, 12, 6)
    return svg


def schilf():
    svg = Svg(GROESSE, GROESSE)
    svg.add(line("M120 244Q124 150 136 40", TINTE, 16))
    svg.add(line("M120 244Q124 150 136 40", "#a9b86a", 8))
    blatt = smooth([(122, 236), (100, 170), (60, 96), (92, 160), (128, 228)], tension=0.2)
    svg.add(shape(blatt, "#9fbf5a", width=5))
    blatt2 = smooth([(124, 220), (160, 170), (210, 140), (170, 182), (130, 232)], tension=0.2)
    svg.add(shape(blatt2, "#8fb04c", width=5))
    kolben = smooth([(124, 150), (122, 100), (130, 64), (144, 66), (146, 104), (140, 150)], tension=0.2)
    schattiert(svg, "sk", kolben, "#8a5a36", INK, [
        f'<path d="{smooth([(138, 150), (150, 100), (150, 60), (170, 160)])}" fill="#5e3a20" opacity="0.45"/>'])
    _glanz(svg, 128, 92, 4, 14, 0.4)
    return svg


def dattel():
    svg = Svg(GROESSE, GROESSE)
    svg.add(line("M128 36Q118 60 96 84M128 36Q140 64 164 92M128 36Q130 70 128 110", TINTE, 12))
    svg.add(line("M128 36Q118 60 96 84M128 36Q140 64 164 92M128 36Q130 70 128 110", "#c8a060", 5))
    for i, (x, y, w) in enumerate(((90, 150, -14), (166, 156, 12), (128, 176, 0))):
        d = smooth([(x, y - 62), (x + 32, y - 30), (x + 30, y + 30), (x, y + 56), (x - 30, y + 30),
                    (x - 32, y - 30)], tension=0.18)
        schattiert(svg, f"d{i}", d, "#9a4a24", INK, [
            f'<path d="{smooth([(x + 6, y + 60), (x + 40, y), (x + 36, y - 60), (x + 60, y + 60)])}" '
            'fill="#5e2a12" opacity="0.45"/>',
            line(f"M{n(x - 10)} {n(y - 20)}q6 30 -2 54", "#7a3618", 3, 0.6)])
        _glanz(svg, x - 12, y - 28, 9, 5, 0.6)
    return svg


def sandrose():
    svg = Svg(GROESSE, GROESSE)
    svg.add(f'<ellipse cx="128" cy="226" rx="92" ry="10" fill="{TINTE}" opacity="0.12"/>')
    # rounded crystal plates, back to front
    platten = ((128, 96, 60, 26, -8), (74, 138, 50, 24, 30), (184, 140, 52, 24, -32), (108, 176, 62, 26, 12),
               (166, 186, 56, 24, -14), (128, 150, 44, 20, 4))
    for i, (x, y, rx, ry, w) in enumerate(platten):
        farbe = "#e9c596" if i % 2 == 0 else "#dcb07a"
        pts = [(x + rx * math.cos(t) * math.cos(math.radians(w)) - ry * math.sin(t) * math.sin(math.radians(w)),
                y + rx * math.cos(t) * math.sin(math.radians(w)) + ry * math.sin(t) * math.cos(math.radians(w)))
               for t in (2 * math.pi * k / 10 for k in range(10))]
        svg.add(shape(smooth(pts, tension=0.18), farbe, width=6))
        svg.add(line(f"M{n(x - rx * 0.6)} {n(y + 2)}Q{n(x)} {n(y + ry * 0.5)} {n(x + rx * 0.6)} {n(y + 2)}",
                     "#b8854e", 4, 0.7))
    _glanz(svg, 104, 86, 14, 6)
    return svg


BILDER = {"feder": feder, "edelweiss": edelweiss, "muschel": muschel, "eischale": eischale,
          "seerose": seerose, "schilf": schilf, "dattel": dattel, "sandrose": sandrose}


def main():
    for key, bild in BILDER.items():
        bild().save(f"heimflug/schatz_{key}.svg")


if __name__ == "__main__":
    main()
