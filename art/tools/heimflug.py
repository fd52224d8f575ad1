"""The flight home (level 15): its sky, the landscapes far below, the friends waving up from
the lower screen edge, the clouds to stand on and the full airship.

The landscapes are 1280 x 720 view pictures, empty above the horizon; they repeat sideways,
so every ridge is a periodic wave over the picture's width and nothing crosses its edges. They
are far away: pale, hazy, without ink. The friends come from their own generators, drawn large
with the picture's bottom edge cutting through them; the game shows only a cut-out of each
(its rows in the level's table) and lets the lower part fade into the haze. The farewell gifts
are the travel treasures of schaetze.py.

Run: python3 art/tools/heimflug.py
"""

import json
import math
import os

import besetzung
import nashorn
from buehne import Bild, glow
from landschaft import akazie, palme
from svg import Rng, Svg, ellipse_points, line, n, shape, smooth

W, H = 1280, 720


class Blatt(Bild):
    """A picture of any size, drawn with the story pictures' stage and cast."""

    def __init__(self, w, h):
        super().__init__("morgen")
        self.svg = Svg(w, h)

    def tiefer(self, dy):
        """Moves everything drawn so far down by dy."""
        self.layers = [(k, f'<g transform="translate(0 {dy})">{e}</g>') for k, e in self.layers]


# The land lies this much lower than the ridges are written, well below the clouds.
TIEFE = 60


def welle(y, amp, k1, k2, p=0.0, step=16):
    """A ridge repeating every W pixels, from a little left of 0 to a little right of W."""
    return [(x, y + amp * (math.sin(2 * math.pi * k1 * x / W + p) + 0.4 * math.sin(2 * math.pi * k2 * x / W + 2.3 * p)))
            for x in range(-48, W + 49, step)]


def ruecken(bild, y, amp, k1, k2, p, color):
    pts = welle(y, amp, k1, k2, p)
    bild.land(f'<path d="{smooth(pts + [(W + 48, H + 10), (-48, H + 10)], tension=0.12)}" fill="{color}"/>')
    return pts


def dunst(bild, horizont):
    """The haze of distance over the land below the horizon ridge, strongest at the top."""
    gid, cid = bild.uid("dunst"), bild.uid("land")
    top = min(y for _, y in horizont)
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e4f1fb" stop-opacity="0.7"/>'
                    f'<stop offset="1" stop-color="#e4f1fb" stop-opacity="0.15"/></linearGradient>')
    bild.svg.define(f'<clipPath id="{cid}"><path d="{smooth(horizont + [(W + 48, H + 10), (-48, H + 10)], tension=0.12)}"/></clipPath>')
    bild.licht(f'<rect y="{n(top)}" width="{W}" height="{n(H - top)}" fill="url(#{gid})" clip-path="url(#{cid})"/>')


def himmel():
    bild = Blatt(W, H)
    gid = bild.uid("sky")
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fbdec"/>'
                    f'<stop offset="0.55" stop-color="#b9def5"/><stop offset="1" stop-color="#fbe6c8"/></linearGradient>')
    bild.himmel(f'<rect width="{W}" height="{H}" fill="url(#{gid})"/>')
    glow(bild, 1060, 120, 190, opacity=0.55)
    bild.licht(f'<circle cx="1060" cy="120" r="46" fill="#fff3b0" opacity="0.9"/>')
    bild.save("heimflug/bg_sky.svg")


def unten_savanne():
    bild = Blatt(W, H)
    horizont = ruecken(bild, 470, 10, 2, 5, 0.4, "#e5d6a8")
    # the crowns stay below the horizon, inside the haze
    for x, s in ((180, 0.2), (520, 0.15), (930, 0.19)):
        akazie(bild, x, 546, s)
    ruecken(bild, 540, 12, 1, 4, 1.7, "#dfc582")
    for x, s in ((360, 0.25), (1100, 0.23)):
        akazie(bild, x, 592, s)
    ruecken(bild, 618, 10, 3, 7, 2.9, "#d6b467")
    rng = Rng(15)
    for _ in range(40):
        x, y = rng.uniform(30, W - 30), rng.uniform(600, 700)
        bild.land(line(f"M{n(x)} {n(y)}q-3 -12 -8 -18M{n(x)} {n(y)}q3 -12 8 -16", "#c39a48", 3, 0.7))
    dunst(bild, horizont)
    bild.tiefer(TIEFE)
    bild.save("heimflug/unten_savanne.svg")


def unten_oase():
    bild = Blatt(W, H)
    horizont = ruecken(bild, 475, 14, 2, 3, 0.9, "#f3dcaa")
    ruecken(bild, 545, 16, 1, 4, 2.1, "#ecc98a")
    teich = smooth(ellipse_points(640, 600, 230, 34, 16))
    bild.land(f'<path d="{smooth(ellipse_points(640, 596, 280, 52, 16))}" fill="#9cc86a"/>')
    bild.land(f'<path d="{teich}" fill="#6cb6e0"/>', line("M520 596q40 -6 80 0M680 606q40 -6 80 0", "#d8f0fb", 4, 0.8))
    for x, s, lean in ((420, 0.34, 6), (500, 0.26, -4), (820, 0.3, -6), (890, 0.36, 8)):
        palme(bild, x, 606, s, lean)
    ruecken(bild, 640, 12, 3, 5, 3.3, "#e4bb72")
    rng = Rng(11)
    for _ in range(14):
        x, y = rng.uniform(440, 860), rng.uniform(470, 540)
        bild.land(line(f"M{n(x - 7)} {n(y - 4)}q4 4 7 4q3 0 7 -4", "#6b7c8e", 3, 0.8))
    dunst(bild, horizont)
    bild.tiefer(TIEFE)
    bild.save("heimflug/unten_oase.svg")


def unten_meer():
    bild = Blatt(W, H)
    gid = bild.uid("see")
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fd6ef"/>'
                    f'<stop offset="1" stop-color="#4f9bcf"/></linearGradient>')
    horizont = welle(470, 3, 4, 9, 0.2)
    bild.land(f'<path d="{smooth(horizont + [(W + 48, H + 10), (-48, H + 10)], tension=0.12)}" fill="url(#{gid})"/>')
    rng = Rng(7)
    for k in range(26):
        x, y = rng.uniform(40, W - 60), 500 + k * 8 + rng.uniform(-4, 4)
        w = 30 + (y - 480) * 0.25
        bild.land(line(f"M{n(x)} {n(y)}q{n(w / 2)} -6 {n(w)} 0", "#e6f6ff", 3, 0.7))
    for x, y, s in ((300, 520, 1.0), (960, 560, 1.3)):
        bild.land(shape(f"M{n(x - 18 * s)} {n(y)}h{n(36 * s)}l{n(-6 * s)} {n(8 * s)}h{n(-24 * s)}Z", "#a0603a", ink="#7a5a48", width=2),
                  shape(f"M{n(x)} {n(y - 2)}v{n(-30 * s)}l{n(18 * s)} {n(26 * s)}Z", "#fff6e3", ink="#9aa8b8", width=2))
    dunst(bild, horizont)
    bild.tiefer(TIEFE)
    bild.save("heimflug/unten_meer.svg")


# The friends: picture size and where each is placed; the level shows the cut-out at the top.
def winken():
    for name, w, h, place in (
        ("elo", 320, 185, lambda b: besetzung.elo_an(b, 150, 196, 0.45, ruessel="hoch", mund="grin")),
        ("nashorn", 280, 124, lambda b: b.figur(nashorn.build(), (nashorn.W / 2, nashorn.FUSS), (100, 196), 0.3)),
        ("giraffe", 260, 144, lambda b: besetzung.giraffe_an(b, 68, 366, 0.3, mund="grin")),
        ("dora", 320, 157, lambda b: besetzung.dora_an(b, 128, 300, 0.36, mund="grin")),
        ("fenni", 300, 151, lambda b: besetzung.fenni_an(b, 165, 200, 0.5, ohren=1)),
    ):
        bild = Blatt(w, h)
        place(bild)
        bild.save(f"heimflug/winken_{name}.svg")


def pusteblume_voll():
    """The airship with the whole swallow flock on board and around it."""
    bild = Blatt(760, 980)
    besetzung.schiff_an(bild, 380, 960, 1.0, insassen=(
        ("murmi", -150, {}), ("kobold", 150, {}),
        ("schwalbe", -265, {}), ("schwalbe", 0, {}), ("schwalbe", 265, {"flip": True})))
    bild.save("heimflug/pusteblume_voll.svg")


# The clouds to stand on: picture size and walk row (the flat top she stands on).
WOLKEN = {"wolke_gross": (600, 250, 62), "wolke_mittel": (460, 220, 58), "wolke_regenbogen": (460, 300, 138),
          "wolke_schwer": (460, 230, 58), "wolke_klein": (340, 190, 54), "wolke_aufwind": (300, 170, 50)}


def puffs(w, h, oben, seed):
    """The cloud as round puffs: a row along the top whose crowns lie about on the walk row, a
    lower puff at each end and a row of smaller puffs underneath."""
    rng = Rng(seed)
    rand = 12
    r = (h - 2 * rand - (oben - rand)) * 0.42
    out = []
    k = max(3, round((w - 2 * rand) / (1.3 * r)))
    for i in range(k):
        t = i / (k - 1)
        glocke = math.sin(math.pi * t)  # big puffs in the middle, smaller ones drooping at the ends
        rr = r * (0.68 + 0.4 * glocke) * rng.uniform(0.88, 1.08)
        x = rand + r * 0.7 + (w - 2 * rand - 1.4 * r) * t + rng.uniform(-0.1, 0.1) * r
        out.append((x, oben - 6 + rr + (1 - glocke) * 26 + rng.uniform(0, 6), rr))
    unten = h - rand
    rb = r * 0.75
    for x in (rand + rb, w - rand - rb):
        out.append((x, unten - rb - r * 0.3, rb))
    kb = max(3, round((w - 2 * rand) / (1.5 * rb)))
    for i in range(kb):
        x = rand + rb * 1.4 + (w - 2 * rand - 2.8 * rb) * i / (kb - 1) + rng.uniform(-0.2, 0.2) * rb
        rr = rb * rng.uniform(0.7, 1.0)
        out.append((x, unten - rr - rng.uniform(0, 10), rr))
    return out


def wolke(name):
    w, h, oben = WOLKEN[name]
    svg = Svg(w, h)
    schwer = name == "wolke_schwer"
    bogen = name == "wolke_regenbogen"
    dy = 80 if bogen else 0  # the rainbow stands above the cloud
    if bogen:
        for k, c in enumerate(("#e2566e", "#f6a03c", "#ffd23f", "#8fc761", "#5aa8d8", "#9a7fd0")):
            r = 150 - k * 12
            svg.add(line(f"M{w * 0.62 - r} {oben + 30}A{r} {r * 0.9} 0 0 1 {w * 0.62 + r} {oben + 30}", c, 12, 0.85))
    teile = puffs(w, h - dy, oben - dy, len(name))
    kreise = "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}"/>' for x, y, r in teile)
    cid, gid = f"c{name}", f"g{name}"
    top, low = ("#f1f3f9", "#aeb9d0") if schwer else ("#ffffff", "#dbe8f6")
    svg.define(f'<linearGradient id="{gid}" x1="0" y1="{oben - dy}" x2="0" y2="{h - dy}" gradientUnits="userSpaceOnUse">'
               f'<stop offset="0.25" stop-color="{top}"/><stop offset="1" stop-color="{low}"/></linearGradient>')
    svg.define(f'<clipPath id="{cid}">{kreise}</clipPath>')
    body = (f'<g fill="none" stroke="#5a3220" stroke-opacity="0.4" stroke-width="10">{kreise}</g>'
            f'<g clip-path="url(#{cid})"><rect width="{w}" height="{h}" fill="url(#{gid})"/>'
            f'<ellipse cx="{w * 0.55}" cy="{h - dy}" rx="{w * 0.55}" ry="{(h - dy - oben) * 0.3}" fill="{"#7d8aa8" if schwer else "#a9c2de"}" opacity="0.35"/>'
            f'<ellipse cx="{w * 0.3}" cy="{oben - dy + 14}" rx="{w * 0.14}" ry="10" fill="#ffffff" opacity="0.9"/></g>')
    svg.add(f'<g transform="translate(0 {dy})">{body}</g>' if dy else body)
    if name == "wolke_aufwind":
        for x in (0.3, 0.5, 0.7):
            svg.add(line(f"M{w * x} {h - 30}q-18 -24 0 -48q18 -24 0 -48", "#ffffff", 8, 0.9))
            svg.add(line(f"M{w * x} {h - 30}q-18 -24 0 -48q18 -24 0 -48", "#8fb4dc", 3, 0.8))
    svg.save(f"heimflug/{name}.svg")


def meta_schreiben(ordner, bilder):
    """Writes assets/<ordner>/meta.json: per picture (width, height, walk row) its width and
    walk row, the rows the levels read."""
    eintraege = {name: {"breite": w, "oben": oben} for name, (w, h, oben) in bilder.items()}
    pfad = os.path.join(os.path.dirname(__file__), "..", "..", "assets", ordner, "meta.json")
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="utf-8") as f:
        json.dump(eintraege, f, indent=2)
        f.write("\n")


def main():
    for name in WOLKEN:
        wolke(name)
    meta_schreiben("heimflug", WOLKEN)
    himmel()
    unten_savanne()
    unten_oase()
    unten_meer()
    winken()
    pusteblume_voll()


if __name__ == "__main__":
    main()
