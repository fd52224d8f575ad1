"""The pictures of level 02 "Alle packen an".

- kulissen/walnussbaum: the walnut tree, 1100 x 1460, row 1444 on the ground, drawn at 0.4; the
  tops of its four branches lie on the rows the level traces as floors.
- level02/wuschelchen_*: the Wuschelchen's frames from their own drawing (wuschelchen.py).
- level02/kobold_* and windwichtel_*: the frames the level plays beyond the companions' own.
- level02/bau_1, bau_2: the ship being built (the airship's frame, base row 1202): the shell, then
  the shell with its ropes; bau_3 is the whole airship.
- level02/teil_0..2: the walnut shell, a coil of rope and the dandelion umbrella, each cut to its
  own size.
- level02/staengel: the tall dandelion stalk, 700 x 1460, column 382 at its middle, row 40 its top
  and row 1428 on the ground.
- level02/nebel_1..3: the kobold's mist clouds, 600 x 300.
"""

import math

import gefaehrten
import kobold
import luftschiff
import windwichtel
import wuschelchen
from buehne import augen, blob, schattiert
from svg import ART_DIR, TINTE, Rng, Svg, ellipse_points, group, line, n, shape, smooth

# --- the walnut tree -------------------------------------------------------------------------

BAUM_W, BAUM_H = 1100, 1460
BAUM_INK = 6
RINDE, RINDE_DUNKEL = "#94643c", "#74482a"
# The walk line of each branch (picture points), as the level traces it, from its tip to the trunk.
AESTE = [
    [(240, 1122), (300, 1134), (700, 1123), (760, 1100), (860, 1090)],
    [(360, 892), (450, 895), (820, 890), (870, 880)],
    [(470, 672), (820, 671), (880, 660)],
    [(530, 462), (820, 462), (890, 450)],
]


def _ast(svg, punkte, dicke):
    """A branch whose top edge runs along the walk line; it thickens toward the trunk."""
    oben = [(x, y - 2) for x, y in punkte]
    unten = []
    for i, (x, y) in enumerate(reversed(punkte)):
        t = 1 - i / max(1, len(punkte) - 1)
        unten.append((x, y + 16 + dicke * (0.35 + 0.65 * t)))
    tip = punkte[0]
    d = smooth(oben + unten + [(tip[0] - 18, tip[1] + 14)], tension=0.12)
    schattiert(svg, f"ast{punkte[0][1]}", d, RINDE, BAUM_INK, [
        f'<path d="{smooth([(p[0], p[1] + 18 + dicke * 0.5) for p in punkte] + [(punkte[-1][0], punkte[-1][1] + 200), (punkte[0][0], punkte[0][1] + 200)])}" '
        f'fill="{RINDE_DUNKEL}" opacity="0.4"/>'])


def walnussbaum():
    svg = Svg(BAUM_W, BAUM_H)
    rng = Rng(11)
    # the crown behind the branches: one scalloped cloud of leaves, lighter patches inside
    krone = []
    for k in range(30):
        a = 2 * math.pi * k / 30
        r = 1.0 if k % 2 == 0 else 0.9
        krone.append((700 + math.cos(a) * 370 * r, 250 + math.sin(a) * 220 * r))
    d = smooth(krone, tension=0.2)
    inner = [f'<ellipse cx="780" cy="360" rx="360" ry="150" fill="#5f9a40" opacity="0.45"/>']
    for _ in range(14):
        x, y = rng.uniform(420, 980), rng.uniform(90, 330)
        inner.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rng.uniform(40, 70))}" ry="{n(rng.uniform(26, 44))}" '
                     f'fill="#b3dc7a" opacity="0.5"/>')
    schattiert(svg, "krone", d, "#7fb85a", BAUM_INK, inner)
    stamm = smooth([(760, 1450), (820, 1380), (840, 1100), (850, 700), (860, 380), (880, 200), (960, 200), (990, 380),
                    (1000, 700), (1010, 1100), (1030, 1380), (1090, 1450)], tension=0.12)
    schattiert(svg, "stamm", stamm, RINDE, BAUM_INK, [
        f'<path d="M960 150L1100 150L1100 1460L990 1460Q1000 800 960 150Z" fill="{RINDE_DUNKEL}" opacity="0.45"/>',
        line("M880 1300q20 -120 0 -240M940 1000q16 -140 -6 -260M900 620q14 -100 -4 -180", RINDE_DUNKEL, 8, 0.6),
        f'<ellipse cx="930" cy="820" rx="20" ry="30" fill="{RINDE_DUNKEL}" opacity="0.8"/>'])
    for i, ast in enumerate(AESTE):
        _ast(svg, ast, (34, 30, 26, 22)[i])
    # leaves at the branch tips and walnuts in their green husks among them
    for tip, kurz in ((AESTE[0][0], 1), (AESTE[1][0], 1), (AESTE[2][0], 0), (AESTE[3][0], 0)):
        x, y = tip
        for dx, dy, s in ((-40, -30, 44), (-10, 30, 36)) if kurz else ((-40, -26, 40),):
            svg.add(blob(x + dx, y + dy, s, s * 0.75, "#8fc761", width=BAUM_INK, count=9))
    for x, y, r in ((930, 250, 70), (1010, 320, 50), (860, 330, 56)):
        svg.add(blob(x, y, r, r * 0.8, "#8fc761", width=BAUM_INK, count=9))
    for x, y in ((620, 300), (780, 180), (520, 230), (880, 330), (700, 380), (420, 330)):
        svg.add(blob(x, y, 24, 22, "#a8cf5a", width=BAUM_INK, count=10))
        svg.add(f'<circle cx="{x - 8}" cy="{y - 8}" r="6" fill="#ffffff" opacity="0.45"/>')
    # roots on the ground
    svg.add(shape(smooth([(700, 1452), (780, 1410), (860, 1440), (1000, 1430), (1080, 1410), (1100, 1456)], closed=False) + "Z",
                  RINDE, width=BAUM_INK))
    return svg


# --- the Wuschelchen -------------------------------------------------------------------------

W_INK = 19


def _seil(svg, d):
    svg.add(line(d, TINTE, 18))
    svg.add(line(d, "#e4cf9a", 9))


def wuschel(extra=None, **kw):
    """A Wuschelchen of the shared drawing with the game's ink; extra draws in front of it."""
    svg = wuschelchen.build(tinte=W_INK, **kw)
    cx, cy = wuschelchen.MITTE
    if extra:
        extra(svg, cx, cy)
    return svg


WUSCHELCHEN = {
    "ruhe": dict(),
    "blinzeln": dict(augen_art="closed"),
    "wink": dict(arme="wink", mund="open"),
    "jubel": dict(arme="jubel", augen_art="happy", mund="open"),
    # a rope in the hands, and a knot tied in it
    "seil": dict(arme="zeig", extra=lambda s, cx, cy: _seil(s, f"M{cx + 210} {cy - 20}q30 80 -20 150q-40 40 10 70")),
    "knoten": dict(arme="zeig", mund="grin", extra=lambda s, cx, cy: _seil(
        s, f"M{cx + 140} {cy + 60}q60 -60 80 -40q20 30 -20 40q-30 0 -10 -30q20 -40 70 -60")),
    "tragen": dict(arme="tragen", mund="open"),
    "zeig": dict(arme="zeig", mund="open"),
}


# --- the kobold's and the Windwichtel's further frames ----------------------------------------

def _nebelhauch(svg, x, y, s):
    for dx, dy, r in ((0, 0, 30), (36, -14, 24), (62, 8, 20)):
        svg.add(blob(x + dx * s, y + dy * s, r * s, r * s * 0.8, "#f4f7fb", width=7, extra='stroke-opacity="0.6"'))


def kobold_nebel():
    bild = kobold.build(arme="hoch", mund="open")
    _nebelhauch(bild, kobold.ANKER[0] + 60, kobold.ANKER[1] - 330, 1.0)
    _nebelhauch(bild, kobold.ANKER[0] - 150, kobold.ANKER[1] - 310, 0.8)
    return bild


KOBOLD = {
    "blinzeln": lambda: kobold.build(augen_art="closed"),
    "wink": lambda: kobold.build(arme="wink", mund="open"),
    "erzaehl": lambda: kobold.build(arme="zeig", mund="open"),
    "nebel": kobold_nebel,
    "ziehen": lambda: kobold.build(arme="zeig", augen_art="happy"),
    "halten": lambda: kobold.build(arme="hoch"),
}


def _puste(svg):
    """Puffed cheeks and a stream of wind from the mouth."""
    hx, hy = windwichtel.ANKER[0] + 6, windwichtel.ANKER[1] - 228
    for x in (hx - 30, hx + 62):
        svg.add(f'<ellipse cx="{x}" cy="{hy + 26}" rx="26" ry="20" fill="{windwichtel.WANGE}" opacity="0.8"/>')
    svg.add(f'<circle cx="{hx + 18}" cy="{hy + 40}" r="9" fill="#b5423a" stroke="{TINTE}" stroke-width="4"/>')
    for k, dy in enumerate((-20, 10, 40)):
        d = f"M{hx + 40} {hy + 40 + dy * 0.3}q60 {dy} 120 {dy * 0.5}q40 -10 60 {10 - k * 10}"
        svg.add(line(d, TINTE, 14, 0.25))
        svg.add(line(d, "#ffffff", 8, 0.95))
    return svg


WICHTEL = {
    "blinzeln": lambda: windwichtel.build(augen_art="closed"),
    "erzaehl": lambda: windwichtel.build(mund="open"),
    "pusten": lambda: _puste(windwichtel.build()),
    "halten": lambda: windwichtel.build(arme="wink"),
    "ziehen": lambda: windwichtel.build(augen_art="happy"),
    "jubel": lambda: windwichtel.build(arme="wink", augen_art="happy", mund="open"),
}


# --- the ship and its parts ------------------------------------------------------------------

def _schiff(mit_seilen):
    svg = Svg(luftschiff.W, luftschiff.H)
    if mit_seilen:
        for s in luftschiff._seile():
            svg.add(s)
    m, r = luftschiff.MITTE, luftschiff.RAND
    innen = (f"M{n(m - luftschiff.HALB)} {r}Q{n(m)} {r - 60} {n(m + luftschiff.HALB)} {r}"
             f"Q{n(m)} {r + 30} {n(m - luftschiff.HALB)} {r}Z")
    svg.add(shape(innen, luftschiff.pusteblume.INNEN, width=luftschiff.INK))
    luftschiff.schale(svg)
    return svg


def _ausschnitt(quelle, x, y, w, h, faktor, prefix):
    svg = Svg(w, h)
    svg.add(gefaehrten.dicker(quelle.embed(prefix, f"translate({-x} {-y})"), faktor))
    return svg


def teil_schale():
    return _ausschnitt(_schiff(False), 70, 890, 860, 330, 2.2, "sch")


def teil_seile():
    svg = Svg(300, 220)
    for k, (rx, ry) in enumerate(((120, 60), (104, 50), (88, 40))):
        d = smooth(ellipse_points(150, 130 - k * 8, rx, ry, 14))
        svg.add(shape(d, "none", width=26))
        svg.add(line(d, "#e4cf9a", 14))
        svg.add(line(d, "#c9ae72", 4, 0.8))
    end = "M250 140q30 20 24 60"
    svg.add(line(end, TINTE, 26) + line(end, "#e4cf9a", 14))
    return svg


def teil_schirm():
    svg = Svg(luftschiff.W, luftschiff.H)
    kx, ky = luftschiff.KOPF
    svg.define(f'<clipPath id="kopf-rund"><circle cx="{n(kx)}" cy="{ky}" r="300"/></clipPath>')
    svg.add(group([luftschiff._kopf()], extra='clip-path="url(#kopf-rund)"'))
    return _ausschnitt(svg, kx - 320, ky - 320, 640, 640, 1.6, "schirm")


# --- the stalk and the mist ------------------------------------------------------------------

ST_W, ST_H = 700, 1460
ST_X, ST_OBEN, ST_BODEN = 382, 40, 1428
ST_INK = 10


def staengel():
    svg = Svg(ST_W, ST_H)
    for side, lift in ((-1, 0), (1, 60), (-1, 160)):
        pts = [(ST_X, ST_BODEN - 10 - lift)]
        for k in range(1, 6):
            x = ST_X + side * k * 52
            y = ST_BODEN - 30 - lift - k * 34 + (18 if k % 2 else -12)
            pts.append((x, y))
        tip = pts[-1]
        back = [(ST_X + side * (k * 52 - 10), ST_BODEN - 10 - lift - k * 16 + (10 if k % 2 else 0)) for k in range(5, 0, -1)]
        svg.add(shape(smooth(pts + [(tip[0] + side * 30, tip[1] - 10)] + back, tension=0.1), "#7fbb4f", width=ST_INK))
    stiel = smooth([(ST_X - 12, ST_BODEN + 6), (ST_X - 4, 1000), (ST_X + 8, 620), (ST_X - 2, 200), (ST_X - 8, ST_OBEN + 30),
                    (ST_X + 14, ST_OBEN + 30), (ST_X + 16, 200), (ST_X + 26, 620), (ST_X + 14, 1000), (ST_X + 12, ST_BODEN + 6)],
                   tension=0.12)
    schattiert(svg, "stiel", stiel, "#8cbf4f", ST_INK, [
        line(f"M{ST_X + 12} {ST_OBEN + 40}L{ST_X + 20} {ST_BODEN}", "#5d9a3a", 10, 0.6)])
    # the sepals under the missing head
    svg.add(shape(f"M{ST_X - 40} {ST_OBEN + 30}Q{ST_X + 3} {ST_OBEN - 10} {ST_X + 46} {ST_OBEN + 30}Q{ST_X + 3} {ST_OBEN + 60} "
                  f"{ST_X - 40} {ST_OBEN + 30}Z", "#6ea844", width=ST_INK))
    return svg


NEBEL_WOLKEN = {
    1: ((300, 170, 110, 70), (190, 190, 70, 50), (410, 190, 70, 50), (250, 120, 60, 50)),
    2: ((300, 165, 120, 64), (170, 185, 80, 48), (430, 180, 60, 46), (340, 115, 70, 50)),
    3: ((300, 170, 100, 70), (200, 180, 80, 54), (400, 185, 76, 50), (280, 110, 56, 44), (360, 120, 50, 40)),
}


def nebel(nummer):
    svg = Svg(600, 300)
    # the parts spread a little wider than written, so the cloud fills its picture
    teile = [(300 + (x - 300) * 1.25, 170 + (y - 170) * 1.1, rx * 1.25, ry * 1.1) for x, y, rx, ry in NEBEL_WOLKEN[nummer]]
    for x, y, rx, ry in teile:
        svg.add(blob(x, y, rx, ry, "#f4f7fb", width=10, count=12, extra='stroke-opacity="0.5"'))
    for x, y, rx, ry in teile:
        svg.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx - 6}" ry="{ry - 6}" fill="#f4f7fb"/>')
    svg.add(f'<ellipse cx="310" cy="196" rx="140" ry="18" fill="#c5d2e6" opacity="0.55"/>')
    svg.add(f'<ellipse cx="240" cy="130" rx="44" ry="16" fill="#ffffff" opacity="0.9"/>')
    return svg


def main():
    walnussbaum().save("kulissen/walnussbaum.svg")
    for name, kw in WUSCHELCHEN.items():
        wuschel(**kw).save(f"level02/wuschelchen_{name}.svg")
    for name, bild in KOBOLD.items():
        gefaehrten.gestellt(bild(), kobold.ANKER, 512, 512, (256, 480), faktor=1.45).save(f"level02/kobold_{name}.svg")
    for name, bild in WICHTEL.items():
        bild().save(f"level02/windwichtel_{name}.svg")
    _schiff(False).save("level02/bau_1.svg")
    _schiff(True).save("level02/bau_2.svg")
    teil_schale().save("level02/teil_0.svg")
    teil_seile().save("level02/teil_1.svg")
    teil_schirm().save("level02/teil_2.svg")
    staengel().save("level02/staengel.svg")
    for i in (1, 2, 3):
        nebel(i).save(f"level02/nebel_{i}.svg")


if __name__ == "__main__":
    main()
