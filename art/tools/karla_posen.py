"""Karla's pictures in the levels (karla/*.svg and assets/karla/meta.json).

Her drawing is `karla.py`'s, embedded at 0.72 with a thinner ink, so that the game's 0.52
gives her the playing field's 2.5 px outline. A frame is 440 x 320 with the middle of her
shell's top at column 175 (the column the game stands the heroine on). The flippers are
hers too, turned per frame: four frames of a swimming stroke, and flat on the sand for the
poses she shows ashore ("liegt", "spricht", "zu", "schreck"). The meta rows are measured
from the rendered frames: "oben" the shell's top at column 175, "unten" her lowest row
under the shell when she lies.
"""

import math

import karla
import messen
from svg import Svg

W, H = 440, 320
MASSSTAB = 0.72
PANZER_MITTE = 175
# Her own ink of 8 would be drawn 3 px wide.
INK = 7

# The flippers in the order `karla.build` draws them: angle and length changes per call.
FLACH = [(20, 1.0), (12, 1.0), (168, 1.0)]


def _schlag(phase):
    """The flippers of one moment of the stroke: far front, far back, near front, near back."""
    p = phase * math.pi / 2
    vorn = 55 * math.cos(p)
    return [(30 + vorn * 0.6, 1.0), (140 + 10 * math.sin(p), 0.8), (85 + vorn, 1.0 - 0.12 * math.sin(p)),
            (140 + 12 * math.sin(p), 0.8)]


def _zeichnen(flossen, **pose):
    """`karla.build` with each flipper set to (angle, length factor) of `flossen`, in call order."""
    original, ink = karla.flosse, karla.INK
    calls = iter(flossen)

    def flosse(svg, root, angle, length, width, color):
        winkel, laenge = next(calls)
        original(svg, root, winkel, length * laenge, width, color)

    karla.flosse, karla.INK = flosse, INK
    try:
        return karla.build(**pose)
    finally:
        karla.flosse, karla.INK = original, ink


def _rahmen(bild, mitte):
    """Her drawing in a game frame: the shell's top middle `mitte` (her coordinates) at (175, 30)."""
    svg = Svg(W, H)
    dx = PANZER_MITTE - mitte[0] * MASSSTAB
    dy = 30 - mitte[1] * MASSSTAB
    svg.add(bild.embed("karla", f"translate({dx:.2f} {dy:.2f}) scale({MASSSTAB})"))
    return svg


def _panzer_mitte():
    """The middle of her shell's top in her own coordinates: measured on her resting drawing."""
    x, y = messen.Abbild(karla.build(schwimmt=False)).gipfel(140, 440)
    return x, y


def main():
    mitte = _panzer_mitte()
    frames = {f"schwimm_{i}": _zeichnen(_schlag(i), schwimmt=True, kopf=2 * math.sin(i * math.pi / 2))
              for i in range(4)}
    frames["liegt"] = _zeichnen(FLACH, schwimmt=False, kopf=6)
    frames["spricht"] = _zeichnen(FLACH, schwimmt=False, kopf=2, mund="open")
    frames["zu"] = _zeichnen(FLACH, schwimmt=False, kopf=6, augen_art="closed")
    frames["schreck"] = _zeichnen(FLACH, schwimmt=False, kopf=-10, augen_art="open", mund="open")
    meta = {}
    for name, bild in frames.items():
        svg = _rahmen(bild, mitte)
        svg.save(f"karla/{name}.svg")
        if name == "schwimm_0":
            continue
        abbild = messen.Abbild(svg)
        meta[name] = {"oben": abbild.oben(PANZER_MITTE - 4, PANZER_MITTE + 4)}
        if name == "liegt":
            meta[name]["unten"] = abbild.unten(PANZER_MITTE - 90, PANZER_MITTE + 90)
    messen.meta_setzen("karla", meta)


if __name__ == "__main__":
    main()
