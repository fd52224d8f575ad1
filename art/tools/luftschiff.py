"""The airship "Pusteblume" as the game flies it, and the pictures of its landing.

The game seats four passengers side by side, so its walnut shell is wider and flatter than the
story's; the seed head, its stalk and the tops of the ropes are the story's own drawing
(pusteblume.py). Both ship pictures share one frame of 1000 x 1230 drawn at 0.38: the
shell's rim lies on row 970, its bottom (the base point) on row 1202, the middle of the seed
head on row 330. `bau_3` is the whole ship, `schale_vorn` only the front of the shell, which the
game draws over the seated passengers.

Also here: the passengers' poses at the rim (assets/pusteblume/<seat>_rand_<pose>: 0 seated,
1 and 2 moods in flight, 3 getting out), the landing dust (staub_0..3, drawn 90 px wide) and
the little seed umbrella (assets/alm/schirmchen, 300 x 400).
"""

import math

import besetzung
import gefaehrten
import pusteblume
import wimsel
from svg import TINTE, Rng, Svg, ellipse_points, group, line, n, shape, smooth

W, H = 1000, 1230
MITTE = W / 2
RAND = 970
BASIS = 1202
KOPF = (MITTE, 330)
KOPF_SCALE = 1.1
HALB = 392          # half the width of the shell at its rim
INK = 7

# The story ship's ropes (top, bottom) in its own frame; the game extends them to its own rim.
SEILE = [((-120, 200), (-200, pusteblume.RAND + 6 - pusteblume.KOPF[1])),
         ((120, 200), (200, pusteblume.RAND + 6 - pusteblume.KOPF[1])),
         ((-40, 230), (-70, pusteblume.RAND - pusteblume.KOPF[1])),
         ((40, 230), (70, pusteblume.RAND - pusteblume.KOPF[1]))]


def _seile():
    out = []
    for (tx, ty), (bx, by) in SEILE:
        top = (KOPF[0] + tx * KOPF_SCALE, KOPF[1] + ty * KOPF_SCALE)
        low = (KOPF[0] + bx * KOPF_SCALE, KOPF[1] + by * KOPF_SCALE)
        t = (RAND + 4 - top[1]) / (low[1] - top[1])
        end = (top[0] + (low[0] - top[0]) * t, RAND + 4)
        d = f"M{n(top[0])} {n(top[1])}L{n(end[0])} {n(end[1])}"
        out.append(line(d, TINTE, 10 * KOPF_SCALE) + line(d, "#e4cf9a", 5 * KOPF_SCALE))
    return out


def _kopf():
    """The story's seed head and stalk, without its own short ropes and shell."""
    src = pusteblume.hinten()
    kx, ky = pusteblume.KOPF
    schnitt = pusteblume.RAND - 45
    tf = (f"translate({n(KOPF[0])} {n(KOPF[1])}) scale({KOPF_SCALE}) translate({-kx} {-ky})")
    inner = (f'<clipPath id="kopf-schnitt"><path d="M-50 -50H{pusteblume.W + 50}V{schnitt}H-50Z"/></clipPath>'
             f'<g clip-path="url(#kopf-schnitt)">{src.embed("kopf")}</g>')
    return f'<g transform="{tf}">{inner}</g>'


def _schale_form():
    pts = [(-HALB, RAND), (-HALB + 10, RAND + 60), (-HALB + 70, RAND + 150), (-HALB + 190, BASIS - 22),
           (0, BASIS - 3.5), (HALB - 190, BASIS - 22), (HALB - 70, RAND + 150), (HALB - 10, RAND + 60),
           (HALB, RAND), (0, RAND + 14)]
    return smooth([(MITTE + x, y) for x, y in pts], tension=0.15)


def schale(svg):
    """The front of the walnut shell: wrinkled, shaded below, a light lip along the rim."""
    d = _schale_form()
    svg.add(shape(d, pusteblume.SCHALE, width=INK))
    svg.define(f'<clipPath id="schale"><path d="{d}"/></clipPath>')
    rng = Rng(7)
    falten = []
    for k, x in enumerate(range(-350, 360, 50)):
        w = 12 if k % 2 else -12
        top = RAND + 26 + rng.uniform(0, 16)
        falten.append(f"M{n(MITTE + x)} {n(top)}q{w} 45 0 90q{-w} 45 0 90q{w} 40 0 80")
    for y in (RAND + 70, RAND + 140):
        falten.append(f"M{n(MITTE - HALB)} {y}Q{n(MITTE)} {y + 40} {n(MITTE + HALB)} {y}")
    inner = [f'<path d="M{n(MITTE - HALB - 30)} {RAND + 90}Q{n(MITTE)} {BASIS + 70} {n(MITTE + HALB + 30)} {RAND + 90}'
             f'V{BASIS + 40}H{n(MITTE - HALB - 30)}Z" fill="{pusteblume.SCHALE_DUNKEL}" opacity="0.45"/>',
             line("".join(falten[:-2]), pusteblume.SCHALE_DUNKEL, 6, 0.75),
             line("".join(falten[-2:]), pusteblume.SCHALE_DUNKEL, 4, 0.35),
             f'<ellipse cx="{n(MITTE - 200)}" cy="{RAND + 56}" rx="110" ry="20" fill="{pusteblume.SCHALE_HELL}" '
             f'opacity="0.7"/>']
    svg.add(group(inner, extra='clip-path="url(#schale)"'))
    lip = f"M{n(MITTE - HALB)} {RAND}Q{n(MITTE)} {RAND + 28} {n(MITTE + HALB)} {RAND}"
    svg.add(line(lip, pusteblume.SCHALE_HELL, 10))
    svg.add(line(lip, TINTE, 4, 0.8))


def bau_3():
    svg = Svg(W, H)
    for s in _seile():
        svg.add(s)
    svg.add(_kopf())
    innen = f"M{n(MITTE - HALB)} {RAND}Q{n(MITTE)} {RAND - 60} {n(MITTE + HALB)} {RAND}Q{n(MITTE)} {RAND + 30} {n(MITTE - HALB)} {RAND}Z"
    svg.add(shape(innen, pusteblume.INNEN, width=INK))
    schale(svg)
    return svg


def schale_vorn():
    svg = Svg(W, H)
    schale(svg)
    return svg


# --- the passengers at the rim -------------------------------------------------------------------

RAND_POSEN = {
    "wimsel": [dict(), dict(pose="wink"), dict(pose="jubel"), dict(pose="entschlossen")],
    "murmi": [dict(), dict(arme="wink", mund="grin"), dict(arme="hoch", mund="grin"), dict(arme="zeig")],
    "kobold": [dict(), dict(arme="wink"), dict(arme="hoch", augen_art="happy", mund="open"), dict(arme="zeig")],
}


def rand_bild(wer, kw):
    if wer == "wimsel":
        pose = besetzung.wimsel_pose(kw.get("pose", "froh"))
        return gefaehrten.gestellt(wimsel.build(pose), (280, 410 + pose.extra_top), wimsel.W, wimsel.H,
                                   (280, 410))
    if wer == "murmi":
        return gefaehrten.murmi_bild(**kw)
    return gefaehrten.kobold_bild(**kw)


# --- dust and seeds --------------------------------------------------------------------------------

STAUB = "#efe1c4"
STAUB_SCHATTEN = "#cdb48a"


def staub(nummer):
    """A dust puff 240 x 150, drawn 90 px wide: dense at first, then looser, larger and thinner."""
    svg = Svg(240, 150)
    rng = Rng(40 + nummer)
    weite = 1 + nummer * 0.18
    deckung = (1.0, 0.9, 0.75, 0.55)[nummer]
    teile = []
    for i in range(6 + nummer):
        a = math.pi + math.pi * (i + 0.5) / (6 + nummer)
        r = rng.uniform(26, 40) * (1 - nummer * 0.12)
        x = 120 + math.cos(a) * 70 * weite * rng.uniform(0.6, 1.0)
        y = 112 + math.sin(a) * 44 * weite * rng.uniform(0.5, 1.0)
        teile.append((x, y, r))
    teile.sort(key=lambda p: p[1])
    # All outlines first, then all fills over them: the puffs merge into one cloud.
    formen = [smooth(ellipse_points(x, y, r, r * 0.85, 10)) for x, y, r in teile]
    wolke = [line(d, TINTE, 10, 0.35) for d in formen]
    for d, (x, y, r) in zip(formen, teile):
        wolke.append(f'<path d="{d}" fill="{STAUB}"/>')
        wolke.append(f'<ellipse cx="{n(x + r * 0.2)}" cy="{n(y + r * 0.4)}" rx="{n(r * 0.6)}" '
                     f'ry="{n(r * 0.3)}" fill="{STAUB_SCHATTEN}" opacity="0.35"/>')
    svg.add(group(wolke, extra=f'opacity="{deckung}"'))
    return svg


def schirmchen():
    """One dandelion seed: a crown of fine hairs on a thin beak, the seed below."""
    svg = Svg(300, 400)
    cx, cy = 150, 150
    strahlen, spitzen = [], []
    for i in range(13):
        a = math.radians(-170 + i * (160 / 12))
        tip = (cx + math.cos(a) * 120, cy + math.sin(a) * 110)
        strahlen.append(f"M{cx} {cy}L{n(tip[0])} {n(tip[1])}")
        for k in (-1, 0, 1):
            b = a + k * 0.45
            spitzen.append(f"M{n(tip[0])} {n(tip[1])}l{n(math.cos(b) * 22)} {n(math.sin(b) * 22)}")
    svg.add(line("".join(strahlen + spitzen), TINTE, 12))
    svg.add(line("".join(strahlen + spitzen), "#ffffff", 6))
    svg.add(line(f"M{cx} {cy}L{cx} 330", TINTE, 12))
    svg.add(line(f"M{cx} {cy}L{cx} 330", "#f3ead2", 6))
    svg.add(shape(smooth(ellipse_points(cx, 350, 16, 34, 10)), "#a0703c", width=7))
    svg.add(line(f"M{cx - 6} 330l4 36M{cx + 6} 332l-2 34", "#7a5028", 3, 0.6))
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="9" fill="#f3ead2" stroke="{TINTE}" stroke-width="5"/>')
    return svg


def main():
    bau_3().save("level02/bau_3.svg")
    schale_vorn().save("level02/schale_vorn.svg")
    for wer, posen in RAND_POSEN.items():
        for i, kw in enumerate(posen):
            rand_bild(wer, kw).save(f"pusteblume/{wer}_rand_{i}.svg")
    for i in range(4):
        staub(i).save(f"pusteblume/staub_{i}.svg")
    schirmchen().save("alm/schirmchen.svg")


if __name__ == "__main__":
    main()
