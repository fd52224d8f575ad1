"""The rideable animals' pictures in the levels (savanne/{giraffe,elo,nashorn}_*.svg) and their
entries in assets/savanne/meta.json.

The giraffe is `savanne_tiere.giraffe` at 0.88 in a frame of 742 x 1400: her feet's middle
on the frame's middle column and her raised head inside the portrait square (402, 370, 280,
280); the frame is wide enough for her lowered head. Elo is `elo.build` with a thinner ink
(he is drawn larger than in the story pictures) in a frame of 744 x 1012 with his feet on
row 998, the row the game stands his still frames on. The rhinoceros is `nashorn.py`'s.
Walking frames swing the legs in two groups (`gang.py`). The meta entries are measured from
the rendered frames.
"""

import math

import elo
import gang
import messen
import nashorn
import savanne_tiere
from svg import TINTE, Svg, line, n, shape

# The giraffe: her coordinates -> frame coordinates.
G_MASS = 0.88
G_W, G_H = 742, 1400
G_CX, G_FUSS, G_BY = 300, 1180, 740
G_KOPF = (530, 180)
# Her raised seat: 3 px under the top of level 12's acacia platform (270), a step the heroine
# walks up onto a one-way floor, and near enough for the page at (2400, 300) as she rides by.
SITZ = 327
G_UNTEN = (590, 910)


def g_punkt(x, y):
    return (x - G_CX) * G_MASS + G_W / 2, (y - 75) * G_MASS + 400


def _giraffe_rahmen(bild):
    svg = Svg(G_W, G_H)
    x0, y0 = g_punkt(0, 0)
    svg.add(bild.embed("giraffe", f"translate({x0:.2f} {y0:.2f}) scale({G_MASS})"))
    return svg


def _giraffe_beine(phase):
    """Her four legs in one frame of the walk, as `savanne_tiere.giraffe` draws them standing."""
    ink, out = 10, []
    for i, (x, farbe) in enumerate(((G_CX - 140, "#c99648"), (G_CX + 60, "#c99648"),
                                    (G_CX - 80, savanne_tiere.FELL), (G_CX + 120, savanne_tiere.FELL))):
        dx, heben, schwung = gang.schritt(phase, i // 2, 40, 46)
        fx, fy = x + 4 + dx, G_FUSS - 20 - heben
        d = f"M{x} {G_BY}Q{n(x + 4 + dx * 0.5 + 24 * schwung)} {n((G_BY + fy) / 2)} {n(fx)} {n(fy)}"
        out += [line(d, TINTE, 34 + 2 * ink), line(d, farbe, 34),
                shape(f"M{n(fx - 24)} {n(fy - 10)}h48v24q-24 8 -48 0Z", "#6b4426", width=ink)]
    return out


def giraffe(phase=None, **pose):
    bild = savanne_tiere.giraffe(**pose)
    if phase is not None:
        assert all("h48v24q-24 8 -48 0Z" in e for e in bild.body[2:12:3]), "her legs come first"
        bild.body[0:12] = _giraffe_beine(phase)
    return bild


def _giraffe_meta(steht):
    """Her raised head's top, where the heroine stands, SITZ px above her feet: that sets the
    rows of her 380 px. The lowered head is the raised one turned by 10 degrees about its
    middle, as `savanne_tiere` turns it."""
    fuss = round(g_punkt(0, G_FUSS)[1])
    hx, hy = G_KOPF
    spalten = [round(g_punkt(hx + 24, 0)[0]), round(g_punkt(hx + 60, 0)[0])]
    _, oben = steht.gipfel(*spalten)
    g = SITZ / (fuss - oben)
    # The top of the head relative to its middle, in her coordinates, lowered with it.
    top = (10.0, (oben - g_punkt(0, hy)[1]) / G_MASS)
    a = math.radians(10)
    ux = G_UNTEN[0] + top[0] * math.cos(a) - top[1] * math.sin(a)
    uy = G_UNTEN[1] + top[0] * math.sin(a) + top[1] * math.cos(a)
    unten = g_punkt(ux, uy)
    kopf_x = g_punkt(hx + top[0], 0)[0]
    # The game puts the raised seat 14 px under the head point it reads.
    return {"figur": round(380 / g), "fuss": fuss, "breite": G_W, "kopf_steht": [round(kopf_x), round(oben - 14 / g)],
            "kopf_unten": [round(unten[0]), round(unten[1])]}


def _giraffe_spricht():
    bild = savanne_tiere.giraffe()
    hx, hy = G_KOPF
    bild.add(shape(f"M{hx + 58} {hy + 34}Q{hx + 78} {hy + 42} {hx + 98} {hy + 30}"
                   f"Q{hx + 92} {hy + 60} {hx + 74} {hy + 58}Z", "#b5423a", width=4))
    return bild


# Elo: his coordinates -> frame coordinates.
E_W, E_H = 744, 1012
E_FUSS = 998
E_DX, E_DY = E_W // 2 - elo.ANKER[0], E_FUSS - elo.ANKER[1]
# Drawn at about 0.76 his own ink of 8 would be 6 px wide.
E_INK = 3.5


def _elo_beine(phase, fern):
    """His far or near legs in one frame of the walk, as `elo.build` draws them standing."""
    cx, foot = elo.ANKER
    out = []
    for i, x in enumerate((cx - 96, cx + 40) if fern else (cx - 60, cx + 90)):
        dx, heben, _ = gang.schritt(phase, i if fern else 1 - i, 26, 24)
        top, fy = (foot - 120, foot - heben) if fern else (foot - 130, foot - heben)
        d = (f"M{x - 30} {top}L{n(x - 30 + dx)} {n(fy - 8)}Q{n(x + dx)} {n(fy + 4)} {n(x + 30 + dx)} {n(fy - 8)}"
             f"L{x + 30} {top}Z")
        out.append(shape(d, elo.HAUT_DUNKEL if fern else elo.HAUT, width=E_INK))
        if not fern:
            out += [f'<ellipse cx="{n(x + dx + t)}" cy="{n(fy - 10)}" rx="6" ry="5" fill="{elo.ZEH}" '
                    f'stroke="{TINTE}" stroke-width="3"/>' for t in (-14, 0, 14)]
    return out


def elo_bild(phase=None, **pose):
    original = elo.INK
    elo.INK = E_INK
    try:
        bild = elo.build(**pose)
    finally:
        elo.INK = original
    if phase is not None:
        assert all("Q" in bild.body[i] and "V" in bild.body[i] for i in (0, 1, 6, 10)), "his legs"
        bild.body[6:14] = _elo_beine(phase, False)
        bild.body[0:2] = _elo_beine(phase, True)
    svg = Svg(E_W, E_H)
    svg.add(bild.embed("elo", f"translate({E_DX} {E_DY})"))
    return svg


def nashorn_bild(phase=None, **pose):
    schritte = ((0, 0),) * 4 if phase is None else [gang.schritt(phase, g, 36, 34)[:2] for g in (0, 1, 1, 0)]
    return nashorn.build(schritte, **pose)


def main():
    meta = {}

    frames = {f"geh_{i}": _giraffe_rahmen(giraffe(i)) for i in range(4)}
    frames["steht"] = _giraffe_rahmen(giraffe())
    frames["unten"] = _giraffe_rahmen(giraffe(kopf_unten=True))
    frames["spricht"] = _giraffe_rahmen(_giraffe_spricht())
    for name, svg in frames.items():
        svg.save(f"savanne/giraffe_{name}.svg")
    meta["giraffe"] = _giraffe_meta(messen.Abbild(frames["steht"]))

    frames = {f"geh_{i}": elo_bild(i, ruessel="unten") for i in range(4)}
    frames["steht"] = elo_bild(ruessel="unten")
    frames["spricht"] = elo_bild(ruessel="unten", mund="open")
    frames["spritzt"] = elo_bild(ruessel="spritz")
    frames["trompetet"] = elo_bild(ruessel="hoch", mund="open", augen_art="happy")
    for name, svg in frames.items():
        svg.save(f"savanne/elo_{name}.svg")
    steht = messen.Abbild(frames["steht"])
    meta["elo"] = {"figur": E_FUSS - steht.umriss()[1], "fuss": E_FUSS, "breite": E_W,
                   "ruecken": list(steht.gipfel(E_DX + 100, E_DX + 200))}

    frames = {f"geh_{i}": nashorn_bild(i) for i in range(4)}
    frames["steht"] = nashorn_bild()
    frames["spricht"] = nashorn_bild(mund="open", augen_art="open")
    for name, svg in frames.items():
        svg.save(f"savanne/nashorn_{name}.svg")
    steht = messen.Abbild(frames["steht"])
    meta["nashorn"] = {"figur": nashorn.FUSS - steht.umriss()[1], "fuss": nashorn.FUSS, "breite": nashorn.W,
                       "ruecken": [nashorn.RUECKEN_X, steht.oben(nashorn.RUECKEN_X - 10, nashorn.RUECKEN_X + 10)]}
    messen.meta_setzen("savanne", meta)


if __name__ == "__main__":
    main()
