"""Murmi's game frames of levels 04 and 05, from the story drawing in murmi.py: whistling, peeking
out of and pulling himself out of a hole, running, digging and shaking the earth off. Resting,
blinking and waving come from gefaehrten.py; these frames widen their ink the same way.

Frames are 480 x 400 with his feet at (220, 380), drawn at 0.33 in the game; his head sits in
the portrait square (160, 55, 220, 220) of "ruhe". Poses that move his legs or paws take the
story drawing without its feet or paws and add their own in the same colours and ink.
"""

import math

import murmi
from buehne import blob, noten
from gefaehrten import dicker
from svg import TINTE, Svg, group, line, n, rot, smooth

W, H = 480, 400
FUSS = (220, 380)
DX = FUSS[0] - murmi.ANKER[0]


def ohne_fuesse(svg):
    """The drawing without its two hind feet."""
    cx, foot = murmi.ANKER
    weg = set()
    for x in (cx - 36, cx + 44):
        weg.add(blob(x, foot - 4, 30, 13, murmi.FELL_DUNKEL, width=murmi.INK))
        weg.add(line(f"M{x + 12} {foot - 10}v8M{x + 22} {foot - 10}v8", murmi.FELL_SCHATTEN, 3.5, 0.7))
    svg.body = [e for e in svg.body if e not in weg]
    return svg


def ohne_pfoten(svg):
    """The drawing without its front paws (they are its last six elements)."""
    svg.body = svg.body[:-6]
    return svg


def fuss(x, y, winkel=0):
    return group([blob(0, 0, 30, 13, murmi.FELL_DUNKEL, width=murmi.INK),
                  line("M12 -6v8M22 -6v8", murmi.FELL_SCHATTEN, 3.5, 0.7)],
                 f"translate({n(x)} {n(y)}) rotate({n(winkel)})")


def bein(huefte, fuss_at, winkel=0):
    """A short hind leg from the hip down to its foot."""
    d = smooth([huefte, ((huefte[0] + fuss_at[0]) / 2 + 4, (huefte[1] + fuss_at[1]) / 2), fuss_at], closed=False)
    return [line(d, TINTE, 34 + 2 * murmi.INK), line(d, murmi.FELL_DUNKEL, 34), fuss(*fuss_at, winkel)]


def pfote(schulter, ellbogen, pfote_at):
    d = smooth([schulter, ellbogen, pfote_at], closed=False)
    return [line(d, TINTE, 22 + 2 * murmi.INK), line(d, murmi.FELL, 22),
            blob(pfote_at[0], pfote_at[1], 13, 11, murmi.FELL_DUNKEL, width=murmi.INK)]


def bild(koerper, davor=(), dahinter=(), neigung=0.0, hub=0.0):
    """Murmi's story drawing turned by neigung degrees about his feet and lifted by hub, with
    parts drawn behind and in front of him in frame coordinates."""
    svg = Svg(W, H)
    for e in dahinter:
        svg.add(e)
    t = f"translate({DX} {n(-hub)}) rotate({n(neigung)} {murmi.ANKER[0]} {murmi.ANKER[1]})"
    svg.add(koerper.embed("m", t))
    for e in davor:
        svg.add(e)
    return svg


def im_bild(p, neigung, hub=0.0):
    """A point of the story drawing where it lands in the frame."""
    x, y = rot(p, neigung, murmi.ANKER)
    return (x + DX, y - hub)


def lauf(i):
    """Running upright and leaning forward, legs in stride, paws swinging."""
    neigung, hub = 14, (0, 8, 2, 8)[i]
    schritt = (-1, 0, 1, 0)[i]
    cx, foot = murmi.ANKER
    huefte_h, huefte_v = im_bild((cx - 30, foot - 40), neigung, hub), im_bild((cx + 40, foot - 40), neigung, hub)
    weit = 34
    hinten = bein(huefte_h, (FUSS[0] - 30 - weit * schritt, FUSS[1] - 4 - (10 if schritt > 0 else 0)), -10 * schritt)
    vorn = bein(huefte_v, (FUSS[0] + 46 + weit * schritt, FUSS[1] - 4 - (10 if schritt < 0 else 0)), 10 * schritt)
    koerper = ohne_pfoten(ohne_fuesse(murmi.build(arme="brust", mund="grin")))
    schwung = 16 * schritt
    p = []
    for schulter, ellbogen, hand in (((cx - 4, foot - 160), (cx + 20, foot - 124 - schwung), (cx + 44, foot - 132 - schwung)),
                                     ((cx + 52, foot - 160), (cx + 74, foot - 126 + schwung), (cx + 82, foot - 140 + schwung))):
        p += pfote(im_bild(schulter, neigung, hub), im_bild(ellbogen, neigung, hub), im_bild(hand, neigung, hub))
    return bild(koerper, dahinter=hinten, davor=vorn + p, neigung=neigung, hub=hub)


def buddel(i):
    """Bent far forward, scraping the earth away with both front paws in turn."""
    neigung = 38 + (0, 3, 0, -3)[i]
    cx, foot = murmi.ANKER
    koerper = ohne_pfoten(murmi.build(arme="brust", augen_art="happy" if i % 2 else "open", mund="grin", kopf=-6))
    ziele = (((cx + 150, foot - 70), (cx + 110, foot - 20)), ((cx + 120, foot - 30), (cx + 160, foot - 80)),
             ((cx + 90, foot - 10), (cx + 140, foot - 60)), ((cx + 160, foot - 60), (cx + 100, foot - 10)))[i]
    p = []
    for (schulter, ellbogen), hand in zip((((cx - 4, foot - 160), (cx + 40, foot - 150)),
                                            ((cx + 52, foot - 160), (cx + 96, foot - 150))), ziele):
        s = im_bild(schulter, neigung)
        e = im_bild(ellbogen, neigung)
        p += pfote(s, e, (min(hand[0] + DX, W - 30), min(hand[1], FUSS[1] - 12)))
    krumen = [blob(FUSS[0] - 120 - 20 * i, FUSS[1] - 30 - 14 * (i % 2), 9, 7, "#8a5a36", width=4),
              blob(FUSS[0] - 150 + 10 * i, FUSS[1] - 62 + 8 * (i % 3), 7, 6, "#9a6337", width=4)]
    return bild(koerper, davor=p, dahinter=krumen, neigung=neigung)


def schuettel(i):
    """Shaking the earth off his fur, eyes shut, with a flurry of lines and crumbs."""
    neigung = (-9, 9)[i]
    koerper = murmi.build(arme="brust", augen_art="closed", mund="grin", kopf=(8, -8)[i])
    seite = (1, -1)[i]
    striche = []
    for k, (x, y) in enumerate(((120, 150), (100, 230), (330, 130), (350, 220))):
        s = 1 if x > 220 else -1
        striche.append(line(f"M{x} {y}q{n(14 * s)} {n(-10 + 20 * (k % 2))} {n(26 * s)} {n(6 * seite)}", TINTE, 4.5, 0.7))
    for k, (x, y) in enumerate(((90, 110), (380, 170), (70, 280), (400, 270), (150, 70))):
        striche.append(blob(x + 8 * seite, y, 7 - k % 2, 6, "#9a6337", width=3.5))
    return bild(koerper, davor=striche, neigung=neigung)


def hochzieh():
    """Pulling himself out of a hole: both paws on the rim before him, leaning forward."""
    neigung = 10
    cx, foot = murmi.ANKER
    koerper = ohne_pfoten(murmi.build(arme="brust", mund="grin"))
    p = []
    for schulter, hand in (((cx - 4, foot - 160), (FUSS[0] - 10, 262)), ((cx + 52, foot - 160), (FUSS[0] + 96, 262))):
        s = im_bild(schulter, neigung)
        p += pfote(s, ((s[0] + hand[0]) / 2 + 10, (s[1] + hand[1]) / 2 - 12), hand)
    return bild(koerper, davor=p, neigung=neigung)


def speichern(svg, name):
    svg.body = [dicker(e, 1.1) for e in svg.body]
    svg.save(f"figuren/murmi_{name}.svg")


def main():
    speichern(bild(murmi.build(arme="brust", kopf=6)), "guck")
    speichern(bild(murmi.build(arme="pfeif", mund="pfeif"), davor=noten(330, 96, 1.1)), "pfiff")
    speichern(hochzieh(), "hochzieh")
    for i in range(4):
        speichern(lauf(i), f"lauf_{i}")
        speichern(buddel(i), f"buddel_{i}")
    for i in range(2):
        speichern(schuettel(i), f"schuettel_{i}")


if __name__ == "__main__":
    main()
