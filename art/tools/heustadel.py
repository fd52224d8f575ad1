"""The hay barn of the mountain pasture (kulissen/heustadel.svg).

The game walks on rows of this picture: the loft floor (row 872 from x 40 to 1250), the beam
(row 783 from 690 to 1005) and the roof's top line (DACH); the ladder stands at x 1220 from the
ground (row 1376, the foot) up to the loft floor. Drawn at 0.4, so the outline is 6 px.
"""

import os

TINTE = "#5a3220"
HOLZ = "#9a6239"
HOLZ_HELL = "#d9a46a"
HOLZ_DUNKEL = "#74482a"
INNEN = "#5e3a22"
DACH_FARBE = "#b0553a"
DACH_DUNKEL = "#8a3e2a"
HEU = "#e9c65e"
HEU_DUNKEL = "#c9a23e"
W, H = 1500, 1400
STRICH = 6

DACH = [(210, 640), (340, 535), (460, 428), (580, 351), (640, 290), (1000, 284), (1060, 342),
        (1240, 467), (1480, 666)]
DACH_DICKE = 54


def dach_y(x):
    for (x0, y0), (x1, y1) in zip(DACH, DACH[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return DACH[0][1] if x < DACH[0][0] else DACH[-1][1]


def pfad(punkte, zu=True):
    d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in punkte)
    return d + ("Z" if zu else "")


def form(punkte, farbe, strich=STRICH, extra=""):
    return (f'<path d="{pfad(punkte)}" fill="{farbe}" stroke="{TINTE}" stroke-width="{strich}" '
            f'stroke-linejoin="round"{extra}/>')


def linie(punkte, farbe, breite, deck=0.7):
    return (f'<path d="{pfad(punkte, False)}" fill="none" stroke="{farbe}" stroke-width="{breite}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="{deck}"/>')


def brett(x0, y0, x1, y1, farbe=HOLZ_HELL):
    return form([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], farbe)


def stadel():
    teile = []
    # The loft's inside: its back wall under the roof, in shadow.
    links, rechts = 300, 1360
    innen = [(links, 872)] + [(x, dach_y(x) + DACH_DICKE - 6) for x in range(links, rechts + 1, 20)]
    innen += [(rechts, 872)]
    teile.append(form(innen, INNEN))
    for x in range(340, rechts, 70):
        teile.append(linie([(x, dach_y(x) + DACH_DICKE + 10), (x, 860)], "#4a2c18", 5, 0.6))
    # Hay heaped in the loft, behind the floor's edge.
    teile.append(form([(330, 872), (360, 760), (430, 700), (520, 690), (600, 730), (640, 800),
                       (660, 872)], HEU))
    teile.append(form([(1040, 872), (1070, 790), (1130, 740), (1210, 735), (1290, 770),
                       (1330, 872)], HEU))
    for x0, x1 in ((380, 620), (1080, 1300)):
        for i in range(6):
            x = x0 + (x1 - x0) * (i + 0.5) / 6
            teile.append(linie([(x, 860), (x + 14, 790)], HEU_DUNKEL, 5, 0.8))
    # The corner posts and the beam's struts up to the roof.
    for x in (links, rechts - 28):
        teile.append(brett(x, dach_y(x + 14) + DACH_DICKE - 10, x + 28, 880, HOLZ))
    for x in (700, 975):
        teile.append(brett(x, dach_y(x) + DACH_DICKE - 10, x + 20, 790, HOLZ))
    # The beam under the roof.
    teile.append(brett(690, 783, 1005, 809))
    # The lower storey: a plank wall with a big double door.
    teile.append(brett(280, 905, 1380, 1392, HOLZ))
    for x in range(330, 1380, 50):
        teile.append(linie([(x, 915), (x, 1380)], HOLZ_DUNKEL, 5, 0.55))
    teile.append(form([(540, 1392), (540, 1040), (860, 1040), (860, 1392)], HOLZ_DUNKEL))
    teile.append(linie([(700, 1046), (700, 1386)], TINTE, 5, 1))
    for x0 in (540, 700):
        teile.append(linie([(x0 + 12, 1052), (x0 + 148, 1380)], HOLZ, 14, 1))
        teile.append(linie([(x0 + 12, 1380), (x0 + 148, 1052)], HOLZ, 14, 1))
    teile.append(form([(960, 1000), (1100, 1000), (1100, 1110), (960, 1110)], INNEN))
    teile.append(linie([(1030, 1004), (1030, 1106)], HOLZ, 10, 1))
    # The loft floor: a thick plank reaching out to the left as a balcony on a post.
    teile.append(brett(60, 905, 92, 1392, HOLZ))
    teile.append(linie([(92, 1000), (280, 930)], HOLZ, 16, 1))
    teile.append(brett(40, 872, 1256, 910))
    teile.append(linie([(60, 884), (1236, 884)], HOLZ, 5, 0.6))
    # The roof: wooden shingles along its top line.
    unten = [(x, y + DACH_DICKE) for x, y in reversed(DACH)]
    teile.append(form(DACH + unten, DACH_FARBE))
    for t in (0.35, 0.7):
        teile.append(linie([(x, y + DACH_DICKE * t) for x, y in DACH[1:-1]], DACH_DUNKEL, 5, 0.7))
    for x in range(260, 1460, 46):
        y = dach_y(x)
        teile.append(linie([(x, y + 6), (x, y + DACH_DICKE * 0.35)], DACH_DUNKEL, 4, 0.5))
    teile.append(linie([(660, 300), (980, 295)], "#e0876a", 8, 0.7))
    # The ladder from the ground up to the loft floor.
    for x in (1192, 1244):
        teile.append(brett(x, 860, x + 14, 1386))
    for y in range(930, 1380, 64):
        teile.append(brett(1200, y, 1252, y + 12))
    return teile


def main():
    ziel = os.path.join(os.path.dirname(__file__), "..", "kulissen", "heustadel.svg")
    with open(ziel, "w", encoding="utf-8") as f:
        f.write("<!-- Written by art/tools; edit the generator, not this file. -->\n")
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
                f'viewBox="0 0 {W} {H}">\n')
        f.write("\n".join(stadel()) + "\n</svg>\n")


if __name__ == "__main__":
    main()
