"""The travellers' airship "Pusteblume": a walnut shell hanging under a dandelion clock.

Both parts share one frame of 760 x 980 with the middle of the shell's bottom at
(380, 960); the shell's rim is row 760. Draw `hinten` (the seed head, the ropes and the
inside of the shell), then the passengers, then `vorn` (the front of the shell), so that
the passengers sit in it with their heads and arms above the rim. Ink 8.
"""

import math

from buehne import blob
from svg import TINTE, Rng, Svg, line, n, shape, smooth

W, H = 760, 980
ANKER = (380, 960)
RAND = 760
INK = 8

SCHALE = "#b98850"
SCHALE_DUNKEL = "#8a5e34"
SCHALE_HELL = "#d9ab72"
INNEN = "#6e4526"
KOPF = (380, 300)
RADIUS = 250


def hinten(zerzaust=False):
    svg = Svg(W, H)
    cx, cy = KOPF
    rng = Rng(12)
    # the ropes from the seed head down to the rim
    for top, bottom in (((cx - 120, cy + 200), (cx - 200, RAND + 6)), ((cx + 120, cy + 200), (cx + 200, RAND + 6)),
                        ((cx - 40, cy + 230), (cx - 70, RAND)), ((cx + 40, cy + 230), (cx + 70, RAND))):
        svg.add(line(f"M{top[0]} {top[1]}L{bottom[0]} {bottom[1]}", TINTE, 10))
        svg.add(line(f"M{top[0]} {top[1]}L{bottom[0]} {bottom[1]}", "#e4cf9a", 5))
    # a soft white sphere of seeds
    svg.define('<radialGradient id="puste" cx="0.4" cy="0.38"><stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
               '<stop offset="0.7" stop-color="#f6f3ea" stop-opacity="0.8"/><stop offset="1" stop-color="#e9e4d6" stop-opacity="0.7"/></radialGradient>')
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{RADIUS - 20}" fill="url(#puste)"/>')
    count = 40
    rays, tufts, puffs = [], [], []
    for ring, (share, size) in enumerate(((1.0, 30), (0.66, 24))):
        for i in range(count if ring == 0 else 26):
            a = 2 * math.pi * i / (count if ring == 0 else 26) + rng.uniform(-0.04, 0.04) + ring * 0.1
            if zerzaust and ring == 0 and i % 5 == 0:
                continue
            r = RADIUS * share * rng.uniform(0.94, 1.02)
            tip = (cx + math.cos(a) * r, cy + math.sin(a) * r * (1 if ring == 0 else 0.9))
            rays.append(f"M{cx} {cy}L{n(tip[0])} {n(tip[1])}")
            for k in range(7):
                b = a + (k - 3) * 0.32
                q = (tip[0] + math.cos(b) * size, tip[1] + math.sin(b) * size)
                tufts.append(f"M{n(tip[0])} {n(tip[1])}L{n(q[0])} {n(q[1])}")
            puffs.append(f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="{size * 0.75:.0f}" fill="#ffffff" opacity="0.55"/>')
    svg.add(line("".join(rays), "#cfc6b0", 3, 0.9))
    for p in puffs:
        svg.add(p)
    svg.add(line("".join(tufts), "#a99f88", 6, 0.35))
    svg.add(line("".join(tufts), "#ffffff", 3.5))
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{RADIUS + 16}" fill="none" stroke="{TINTE}" stroke-width="3" stroke-opacity="0.25"/>')
    svg.add(blob(cx, cy + 10, 30, 26, "#c9b36a", width=INK - 2))
    svg.add(line(f"M{cx} {cy + 34}L{cx} {cy + 232}", TINTE, 22))
    svg.add(line(f"M{cx} {cy + 34}L{cx} {cy + 232}", "#a9b86a", 12))
    # the inside of the shell behind the passengers
    svg.add(shape(f"M{cx - 230} {RAND}Q{cx} {RAND - 40} {cx + 230} {RAND}Q{cx} {RAND + 30} {cx - 230} {RAND}Z", INNEN, width=INK))
    return svg


def vorn():
    svg = Svg(W, H)
    cx, base = ANKER
    shell = smooth([(cx - 236, RAND), (cx - 220, RAND + 90), (cx - 150, base - 30), (cx, base), (cx + 150, base - 30),
                    (cx + 220, RAND + 90), (cx + 236, RAND), (cx, RAND + 24)], tension=0.15)
    svg.add(shape(shell, SCHALE, width=INK))
    svg.define(f'<clipPath id="schale"><path d="{shell}"/></clipPath>')
    wr = []
    for k, x in enumerate(range(-200, 220, 50)):
        wr.append(f"M{cx + x} {RAND + 30}q{14 if k % 2 else -14} 40 0 80q{-12 if k % 2 else 12} 40 0 80")
    svg.add(f'<g clip-path="url(#schale)"><path d="M{cx - 260} {RAND + 60}Q{cx} {base + 60} {cx + 260} {RAND + 60}V{base + 40}H{cx - 260}Z" '
            f'fill="{SCHALE_DUNKEL}" opacity="0.45"/>' + line("".join(wr), SCHALE_DUNKEL, 6, 0.8)
            + f'<ellipse cx="{cx - 110}" cy="{RAND + 50}" rx="70" ry="18" fill="{SCHALE_HELL}" opacity="0.7"/></g>')
    svg.add(line(f"M{cx - 236} {RAND}Q{cx} {RAND + 36} {cx + 236} {RAND}", SCHALE_HELL, 10))
    svg.add(line(f"M{cx - 236} {RAND}Q{cx} {RAND + 36} {cx + 236} {RAND}", TINTE, 4, 0.8))
    return svg
