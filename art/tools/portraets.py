"""The speakers' portraits, portraets/<speaker in lower case>.svg: face and shoulders, 256 x 256.

The game shows a portrait whole inside a circle (the dialog box's 50 px, the credits' 104 px)
and the travel diary paints it into its paper, where white and transparent parts vanish. So
each is a bust on a transparent ground: the face fills the circle inscribed in the square, a
little above its middle, and the shoulders fade out towards the bottom edge instead of ending
in a cut. Every character comes from its own generator, so the faces are the game's.
"""

import dora
import elo
import fenni
import karla
import kobold
import liora
import murmi
import pips
import savanne_tiere
import schwalben
import wimsel
import windwichtel
import wuschelchen
from besetzung import wimsel_pose
from svg import Svg, group, n

GROESSE = 256
# where the middle of the face goes
MITTE = (128, 116)


def bueste(figur, gesicht, scale, flip=False, fade=(0.78, 0.98)):
    """A portrait of `figur` (an Svg) with the point `gesicht` of it at MITTE, drawn at `scale`.

    The lower rows from `fade[0]` to `fade[1]` of the height fade out."""
    svg = Svg(GROESSE, GROESSE)
    sx = -scale if flip else scale
    tf = (f"translate({n(MITTE[0])} {n(MITTE[1])}) scale({sx:.3f} {scale:.3f}) "
          f"translate({n(-gesicht[0])} {n(-gesicht[1])})")
    svg.define('<linearGradient id="blende" x1="0" y1="0" x2="0" y2="1">'
               f'<stop offset="{fade[0]}" stop-color="#fff"/><stop offset="{fade[1]}" stop-color="#000"/>'
               '</linearGradient>'
               f'<mask id="unten" maskUnits="userSpaceOnUse" x="0" y="0" width="{GROESSE}" height="{GROESSE}">'
               f'<rect width="{GROESSE}" height="{GROESSE}" fill="url(#blende)"/></mask>')
    svg.add(group([figur.embed("p", tf)], extra='mask="url(#unten)"'))
    return svg


def _liora():
    look = liora.Look(eyes="open", mouth="smile")
    svg = liora.Svg(liora.W, liora.H)
    svg.add(group(liora.wing_pair(0.4) + liora.draw_body(look) + liora.draw_head(look) + liora.draw_arms(look)))
    return svg


def bilder():
    """Speaker file name -> portrait."""
    return {
        "wimsel": bueste(wimsel.build(wimsel_pose("froh", eyes="open", head_tilt=3)), (326, 224), 1.08),
        "pips": bueste(pips.build(pips.Look(near_wing=44, far_wing=70, beak="smile", tilt=-5)), (307, 234), 0.56),
        "liora": bueste(_liora(), (246, 214), 0.95),
        "murmi": bueste(murmi.build(arme="brust"), (214, 166), 1.0),
        "karla": bueste(karla.build(schwimmt=False, kopf=-6), (520, 200), 0.95),
        "silli": bueste(schwalben.sitzend(blick="froh"), (264, 150), 1.05),
        "schwalbe": bueste(schwalben.sitzend(schnabel="offen"), (264, 150), 1.05),
        "dora": bueste(dora.build(), (585, 122), 0.9),
        "fenni": bueste(fenni.build(), (214, 170), 1.2),
        "elo": bueste(elo.build(), (380, 200), 0.7),
        "nebelkobold": bueste(kobold.build(), (180, 200), 0.72),
        "giraffe": bueste(savanne_tiere.giraffe(), (540, 170), 0.9),
        "windwichtel": bueste(windwichtel.build(), (262, 222), 0.74),
        "wuschelchen": bueste(wuschelchen.build(arme="wink"), (256, 300), 0.6),
    }


def main():
    for name, svg in bilder().items():
        svg.save(f"portraets/{name}.svg")


if __name__ == "__main__":
    main()
