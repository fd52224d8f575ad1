"""The storm over the sea (level 16): its sky and background layers, the dark clouds to hop
on, the landing rock, the coast with its lighthouse, lightning, gust lines, the golden eye of
the storm, the windswept airship, glowing Pips and Wimsel's two storm poses.

The background layers repeat sideways, so their waves are periodic over the width. The clouds
share their puffs with the flight home's (heimflug.py), in storm colours.

Run: python3 art/tools/sturm.py
"""

import math

import besetzung
import heimflug
import pips
import wimsel
from buehne import glow
from heimflug import Blatt, welle
from svg import TINTE, Rng, Svg, ellipse_points, line, n, shape, smooth

W, H = 1280, 720

# The storm clouds: picture size and walk row.
WOLKEN = {"wolke_gross": (600, 250, 62), "wolke_mittel": (460, 220, 58), "wolke_regen": (460, 300, 58),
          "wolke_klein": (340, 190, 54)}
FELS = (500, 330, 48)  # the rock: width, height, walk row


def gradient(svg, gid, stops, vertical=True):
    x2, y2 = (0, 1) if vertical else (1, 0)
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>')


def himmel():
    svg = Svg(W, H)
    gradient(svg, "sky", ((0, "#1f2247"), (0.55, "#3b4677"), (1, "#6a7aa6")))
    svg.add(f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
    rng = Rng(16)
    for cx, cy, s in ((120, 90, 130), (470, 50, 150), (830, 100, 140), (1190, 70, 130), (300, 230, 100), (1000, 240, 110)):
        pts = ellipse_points(cx, cy, s * 1.6, s * 0.6, 12, rng.uniform(0, 1))
        svg.add(f'<path d="{smooth(pts)}" fill="#2c3158" opacity="0.85"/>')
    svg.save("sturm/bg_sky.svg")


def band(name, y, amp, color, k1, k2, p, height=H, extra=""):
    """A periodic band filled down to the picture's bottom."""
    svg = Svg(W, height)
    pts = welle(y, amp, k1, k2, p)
    svg.add(f'<path d="{smooth(pts + [(W + 48, height + 10), (-48, height + 10)], tension=0.12)}" fill="{color}"/>')
    return svg, pts


def wolkenband():
    """Low, heavy clouds hanging from the top of the view."""
    svg = Svg(W, 300)
    for y, amp, c, p in ((110, 22, "#2a2f55", 0.3), (70, 18, "#343a66", 1.9)):
        pts = welle(y, amp, 3, 7, p)
        svg.add(f'<path d="{smooth([(-48, -10), (W + 48, -10)] + pts[::-1], tension=0.12)}" fill="{c}" opacity="0.6"/>')
    svg.save("sturm/bg_wolken.svg")


def meer():
    svg, pts = band("bg_meer", 470, 8, "url(#see)", 5, 11, 0.7)
    gradient(svg, "see", ((0, "#44648c"), (1, "#1f3a5a")))
    rng = Rng(9)
    for _ in range(40):
        x, y = rng.uniform(30, W - 70), rng.uniform(500, 700)
        svg.add(line(f"M{n(x)} {n(y)}q20 -8 40 0", "#a9c4dc", 3, 0.5))
    svg.save("sturm/bg_meer.svg")


def wellen():
    """Near waves with foam, drawn 150 px down from the view's top."""
    h = 570
    svg = Svg(W, h)
    gradient(svg, "welle", ((0, "#3e6a96"), (1, "#203e62")))
    pts = []
    for i in range(-1, 14):
        x = i * 100
        pts.append((x, 470 + 18 * math.sin(i * 2 * math.pi / 4)))
        pts.append((x + 50, 430 - 16 * math.sin(i * 2 * math.pi / 4 + 1)))
    svg.add(f'<path d="{smooth(pts + [(W + 60, h + 10), (-60, h + 10)], tension=0.14)}" fill="url(#welle)" '
            f'stroke="#e6f6ff" stroke-width="6" stroke-opacity="0.7"/>')
    for i in range(13):
        x = i * 100 + 50
        svg.add(f'<ellipse cx="{x}" cy="{n(430 - 16 * math.sin(i * 2 * math.pi / 4 + 1) + 4)}" rx="22" ry="7" fill="#f4fbff" opacity="0.8"/>')
    svg.save("sturm/bg_wellen.svg")


def wolken():
    for name in WOLKEN:
        w, h, oben = WOLKEN[name]
        svg = Svg(w, h)
        regen = name == "wolke_regen"
        hoehe = h - 90 if regen else h
        if regen:
            for k in range(9):
                x = 60 + k * (w - 120) / 8
                svg.add(line(f"M{n(x)} {hoehe - 40}l-18 {80 + (k % 3) * 10}", "#a9c4e8", 5, 0.8))
        teile = heimflug.puffs(w, hoehe, oben, len(name) + 3)
        kreise = "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}"/>' for x, y, r in teile)
        svg.define(f'<linearGradient id="g{name}" x1="0" y1="{oben}" x2="0" y2="{hoehe}" gradientUnits="userSpaceOnUse">'
                   f'<stop offset="0.2" stop-color="#9aa3c4"/><stop offset="1" stop-color="#4e567e"/></linearGradient>')
        svg.define(f'<clipPath id="c{name}">{kreise}</clipPath>')
        svg.add(f'<g fill="none" stroke="{TINTE}" stroke-opacity="0.55" stroke-width="10">{kreise}</g>'
                f'<g clip-path="url(#c{name})"><rect width="{w}" height="{h}" fill="url(#g{name})"/>'
                f'<ellipse cx="{w * 0.3}" cy="{oben + 14}" rx="{w * 0.14}" ry="10" fill="#d6dcf0" opacity="0.7"/></g>')
        svg.save(f"sturm/{name}.svg")


def fels_bild():
    w, h, oben = FELS
    svg = Svg(w, h)
    top = smooth([(20, h - 10), (30, oben + 60), (70, oben + 8), (150, oben - 2), (250, oben + 2), (350, oben - 2),
                  (430, oben + 10), (474, oben + 70), (486, h - 10)], closed=False)
    d = top + f"L486 {h - 10}Q250 {h + 6} 20 {h - 10}Z"
    svg.define(f'<clipPath id="fels"><path d="{d}"/></clipPath>')
    svg.add(f'<path d="{d}" fill="#8a8478"/>')
    svg.add(f'<g clip-path="url(#fels)"><path d="M0 {oben + 70}Q250 {oben + 120} {w} {oben + 60}V{h}H0Z" fill="#6b665c" opacity="0.5"/>'
            f'<ellipse cx="140" cy="{oben + 14}" rx="70" ry="10" fill="#b9b2a4" opacity="0.7"/>'
            f'<path d="M60 {oben + 4}Q150 {oben - 14} 260 {oben}Q360 {oben - 12} 440 {oben + 6}L440 {oben + 22}Q250 {oben + 10} 60 {oben + 22}Z" fill="#6ea844"/></g>')
    svg.add(f'<path d="{d}" fill="none" stroke="{TINTE}" stroke-width="7" stroke-linejoin="round"/>')
    svg.add(line(f"M160 {oben + 80}l30 60l-20 50M330 {oben + 70}l-24 70", "#5a544a", 5, 0.6))
    svg.save("sturm/fels.svg")


def kueste():
    """The coast far ahead: low, pale headlands over the sea, the small lighthouse lit on the last
    one, to the right of the landing rock."""
    w, h = 2060, 640
    bild = Blatt(w, h)
    bild.land(f'<path d="{smooth([(760, h + 10), (900, 520), (1100, 496), (1350, 486), (1600, 470), (1800, 452), (1960, 446), (2080, 452), (2080, h + 10)], closed=False)}Z" fill="#6d8c84" opacity="0.85"/>')
    bild.land(f'<path d="{smooth([(1200, h + 10), (1340, 540), (1600, 522), (1850, 508), (2080, 512), (2080, h + 10)], closed=False)}Z" fill="#5a7a70" opacity="0.9"/>')
    x, foot = 1930, 452
    bild.land(shape(f"M{x - 20} {foot}L{x - 13} {foot - 100}H{x + 13}L{x + 20} {foot}Z", "#f2ead8", width=3))
    for k in range(3):
        y = foot - 15 - 30 * k
        bild.land(f'<path d="M{x - 19 + 2 * k} {y}L{x - 17 + 2 * k} {y - 13}H{x + 17 - 2 * k}L{x + 19 - 2 * k} {y}Z" fill="#c8504a"/>')
    bild.land(shape(f"M{x - 12} {foot - 100}V{foot - 118}H{x + 12}V{foot - 100}Z", "#fff3b0", width=3))
    bild.land(shape(f"M{x - 16} {foot - 118}L{x} {foot - 131}L{x + 16} {foot - 118}Z", "#c8504a", width=3))
    bild.licht(f'<path d="M{x} {foot - 109}L{x - 520} {foot - 160}L{x - 520} {foot - 70}Z" fill="#fff3b0" opacity="0.2"/>')
    glow(bild, x, foot - 109, 60, opacity=0.9)
    bild.save("sturm/kueste.svg")


def blitz():
    svg = Svg(300, 520)
    d = "M170 10L90 230L150 226L80 420L120 414L90 510L230 300L170 306L230 150L176 156L220 10Z"
    svg.define('<radialGradient id="hell"><stop offset="0" stop-color="#fff8d0" stop-opacity="0.8"/>'
               '<stop offset="1" stop-color="#fff8d0" stop-opacity="0"/></radialGradient>')
    svg.add('<ellipse cx="150" cy="260" rx="150" ry="260" fill="url(#hell)"/>')
    svg.add(shape(d, "#fff3b0", ink="#ffd766", width=8))
    svg.save("sturm/blitz.svg")


def boee():
    """A gust's lines, brushed across from the right."""
    svg = Svg(420, 90)
    for y, w, o in ((22, 340, 0.8), (46, 380, 0.9), (68, 300, 0.7)):
        svg.add(line(f"M{410 - w} {y}Q{410 - w / 2} {y - 12} 410 {y}", "#e6f0ff", 7, o))
        svg.add(f'<circle cx="{410 - w}" cy="{y}" r="9" fill="none" stroke="#e6f0ff" stroke-width="5" stroke-opacity="{o}"/>')
    svg.save("sturm/boee.svg")


def wolkenauge():
    """The calm eye: golden light in a round opening of the clouds, swirling round its rim."""
    s = 800
    svg = Svg(s, s)
    svg.define('<radialGradient id="gold"><stop offset="0" stop-color="#fff6d0"/><stop offset="0.45" stop-color="#ffd870"/>'
               '<stop offset="1" stop-color="#e8a040"/></radialGradient>')
    svg.add(f'<circle cx="400" cy="400" r="390" fill="url(#gold)"/>')
    for k in range(10):
        a = k * 36
        r = 240 + (k % 3) * 40
        x0, y0 = 400 + math.cos(math.radians(a)) * r, 400 + math.sin(math.radians(a)) * r
        x1, y1 = 400 + math.cos(math.radians(a + 50)) * (r + 60), 400 + math.sin(math.radians(a + 50)) * (r + 60)
        svg.add(line(f"M{n(x0)} {n(y0)}Q{n(400 + math.cos(math.radians(a + 25)) * (r + 70))} "
                     f"{n(400 + math.sin(math.radians(a + 25)) * (r + 70))} {n(x1)} {n(y1)}", "#fff6e3", 16, 0.55))
    svg.save("sturm/wolkenauge.svg")


def leuchtpips():
    """Pips glowing warm: his flight frames over a soft golden light."""
    for k, name in enumerate(("flug_0", "flug_2")):
        bild = Blatt(pips.W, pips.H)
        glow(bild, 315, 245, 240, opacity=0.9)
        besetzung.pips_an(bild, name, 315, 245, 1.0)
        bild.save(f"sturm/pips_leuchtet_{k}.svg")


def schiff():
    """The airship torn by the storm, the swallows huddled in its shell."""
    bild = Blatt(760, 980)
    besetzung.schiff_an(bild, 380, 960, 1.0, zerzaust=True, insassen=(
        ("murmi", -150, {}), ("kobold", 150, {}),
        ("schwalbe", -265, {}), ("schwalbe", -60, {}), ("schwalbe", 60, {"flip": True}), ("schwalbe", 265, {"flip": True})))
    bild.save("sturm/schiff_schwer.svg")


def posen():
    halten = dict(arm_far=((-40, -112), (-44, -146)), extra_top=300)
    wimsel.build(wimsel.Pose(eyes="wide", mouth="o", brows="up", behind=wimsel.parachute(), tail=wimsel.UP_TAIL,
                             **halten)).save("wimsel/sturm_staunt.svg")
    wimsel.build(wimsel.Pose(head_tilt=5, eyes="happy", mouth="grin", tail=wimsel.UP_TAIL,
                             arm_far=((-52, -122), (-70, -178)), arm_near=((34, -52), (52, -34)))).save("wimsel/sturm_winkt.svg")


def main():
    himmel()
    wolkenband()
    meer()
    wellen()
    wolken()
    fels_bild()
    kueste()
    blitz()
    boee()
    wolkenauge()
    leuchtpips()
    schiff()
    posen()
    heimflug.meta_schreiben("sturm", dict(WOLKEN, fels=FELS))


if __name__ == "__main__":
    main()
