"""The friends of the journey as the game shows them: the frames the levels and companions load.

The characters themselves are the story's drawings (murmi.py, kobold.py, schwalben.py,
fenni.py), placed by their anchors into the frame sizes the game reads. The game draws them
much smaller than the story does, so their ink is thickened to about 2.5 screen pixels.

- assets/figuren/murmi_*: 480 x 400, feet at (220, 380), drawn at 0.33.
- assets/level02/kobold_*: 512 x 512, wisp tip at (256, 480), drawn at 0.24.
- assets/nacht/schwalbe_sitzt: 324 x 432, feet at (162, 400), drawn at 0.4 (a swallow on the
  airship's rim).
- assets/figuren/silli_flug_0..3: 500 wide and 604, 368, 346, 368 tall, the body at the
  middle, drawn 44 px wide; frame 1 is also the gliding frame.
- assets/wuestennacht/fenni_*: 440 x 380, feet at (220, 360), drawn 88 px tall by the fox's
  height 336 (assets/wuestennacht/meta.json, entry "fenni").
"""

import json
import math
import os
import re

import fenni
import kobold
import murmi
import schwalben
from svg import ART_DIR, TINTE, Svg, limb, n

FENNI_W, FENNI_H = 440, 380
FENNI_FUSS = (220, 360)
FENNI_FIGUR = 336
SILLI_W = 500
SILLI_H = (604, 368, 346, 368)


def dicker(element, faktor):
    """The element with every stroke widened by faktor."""
    return re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{n(float(m.group(1)) * faktor)}"',
                  element)


def gestellt(quelle, anker_quelle, w, h, anker, scale=1.0, faktor=1.0, clip=None, vorher=(), nachher=(),
             prefix="f"):
    """quelle placed in a w x h frame with its anchor on `anker`, its ink widened by faktor;
    clip (in quelle's coordinates) keeps only that part; vorher and nachher are drawn behind and
    in front of it, in frame coordinates."""
    svg = Svg(w, h)
    tf = (f"translate({n(anker[0])} {n(anker[1])}) scale({scale:.4f}) "
          f"translate({n(-anker_quelle[0])} {n(-anker_quelle[1])})")
    inner = quelle.embed(prefix)
    if clip:
        inner = f'<clipPath id="{prefix}-schnitt"><path d="{clip}"/></clipPath>' \
                f'<g clip-path="url(#{prefix}-schnitt)">{inner}</g>'
    for e in vorher:
        svg.add(e)
    svg.add(dicker(f'<g transform="{tf}">{inner}</g>', faktor))
    for e in nachher:
        svg.add(e)
    return svg


# --- Murmi and the Nebelkobold -----------------------------------------------------------------

MURMI = {"ruhe": dict(), "blinzeln": dict(augen_art="closed"), "wink": dict(arme="wink", mund="grin")}
KOBOLD = {"ruhe": dict(), "jubel": dict(arme="hoch", augen_art="happy", mund="open")}


def murmi_bild(**kw):
    return gestellt(murmi.build(**kw), murmi.ANKER, 480, 400, (220, 380), faktor=1.1)


def kobold_bild(**kw):
    return gestellt(kobold.build(**kw), kobold.ANKER, 512, 512, (256, 480), faktor=1.45)


# --- the swallows ------------------------------------------------------------------------------

def schwalbe_sitzt():
    return gestellt(schwalben.sitzend(), schwalben.SITZ, 324, 432, (172, 400), scale=0.62, faktor=1.3)


def silli_flug(nummer):
    schlag = (1.0, 0.0, -0.35, 0.0)[nummer]
    h = SILLI_H[nummer]
    return gestellt(schwalben.fliegend(schlag=schlag), schwalben.FLUG, SILLI_W, h,
                    (SILLI_W / 2 + 31, h / 2), scale=1.2, faktor=2.1)


# --- Fenni -------------------------------------------------------------------------------------

def _pfote(x, y, farbe):
    return (f'<ellipse cx="{n(x + 5)}" cy="{n(y)}" rx="14" ry="8" fill="{farbe}" stroke="{TINTE}" '
            f'stroke-width="{n(fenni.INK * 1.3)}"/>')


def _bein(huefte, knie, pfote, farbe):
    return [limb([huefte, knie, pfote], farbe, 14, ink_width=fenni.INK * 1.3), _pfote(pfote[0], pfote[1], farbe)]


def vierbeinig(beine, bob=0.0, **kw):
    """Fenni on four legs, walking right: the standing drawing above its legs, with legs of its
    own. beine: (hip x, knee offset, paw offset) for the far hind, far front, near hind and near
    front leg, offsets from the hip; bob lifts the body."""
    cx, foot = FENNI_FUSS
    hip_y = foot - 100 - bob
    far, near = [], []
    for i, (x, knie, pfote) in enumerate(beine):
        h = (cx + x, hip_y)
        farbe = fenni.FELL_DUNKEL if i < 2 else fenni.FELL
        teile = _bein(h, (h[0] + knie[0], h[1] + knie[1]), (h[0] + pfote[0], foot - 8 - pfote[1]), farbe)
        (far if i < 2 else near).extend(teile)
    # Only the body above the standing legs is kept: the belly ends about 70 px above the feet.
    ay = fenni.ANKER[1]
    clip = f"M-100 -100H{fenni.W + 100}V{ay - 70}H-100Z"
    return gestellt(fenni.build("steht", **kw), fenni.ANKER, FENNI_W, FENNI_H, (cx, foot - bob), faktor=1.3,
                    clip=clip, vorher=far, nachher=near, prefix="fenni")


def lauf(phase):
    """Run frame 0..3 of a trot: the near front and far hind leg swing together, the other pair
    against them; a leg swinging forward is lifted, and the body is highest between steps."""
    a = phase * math.pi / 2
    bob = (2, 9, 2, 9)[phase]
    beine = []
    for x, vorn, versatz in ((-60, False, 0.0), (40, True, math.pi), (-40, False, math.pi), (60, True, 0.0)):
        w = math.cos(a + versatz)
        lift = max(0.0, math.sin(a + versatz)) * 26
        reach = 36 * w
        knie = (reach * 0.45 + (10 if vorn else -12) * (1 + lift / 26), 48 - lift * 0.5)
        beine.append((x, knie, (reach, lift)))
    return vierbeinig(beine, bob)


def zeigt():
    """Standing, one front paw lifted toward what it shows, ears pricked."""
    beine = [(-60, (-8, 46), (-6, 0)), (40, (8, 46), (10, 0)), (-40, (-6, 46), (0, 0)),
             (60, (44, 20), (66, 62))]
    return vierbeinig(beine, 0, ohren=-10, mund="open")


FENNI = {
    "sitzt": lambda: gestellt(fenni.build("sitzt"), fenni.ANKER, FENNI_W, FENNI_H, FENNI_FUSS, faktor=1.3),
    "lauscht": lambda: gestellt(fenni.build("sitzt", augen_art="closed", ohren=-22), fenni.ANKER, FENNI_W,
                                FENNI_H, FENNI_FUSS, faktor=1.3),
    "lacht": lambda: gestellt(fenni.build("sitzt", augen_art="happy", mund="open"), fenni.ANKER, FENNI_W,
                              FENNI_H, FENNI_FUSS, faktor=1.3),
    "zeigt": zeigt,
}


def fenni_meta():
    """Writes the fox's foot row and height into the folder's meta.json, keeping other entries."""
    path = os.path.join(os.path.dirname(ART_DIR), "assets", "wuestennacht", "meta.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    meta = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            meta = json.load(f)
    meta["fenni"] = {"fuss": FENNI_FUSS[1], "figur": FENNI_FIGUR}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(meta, f, indent=2)
        f.write("\n")


def main():
    for name, kw in MURMI.items():
        murmi_bild(**kw).save(f"figuren/murmi_{name}.svg")
    for name, kw in KOBOLD.items():
        kobold_bild(**kw).save(f"level02/kobold_{name}.svg")
    schwalbe_sitzt().save("nacht/schwalbe_sitzt.svg")
    for i in range(4):
        silli_flug(i).save(f"figuren/silli_flug_{i}.svg")
    for name, bild in FENNI.items():
        bild().save(f"wuestennacht/fenni_{name}.svg")
    for i in range(4):
        lauf(i).save(f"wuestennacht/fenni_lauf_{i}.svg")
    fenni_meta()


if __name__ == "__main__":
    main()
