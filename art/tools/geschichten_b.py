"""Story pictures of the south: the desert, the oasis, the savanna and the reeds."""

import landschaft as ls
from besetzung import (dora_an, elo_an, fenni_an, giraffe_an, hornrabe_an, murmi_an, pips_an, pips_look, schiff_an,
                       schwarm, silli_an, wimsel_an)
from buehne import Bild, blob, glow, herz, regen
from svg import TINTE, Rng, ellipse_points, line, n, shape, smooth


def reitet(b, dx, foot, s, pose="reitet", flip=False):
    """Dora with Wimsel on her hump; Dora's feet at (dx, foot)."""
    dora_an(b, dx, foot, s, flip=flip, augen_art="happy" if pose == "reitet" else "open")
    k = -1 if flip else 1
    wimsel_an(b, pose, dx - 30 * s * k, foot - 470 * s, s * 1.15, flip)


def feuer(b, x, y, s=1.0):
    b.land(line(f"M{n(x - 60 * s)} {n(y)}L{n(x + 60 * s)} {n(y - 20 * s)}M{n(x - 60 * s)} {n(y - 20 * s)}L{n(x + 60 * s)} {n(y)}", TINTE, 26 * s),
           line(f"M{n(x - 60 * s)} {n(y)}L{n(x + 60 * s)} {n(y - 20 * s)}M{n(x - 60 * s)} {n(y - 20 * s)}L{n(x + 60 * s)} {n(y)}", "#9a6239", 16 * s))
    glow(b, x, y - 60 * s, 380 * s, "#ffc640", 0.55)
    flame = f"M{n(x - 40 * s)} {n(y - 10 * s)}Q{n(x - 50 * s)} {n(y - 70 * s)} {n(x - 10 * s)} {n(y - 130 * s)}Q{n(x)} {n(y - 90 * s)} {n(x + 14 * s)} {n(y - 100 * s)}Q{n(x + 50 * s)} {n(y - 60 * s)} {n(x + 40 * s)} {n(y - 10 * s)}Z"
    b.licht(shape(flame, "#ffb040", ink="#c25a35", width=5))
    b.licht(shape(f"M{n(x - 20 * s)} {n(y - 10 * s)}Q{n(x - 24 * s)} {n(y - 50 * s)} {n(x)} {n(y - 80 * s)}Q{n(x + 26 * s)} {n(y - 44 * s)} {n(x + 20 * s)} {n(y - 10 * s)}Z", "#fff3b0", ink=None))


def schilfhalm(b, x, foot, top, lean=30, gruen=False):
    stem, head = ("#c9a860", "#9a6f3a") if not gruen else ("#6ea844", "#7a5230")
    d = f"M{x} {foot}Q{n(x + lean * 0.2)} {n((foot + top[1]) / 2)} {n(top[0])} {n(top[1])}"
    b.land(line(d, TINTE, 22), line(d, stem, 12))
    b.land(blob(top[0] + 4, top[1] - 30, 14, 34, head, width=4))


# --- seq15 and seq16: the desert -------------------------------------------------------------

def seq15_1():
    b = Bild("abend")
    ls.duenen(b, sun=(300, 300))
    reitet(b, 740, 600, 0.62)
    return b


def seq15_2():
    b = Bild("nacht")
    ls.duenen(b, sun=(1060, 110))
    dora_an(b, 260, 560, 0.5, kniet=True, augen_art="closed")
    b.land(shape(smooth(ellipse_points(900, 540, 120, 30, 12)), "#c99a58", width=5), f'<ellipse cx="900" cy="530" rx="60" ry="18" fill="{TINTE}"/>')
    fenni_an(b, 900, 560, 0.62, pose="guckt")
    wimsel_an(b, "friert", 620, 610, 0.88)
    for x, y in ((560, 330), (700, 320)):
        b.licht(line(f"M{x} {y}q-10 -14 0 -26q10 -12 0 -24", "#dfe8ff", 4, 0.7))
    return b


def seq16_1():
    b = Bild("morgen")
    ls.duenen(b, sun=(1100, 360))
    for x in (1020, 1120, 1180):
        ls.palme(b, x, 460, 0.35, -4)
    fenni_an(b, 880, 540, 0.7, pose="steht", mund="open")
    reitet(b, 480, 600, 0.55)
    return b


def seq16_2():
    b = Bild("morgen")
    ls.oase(b, lebt=False)
    dora_an(b, 860, 610, 0.55, kopf=14, augen_art="open")
    wimsel_an(b, "sorge", 420, 610, 0.9)
    return b


# --- seq05: the oasis lives -----------------------------------------------------------------

def quelle(b, x, y):
    ls.fels(b, x, y, 200, 110, "#c9a878", seed=6)
    for k, (dx, h) in enumerate(((-30, 120), (0, 160), (30, 120))):
        d = f"M{x} {y - 90}Q{x + dx * 2} {y - 90 - h} {x + dx * 4} {y - 40}"
        b.land(line(d, "#5aa8d8", 16), line(d, "#bfe6fa", 6))
    for dx, dy in ((-120, -200), (110, -220), (-60, -260), (70, -280)):
        b.licht(blob(x + dx, y + dy, 8, 11, "#8fd0ee", width=3.5))


def seq05_1():
    b = Bild("morgen")
    ls.oase(b, lebt=True)
    quelle(b, 640, 540)
    wimsel_an(b, "jubel", 400, 610, 0.85)
    fenni_an(b, 860, 600, 0.55, augen_art="happy", mund="open", ohren=12)
    murmi_an(b, 1040, 610, 0.7, arme="hoch", augen_art="happy", mund="grin", flip=True)
    return b


def seq05_2():
    b = Bild("abend")
    ls.oase(b, lebt=True, sun=(640, 380))
    dora_an(b, 520, 600, 0.6, kniet=True, augen_art="happy")
    silli_an(b, 700, 330, 0.5, blick="froh", schnabel="offen", flip=True)
    return b


def seq05_3():
    b = Bild("nacht")
    ls.duenen(b, sun=(200, 100))
    ls.palme(b, 150, 560, 0.9, 6)
    feuer(b, 620, 500)
    wimsel_an(b, "hockt", 400, 560, 0.9)
    pips_an(b, "sitz", 820, 440, 0.36, flip=True)
    silli_an(b, 960, 500, 0.6, fluegel=40, schnabel="offen")
    b.licht(line("M1050 360q60 -20 120 -10", "#fff6e3", 5, 0.7), line("M1150 340l20 10l-20 14", "#fff6e3", 5, 0.7))
    glow(b, 620, 440, 420, "#ffb050", 0.3, ry=260)
    return b


# --- seq17, seq18, seq19: the savanna ---------------------------------------------------------

def seq17_1():
    b = Bild("nachmittag")
    ls.savanne(b)
    for x, y, r in ((400, 560, 40), (450, 540, 30), (720, 560, 40), (670, 545, 28)):
        b.land(blob(x, y, r, r * 0.7, "#f2e0b8", width=4, extra='stroke-opacity="0.5"'))
    schiff_an(b, 560, 565, 0.56, [("kobold", -110, dict()), ("murmi", -10, dict(arme="wink")), ("wimsel", 110, dict(pose="wink"))])
    pips_an(b, "froh", 880, 320, 0.32)
    ls.grashalme(b, Rng(9), 600, 700, 60, "#c99a40")
    return b


def seq17_2():
    b = Bild("nachmittag")
    ls.savanne(b, baeume=((1080, 455, 0.55),))
    b.land(f'<ellipse cx="1150" cy="470" rx="90" ry="10" fill="#8fd0ee" opacity="0.8"/>')
    giraffe_an(b, 700, 660, 0.55, mund="smile")
    wimsel_an(b, "staunt", 360, 610, 0.9)
    b.licht(line("M900 160q120 40 220 250", "#fff6e3", 5, 0.7), line("M1104 396l18 16l6 -22", "#fff6e3", 5, 0.7))
    return b


def seq18_1():
    b = Bild("nachmittag")
    ls.wasserloch(b, voll=False)
    elo_an(b, 900, 560, 1.1, ruessel="unten", augen_art="open", flip=True)
    elo_an(b, 1120, 540, 0.9, ruessel="unten", flip=True)
    elo_an(b, 640, 600, 0.62, ruessel="unten", mund="smile", augen_art="open")
    wimsel_an(b, "sorge", 300, 620, 0.85)
    return b


def seq18_2():
    b = Bild("nachmittag")
    ls.wasserloch(b, voll=False)
    elo_an(b, 760, 600, 0.8, ruessel="hoch", augen_art="happy", mund="open", flip=True)
    wimsel_an(b, "entschlossen", 420, 610, 0.9)
    for x, y in ((560, 500), (600, 440), (640, 480), (900, 460)):
        b.land(blob(x, y, 14, 10, "#9a6337", width=4))
    return b


def seq19_1():
    b = Bild("nachmittag")
    ls.wasserloch(b, voll=True)
    elo_an(b, 1000, 560, 1.0, ruessel="spritz", augen_art="happy", flip=True)
    elo_an(b, 760, 600, 0.62, ruessel="spritz", mund="open", augen_art="happy")
    wimsel_an(b, "jubel", 360, 610, 0.88)
    pips_an(b, "froh", 560, 300, 0.32)
    return b


def seq19_2():
    b = Bild("abend")
    ls.savanne(b, sun=(900, 360), baeume=())
    ls.akazie(b, 260, 600, 1.1)
    for x in range(880, 1240, 22):
        b.land(line(f"M{x} 470q4 -40 10 -60", "#c9a860", 6))
    hornrabe_an(b, 340, 290, 0.7, schnabel="offen", zeigt=True)
    wimsel_an(b, "staunt", 700, 610, 0.86)
    pips_an(b, pips_look(near_wing=40, far_wing=60, eyes="open", beak="open"), 880, 300, 0.32)
    return b


# --- seq06: Silli and the rain ------------------------------------------------------------

def seq06_1():
    b = Bild("nachmittag")
    ls.schilf(b, gruen=False)
    schilfhalm(b, 760, 640, (700, 320))
    silli_an(b, 700, 300, 0.6, flip=True, blick="froh", schnabel="offen")
    pips_an(b, pips_look(near_wing=44, far_wing=70, eyes="happy", beak="smile", tilt=-5), 480, 260, 0.4)
    b.licht(herz(590, 170, 18), herz(630, 130, 12))
    wimsel_an(b, "staunt", 250, 630, 0.8)
    return b


def regenwolken(b):
    rng = Rng(80)
    for cx, cy, s in ((160, 60, 110), (520, 30, 130), (900, 70, 120), (1220, 40, 110)):
        b.himmel(shape(smooth(ellipse_points(cx, cy, s * 1.6, s * 0.7, 12, rng.uniform(0, 1))), "#8a8fb8", ink="#6a6f98", width=5))
    b.licht(regen(rng, (0, 60, 1280, 700), 140, "#e0f0ff", 0.6, -8, 34))


def seq06_2():
    b = Bild("abend")
    ls.schilf(b, gruen=False)
    regenwolken(b)
    elo_an(b, 860, 600, 0.8, ruessel="hoch", mund="open", augen_art="happy", nass=True, flip=True)
    wimsel_an(b, "jubel", 420, 610, 0.9)
    pips_an(b, "froh", 600, 300, 0.3)
    return b


def seq06_3():
    b = Bild("abend")
    ls.schilf(b, gruen=True)
    schilfhalm(b, 980, 640, (940, 330), gruen=True)
    silli_an(b, 940, 310, 0.5, flip=True, blick="froh")
    elo_an(b, 660, 600, 0.7, ruessel="hoch", augen_art="happy")
    wimsel_an(b, "froh", 340, 610, 0.88)
    return b


def seq06_4():
    b = Bild("morgen")
    ls.schilf(b, gruen=True, sun=(1000, 200))
    pts = []
    rng = Rng(6)
    for _ in range(22):
        pts.append((rng.uniform(60, 1220), rng.uniform(60, 420), rng.uniform(0.1, 0.2), rng.choice([1, 0, -1])))
    schwarm(b, pts)
    silli_an(b, 700, 380, 0.62, fliegt=True, schlag=1, blick="froh")
    pips_an(b, pips_look(near_wing=78, far_wing=84, eyes="happy", beak="smile"), 480, 420, 0.4)
    return b


def seq06_5():
    b = Bild("abend")
    ls.schilf(b, gruen=True, sun=(1080, 360))
    b.land(shape(smooth(ellipse_points(660, 520, 260, 36, 12)), "#8fc761", width=5))
    for x, c in ((520, "#e2566e"), (580, "#f2b94a"), (650, "#c7a6e8"), (720, "#e2566e"), (790, "#f59ab9")):
        b.land(blob(x, 510, 16, 14, c, width=4))
    wimsel_an(b, "froh", 340, 600, 0.88)
    pips_an(b, "sitz", 830, 430, 0.36, flip=True)
    silli_an(b, 980, 500, 0.58, blick="froh", flip=True)
    for x, y in ((200, 200), (1100, 240), (900, 150), (400, 120)):
        glow(b, x, y, 26)
    return b


BILDER = {k: v for k, v in dict(globals()).items() if k.startswith("seq") and callable(v)}
