"""The desert by night (level 10): the starry sky, the dunes in night colours, decoration, the
jerboa, the moth, Fenni's call sign, the stones under the quicksand and the dung beetle.

The game tints the night world (0.5, 0.55, 0.8) and brightens the layers by (2, 1.8, 1.25)
first, so the layers are drawn in the colours they show; everything else is drawn in daylight
colours and darkened by the tint.
"""

import math

import wueste
from svg import TINTE, Rng, Svg, ellipse_points, line, n, shape, smooth

ORDNER = "wuestennacht"
STONE = "#c29a72"
STONE_DARK = "#9c7452"
FUR = "#e0b582"
FUR_LIGHT = "#f8e6c8"

# The beetle's frame: its feet's row and its height, as the game reads them.
KAEFER_W, KAEFER_H, KAEFER_FUSS, KAEFER_FIGUR = 300, 230, 214, 150


def save(name, w, h, items):
    svg = Svg(w, h)
    for item in items:
        svg.add(item)
    svg.save(f"{ORDNER}/{name}.svg")


def eye(x, y, r=9):
    return [f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="#2b1a12"/>',
            f'<circle cx="{n(x - r * 0.35)}" cy="{n(y - r * 0.35)}" r="{n(r * 0.35)}" fill="#ffffff"/>']


def springmaus(sprung):
    """A jerboa: round body, long hind legs and a long tail with a tuft."""
    out = []
    body = (150, 150)
    if sprung:
        out.append(line("M120 160Q60 140 30 90", TINTE, 14) + line("M120 160Q60 140 30 90", FUR, 6))
        out.append(line("M140 170L190 215L230 222", TINTE, 18) + line("M140 170L190 215L230 222", FUR, 10))
    else:
        out.append(line("M110 180Q50 200 22 160", TINTE, 14) + line("M110 180Q50 200 22 160", FUR, 6))
        out.append(shape(smooth(ellipse_points(140, 200, 46, 16, 10)), FUR, width=10))
    out.append(f'<circle cx="26" cy="{88 if sprung else 156}" r="12" fill="#fff6e3" stroke="{TINTE}" stroke-width="8"/>')
    out.append(shape(smooth(ellipse_points(*body, 58, 46, 12)), FUR, width=12))
    out.append(shape(smooth(ellipse_points(154, 168, 32, 24, 10)), FUR_LIGHT, ink=None))
    out.append(shape(smooth(ellipse_points(198, 120, 34, 30, 10)), FUR, width=12))
    for ex, ey in ((186, 76), (208, 72)):
        out.append(shape(smooth(ellipse_points(ex, ey, 12, 30, 10, 0.3)), "#f0a6a0", width=9))
    out += eye(210, 114)
    out.append(f'<circle cx="232" cy="126" r="5" fill="#2b1a12"/>')
    save("springmaus_sprung" if sprung else "springmaus_sitzt", 260, 240, out)


def nachtbusch():
    out = []
    for x, y, r in ((110, 150, 58), (190, 124, 68), (262, 156, 50), (180, 166, 70)):
        out.append(shape(smooth(ellipse_points(x, y, r, r * 0.72, 11)), "#8f9a5c", width=14))
    for x, y in ((92, 120), (160, 92), (226, 104), (276, 136), (140, 156), (206, 150)):
        for k in range(5):
            a = 2 * math.pi * k / 5
            out.append(f'<circle cx="{n(x + 7 * math.cos(a))}" cy="{n(y + 7 * math.sin(a))}" r="5" fill="#fff6e3"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffd23f"/>')
    save("nachtbusch", 360, 224, out)


def stein():
    out = [shape(smooth(ellipse_points(150, 160, 110, 64, 10, 0.2)), STONE, width=14),
           f'<ellipse cx="112" cy="128" rx="40" ry="16" fill="#fff3dc" opacity="0.5"/>',
           line("M150 196l40 -8M96 170l30 4", STONE_DARK, 8, 0.7)]
    save("stein", 300, 232, out)


def tau():
    out = wueste.tuft(150, 210, Rng(12), "#a9b868", "#7f9448", 9, 150)
    for x, y in ((96, 104), (150, 70), (206, 96), (122, 140), (186, 130)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="12" fill="#dff3ff" stroke="{TINTE}" stroke-width="5"/>')
        out.append(f'<circle cx="{x - 3}" cy="{y - 4}" r="3" fill="#ffffff"/>')
    save("tau", 300, 220, out)


def falter():
    out = []
    for sx in (-1, 1):
        wing = smooth([(150, 120), (150 + sx * 40, 50), (150 + sx * 120, 40), (150 + sx * 130, 110),
                       (150 + sx * 90, 150), (150 + sx * 110, 210), (150 + sx * 50, 230), (150, 150)])
        out.append(shape(wing, "#e8dcc4", width=14))
        out.append(f'<circle cx="{150 + sx * 80}" cy="96" r="18" fill="#c8a6d8" stroke="{TINTE}" stroke-width="6"/>')
    out.append(shape(smooth(ellipse_points(150, 140, 18, 62, 10)), "#9c7a5a", width=12))
    out.append(line("M142 84Q120 40 100 30M158 84Q180 40 200 30", TINTE, 7))
    save("falter", 300, 260, out)


def rufzeichen():
    """Fenni's call sign: a little post with a feather and a glowing crystal on top."""
    out = [f'<ellipse cx="110" cy="296" rx="60" ry="12" fill="#7a4a22" opacity="0.25"/>',
           line("M110 300L110 110", TINTE, 30), line("M110 300L110 110", "#a9744a", 18),
           line("M104 180l12 -4M104 230l12 -4", "#8a5a36", 5, 0.8)]
    feather = smooth([(118, 130), (170, 70), (190, 30), (160, 60), (120, 110)])
    out.append(shape(feather, "#e2566e", width=8))
    crystal = [(110, 40), (134, 80), (110, 116), (86, 80)]
    out.append(f'<ellipse cx="110" cy="80" rx="70" ry="70" fill="#fff3b0" opacity="0.35"/>')
    out.append(shape(smooth(crystal, tension=0.02), "#ffe680", width=8))
    out.append(f'<path d="M110 50L122 80L110 104Z" fill="#fffbe0" opacity="0.8"/>')
    save("rufzeichen", 220, 310, out)


def steine():
    w, h = 280, 140
    # Hidden: only a faint bump and a few grains on the sand.
    save("stein_versteckt", w, h, [
        shape(smooth([(30, 110), (90, 92), (190, 92), (250, 110), (140, 118)], tension=0.2), wueste.SAND_DARK,
              ink=None, extra='opacity="0.9"'),
        line("M70 102q30 -8 60 0M150 100q30 -8 60 0", wueste.SAND_LIGHT, 6, 0.8)])
    # Half out: its top edge shows from the sand.
    save("stein_halb", w, h, [
        shape(smooth([(30, 112), (60, 82), (140, 72), (220, 82), (250, 112), (140, 124)], tension=0.15), STONE, width=12),
        shape(smooth([(10, 114), (80, 96), (200, 96), (270, 114), (140, 132)], tension=0.2), wueste.SAND, ink=None)])
    # Free: a flat stone plate to stand on, its top row at the picture's top margin.
    plate = [(22, 40), (60, 18), (140, 12), (220, 18), (258, 40), (250, 96), (200, 124), (80, 124), (30, 96)]
    save("stein_frei", w, h, [
        shape(smooth(plate, tension=0.12), STONE, width=12),
        shape(smooth([(40, 34), (140, 22), (240, 34), (140, 48)], tension=0.2), "#e2c8a4", ink=None),
        line("M90 80l50 6M160 96l40 -6", STONE_DARK, 8, 0.7)])


def kaefer(name, rolling_angle, schreck=False):
    """A dung beetle pushing its ball to the left, its feet on KAEFER_FUSS."""
    f = KAEFER_FUSS
    out = []
    ball_x, ball_y, r = 86, f - 62, 62
    out.append(shape(smooth(ellipse_points(ball_x, ball_y, r, r, 12)), "#8a6440", width=12))
    for k in range(4):
        a = rolling_angle + k * math.pi / 2
        out.append(line(f"M{n(ball_x + math.cos(a) * 20)} {n(ball_y + math.sin(a) * 20)}"
                        f"l{n(math.cos(a) * 24)} {n(math.sin(a) * 24)}", "#6e4e30", 8, 0.8))
    body = (206, f - 60)
    legs = [(170, f - 40, 150, f), (206, f - 34, 200, f), (240, f - 40, 258, f)]
    for x0, y0, x1, y1 in legs:
        out.append(line(f"M{x0} {y0}L{x1} {y1}", TINTE, 10))
    out.append(shape(smooth(ellipse_points(body[0], body[1], 62, 44, 12)), "#3f3a5c", width=12))
    out.append(line(f"M{body[0]} {body[1] - 42}L{body[0]} {body[1] + 40}", "#24203a", 6))
    out.append(f'<ellipse cx="{body[0] - 20}" cy="{body[1] - 24}" rx="20" ry="9" fill="#8d86c0" opacity="0.7"/>')
    out.append(shape(smooth(ellipse_points(150, f - 76, 26, 22, 10)), "#3f3a5c", width=12))
    out += eye(142, f - 84, 12 if schreck else 8)
    if schreck:
        out.append(line(f"M{body[0] - 10} {body[1] - 70}l-6 -20M{body[0] + 10} {body[1] - 70}l6 -20", TINTE, 6))
    save(name, KAEFER_W, KAEFER_H, out)


def meta():
    wueste.merge_meta(f"{ORDNER}/meta.json",
                      {"kaefer": {"breite": KAEFER_W, "fuss": KAEFER_FUSS, "figur": KAEFER_FIGUR}})


def main():
    wueste.layers(ORDNER, ("#5c6194", "#51568a", "#474c7e", "#7c82b8"), "nacht", (1020, 110))
    for name in ("spuren", "sandrose"):
        wueste.deko_bild(name, ORDNER)
    springmaus(False)
    springmaus(True)
    nachtbusch()
    stein()
    tau()
    falter()
    rufzeichen()
    steine()
    for k in range(3):
        kaefer(f"kaefer_{k}", k * math.pi / 6)
    kaefer("kaefer_schreck", 0, schreck=True)
    meta()


if __name__ == "__main__":
    main()
