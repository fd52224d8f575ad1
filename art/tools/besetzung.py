"""The cast of the story pictures: every character placed by its anchor on a `buehne.Bild`.

Wimsel, Pips and Liora come from the game's own generators, so they look exactly as in
the levels; the poses here are only the story's extra ones.
"""

import dora
import elo
import fenni
import karla
import kobold
import liora
import murmi
import pips
import pusteblume
import savanne_tiere
import schwalben
import wimsel
from svg import TINTE, group, line, n, shape

W_ANKER = (280, 410)

# the story's poses of Wimsel (rig coordinates as in wimsel.py)
POSEN = {
    "ruhe": dict(),
    "froh": dict(eyes="happy", mouth="grin", head_tilt=5),
    "wink": dict(head_tilt=5, eyes="open", mouth="grin", arm_far=((-52, -122), (-70, -178)), arm_near=((34, -52), (52, -34))),
    "jubel": dict(dy=-2, head_tilt=-8, head_dy=-4, eyes="happy", mouth="grin", arm_near=((64, -100), (102, -118)),
                  arm_far=((-50, -116), (-72, -154)), tail=wimsel.UP_TAIL),
    "zeig": dict(eyes="open", mouth="open", brows="up", head_tilt=-4, arm_near=((64, -96), (112, -110))),
    "staunt": dict(eyes="wide", mouth="o", brows="up", arm_near=((44, -70), (60, -96)), arm_far=((-30, -72), (-6, -98))),
    "sorge": dict(eyes="open", mouth="o", brows="worry", head_tilt=6, arm_near=((36, -60), (20, -40)), arm_far=((-10, -62), (10, -40))),
    "troest": dict(eyes="happy", mouth="smile", head_tilt=10, lean=8, arm_near=((62, -72), (96, -84)), arm_far=((36, -80), (84, -96))),
    "entschlossen": dict(eyes="open", mouth="grin", brows="up", head_tilt=-6, arm_near=((60, -40), (84, -60)),
                         arm_far=((-50, -116), (-64, -160))),
    "hockt": dict(dy=22, eyes="open", mouth="smile", arm_near=((38, -40), (54, -18)), arm_far=((-20, -40), (-4, -16)),
                  leg_near=((330, 370), (318, 399), 0), leg_far=((300, 372), (286, 399), 0)),
    "gaehnt": dict(eyes="closed", mouth="o", head_tilt=-8, arm_near=((50, -100), (70, -140)), arm_far=((-40, -110), (-50, -150))),
    "schlaeft": dict(dy=22, eyes="closed", mouth="smile", head_tilt=16, arm_near=((38, -40), (54, -18)), arm_far=((-20, -40), (-4, -16)),
                     leg_near=((330, 370), (318, 399), 0), leg_far=((300, 372), (286, 399), 0)),
    "friert": dict(eyes="open", mouth="o", brows="worry", arm_near=((44, -64), (6, -62)), arm_far=((-12, -60), (28, -58))),
    "reitet": dict(dy=14, eyes="happy", mouth="grin", arm_near=((50, -50), (76, -44)), arm_far=((30, -52), (60, -50)),
                   leg_near=((324, 386), (336, 402), -20), leg_far=((306, 384), (314, 398), -20), tail=wimsel.UP_TAIL),
}


def buch(offen=True, at=(84, -86), tilt=-10):
    """The travel diary: a small red-brown book, open with two cream pages or shut."""
    x, y = at
    if offen:
        inner = (shape("M-50 -6Q-26 -16 0 -6V30Q-26 20 -50 30Z", "#fff6e3", width=5)
                 + shape("M0 -6Q26 -16 50 -6V30Q26 20 0 30Z", "#fff6e3", width=5)
                 + line("M-40 4q16 -5 32 0M-40 14q16 -5 32 0M10 4q16 -5 32 0M10 14q16 -5 32 0", "#9a6239", 3, 0.7)
                 + shape("M-54 28Q-26 18 0 28Q26 18 54 28V36Q26 26 0 36Q-26 26 -54 36Z", "#a0432a", width=5))
    else:
        inner = (shape("M-34 -40H34V40H-34Z", "#a0432a", width=5) + shape("M-26 -30H26V-4H-26Z", "#f2b94a", width=3.5)
                 + f'<circle cx="0" cy="20" r="7" fill="#fff6e3" stroke="{TINTE}" stroke-width="3"/>')
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(tilt)})">{inner}</g>'


def wimsel_pose(name, **extra):
    kw = dict(POSEN[name])
    kw.update(extra)
    return wimsel.Pose(**kw)


def wimsel_an(bild, pose, x, foot, s=0.9, flip=False, kind="figur", turn=0):
    """Wimsel with her feet at (x, foot); pose is a name of POSEN or a wimsel.Pose."""
    p = wimsel_pose(pose) if isinstance(pose, str) else pose
    bild.figur(wimsel.build(p), (280, 410 + p.extra_top), (x, foot), s, flip, kind, turn)


def pips_an(bild, look, x, y, s=0.5, flip=False, **kw):
    """Pips with his body centre at (x, y); look is a frame name of pips.py or keywords."""
    lk = pips.frames()[look] if isinstance(look, str) else look
    for k, v in kw.items():
        setattr(lk, k, v)
    bild.figur(pips.build(lk), lk.at, (x, y), s, flip)


def pips_look(**kw):
    return pips.Look(**kw)


def liora_an(bild, x, foot, s=0.6, flip=False, **kw):
    look = liora.Look(**kw)
    svg = liora.Svg(liora.W, liora.H)
    svg.add(group(liora.wing_pair(look.wings) + liora.draw_body(look) + liora.draw_head(look) + liora.draw_arms(look)))
    bild.figur(svg, (280, 380), (x, foot), s, flip)


def murmi_an(bild, x, foot, s=0.8, flip=False, **kw):
    bild.figur(murmi.build(**kw), murmi.ANKER, (x, foot), s, flip)


def karla_an(bild, x, base, s=0.8, flip=False, **kw):
    bild.figur(karla.build(**kw), karla.ANKER, (x, base), s, flip)


def silli_an(bild, x, y, s=0.5, flip=False, fliegt=False, **kw):
    if fliegt:
        bild.figur(schwalben.fliegend(**kw), schwalben.FLUG, (x, y), s, flip)
    else:
        bild.figur(schwalben.sitzend(**kw), schwalben.SITZ, (x, y), s, flip)


def schwarm(bild, punkte, flip=False):
    """Swallows of the swarm: (x, y, scale, wing beat) each."""
    for i, (x, y, s, schlag) in enumerate(punkte):
        bild.figur(schwalben.fliegend(schlag=schlag, neigung=(i % 3 - 1) * 8), schwalben.FLUG, (x, y), s, flip)


def junge_an(bild, x, y, s=0.4, mund=True):
    bild.figur(schwalben.junges(mund), (80, 140), (x, y), s)


def dora_an(bild, x, foot, s=0.6, flip=False, **kw):
    bild.figur(dora.build(**kw), dora.ANKER, (x, foot), s, flip)


def fenni_an(bild, x, foot, s=0.6, flip=False, **kw):
    bild.figur(fenni.build(**kw), fenni.ANKER, (x, foot), s, flip)


def elo_an(bild, x, foot, s=0.7, flip=False, **kw):
    bild.figur(elo.build(**kw), elo.ANKER, (x, foot), s, flip)


def kobold_an(bild, x, tip, s=0.5, flip=False, **kw):
    bild.figur(kobold.build(**kw), kobold.ANKER, (x, tip), s, flip)


def giraffe_an(bild, x, foot, s=0.5, flip=False, **kw):
    bild.figur(savanne_tiere.giraffe(**kw), (300, 1180), (x, foot), s, flip)


def hornrabe_an(bild, x, foot, s=0.6, flip=False, **kw):
    bild.figur(savanne_tiere.hornrabe(**kw), (170, 270), (x, foot), s, flip)


def schiff_an(bild, x, base, s, insassen=(), zerzaust=False):
    """The airship with the shell's bottom at (x, base) and its passengers sitting in it:
    (name, seat offset in ship pixels, keywords) with name wimsel (keyword pose), murmi,
    kobold or schwalbe."""
    bild.figur(pusteblume.hinten(zerzaust), pusteblume.ANKER, (x, base), s)
    rim = base - (pusteblume.ANKER[1] - pusteblume.RAND) * s
    # Wimsel first: her big tail stays behind the friends beside her
    for name, dx, kw in sorted(insassen, key=lambda p: p[0] != "wimsel"):
        px = x + dx * s
        if name == "wimsel":
            wimsel_an(bild, kw.get("pose", "wink"), px, rim + 120 * s, s, kw.get("flip", False))
        elif name == "murmi":
            murmi_an(bild, px, rim + 100 * s, 0.85 * s, **kw)
        elif name == "kobold":
            kobold_an(bild, px, rim + 120 * s, 0.8 * s, **kw)
        elif name == "schwalbe":
            silli_an(bild, px, rim + 30 * s, 0.6 * s, **kw)
    bild.figur(pusteblume.vorn(), pusteblume.ANKER, (x, base), s)
