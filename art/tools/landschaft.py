"""The settings of the story pictures, drawn onto a `buehne.Bild` in daylight colours.

Each setting draws its sky and landscape back to front and returns the row its ground
lies on; the story pictures then add figures and foreground. Distance works as in the
game: far shapes are pale, cool and without outline, near ones get ink.
"""

import math

import baumhaus
import wald
from buehne import H, W, blob, glow, himmel, regen
from svg import TINTE, Rng, ellipse_points, line, n, poly, shape, smooth


def wellen(x0, x1, y, amp, waves, step=20):
    return [(x, y + sum(a * math.sin(x * f + p) for f, a, p in ((w[0], amp * w[1], w[2]) for w in waves)))
            for x in range(x0, x1 + 1, step)]


def huegel(bild, y, amp, color, seed=1, ink=None, freq=(0.006, 0.017), bottom=H + 10, kind="land"):
    """A ridge across the picture, filled down to the bottom."""
    pts = wellen(-20, W + 20, y, amp, [(freq[0], 1.0, seed), (freq[1], 0.4, seed * 2.3)])
    d = smooth(pts + [(W + 20, bottom), (-20, bottom)], tension=0.12)
    extra = f' stroke="{TINTE}" stroke-width="5" stroke-opacity="{ink}" stroke-linejoin="round"' if ink else ""
    bild.add(kind, f'<path d="{d}" fill="{color}"{extra}/>')
    return pts


def grashalme(bild, rng, y0, y1, count, color="#a5d46c", x0=0, x1=W):
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        out.append(f"M{n(x)} {n(y)}q3 -10 8 -18M{n(x + 6)} {n(y)}q-1 -9 -3 -15")
    bild.land(line("".join(out), color, 4, 0.9))


def blumen(bild, rng, y0, y1, count, colors=("#fff6e3", "#ffd23f", "#f59ab9")):
    for _ in range(count):
        x, y = rng.uniform(20, W - 20), rng.uniform(y0, y1)
        c = rng.choice(colors)
        bild.land(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(4, 7))}" fill="{c}" stroke="{TINTE}" stroke-width="2" stroke-opacity="0.5"/>')


# --- the fairy-tale forest -------------------------------------------------------------------

def wald_hinten(bild, sun=(1010, 120)):
    """Sky, far hills and middle trees of the forest; the meadow rises to row 600."""
    if bild.zeit == "morgen":
        bild.himmel(wald.sky().embed(bild.uid("ws")))
    else:
        himmel(bild, sun=sun if bild.zeit != "nacht" else (1040, 110))
    bild.land(wald.far().embed(bild.uid("wf"), "translate(-200 0)"))
    bild.land(wald.mid().embed(bild.uid("wm"), "translate(-260 30)"))
    near = wald.near()
    bild.land(near.embed(bild.uid("wn"), "translate(-700 60)"))


def wiese(bild, y=600, seed=71, color="#8cc45a"):
    rng = Rng(seed)
    pts = [(-40, y + 6)]
    for k in range(34):
        x = k * 40
        pts.append((x, y - 8 * math.sin(k * 0.6) - 14 * math.sin(k * 0.17 + 1) + rng.uniform(-3, 3)))
    pts += [(1320, y), (1320, H + 40), (-40, H + 40)]
    bild.land(shape(smooth(pts, tension=0.15), color, width=6))
    bild.land(f'<rect x="0" y="{y + 40}" width="{W}" height="{H - y}" fill="#6fae47" opacity="0.5"/>')
    grashalme(bild, rng, y + 14, H - 10, 40, "#b2da80")


def baumhaus_nah(bild, scale=1.0, nest_at=(640, 250)):
    """The tree house so close that its swallow nest sits at `nest_at`."""
    nx, ny = baumhaus.NEST
    bild.land(baumhaus.build().embed(bild.uid("bh"), f"translate({n(nest_at[0] - nx * scale)} {n(nest_at[1] - ny * scale)}) scale({scale})"))


def waldszene(bild, haus=None, boden=600):
    """The forest with the tree house at `haus` = (x of its left edge, scale), or none."""
    wald_hinten(bild)
    if haus:
        x, s = haus
        bild.land(baumhaus.build().embed(bild.uid("bh"), f"translate({n(x)} {n(boden + 6 - baumhaus.GROUND * s)}) scale({s})"))
    wiese(bild, boden)
    return boden


# --- mountains --------------------------------------------------------------------------------

def berge(bild, y=330, schnee=True):
    rng = Rng(8)
    peaks = [(-60, 420), (120, y - 80), (300, y + 20), (470, y - 130), (650, y - 10), (820, y - 110), (1000, y + 10),
             (1160, y - 90), (1340, y + 40)]
    for layer, (shift, color, snow) in enumerate(((0, "#b9c4dc", "#f4f7ff"), (90, "#9fb0cc", "#eef3ff"))):
        pts = []
        for i, (x, py) in enumerate(peaks):
            pts.append((x + shift - 60 * layer, py + 70 * layer))
            if i < len(peaks) - 1:
                nx, ny = peaks[i + 1]
                pts.append(((x + nx) / 2 + shift - 60 * layer, max(py, ny) + 90 + 60 * layer + rng.uniform(-20, 20)))
        d = poly(pts + [(W + 100, 760), (-100, 760)])
        bild.land(f'<path d="{d}" fill="{color}" stroke="{color}" stroke-width="20" stroke-linejoin="round"/>')
        if schnee:
            for i in range(0, len(pts), 2):
                px, py = pts[i]
                if py < y + 60 + 70 * layer:
                    cap = poly([(px - 62, py + 70), (px - 30, py + 58), (px - 10, py + 76), (px + 20, py + 56), (px + 60, py + 70), (px + 8, py - 4), (px - 8, py - 4)])
                    bild.land(f'<path d="{cap}" fill="{snow}" stroke="{snow}" stroke-width="14" stroke-linejoin="round"/>')


def alm(bild, schnee=False, sun=(1040, 120)):
    himmel(bild, sun=sun)
    berge(bild)
    huegel(bild, 470, 26, "#c4dfa0" if not schnee else "#e4ecf4", 2)
    huegel(bild, 540, 30, "#a9d47c" if not schnee else "#f4f8fc", 4, ink=0.25)
    rng = Rng(4)
    if not schnee:
        for x in (180, 1050):
            tanne(bild, x, 560, 0.8)
    huegel(bild, 600, 18, "#8cc45a" if not schnee else "#fbfdff", 6, ink=0.7 if not schnee else 0.35, freq=(0.004, 0.013))
    if schnee:
        bild.land(line(smooth(wellen(-20, W + 20, 620, 10, [(0.01, 1, 1)]), closed=False), "#c9d7ea", 6, 0.8))
    else:
        grashalme(bild, rng, 620, H - 10, 50)
        blumen(bild, rng, 612, 700, 30, ("#fff6e3", "#f2d74a", "#c7a6e8", "#f59ab9"))
    return 600


def tanne(bild, x, foot, s, snow=False):
    out = [line(f"M{x} {foot}V{foot - 40 * s}", "#7a5230", 14 * s)]
    for k in range(3):
        w, top, base = (90 - 22 * k) * s, foot - (150 + 70 * k) * s, foot - (30 + 66 * k) * s
        out.append(shape(poly([(x - w, base), (x, top), (x + w, base)]), "#5f9a6a", width=4, extra='stroke-opacity="0.5"'))
        if snow:
            out.append(f'<path d="{poly([(x - w * 0.5, top + (base - top) * 0.5), (x, top), (x + w * 0.5, top + (base - top) * 0.5)])}" fill="#f4f8ff"/>')
    bild.land(*out)


def heuhaufen(bild, x, foot, s=1.0):
    bild.land(shape(smooth([(x - 150 * s, foot), (x - 120 * s, foot - 90 * s), (x - 40 * s, foot - 150 * s), (x + 50 * s, foot - 146 * s),
                            (x + 130 * s, foot - 80 * s), (x + 150 * s, foot)], closed=True, tension=0.15), "#e8c35e", width=6))
    bild.land(line("".join(f"M{n(x + dx * s)} {n(foot - 20 * s)}q{n(10 * s)} {n(-50 * s)} {n(4 * s)} {n(-100 * s)}" for dx in (-100, -50, 0, 50, 100)),
                   "#c9a040", 5, 0.8))


# --- sea ------------------------------------------------------------------------------------

def meer(bild, horizon=380, color=("#8fd0ee", "#5aa8d8", "#3a7fb6"), sun=(980, 140)):
    himmel(bild, horizon=horizon + 10, sun=sun)
    gid = bild.uid("sea")
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{color[0]}"/>'
                    f'<stop offset="0.5" stop-color="{color[1]}"/><stop offset="1" stop-color="{color[2]}"/></linearGradient>')
    bild.land(f'<rect y="{horizon}" width="{W}" height="{H - horizon}" fill="url(#{gid})"/>')
    rng = Rng(21)
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(horizon + 20, H)
        w = 20 + (y - horizon) * 0.12
        bild.land(line(f"M{n(x)} {n(y)}q{n(w / 2)} -8 {n(w)} 0", "#e6f6ff", 4, 0.7))


def fels(bild, x, foot, w, h, color="#b7ad9f", seed=1, kind="land"):
    rng = Rng(seed)
    pts = [(x - w / 2, foot), (x - w * 0.46, foot - h * 0.6), (x - w * 0.2, foot - h * rng.uniform(0.9, 1.0)),
           (x + w * 0.15, foot - h), (x + w * 0.42, foot - h * 0.7), (x + w / 2, foot)]
    d = smooth(pts + [(x, foot + 10)], tension=0.15)
    bild.add(kind, shape(d, color, width=5),
             f'<path d="{smooth([(x + w * 0.05, foot - h * 0.9), (x + w * 0.45, foot - h * 0.6), (x + w * 0.48, foot), (x + w * 0.1, foot)])}" fill="#7d7266" opacity="0.3"/>')


def kueste(bild, sun=(1000, 130)):
    meer(bild, 400, sun=sun)
    fels(bild, 1100, 520, 380, 300, seed=3)
    fels(bild, 1220, 540, 260, 200, "#a89d8f", seed=4)
    sand(bild, 560)
    return 590


def sand(bild, y, color="#f0d9a6", dark="#d9b67c"):
    pts = wellen(-20, W + 20, y, 12, [(0.005, 1, 0.5), (0.013, 0.5, 2)])
    bild.land(shape(smooth(pts + [(W + 20, H + 20), (-20, H + 20)], tension=0.14), color, width=5))
    rng = Rng(33)
    for _ in range(24):
        x, yy = rng.uniform(0, W), rng.uniform(y + 30, H)
        bild.land(f'<ellipse cx="{n(x)}" cy="{n(yy)}" rx="{n(rng.uniform(4, 9))}" ry="3" fill="{dark}" opacity="0.6"/>')


def unterwasser(bild):
    gid = bild.uid("uw")
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd8ee"/>'
                    f'<stop offset="0.6" stop-color="#4fa6cf"/><stop offset="1" stop-color="#2f7fae"/></linearGradient>')
    bild.himmel(f'<rect width="{W}" height="{H}" fill="url(#{gid})"/>')
    for x in (200, 520, 860, 1120):
        bild.himmel(f'<path d="M{x - 40} 0L{x + 40} 0L{x + 160} 720L{x + 20} 720Z" fill="#ffffff" opacity="0.12"/>')
    huegel(bild, 560, 20, "#e6d6a0", 3, ink=0.3)
    rng = Rng(40)
    for _ in range(30):
        x = rng.uniform(0, W)
        h = rng.uniform(80, 200)
        d = f"M{n(x)} 620q{n(rng.uniform(-30, 30))} {n(-h / 2)} {n(rng.uniform(-20, 20))} {n(-h)}"
        bild.land(line(d, TINTE, 18, 0.5), line(d, rng.choice(["#6fb35a", "#8fc761", "#5f9a40"]), 12))
    for _ in range(18):
        x, y, r = rng.uniform(0, W), rng.uniform(40, 500), rng.uniform(5, 14)
        bild.licht(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.7"/>')
    return 600


# --- desert -----------------------------------------------------------------------------------

def duenen(bild, sun=(980, 150), horizon=420):
    himmel(bild, horizon=H, sun=sun)
    for y, amp, c, seed, ink in ((horizon, 40, "#f2d49a", 1, None), (horizon + 90, 50, "#e9c079", 3, None),
                                 (horizon + 170, 40, "#e2b268", 5, 0.3)):
        pts = huegel(bild, y, amp, c, seed, ink=ink, freq=(0.005, 0.011))
        bild.land(line(smooth(pts, closed=False), "#fbe7bb", 5, 0.6))
    return horizon + 180


def palme(bild, x, foot, s=1.0, lean=8):
    top = (x + lean * 10 * s, foot - 330 * s)
    d = f"M{x} {foot}Q{n(x + lean * 2 * s)} {n(foot - 160 * s)} {n(top[0])} {n(top[1])}"
    bild.land(line(d, TINTE, 34 * s + 10), line(d, "#a9744a", 34 * s))
    for a in (-170, -130, -80, -40, -5, 30):
        r = math.radians(a)
        tip = (top[0] + math.cos(r) * 180 * s, top[1] + math.sin(r) * 90 * s + 60 * s)
        mid = (top[0] + math.cos(r) * 100 * s, top[1] + math.sin(r) * 80 * s - 10 * s)
        leaf = smooth([top, mid, tip, (mid[0], mid[1] + 30 * s)], tension=0.2)
        bild.land(shape(leaf, "#6ea844", width=5))
        bild.land(line(f"M{n(top[0])} {n(top[1])}Q{n(mid[0])} {n(mid[1])} {n(tip[0])} {n(tip[1])}", "#4f8a34", 3, 0.7))
    for dx in (-14, 10):
        bild.land(blob(top[0] + dx * s, top[1] + 16 * s, 12 * s, 14 * s, "#a0603a", width=4))


def oase(bild, lebt, sun=(980, 140)):
    duenen(bild, sun=sun)
    pool = smooth(ellipse_points(640, 500, 330, 54, 16))
    if lebt:
        bild.land(shape(pool, "#5aa8d8", width=6), line(f"M420 490q60 -10 120 0M720 510q60 -10 120 0", "#bfe6fa", 5, 0.8))
        for x in (300, 980):
            bild.land(blob(x, 490, 70, 24, "#8cc45a", width=5))
    else:
        bild.land(shape(pool, "#c9a46e", width=6))
        bild.land(line("M420 500l40 -14l30 20l40 -16M700 490l50 16l30 -20l50 10M560 530l30 -12l34 12", "#8a6238", 4, 0.8))
        bild.land(f'<ellipse cx="660" cy="506" rx="70" ry="12" fill="#5aa8d8" opacity="0.8"/>')
    palme(bild, 250, 500, 0.95, 6)
    palme(bild, 1050, 500, 1.0, -6)
    palme(bild, 130, 600, 1.2, 10)
    return 600


# --- savanna ---------------------------------------------------------------------------------

def akazie(bild, x, foot, s=1.0):
    d = f"M{x} {foot}Q{n(x + 10 * s)} {n(foot - 120 * s)} {n(x - 20 * s)} {n(foot - 220 * s)}M{n(x + 4 * s)} {n(foot - 130 * s)}Q{n(x + 50 * s)} {n(foot - 190 * s)} {n(x + 90 * s)} {n(foot - 220 * s)}"
    bild.land(line(d, TINTE, 22 * s + 8, 0.6), line(d, "#8a5a36", 22 * s))
    crown = smooth([(x - 200 * s, foot - 220 * s), (x - 150 * s, foot - 270 * s), (x - 40 * s, foot - 296 * s), (x + 80 * s, foot - 290 * s),
                    (x + 200 * s, foot - 250 * s), (x + 180 * s, foot - 214 * s), (x, foot - 206 * s), (x - 160 * s, foot - 206 * s)], tension=0.16)
    bild.land(shape(crown, "#8fb45a", width=5, extra='stroke-opacity="0.6"'))
    bild.land(line(f"M{n(x - 170 * s)} {n(foot - 222 * s)}Q{n(x)} {n(foot - 236 * s)} {n(x + 180 * s)} {n(foot - 226 * s)}", "#6e9444", 8, 0.6))


def savanne(bild, sun=(1000, 150), baeume=((220, 470, 0.7), (1080, 455, 0.55))):
    himmel(bild, horizon=H, sun=sun)
    huegel(bild, 400, 16, "#d9c8a0", 2)
    huegel(bild, 450, 12, "#e8c878", 5)
    for x, y, s in baeume:
        akazie(bild, x, y, s)
    huegel(bild, 520, 14, "#dcb660", 7, ink=0.3)
    rng = Rng(55)
    grashalme(bild, rng, 540, H, 80, "#c99a40")
    return 560


def wasserloch(bild, voll):
    savanne(bild)
    pool = smooth(ellipse_points(660, 540, 400, 60, 18))
    if voll:
        bild.land(shape(pool, "#5aa8d8", width=6), line("M420 530q60 -10 120 0M720 550q60 -10 120 0M580 520q40 -8 80 0", "#bfe6fa", 5, 0.8))
    else:
        bild.land(shape(pool, "#b58a5a", width=6))
        bild.land(line("M380 540l40 -14l30 20l40 -16M720 530l50 16l30 -20l50 10M560 510l30 -12l34 12M840 560l30 -10", "#7e5430", 4, 0.8))
    return 600


def schilf(bild, gruen, wasser=True, sun=(1000, 150)):
    himmel(bild, horizon=H, sun=sun)
    huegel(bild, 430, 14, "#d9c8a0" if not gruen else "#b8d8a0", 2)
    if wasser:
        bild.land(f'<rect y="500" width="{W}" height="220" fill="{"#8fb8c8" if not gruen else "#5aa8d8"}"/>')
        bild.land(line("M100 540q60 -8 120 0M500 560q60 -8 120 0M900 530q60 -8 120 0", "#e6f6ff", 4, 0.7))
    rng = Rng(61)
    stem, head = ("#c9a860", "#9a6f3a") if not gruen else ("#6ea844", "#7a5230")
    for layer, (y0, count, s) in enumerate(((520, 26, 0.7), (600, 22, 1.0))):
        for _ in range(count):
            x = rng.uniform(-20, W + 20)
            if 380 < x < 900 and layer == 1:
                continue
            h = rng.uniform(200, 320) * s
            lean = rng.uniform(-20, 20)
            d = f"M{n(x)} {n(y0 + 60)}Q{n(x + lean * 0.3)} {n(y0 - h / 2)} {n(x + lean)} {n(y0 - h)}"
            bild.land(line(d, TINTE, 9 * s + 6, 0.5), line(d, stem, 9 * s))
            bild.land(blob(x + lean, y0 - h + 20 * s, 9 * s, 26 * s, head, width=3))
            bild.land(line(f"M{n(x)} {n(y0 + 40)}q{n(-30 * s)} {n(-60 * s)} {n(-60 * s)} {n(-90 * s)}", stem, 6 * s, 0.9))
    return 600


# --- storm and lighthouse -----------------------------------------------------------------------

def sturm(bild, leuchtturm=False, hell=False, nach_himmel=None):
    himmel(bild, horizon=H, clouds=(), sun=(200, 120) if hell else None, stars=0 if not hell else 30)
    if nach_himmel:
        nach_himmel()
    rng = Rng(70)
    if not hell:
        for cx, cy, s in ((120, 80, 120), (460, 40, 140), (820, 90, 130), (1180, 60, 120), (300, 200, 90), (1000, 210, 100)):
            pts = ellipse_points(cx, cy, s * 1.6, s * 0.7, 12, rng.uniform(0, 1))
            bild.himmel(shape(smooth(pts), "#3a3f66", ink="#262a4a", width=6))
        bild.himmel(shape("M760 170L720 280L760 276L730 380L820 240L776 246L806 170Z", "#fff3b0", ink="#ffd766", width=4))
    if leuchtturm:
        x, foot = 1060, 470
        fels(bild, x, foot + 40, 300, 120, "#8a8478", seed=9)
        tower = poly([(x - 60, foot), (x - 40, foot - 300), (x + 40, foot - 300), (x + 60, foot)])
        bild.land(shape(tower, "#fff6e3", width=6))
        for k in range(3):
            y = foot - 40 - 90 * k
            bild.land(f'<path d="{poly([(x - 58 + 6 * k, y), (x - 54 + 6 * k, y - 40), (x + 54 - 6 * k, y - 40), (x + 58 - 6 * k, y)])}" fill="#d9483b"/>')
        bild.land(shape(poly([(x - 50, foot - 300), (x + 50, foot - 300), (x + 50, foot - 316), (x - 50, foot - 316)]), "#5a3220", width=4))
        bild.land(shape(f"M{x - 36} {foot - 316}V{foot - 370}H{x + 36}V{foot - 316}Z", "#fff3b0", width=5))
        bild.land(shape(f"M{x - 46} {foot - 370}L{x} {foot - 410}L{x + 46} {foot - 370}Z", "#d9483b", width=5))
        beam = f"M{x} {foot - 344}L{x - 900} {foot - 470}L{x - 900} {foot - 230}Z"
        bild.licht(f'<path d="{beam}" fill="#fff3b0" opacity="0.3"/>')
        glow(bild, x, foot - 344, 120, opacity=0.9)
    sea = ("#4a6f9a", "#33557e", "#22405f") if not hell else ("#8fd0ee", "#5aa8d8", "#3a7fb6")
    gid = bild.uid("ss")
    bild.svg.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sea[0]}"/>'
                    f'<stop offset="1" stop-color="{sea[2]}"/></linearGradient>')
    for k, y in enumerate((500, 580, 650)):
        pts = []
        for i in range(0, 15):
            x = -40 + i * 100
            pts.append((x, y + 30 * math.sin(i * 1.3 + k)))
            pts.append((x + 50, y - 40 - 20 * math.sin(i * 0.7 + k)))
        d = smooth(pts + [(W + 60, H + 20), (-60, H + 20)], tension=0.14)
        bild.land(f'<path d="{d}" fill="url(#{gid})" stroke="#e6f6ff" stroke-width="5" stroke-opacity="0.6"/>')
    if not hell:
        bild.licht(regen(rng, (0, 0, W, H), 90, "#c8d8f4", 0.45, -24, 40))
    return 600


# --- home -------------------------------------------------------------------------------------

def pfuetze(bild, x, y, w=260, nass=True):
    d = smooth(ellipse_points(x, y, w, w * 0.2, 14))
    bild.land(shape(d, "#9a6a40", width=6))
    if nass:
        bild.land(f'<path d="{smooth(ellipse_points(x + 10, y - 2, w * 0.8, w * 0.13, 12))}" fill="#8a6a50"/>',
                  line(f"M{n(x - w * 0.5)} {n(y - 6)}q{n(w * 0.2)} -6 {n(w * 0.4)} 0", "#c9dde6", 4, 0.8))
