"""The little rhinoceros of the savanna ("ein echtes Taschennashorn"): warm grey, round as a
barrel, a big ivory horn and a small one, little pink-lined ears, kind sleepy eyes.

A frame is 1000 x 1140, facing right, its origin (the frame's middle column) on row 1112
under its shoulders, a little ahead of the middle of its feet, so that its face lies in the
portrait square (476, 435, 370, 370). Its back is flat along row 536, where the heroine
rides, around column RUECKEN_X. It is drawn at about 0.2, so the ink is 12.
"""

from buehne import augen, schattiert
from svg import TINTE, Svg, line, n, shape, smooth

W, H = 1000, 1140
FUSS = 1112
RUECKEN = 536
RUECKEN_X = 420
INK = 12

HAUT = "#a39a92"
HAUT_DUNKEL = "#857b72"
SCHATTEN = "#6b625a"
HELL = "#c9c0b6"
HORN = "#efe3c8"
HORN_DUNKEL = "#cdbb94"
OHR = "#e9b7c0"
WANGE = "#f0a08a"
ZEH = "#ece4d8"

# Legs: hip x, colour; the far pair first.
BEINE = ((210, HAUT_DUNKEL), (560, HAUT_DUNKEL), (290, HAUT), (640, HAUT))


def bein(svg, x, farbe, dx=0.0, heben=0.0, top=860):
    """A stout leg from under the belly to the ground, its foot moved by dx and lifted."""
    unten = FUSS - heben
    fx = x + dx
    d = (f"M{n(x - 56)} {top}C{n(x - 58)} {n(top + 120)} {n(fx - 60)} {n(unten - 90)} {n(fx - 58)} {n(unten - 14)}"
         f"Q{n(fx)} {n(unten + 8)} {n(fx + 58)} {n(unten - 14)}"
         f"C{n(fx + 60)} {n(unten - 90)} {n(x + 58)} {n(top + 120)} {n(x + 56)} {top}Z")
    svg.add(shape(d, farbe, width=INK))
    for t in (-30, 0, 30):
        svg.add(f'<ellipse cx="{n(fx + t)}" cy="{n(unten - 12)}" rx="13" ry="10" fill="{ZEH}" '
                f'stroke="{TINTE}" stroke-width="5"/>')


def koerper(svg):
    body = smooth([(70, 720), (110, 600), (220, 542), (420, 540), (600, 548), (690, 620), (715, 760), (650, 880),
                   (430, 915), (210, 905), (95, 850)], tension=0.16)
    schattiert(svg, "nk", body, HAUT, INK, [
        f'<path d="{smooth([(20, 820), (400, 860), (760, 800), (760, 960), (20, 960)])}" fill="{SCHATTEN}" opacity="0.3"/>',
        f'<ellipse cx="300" cy="585" rx="130" ry="22" fill="#ffffff" opacity="0.22"/>',
        line("M600 570Q650 700 615 890", HAUT_DUNKEL, 9, 0.7),
        line("M190 570Q150 700 175 880", HAUT_DUNKEL, 9, 0.7),
        line("M330 880Q430 900 540 880", HELL, 14, 0.6)])


def schwanz(svg):
    d = "M84 660Q40 700 52 780"
    svg.add(line(d, TINTE, 14 + 2 * INK))
    svg.add(line(d, HAUT_DUNKEL, 14))
    svg.add(shape(smooth([(40, 770), (66, 772), (70, 810), (50, 830), (32, 806)]), SCHATTEN, width=INK - 4))


def kopf(svg, mund="smile", augen_art="sleepy"):
    ohr = smooth([(612, 610), (588, 540), (604, 492), (640, 520), (662, 600)])
    schattiert(svg, "no", ohr, HAUT, INK, [f'<path d="{smooth([(614, 590), (600, 540), (610, 512), (634, 534), (646, 592)])}" fill="{OHR}"/>'])
    head = smooth([(575, 640), (660, 575), (770, 590), (845, 665), (872, 760), (840, 838), (745, 855), (645, 820),
                   (590, 735)], tension=0.15)
    schattiert(svg, "nh", head, HAUT, INK, [
        f'<ellipse cx="650" cy="800" rx="90" ry="50" fill="{SCHATTEN}" opacity="0.28"/>',
        f'<ellipse cx="720" cy="612" rx="60" ry="14" fill="#ffffff" opacity="0.25"/>',
        f'<path d="{smooth([(790, 740), (870, 730), (880, 800), (830, 850), (770, 830)])}" fill="{HELL}" opacity="0.7"/>'])
    klein = smooth([(712, 606), (722, 556), (742, 550), (750, 612)], tension=0.1)
    svg.add(shape(klein, HORN, width=INK - 2))
    gross = smooth([(778, 660), (800, 590), (832, 520), (850, 470), (858, 540), (850, 620), (840, 690)], tension=0.12)
    schattiert(svg, "nn", gross, HORN, INK - 2, [line("M842 500Q846 590 836 680", HORN_DUNKEL, 12, 0.8)])
    augen(svg, [(720, 700)], 15, 20, augen_art, 7)
    if augen_art == "sleepy":
        svg.add(line("M700 690Q722 672 744 690", HAUT_DUNKEL, 9))
    svg.add(f'<ellipse cx="700" cy="752" rx="24" ry="12" fill="{WANGE}" opacity="0.45"/>')
    svg.add(f'<ellipse cx="856" cy="770" rx="6" ry="8" fill="{TINTE}"/>')
    if mund == "open":
        svg.add(shape("M768 812Q810 820 850 804Q840 850 800 846Q776 840 768 812Z", "#b5423a", width=6))
    else:
        svg.add(line("M770 816Q810 834 852 808", TINTE, 7))


def build(schritte=((0, 0),) * 4, mund="smile", augen_art="sleepy"):
    """schritte: (foot shift, lift) of each leg of BEINE."""
    svg = Svg(W, H)
    for (x, farbe), (dx, heben) in zip(BEINE[:2], schritte[:2]):
        bein(svg, x, farbe, dx, heben, 800)
    schwanz(svg)
    koerper(svg)
    for (x, farbe), (dx, heben) in zip(BEINE[2:], schritte[2:]):
        bein(svg, x, farbe, dx, heben, 860)
    kopf(svg, mund, augen_art)
    return svg
