"""Dora's pictures in the levels (wueste/dora_*.svg and her entry in assets/wueste/meta.json).

Her drawing is `dora.py`'s, in a frame of 800 x 760 with the middle between her feet at
(400, 740): the frame's middle column, where the game puts her origin. Walking moves her
legs in four frames of a pace (the legs of one side together, as camels walk); kneeling
adds folded legs under her belly. The meta entry is measured from the rendered frames: the
top of her hump standing and kneeling, her foot row and the frame's width.
"""

import math

import dora
import gang
import messen
from svg import TINTE, Svg, line, n

W, H = 800, 760
DX = 400 - dora.ANKER[0]
FUSS = dora.ANKER[1]
# Columns (frame coordinates) of her hump.
HOECKER = (DX + 150, DX + 360)


def _gehend(phase, **pose):
    """`dora.build` with her legs in one phase of the pace: the far legs, then the near ones."""
    original = dora.bein
    calls = iter((0, 0, 1, 1))

    def bein(svg, top, foot, color, knie=0):
        dx, lift, schwung = gang.schritt(phase, next(calls), 34, 30)
        original(svg, top, (foot[0] + dx, foot[1] - lift), color, knie + 14 * schwung)

    dora.bein = bein
    try:
        return dora.build(**pose)
    finally:
        dora.bein = original


def _oberschenkel(x_oben, x_unten, farbe):
    cx, foot = dora.ANKER
    d = f"M{n(cx + x_oben)} {n(foot - 170)}Q{n(cx + x_unten + 20)} {n(foot - 80)} {n(cx + x_unten)} {n(foot - 26)}"
    return [line(d, TINTE, 30 + 2 * dora.INK), line(d, farbe, 30)]


def _kniend(**pose):
    """Kneeling, with the folded legs that join her belly to the knees on the sand."""
    svg = dora.build(kniet=True, **pose)
    kopf = next(i for i, e in enumerate(svg.body) if e.startswith('<g transform="rotate('))
    assert all(dora.FELL in e for e in svg.body[kopf - 2:kopf]), "the near knees come before her head"
    svg.body[kopf - 2:kopf - 2] = _oberschenkel(-60, -90, dora.FELL) + _oberschenkel(130, 150, dora.FELL)
    svg.body[0:0] = _oberschenkel(-100, -120, dora.FELL_DUNKEL) + _oberschenkel(100, 120, dora.FELL_DUNKEL)
    return svg


def _rahmen(bild):
    svg = Svg(W, H)
    svg.add(bild.embed("dora", f"translate({DX} 0)"))
    return svg


def main():
    frames = {f"geh_{i}": _gehend(i, kopf=3 * math.sin(i * math.pi / 2)) for i in range(4)}
    frames["steht"] = dora.build()
    frames["spricht"] = dora.build(mund="open", kopf=-3)
    frames["lacht"] = dora.build(augen_art="happy", mund="open", kopf=-6)
    frames["kniet"] = _kniend()
    hoecker = {}
    for name, bild in frames.items():
        svg = _rahmen(bild)
        svg.save(f"wueste/dora_{name}.svg")
        if name in ("steht", "kniet"):
            hoecker[name] = list(messen.Abbild(svg).gipfel(*HOECKER))
    messen.meta_setzen("wueste", {"dora": {"fuss": FUSS, "breite": W, "hoecker_steht": hoecker["steht"],
                                           "hoecker_kniet": hoecker["kniet"]}})


if __name__ == "__main__":
    main()
