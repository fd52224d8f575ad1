"""The oasis (level 11): its dry layers and the green ones that cover them as it comes back
to life, the old well, the jugs, the glowing and the cooled stones, the thirsty and the green
palms, decoration, the stacked rock, and the sitting swallow of the landing flock.
"""

import math

import gefaehrten
import schwalben
import wueste
from svg import TINTE, Rng, Svg, ellipse_points, line, n, shape, smooth

ORDNER = "oase"
STAPEL_W, STAPEL_H, STAPEL_OBEN = 360, 330, 40


def save(name, w, h, items, folder=ORDNER):
    svg = Svg(w, h)
    for item in items:
        svg.add(item)
    svg.save(f"{folder}/{name}.svg")


def ferne_palme(x, foot, s, leaf, trunk="#b08a5a", droop=0.0):
    """A small palm of the background, without ink."""
    top = (x + 8 * s, foot - 150 * s)
    out = [line(f"M{x} {foot}Q{n(x + 4 * s)} {n(foot - 80 * s)} {n(top[0])} {n(top[1])}", trunk, 12 * s)]
    for a in (-160, -120, -70, -30, 10):
        r = math.radians(a)
        tip = (top[0] + math.cos(r) * 80 * s, top[1] + (math.sin(r) * 30 + 40 + droop * 40) * s)
        out.append(line(f"M{n(top[0])} {n(top[1])}Q{n(top[0] + math.cos(r) * 50 * s)} {n(top[1] + math.sin(r) * 40 * s)} "
                        f"{n(tip[0])} {n(tip[1])}", leaf, 12 * s))
    return out


def schicht(name, y, amp, fill, crest, ink, seed, gruen):
    svg = wueste.layer(y, amp, fill, crest, ink, seed)
    rng = Rng(int(seed * 10))
    depth = {"far": 0.5, "mid": 0.75, "near": 1.0}[name]
    if gruen:
        pool = smooth(ellipse_points(1024, y + 60 * depth, 300 * depth, 26 * depth, 14))
        svg.add(f'<path d="{pool}" fill="#6ab8e0" opacity="0.95"/>')
        svg.add(line(f"M{n(900)} {n(y + 55 * depth)}q60 -8 120 0", "#c8ecfb", 5, 0.8))
    for k in range(4):
        x = 180 + k * 512 + rng.uniform(-60, 60)
        s = depth * rng.uniform(0.45, 0.6)
        foot = y + 30 * depth + rng.uniform(-10, 10)
        if gruen:
            for item in ferne_palme(x, foot, s, "#5f9a40" if depth < 1 else "#6ea844"):
                svg.add(item)
            svg.add(shape(smooth(ellipse_points(x + 60, foot, 50 * depth, 18 * depth, 10)), "#8cc45a", ink=None))
        else:
            for item in ferne_palme(x, foot, s, "#b89a58", droop=1.0):
                svg.add(item)
    svg.save(f"{ORDNER}/bg_{'gruen_' if gruen else ''}{name}.svg")


def layers():
    wueste.sky(f"{ORDNER}/bg_sky.svg", "morgen", (980, 140))
    rows = (("far", 430, 34, "#f1d8a4", 1.3, None), ("mid", 500, 40, "#e8c386", 2.7, 0.35),
            ("near", 575, 32, "#dfb172", 3.9, 0.45))
    for name, y, amp, fill, seed, ink in rows:
        schicht(name, y, amp, fill, "#fbe7bb", ink, seed, False)
    green = {"far": "#cfd49a", "mid": "#b9c77e", "near": "#a9bd6a"}
    for name, y, amp, _, seed, ink in rows:
        schicht(name, y, amp, green[name], "#e6efb0", ink, seed, True)


# --- the well, jugs and stones (drawn at 0.16 to 0.36) --------------------------------------------

def brunnen(offen):
    w, h = 560, 340
    out = []
    if offen:
        out.append(shape(smooth(ellipse_points(280, 300, 260, 40, 16)), "#5aa8d8", width=12))
        out.append(line("M120 296q50 -10 100 0M330 306q50 -10 100 0", "#bfe6fa", 8, 0.8))
    else:
        out.append(shape(smooth(ellipse_points(280, 300, 250, 36, 16)), "#c9a46e", width=12))
        out.append(line("M110 300l40 -12l30 16l40 -12M330 296l50 12l30 -16l50 8", "#8a6238", 6, 0.8))
    rng = Rng(4)
    for k in range(9):
        a = math.pi + math.pi * k / 8
        x, y = 280 + math.cos(a) * 150, 250 + math.sin(a) * 30
        out.append(shape(smooth(ellipse_points(x, y - 40, 36, 30, 9, rng.uniform(0, 3))), "#c2a27c", width=12))
    out.append(shape(smooth([(130, 250), (430, 250), (440, 300), (120, 300)], tension=0.05), "#b8966e", width=12))
    out.append(line("M140 270L420 270", "#9c7a56", 6, 0.6))
    if offen:
        for dx, hh in ((-30, 90), (0, 130), (30, 100)):
            d = f"M{280 + dx} 250Q{280 + dx * 2} {250 - hh} {280 + dx * 3} 250"
            out.append(line(d, TINTE, 20) + line(d, "#8fd0ee", 10))
        for x, y in ((230, 140), (330, 130), (280, 100)):
            out.append(f'<circle cx="{x}" cy="{y}" r="12" fill="#bfe6fa" stroke="{TINTE}" stroke-width="6"/>')
    else:
        out.append(line("M190 200L370 200M200 180L360 180", "#9a6239", 18))
    save("quelle_offen" if offen else "quelle_zu", w, h, out)


def krug():
    body = smooth([(100, 60), (130, 60), (140, 90), (190, 130), (200, 210), (160, 262), (70, 262), (30, 210),
                   (40, 130), (90, 90)], tension=0.14)
    save("krug_leer", 230, 280, [
        shape(body, "#c7743f", width=14),
        line("M60 140Q115 160 170 140", "#fff3dc", 8, 0.5),
        shape("M96 40L134 40L138 64L92 64Z", "#b5652f", width=12),
        line("M170 110Q220 120 196 180", TINTE, 22) + line("M170 110Q220 120 196 180", "#c7743f", 10)])


def stein(name, fill, glow):
    out = []
    if glow:
        out.append(f'<ellipse cx="150" cy="120" rx="150" ry="80" fill="#ff9a3a" opacity="0.35"/>')
    out.append(shape(smooth(ellipse_points(150, 130, 120, 66, 11, 0.3)), fill, width=14))
    if glow:
        out.append(line("M80 120l30 -14l24 18l30 -16M170 150l36 -10l24 12", "#ffe07a", 8, 0.9))
    else:
        for x, y in ((100, 100), (180, 110), (140, 150)):
            out.append(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="9" fill="#dff3ff" stroke="{TINTE}" stroke-width="5"/>')
    out.append(f'<ellipse cx="110" cy="98" rx="40" ry="14" fill="#ffffff" opacity="0.3"/>')
    save(name, 300, 210, out)


def palme(name, leaf, trunk, droop):
    """A young palm standing on the middle of its bottom edge, drawn at 0.42."""
    w, h = 520, 560
    x, foot = 250, h - 12
    s = 1.3
    top = (x + 40, foot - 330)
    d = f"M{x} {foot}Q{x + 10} {foot - 160} {top[0]} {top[1]}"
    out = [f'<ellipse cx="{x}" cy="{foot}" rx="110" ry="12" fill="#7a4a22" opacity="0.25"/>',
           line(d, TINTE, 44), line(d, trunk, 32)]
    for k in range(6):
        yy = foot - 40 - k * 46
        out.append(line(f"M{x - 14 + k * 4} {yy}l28 -6", "#8a5a36", 5, 0.7))
    for a in (-170, -130, -85, -45, -8, 30):
        r = math.radians(a)
        tip = (top[0] + math.cos(r) * 170, top[1] + math.sin(r) * 70 * (1 - droop) + 60 + droop * 150)
        mid = (top[0] + math.cos(r) * 95, top[1] + math.sin(r) * 70 * (1 - droop) - 10 + droop * 40)
        out.append(shape(smooth([top, mid, tip, (mid[0], mid[1] + 30)], tension=0.2), leaf, width=12))
    save(name, w, h, out)


def deko():
    rng = Rng(7)
    save("schilf", 300, 240, wueste.tuft(150, 232, rng, "#8fb45a", "#6e9444", 9, 220)
         + [shape(smooth(ellipse_points(x, y, 10, 26, 8)), "#8a5a36", width=8) for x, y in ((110, 40), (190, 30))])
    dates = wueste.tuft(150, 220, Rng(3), "#6ea844", "#4f8a34", 7, 130)
    for k in range(12):
        a = 2 * math.pi * k / 12
        dates.append(f'<ellipse cx="{n(150 + math.cos(a) * 40)}" cy="{n(110 + math.sin(a) * 26)}" rx="12" ry="16" '
                     f'fill="#a0502a" stroke="{TINTE}" stroke-width="6"/>')
    save("datteln", 300, 230, dates)
    bush = [shape(smooth(ellipse_points(150, 140, 120, 80, 12)), "#6ea844", width=12)]
    for x, y in ((90, 110), (150, 80), (210, 110), (120, 160), (190, 160)):
        for k in range(5):
            a = 2 * math.pi * k / 5
            bush.append(f'<circle cx="{n(x + 10 * math.cos(a))}" cy="{n(y + 10 * math.sin(a))}" r="9" fill="#f59ab9" stroke="{TINTE}" stroke-width="4"/>')
    save("oleander", 300, 230, bush)


def stapel():
    w, h, o = STAPEL_W, STAPEL_H, STAPEL_OBEN
    out = []
    rows = ((h - 70, 150, 62), (h - 170, 132, 56), (o + 52, 120, 50))
    for i, (y, rx, ry) in enumerate(rows):
        out.append(shape(smooth(ellipse_points(w / 2 + (i - 1) * 8, y, rx, ry, 11, i)), wueste.STONE, width=12))
        out.append(f'<ellipse cx="{n(w / 2 - rx * 0.35)}" cy="{n(y - ry * 0.4)}" rx="{n(rx * 0.3)}" ry="{n(ry * 0.2)}" fill="#fff3dc" opacity="0.45"/>')
    save("stapel", w, h, out, folder="wueste")


def silli():
    for name, blick in (("silli_sitz", "open"), ("silli_sitz_zu", "zu")):
        gefaehrten.gestellt(schwalben.sitzend(blick=blick), schwalben.SITZ, 500, 290, (250, 248), scale=1.05,
                            faktor=2.1).save(f"figuren/{name}.svg")


def meta():
    wueste.merge_meta("wueste/meta.json", {"stapel": {"oben": STAPEL_OBEN}})


def main():
    layers()
    brunnen(False)
    brunnen(True)
    krug()
    stein("stein_heiss", "#d9774a", True)
    stein("stein_kuehl", "#9aa6b4", False)
    palme("palme_durstig", "#b8a050", "#a9844a", 0.8)
    palme("palme_gruen", "#6ea844", "#a9744a", 0.0)
    deko()
    stapel()
    silli()
    meta()


if __name__ == "__main__":
    main()
