"""The floating platforms of the coast (kueste/treibholz.svg, kueste/floss.svg) and their rows
in assets/kueste/meta.json.

The driftwood log is 480 x 150 and drawn 140 px wide (0.29); the raft is 520 x 200 and
drawn 170 px wide (0.33): ink 8. "oben" is the row the heroine walks on: the log's top, and
on the raft the top of its middle log (the back log rises behind her feet).
"""

import messen
from buehne import blob, schattiert
from svg import TINTE, Svg, line, n, shape, smooth

INK = 8
RINDE = "#94643c"
RINDE_DUNKEL = "#74482a"
HOLZ = "#d9a46a"
HOLZ_DUNKEL = "#b57a47"
TANG = "#6ea844"
TANG_DUNKEL = "#4f7d44"
SEIL = "#e8cf94"


def _stamm(svg, cid, x0, x1, top, bottom, farbe=RINDE, schnitt=True):
    """A log lying along x: bark with grain, its right end cut to show the rings."""
    mid = (top + bottom) / 2
    r = (bottom - top) / 2
    d = smooth([(x0 + 10, top + 4), (x0 + (x1 - x0) * 0.3, top), (x0 + (x1 - x0) * 0.7, top + 2), (x1 - 10, top + 2),
                (x1, mid), (x1 - 10, bottom - 2), (x0 + (x1 - x0) * 0.5, bottom), (x0 + 8, bottom - 4), (x0 - 4, mid + 6),
                (x0 + 6, mid - 4)], tension=0.14)
    maser = [line(f"M{n(x0 + 40 + k * 70)} {n(top + r * (0.45 + 0.25 * (k % 2)))}q60 {n(-6 + 4 * (k % 3))} 120 0",
                  RINDE_DUNKEL, 5, 0.7) for k in range(int((x1 - x0 - 80) / 70))]
    schattiert(svg, cid, d, farbe, INK, maser + [
        f'<path d="M{x0 - 10} {n(mid + r * 0.3)}H{x1 + 10}V{bottom + 10}H{x0 - 10}Z" fill="{RINDE_DUNKEL}" opacity="0.35"/>',
        f'<ellipse cx="{n(x0 + (x1 - x0) * 0.35)}" cy="{n(top + r * 0.3)}" rx="{n((x1 - x0) * 0.18)}" ry="{n(r * 0.14)}" '
        f'fill="#ffffff" opacity="0.25"/>'])
    if schnitt:
        svg.add(blob(x1 - 6, mid, r * 0.55, r - 4, HOLZ, width=INK - 2))
        svg.add(line(f"M{n(x1 - 6)} {n(mid - r * 0.45)}a{n(r * 0.3)} {n(r * 0.5)} 0 1 1 0 {n(r * 0.9)}", HOLZ_DUNKEL, 4))
        svg.add(f'<circle cx="{n(x1 - 6)}" cy="{n(mid)}" r="5" fill="{HOLZ_DUNKEL}"/>')


def treibholz():
    svg = Svg(480, 150)
    top = 40
    # a broken branch stub, behind the log
    svg.add(shape(f"M300 {top + 14}L324 {top - 22}Q336 {top - 28} 344 {top - 18}L334 {top + 14}Z", RINDE, width=INK))
    _stamm(svg, "tl", 24, 456, top, 122)
    # seaweed draped over the log, and a little shell
    tang = smooth([(120, top + 2), (150, top - 6), (178, top + 6), (172, top + 40), (180, top + 70), (160, top + 74),
                   (150, top + 38), (140, top + 56), (124, top + 50), (132, top + 20)], tension=0.14)
    svg.add(shape(tang, TANG, width=INK - 2))
    svg.add(line(f"M150 {top + 4}Q158 {top + 30} 166 {top + 62}", TANG_DUNKEL, 4))
    svg.add(shape(f"M380 {top + 44}Q392 {top + 26} 404 {top + 44}Q392 {top + 52} 380 {top + 44}Z", "#f3d9c4",
                  width=INK - 3))
    return svg, top - INK / 2


def floss():
    svg = Svg(520, 200)
    # the back log (seen over the deck), the middle log the heroine walks on, the front log
    _stamm(svg, "fh", 40, 470, 40, 82, RINDE_DUNKEL, False)
    mitte = 60
    _stamm(svg, "fm", 30, 480, mitte, 112, RINDE, True)
    _stamm(svg, "fv", 20, 490, 96, 170, RINDE, True)
    for x in (100, 420):
        svg.add(line(f"M{x} 44Q{x + 10} 100 {x + 4} 168", TINTE, 16 + 2 * 4))
        svg.add(line(f"M{x} 44Q{x + 10} 100 {x + 4} 168", SEIL, 16))
        for y in (70, 104, 140):
            svg.add(line(f"M{x - 6} {y}l{22} 6", "#c9a86a", 4))
    # a stick with a little red flag at its back end
    svg.add(line("M462 62L470 14", TINTE, 10 + 2 * 4))
    svg.add(line("M462 62L470 14", HOLZ_DUNKEL, 10))
    svg.add(shape("M472 16Q492 14 506 26Q490 30 474 40Z", "#c25a35", width=INK - 3))
    return svg, mitte - INK / 2


def main():
    meta = {}
    for name, bauen in (("treibholz", treibholz), ("floss", floss)):
        svg, oben = bauen()
        svg.save(f"kueste/{name}.svg")
        meta[name] = {"oben": round(oben)}
    messen.meta_setzen("kueste", meta)


if __name__ == "__main__":
    main()
