"""Story pictures of the way out: the forest, the mountains, the sea and the turtles' beach."""

import landschaft as ls
from besetzung import (karla_an, kobold_an, liora_an, murmi_an, pips_an, pips_look, schiff_an, schwarm, silli_an,
                       wimsel_an, wimsel_pose)
from buehne import Bild, glow, herz, noten
from titelbild import seed
from svg import TINTE, Rng, ellipse_points, line, n, shape, smooth


def samen(bild, spots):
    for x, y, s, a in spots:
        bild.land(seed(x, y, s, a))


def fenster_licht(bild, nest_at, scale):
    """The tree house's windows lit from inside (for evening and night)."""
    nx, ny = nest_at
    for dx, dy, r in ((0, -142, 50), (62, 76, 60)):
        glow(bild, nx + dx * scale, ny + dy * scale, r * scale * 1.6)


# --- seq01: the empty nest ----------------------------------------------------------------------

def seq01_1():
    b = Bild("morgen")
    ls.waldszene(b, haus=(560, 0.46))
    samen(b, ((220, 200, 40, 12), (330, 330, 30, -10), (1160, 230, 34, 14), (1010, 120, 28, -8)))
    return b


def seq01_2():
    b = Bild("morgen")
    ls.wald_hinten(b)
    ls.baumhaus_nah(b, 1.0, (640, 300))
    pips_an(b, pips_look(at=(380, 322), near_wing=-14, far_wing=-4, feet="perch", tilt=-6), 640, 274, 0.42, flip=False)
    samen(b, ((980, 200, 40, 12), (1120, 330, 30, -10)))
    return b


def seq01_3():
    b = Bild("nachmittag")
    ls.wald_hinten(b, sun=(1060, 260))
    ls.baumhaus_nah(b, 1.6, (560, 330))
    pips_an(b, pips_look(at=(380, 322), near_wing=-20, far_wing=-10, feet="perch", eyes="closed", tilt=14), 560, 300, 0.62)
    b.figur(_leaf_fall(), (0, 0), (0, 0), 1.0, kind="land")
    return b


def _leaf_fall():
    from svg import Svg
    s = Svg(1280, 720)
    for x, y, a in ((900, 200, 20), (1040, 360, -30), (820, 420, 50)):
        s.add(f'<g transform="translate({x} {y}) rotate({a})">' + shape("M0 -22Q18 0 0 22Q-18 0 0 -22Z", "#b3dc7a", width=4) + "</g>")
    return s


def seq01_4():
    b = Bild("nachmittag")
    ls.wald_hinten(b, sun=(1080, 240))
    ls.baumhaus_nah(b, 1.0, (500, 250))
    wimsel_an(b, "troest", 680, 446, 0.95, flip=True)
    pips_an(b, "froh", 560, 330, 0.36, eyes="closed", beak="shut")
    b.licht(herz(610, 250, 16))
    return b


def seq01_5():
    b = Bild("abend")
    ls.waldszene(b, haus=(-260, 0.5))
    liora_an(b, 880, 420, 0.75, mouth="open", arm_r=((322, 286), (352, 268)), flip=True)
    wimsel_an(b, "staunt", 520, 612, 0.9)
    pips_an(b, "flug_1", 700, 330, 0.34)
    schwarm(b, [(1080, 120, 0.12, 1), (1150, 150, 0.1, -1), (1200, 100, 0.09, 0), (1010, 170, 0.1, 1)])
    b.licht(line("M760 360Q900 200 1040 170", "#fff6e3", 4, 0.6))
    return b


def seq01_6():
    b = Bild("nacht")
    ls.wald_hinten(b)
    ls.baumhaus_nah(b, 1.0, (760, 250))
    fenster_licht(b, (760, 250), 1.0)
    wimsel_an(b, "entschlossen", 520, 446, 0.95)
    pips_an(b, "froh", 650, 300, 0.34)
    return b


# --- seq02: the airship ---------------------------------------------------------------------

def seq02_1():
    b = Bild("morgen")
    ls.waldszene(b, haus=(-360, 0.5))
    schiff_an(b, 780, 600, 0.62)
    wimsel_an(b, "jubel", 420, 612, 0.9)
    liora_an(b, 1120, 380, 0.62, eyes="happy", mouth="grin", flip=True)
    return b


def seq02_2():
    b = Bild("morgen")
    ls.wald_hinten(b)
    b.land('<rect y="560" width="1280" height="160" fill="#8cc45a"/>')
    schiff_an(b, 640, 500, 0.6, [("wimsel", 40, dict(pose="wink"))])
    samen(b, ((300, 200, 40, 12), (420, 380, 30, -10), (900, 420, 34, 14), (1010, 180, 28, -8), (200, 420, 26, 6)))
    return b


def seq02_3():
    b = Bild("morgen")
    ls.wald_hinten(b)
    ls.baumhaus_nah(b, 1.1, (420, 300))
    pips_an(b, "angst", 460, 250, 0.45)
    schiff_an(b, 1000, 200, 0.16)
    return b


def seq02_4():
    b = Bild("morgen")
    ls.himmel(b, sun=(200, 120), clouds=((180, 420, 50), (600, 500, 40), (1100, 440, 46), (900, 120, 30)))
    ls.huegel(b, 640, 30, "#a5cda9", 2)
    reach = wimsel_pose("zeig", arm_near=((62, -90), (108, -80)), eyes="happy", mouth="grin")
    schiff_an(b, 700, 520, 0.66, [("wimsel", 60, dict(pose=reach))])
    pips_an(b, pips_look(near_wing=78, far_wing=84, beak="open", tilt=-10), 1020, 330, 0.4)
    return b


# --- seq12: the marmot's whistle --------------------------------------------------------------

def bau(bild, x, foot, w=130):
    bild.land(shape(smooth([(x - w, foot), (x - w * 0.6, foot - 40), (x, foot - 56), (x + w * 0.6, foot - 40), (x + w, foot)]), "#b57a47", width=6))
    bild.land(f'<ellipse cx="{x}" cy="{foot - 20}" rx="{w * 0.36}" ry="26" fill="#5a3220"/>')


def seq12_1():
    b = Bild("morgen")
    ls.alm(b)
    bau(b, 880, 612)
    murmi_an(b, 880, 600, 0.95, arme="pfeif", mund="pfeif", flip=True)
    b.licht(noten(760, 300, 1.0))
    wimsel_an(b, "staunt", 420, 614, 0.9)
    pips_an(b, pips_look(near_wing=78, far_wing=84, eyes="wide", beak="open"), 590, 250, 0.32)
    return b


def seq12_2():
    b = Bild("morgen")
    ls.alm(b)
    b.land(shape(smooth([(560, 640), (660, 300), (820, 160), (1000, 170), (1160, 320), (1300, 640)]), "#9fcf6e", width=6))
    b.land(shape(smooth([(640, 540), (700, 470), (800, 460), (840, 540)]), "#b57a47", width=6))
    b.land(f'<ellipse cx="760" cy="500" rx="56" ry="46" fill="{TINTE}"/>')
    murmi_an(b, 560, 612, 0.95, arme="zeig", mund="grin")
    wimsel_an(b, "froh", 300, 614, 0.88)
    return b


# --- seq03: the feather in the snow ------------------------------------------------------------

def feder(x, y, s=1.0, a=-30):
    d = "M0 60Q-4 0 0 -70Q22 -40 18 10Q14 40 0 60ZM0 60Q4 0 0 -70Q-20 -30 -16 10Q-10 44 0 60Z"
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({a}) scale({s})">' + shape(d, "#2f4a8c", width=5)
            + line("M0 80L0 -64", "#fff6e3", 3) + "</g>")


def seq03_1():
    b = Bild("morgen")
    ls.alm(b, schnee=True)
    ls.tanne(b, 140, 600, 1.1, snow=True)
    hold = wimsel_pose("staunt", arm_near=((56, -90), (86, -120)))
    wimsel_an(b, hold, 560, 600, 0.9)
    b.licht(feder(660, 250, 0.9, 20))
    murmi_an(b, 860, 616, 0.85, flip=True, augen_art="open", arme="brust")
    pips_an(b, pips_look(near_wing=40, far_wing=60, eyes="wide", beak="open"), 390, 290, 0.32)
    return b


def seq03_2():
    b = Bild("morgen")
    ls.alm(b, schnee=True)
    wimsel_an(b, "froh", 380, 660, 1.1)
    pips_an(b, pips_look(near_wing=44, far_wing=70, eyes="happy", beak="smile", tilt=-8), 760, 300, 0.6)
    b.licht(feder(900, 280, 1.2, 30), herz(650, 160, 20), herz(700, 110, 13))
    return b


def seq03_3():
    b = Bild("nachmittag")
    ls.himmel(b, horizon=720, sun=(1080, 200))
    ls.berge(b, 420)
    b.land('<rect y="600" width="1280" height="120" fill="#8fd0ee"/>')
    ls.huegel(b, 560, 20, "#bfe0c8", 3)

    schiff_an(b, 620, 500, 0.56, [("kobold", -120, dict(augen_art="happy")), ("murmi", -10, dict(arme="wink", mund="grin")),
                                  ("wimsel", 110, dict(pose="wink"))])
    pips_an(b, "flug_1", 880, 330, 0.3)
    return b


# --- seq13: the sea meadow --------------------------------------------------------------------

def muell(bild, spots):
    for kind, x, y, a in spots:
        if kind == "flasche":
            bild.land(f'<g transform="translate({x} {y}) rotate({a})">' + shape("M-14 -30H14V30Q0 38 -14 30Z", "#a8dcc8", width=4)
                      + shape("M-6 -44H6V-30H-6Z", "#3f88c8", width=4) + "</g>")
        elif kind == "tuete":
            bild.land(f'<g transform="translate({x} {y}) rotate({a})">'
                      + line("M-22 -30q-4 -22 10 -22q12 0 8 22M8 -30q-4 -22 10 -22q12 0 8 22", TINTE, 4)
                      + shape("M-30 -30H30Q36 20 20 40Q0 30 -20 40Q-36 20 -30 -30Z", "#f4f7fb", width=4, extra='fill-opacity="0.85"')
                      + "</g>")
        else:
            pts = "".join(f"M{x - 80 + 20 * i} {y - 50}l{30} 100" for i in range(8)) + "".join(f"M{x - 80} {y - 50 + 20 * i}h160" for i in range(6))
            bild.land(line(pts, "#5a6a70", 3.5, 0.8))


def seq13_1():
    b = Bild("nachmittag")
    ls.kueste(b, sun=(1060, 200))
    rng = Rng(13)
    for _ in range(16):
        x = rng.uniform(80, 900)
        d = f"M{n(x)} 560q{n(rng.uniform(-14, 14))} -50 {n(rng.uniform(-10, 10))} -100"
        b.land(line(d, "#5f9a40", 8, 0.55))
    muell(b, (("netz", 640, 490, 0), ("flasche", 260, 500, 30), ("tuete", 480, 470, -10), ("flasche", 860, 520, -70)))
    b.land(f'<rect y="400" width="1280" height="160" fill="#8fd0ee" opacity="0.35"/>')
    karla_an(b, 330, 430, 0.62, mund="open", augen_art="sleepy", kopf=-8)
    ls.fels(b, 1000, 560, 300, 160, seed=7)
    wimsel_an(b, "sorge", 990, 420, 0.78, flip=True)
    return b


def wimsel_pose_blase(b, x, y, pose, s):
    wimsel_an(b, wimsel_pose(pose, tail=[((-36, 4), 14), ((-80, 0), 28), ((-120, -30), 40), ((-130, -80), 44), ((-110, -130), 36), ((-80, -150), 20)]),
              x, y + 150 * s, s)
    b.licht(f'<circle cx="{x}" cy="{y - 20}" r="{200 * s}" fill="#dff4ff" fill-opacity="0.22" stroke="#ffffff" stroke-width="6" stroke-opacity="0.8"/>',
            f'<ellipse cx="{n(x - 90 * s)}" cy="{n(y - 120 * s)}" rx="{n(40 * s)}" ry="{n(20 * s)}" fill="#ffffff" opacity="0.6" transform="rotate(-35 {n(x - 90 * s)} {n(y - 120 * s)})"/>')


def seq13_2():
    b = Bild("nachmittag")
    ls.kueste(b, sun=(1060, 200))
    kobold_an(b, 380, 460, 0.62, arme="hoch", augen_art="happy", mund="open")
    for x, y, r in ((520, 260, 40), (560, 200, 30), (470, 220, 26)):
        b.licht(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f4f7fb" opacity="0.7"/>')
    wimsel_pose_blase(b, 740, 360, "jubel", 0.72)
    pips_an(b, pips_look(near_wing=78, far_wing=84, eyes="wide", beak="open"), 1010, 260, 0.34)
    return b


# --- seq14 and seq04: the turtles' beach -------------------------------------------------------

def nest(bild, x, y, eier=5, schluepft=False):
    bild.land(shape(smooth(ellipse_points(x, y, 130, 34, 12)), "#e6cc94", width=5))
    bild.land(f'<ellipse cx="{x}" cy="{y - 4}" rx="90" ry="18" fill="#c9a46e"/>')
    for i in range(eier):
        ex = x - 60 + i * 30
        bild.land(shape(smooth(ellipse_points(ex, y - 12, 15, 17, 10)), "#fff6e3", width=4))
        if schluepft and i in (1, 3):
            bild.land(line(f"M{ex - 12} {y - 16}l6 -6l6 6l6 -6l6 6", TINTE, 3))


def kroete(bild, x, y, s=0.14, flip=False):
    karla_an(bild, x, y, s, flip=flip, augen_art="open")


def mondweg(b, x, horizon):
    from buehne import glow as g
    g(b, x, horizon + 40, 90, "#fff6d0", 0.5, ry=40)
    b.licht(line(f"M{x - 60} {horizon + 20}h120M{x - 90} {horizon + 50}h180M{x - 70} {horizon + 80}h140", "#fff6d0", 5, 0.5))


def seq14_1():
    b = Bild("abend")
    ls.meer(b, 330, sun=(1040, 300))
    ls.sand(b, 420)
    nest(b, 700, 500)
    karla_an(b, 360, 510, 0.72, schwimmt=False, mund="open", kopf=10)
    wimsel_an(b, "staunt", 960, 570, 0.82, flip=True)
    pips_an(b, "froh", 1100, 320, 0.3, flip=True)
    return b


def seq14_2():
    b = Bild("nacht")
    ls.meer(b, 310, sun=(980, 120))
    mondweg(b, 980, 310)
    ls.sand(b, 410)
    nest(b, 640, 500, schluepft=True)
    karla_an(b, 320, 500, 0.7, schwimmt=False, augen_art="sleepy")
    wimsel_an(b, "hockt", 920, 560, 0.85, flip=True)
    return b


def seq04_1():
    b = Bild("nacht")
    ls.meer(b, 280, sun=(300, 100))
    mondweg(b, 300, 280)
    ls.sand(b, 390)
    karla_an(b, 380, 370, 0.5, augen_art="happy")
    for x, y in ((560, 420), (700, 450), (840, 410), (640, 500), (920, 480), (500, 480)):
        kroete(b, x, y, 0.16, flip=True)
    wimsel_an(b, "froh", 1080, 580, 0.82, flip=True)
    pips_an(b, "froh", 1170, 330, 0.28, flip=True)
    return b


def seq04_2():
    b = Bild("nacht")
    ls.meer(b, 300, sun=(1000, 110))
    mondweg(b, 1000, 300)
    ls.sand(b, 420)
    b.land(shape("M560 500Q700 470 860 496Q870 520 850 530Q700 540 566 526Z", "#b08a5a", width=6))
    silli_an(b, 710, 500, 0.6, muede=True)
    wimsel_an(b, "sorge", 400, 590, 0.95)
    pips_an(b, pips_look(near_wing=30, far_wing=50, eyes="wide", beak="shut"), 950, 320, 0.36, flip=True)
    return b


def seq04_3():
    b = Bild("nacht")
    ls.meer(b, 300, sun=(1000, 110))
    ls.sand(b, 420)
    b.land(shape("M300 500Q640 440 980 496Q990 540 960 550Q640 570 306 540Z", "#b08a5a", width=6))
    silli_an(b, 480, 500, 1.0, schnabel="offen")
    pips_an(b, pips_look(at=(380, 322), near_wing=-14, far_wing=-4, feet="perch", eyes="wide", beak="open"), 820, 430, 0.62, flip=True)
    b.licht(ls_dry_thought(b, 300, 130))
    return b


def ls_dry_thought(b, x, y):
    """A thought bubble showing a dry land with a sad swarm."""
    out = [f'<ellipse cx="{x}" cy="{y}" rx="170" ry="100" fill="#fff6e3" stroke="{TINTE}" stroke-width="5"/>',
           f'<circle cx="{x + 150}" cy="{y + 130}" r="18" fill="#fff6e3" stroke="{TINTE}" stroke-width="4"/>',
           f'<circle cx="{x + 178}" cy="{y + 170}" r="10" fill="#fff6e3" stroke="{TINTE}" stroke-width="3.5"/>',
           f'<path d="M{x - 140} {y + 40}Q{x} {y - 10} {x + 140} {y + 40}Q{x + 100} {y + 86} {x} {y + 90}Q{x - 100} {y + 86} {x - 140} {y + 40}Z" fill="#e2b268"/>',
           line(f"M{x - 60} {y + 50}l20 10l16 -10l20 12M{x + 20} {y + 60}l20 -8l20 10", "#9a6337", 3.5),
           f'<circle cx="{x + 80}" cy="{y - 40}" r="24" fill="#ffd766"/>']
    for dx, dy in ((-80, -20), (-40, -40), (0, -20), (-60, 10)):
        out.append(line(f"M{x + dx - 14} {y + dy}q7 -8 14 0q7 -8 14 0", "#2f4a8c", 4))
    return out


def seq04_4():
    b = Bild("morgen")
    ls.meer(b, 360, sun=(1000, 140))
    ls.sand(b, 560)

    schiff_an(b, 440, 470, 0.56, [("kobold", -100, dict()), ("murmi", 0, dict(arme="brust")), ("wimsel", 110, dict(pose="wink"))])
    silli_an(b, 780, 260, 0.55, fliegt=True, schlag=1)
    pips_an(b, "flug_1", 900, 330, 0.32)
    karla_an(b, 1060, 480, 0.4, flip=True, augen_art="happy")
    return b


BILDER = {k: v for k, v in dict(globals()).items() if k.startswith("seq") and callable(v)}
