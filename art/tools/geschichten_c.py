"""Story pictures of the way home: the stormy sea, the lighthouse, Murmi's family and the clay puddle."""

import landschaft as ls
import murmi
from besetzung import (buch, junge_an, karla_an, liora_an, murmi_an, pips_an, pips_look, schiff_an, schwarm,
                       silli_an, wimsel_an, wimsel_pose)
from buehne import Bild, blob, glow, herz, stern
from titelbild import seed
from svg import TINTE, Rng, ellipse_points, line, n, shape, smooth


def schaetze(b, x, y, s=1.0):
    """Wimsel's bundle of treasures hanging under the shell: a cloth sack, a shell, a feather."""
    b.land(line(f"M{n(x)} {n(y - 40 * s)}V{n(y)}", "#e4cf9a", 5))
    b.land(shape(smooth(ellipse_points(x, y + 40 * s, 44 * s, 40 * s, 10)), "#e8c48f", width=5))
    b.land(line(f"M{n(x - 30 * s)} {n(y + 30 * s)}h{n(60 * s)}", "#c25a35", 6))
    b.land(shape(f"M{n(x - 50 * s)} {n(y + 20 * s)}q-20 -30 10 -40q20 20 -10 40Z", "#f4b0a0", width=4))


# --- seq07: over the sea ---------------------------------------------------------------------

def seq07_1():
    b = Bild("abend")
    ls.meer(b, 470, sun=(300, 420))
    schiff_an(b, 660, 520, 0.5, [("kobold", -110, dict()), ("murmi", -10, dict(arme="brust")), ("wimsel", 110, dict(pose="froh"))])
    schaetze(b, 700, 520, 0.9)
    silli_an(b, 980, 300, 0.5, fliegt=True, schlag=0, blick="froh")
    pips_an(b, "flug_1", 1040, 400, 0.3)
    return b


def dunkle_wolken(b, x0):
    rng = Rng(90)
    for cx, cy, s in ((x0, 90, 130), (x0 + 260, 60, 150), (x0 + 120, 200, 110), (x0 + 380, 220, 120)):
        b.himmel(shape(smooth(ellipse_points(cx, cy, s * 1.5, s * 0.7, 12, rng.uniform(0, 1))), "#4a4a78", ink="#36365e", width=6))


def seq07_2():
    b = Bild("abend")
    ls.meer(b, 470, sun=None, color=("#7fb0d0", "#4a88b8", "#2f6a9a"))
    dunkle_wolken(b, 880)
    schiff_an(b, 560, 520, 0.5, [("kobold", -110, dict(augen_art="open")), ("murmi", -10, dict(arme="brust")),
                                 ("wimsel", 110, dict(pose="sorge"))])
    schaetze(b, 600, 520, 0.9)
    silli_an(b, 880, 330, 0.5, fliegt=True, schlag=-1, flip=False)
    pips_an(b, "angst", 860, 440, 0.3)
    return b


def seq07_3():
    b = Bild("nacht")
    ls.meer(b, 420, sun=None, color=("#4a6f9a", "#33557e", "#22405f"))
    dunkle_wolken(b, 700)
    schiff_an(b, 600, 560, 0.6, [("schwalbe", -170, dict()), ("kobold", -100, dict()), ("schwalbe", -30, dict(flip=True)),
                                 ("wimsel", 90, dict(pose="sorge")), ("schwalbe", 200, dict())])
    schaetze(b, 660, 560, 0.9)
    for x, y in ((430, 250), (520, 210), (720, 220), (800, 260)):
        silli_an(b, x, y, 0.2)
    pips_an(b, "sitz", 910, 420, 0.3, flip=True)
    for x in range(300, 980, 60):
        b.licht(line(f"M{x} 600q15 -10 30 0", "#e6f6ff", 5, 0.8))
    return b


# --- seq08: the storm -------------------------------------------------------------------------

def seq08_1():
    b = Bild("nacht")
    ls.sturm(b)
    schiff_an(b, 620, 500, 0.5, [("kobold", -110, dict(augen_art="closed")), ("schwalbe", -10, dict()),
                                  ("wimsel", 110, dict(pose=wimsel_pose("sorge", arm_near=((60, -40), (96, -20)))))])
    rng = Rng(4)
    for x, y, c in ((790, 420, "#e8c48f"), (850, 470, "#f4b0a0"), (760, 510, "#dcb586"), (910, 430, "#c7a6e8")):
        b.land(blob(x, y, 18, 14, c, width=4, start=rng.uniform(0, 3)))
    b.licht(line("M780 390v20M840 440v20M900 400v20", "#fff6e3", 4, 0.7))
    silli_an(b, 400, 300, 0.36, fliegt=True, schlag=1)
    return b


def seq08_2():
    b = Bild("nacht")
    ls.sturm(b)
    b.land(shape("M120 470Q640 430 1160 470Q640 510 120 470Z", "#6e4526", width=6))
    hug = wimsel_pose("troest", eyes="closed", mouth="smile", held=[buch(False, (74, -84), 6)])
    wimsel_an(b, hug, 560, 660, 1.25)
    silli_an(b, 880, 480, 0.8, flip=True, blick="open")
    b.figur(_vorn_rand(), (0, 0), (0, 0), 1.0, kind="land")
    return b


def _vorn_rand():
    from svg import Svg
    s = Svg(1280, 720)
    s.add(shape("M100 480Q640 530 1180 480Q1160 700 640 740Q120 700 100 480Z", "#b98850", width=8))
    s.add(line("M100 480Q640 530 1180 480", "#d9ab72", 10))
    s.add(line("M240 540q40 60 0 120M460 560q30 50 0 100M820 560q-30 50 0 100M1040 540q-40 60 0 120", "#8a5e34", 6, 0.8))
    return s


def seq08_3():
    b = Bild("nacht")
    ls.sturm(b)
    pts = [(760 + 90 * k, 300 + 30 * k + (k % 2) * 20, 0.22 - 0.015 * k, (k % 3) - 1) for k in range(6)]
    schwarm(b, pts)
    schiff_an(b, 1080, 520, 0.3, [("wimsel", 60, dict(pose="zeig"))])
    pips_an(b, pips_look(near_wing=78, far_wing=84, eyes="open", beak="open", tilt=-12), 470, 270, 0.55)
    return b


def regenbogen(b, x, y, r):
    for k, c in enumerate(("#e2566e", "#f2b94a", "#ffd23f", "#8fc761", "#5aa8d8", "#a583cf")):
        b.himmel(f'<path d="M{x - r + k * 16} {y}A{r - k * 16} {r - k * 16} 0 0 1 {x + r - k * 16} {y}" fill="none" stroke="{c}" stroke-width="16" opacity="0.55"/>')


def seq08_4():
    b = Bild("morgen")
    ls.sturm(b, leuchtturm=True, hell=True, nach_himmel=lambda: regenbogen(b, 480, 480, 380))
    schiff_an(b, 560, 420, 0.5, [("kobold", -110, dict(augen_art="happy")), ("schwalbe", -20, dict(blick="froh")),
                                 ("wimsel", 100, dict(pose="jubel"))])
    pips_an(b, "froh", 820, 280, 0.3)
    return b


# --- seq10: the morning after --------------------------------------------------------------------

def seq10_1():
    b = Bild("morgen")
    ls.kueste(b)
    ls.fels(b, 560, 540, 360, 150, "#b7ad9f", seed=11)
    silli_an(b, 520, 410, 0.6, flip=False, blick="froh")
    silli_an(b, 640, 420, 0.4, flip=True, blick="froh")
    b.licht(herz(590, 250, 18))
    pips_an(b, "froh", 900, 300, 0.42, flip=True)
    return b


def seq10_2():
    b = Bild("morgen")
    ls.kueste(b)
    karla_an(b, 300, 500, 0.55, augen_art="happy")
    schiff_an(b, 720, 600, 0.6, [], zerzaust=True)
    wimsel_an(b, wimsel_pose("froh", arm_near=((60, -96), (96, -120))), 960, 610, 0.85, flip=True)
    b.land(seed(880, 330, 50, -20))
    for x, a in ((1040, 10), (1120, -14), (1180, 20)):
        b.land(seed(x, 560, 36, a))
    return b


def seq10_3():
    b = Bild("nachmittag")
    ls.himmel(b, horizon=720, sun=(1100, 200))
    ls.berge(b, 420)
    b.land(f'<rect y="560" width="1280" height="160" fill="#8fd0ee"/>')
    ls.huegel(b, 600, 16, "#e6d9a0", 4)
    schiff_an(b, 760, 500, 0.56, [("kobold", -110, dict()), ("murmi", -10, dict(arme="zeig", mund="grin", flip=True)),
                                  ("wimsel", 110, dict(pose="froh"))])
    pips_an(b, "flug_1", 1030, 330, 0.3)
    return b


# --- seq11 and seq20: Murmi's family ------------------------------------------------------------

def familie(b, at, s, kinder=3, arme="brust"):
    x, foot = at
    murmi_an(b, x, foot, s * 1.15, arme=arme, augen_art="happy")
    for k in range(kinder):
        murmi_an(b, x + (k + 1) * 90 * s, foot + 6, s * 0.6, arme="wink" if k % 2 else "hoch", augen_art="happy", mund="grin")


def seq11_1():
    b = Bild("abend")
    ls.alm(b, sun=(640, 360))
    familie(b, (640, 590), 0.8)
    murmi_an(b, 520, 590, 0.8, arme="hoch", augen_art="happy", mund="grin", flip=True)
    wimsel_an(b, "froh", 260, 610, 0.85)
    pips_an(b, "froh", 420, 320, 0.3)
    return b


def seq11_2():
    b = Bild("nacht")
    ls.himmel(b, horizon=720, sun=(1100, 120), stars=140)
    for x, y in ((500, 140), (620, 100), (700, 170), (820, 120)):
        b.himmel(stern(x, y, 12))
    b.himmel(line("M500 140L620 100L700 170L820 120", "#fff6c8", 2.5, 0.6))
    ls.berge(b, 420, schnee=True)
    ls.huegel(b, 560, 16, "#7fbb4f", 3, ink=0.5)
    ls.heuhaufen(b, 640, 640, 2.2)
    sitzt = wimsel_pose("hockt", eyes="open", mouth="grin", head_tilt=-16, arm_near=((50, -110), (70, -160)))
    wimsel_an(b, sitzt, 640, 420, 0.8)
    murmi_an(b, 860, 420, 0.7, arme="zeig", augen_art="open", mund="grin", flip=True)
    return b


def seq20_1():
    b = Bild("morgen")
    ls.alm(b)
    familie(b, (260, 590), 0.8, arme="wink")
    schiff_an(b, 860, 600, 0.6, [("kobold", -110, dict(arme="wink")), ("wimsel", 80, dict(pose="wink", flip=True))])
    murmi_an(b, 600, 600, 0.78, arme="wink", augen_art="open", mund="smile")
    return b


def trocken(b):
    """The home forest dried out: pale grass and cracks."""
    b.land(line("M200 640l40 -14l30 20l40 -16M700 630l50 16l30 -20l50 10M460 680l30 -12l34 12M960 690l30 -10", "#8a6238", 4, 0.8))


def seq20_2():
    b = Bild("nachmittag")
    ls.wald_hinten(b, sun=(1060, 240))
    import baumhaus
    b.land(baumhaus.build().embed(b.uid("bh"), f"translate(660 {n(606 - baumhaus.GROUND * 0.46)}) scale(0.46)"))
    ls.wiese(b, 600, color="#c9c26a")
    trocken(b)
    b.land(line("M300 560l20 -10l14 16l20 -12M520 580l26 8", "#8a6238", 4, 0.8))
    liora_an(b, 560, 380, 0.6, mouth="open", arm_r=((322, 286), (352, 268)))
    wimsel_an(b, "sorge", 300, 620, 0.85)
    pips_an(b, pips_look(near_wing=30, far_wing=50, eyes="open", beak="open"), 800, 330, 0.3, flip=True)
    return b


# --- seq09: the new nest ----------------------------------------------------------------------

def lehmkugel(b, x, y, r=12):
    b.land(blob(x, y, r, r * 0.9, "#9a6a40", width=4))


def seq09_1():
    b = Bild("morgen")
    ls.waldszene(b, haus=(660, 0.46))
    ls.pfuetze(b, 420, 560, 200)
    wimsel_an(b, wimsel_pose("jubel", front=[]), 300, 600, 0.8)
    for x, y in ((250, 470), (330, 520), (360, 400)):
        lehmkugel(b, x, y, 10)
    liora_an(b, 600, 360, 0.5, eyes="happy", mouth="grin")
    for x, y, fl in ((760, 260, True), (900, 180, True), (660, 420, False)):
        silli_an(b, x, y, 0.3, fliegt=True, schlag=1, flip=fl)
        lehmkugel(b, x + (20 if fl else -20), y + 40, 8)
    pips_an(b, "froh", 520, 200, 0.28)
    return b


def seq09_2():
    b = Bild("nachmittag")
    ls.wald_hinten(b, sun=(1080, 220))
    ls.baumhaus_nah(b, 1.7, (640, 340))
    for x in (560, 613, 667, 720):
        junge_an(b, x, 336, 0.62)
    import baumhaus
    from svg import Svg
    vorn = Svg(baumhaus.W, baumhaus.H)
    baumhaus.nest(vorn)
    nx, ny = baumhaus.NEST
    b.figur(vorn, (nx, ny), (640, 340), 1.7, kind="land")
    silli_an(b, 880, 300, 0.62, flip=True, schnabel="offen", blick="open")
    pips_an(b, "froh", 400, 240, 0.4)
    return b


def abendbank(b):
    ls.wald_hinten(b)
    ls.baumhaus_nah(b, 1.0, (880, 240))
    glow(b, 880, 98, 90)
    glow(b, 942, 316, 100)


def seq09_3():
    b = Bild("abend")
    abendbank(b)
    wimsel_an(b, wimsel_pose("hockt", eyes="happy", mouth="smile", head_tilt=12, arm_near=((44, -60), (70, -70)),
                             arm_far=((24, -60), (60, -74)), held=[buch(False, (80, -74), 8)]), 520, 460, 1.1)
    return b


def seq09_3_offen():
    b = Bild("abend")
    abendbank(b)
    wimsel_an(b, wimsel_pose("hockt", eyes="open", mouth="grin", head_tilt=18, arm_near=((44, -60), (70, -66)),
                             arm_far=((24, -60), (56, -70)), held=[buch(True, (96, -74), 0)]), 520, 460, 1.1)
    # a small picture of the journey floats up out of the open diary
    b.licht(f'<ellipse cx="720" cy="170" rx="150" ry="90" fill="#fff6e3" stroke="{TINTE}" stroke-width="5" opacity="0.95"/>',
            f'<circle cx="650" cy="280" r="14" fill="#fff6e3" stroke="{TINTE}" stroke-width="4"/>')
    b.figur(murmi.build(arme="wink", augen_art="happy"), murmi.ANKER, (660, 230), 0.28, kind="licht")
    b.figur(__import__("karla").build(augen_art="happy"), (300, 300), (770, 200), 0.18, kind="licht")
    b.licht(line("M600 120q20 -10 40 0M720 110q14 -8 28 0", "#2f4a8c", 4))
    return b


def seq09_4():
    b = Bild("nachmittag")
    ls.waldszene(b, haus=(-260, 0.5))
    wimsel_an(b, wimsel_pose("froh", arm_near=((50, -70), (80, -100)), arm_far=((-40, -70), (-60, -100))), 420, 610, 0.95)
    pips_an(b, pips_look(near_wing=60, far_wing=80, eyes="happy", beak="smile", tilt=-12), 740, 300, 0.42, flip=True)
    for x, y, s, k in ((900, 180, 0.22, 1), (1000, 240, 0.2, -1), (1100, 170, 0.22, 0), (1180, 260, 0.18, 1)):
        silli_an(b, x, y, s, fliegt=True, schlag=k)
    return b


def giesskanne(b, x, y):
    b.land(shape(f"M{x - 50} {y - 60}H{x + 40}L{x + 34} {y}H{x - 44}Z", "#5aa8d8", width=6))
    b.land(line(f"M{x + 38} {y - 40}L{x + 100} {y - 90}", TINTE, 16), line(f"M{x + 38} {y - 40}L{x + 100} {y - 90}", "#5aa8d8", 8))
    b.land(line(f"M{x - 40} {y - 60}Q{x - 4} {y - 110} {x + 30} {y - 60}", TINTE, 8))


def seq09_5():
    b = Bild("morgen")
    ls.waldszene(b, haus=(700, 0.46))
    ls.pfuetze(b, 600, 500, 160)
    giesskanne(b, 850, 520)
    wimsel_an(b, "wink", 330, 610, 0.95)
    pips_an(b, "froh", 560, 300, 0.36)
    for x, y in ((760, 180), (880, 240), (980, 150)):
        silli_an(b, x, y, 0.24, fliegt=True, schlag=1)
    return b


BILDER = {k: v for k, v in dict(globals()).items() if k.startswith("seq") and callable(v)}
