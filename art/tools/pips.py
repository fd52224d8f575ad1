"""Pips, the small round bird: 560 x 480 frames, anchor (450, 200), drawn at scale 0.17.

The body ball sits round (315, 245) in flight so that the portrait square
(150, 70, 330, 330) of "froh" frames his face; sitting he perches lower and further
right, so that, mirrored in the nest, he sits inside it.
"""

import math

from svg import TINTE, Svg, ellipse_points, group, line, n, rot, shape, smooth

W, H = 560, 480
INK = 13

BODY = "#f6c445"
BODY_SHADE = "#d9962c"
BELLY = "#fff0c4"
WING = "#e8a436"
WING_DARK = "#c98225"
BEAK = "#f0873a"
CHEEK = "#f07f6c"
WHITE = "#ffffff"


class Look:
    def __init__(self, **kw):
        self.at = (315, 245)      # body centre
        self.tilt = 0.0           # whole bird, degrees
        self.near_wing = 10.0     # wing angle: 0 points back, positive raises it
        self.far_wing = 20.0
        self.eyes = "open"        # open, happy, wide, closed
        self.beak = "shut"        # shut, open, smile
        self.feet = "tucked"      # tucked, perch
        self.point = False        # near wing stretched forward
        self.sweat = False
        for k, v in kw.items():
            if not hasattr(self, k):
                raise KeyError(k)
            setattr(self, k, v)


def wing(angle, length=132, width=56, forward=False):
    """A wing with three feather tips, pivot at (0, 0), pointing back (left) at angle 0."""
    tips = []
    for f, w in ((1.0, 0.0), (0.86, 0.55), (0.7, 1.0)):
        tips.append((-length * f, -width * 0.5 + width * w))
    pts = [(8, -width * 0.42), (-length * 0.45, -width * 0.62), tips[0],
           (-length * 0.9, width * 0.05), tips[1], (-length * 0.78, width * 0.5), tips[2],
           (-length * 0.35, width * 0.62), (6, width * 0.38)]
    if forward:
        return [rot((-p[0], p[1]), -angle) for p in pts]
    return [rot(p, angle) for p in pts]


def draw_wing(pivot, angle, color, forward=False):
    pts = [(pivot[0] + p[0], pivot[1] + p[1]) for p in wing(angle, forward=forward)]
    out = [shape(smooth(pts, tension=0.14), color, width=INK)]
    # two feather lines give the wing its fan
    a = rot((-96 if not forward else 96, -6), angle if not forward else -angle)
    b = rot((-88 if not forward else 88, 16), angle if not forward else -angle)
    for q in (a, b):
        out.append(line(f"M{n(pivot[0])} {n(pivot[1])}L{n(pivot[0] + q[0] * 0.8)} {n(pivot[1] + q[1] * 0.8)}",
                        WING_DARK, 7, 0.55))
    return out


def draw_eye(cx, cy, rx, ry, state):
    if state == "happy":
        return [line(f"M{n(cx - rx - 3)} {n(cy + 6)}Q{n(cx)} {n(cy - ry - 6)} {n(cx + rx + 3)} {n(cy + 6)}",
                     TINTE, 11)]
    if state == "closed":
        return [line(f"M{n(cx - rx - 3)} {n(cy)}Q{n(cx)} {n(cy + ry)} {n(cx + rx + 3)} {n(cy)}", TINTE, 11)]
    out = []
    if state == "wide":
        out.append(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx * 1.35)}" ry="{n(ry * 1.3)}" '
                   f'fill="{WHITE}" stroke="{TINTE}" stroke-width="7"/>')
        out.append(f'<ellipse cx="{n(cx + 2)}" cy="{n(cy + 2)}" rx="{n(rx * 0.55)}" ry="{n(ry * 0.55)}" fill="{TINTE}"/>')
        return out
    out.append(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{TINTE}"/>')
    out.append(f'<circle cx="{n(cx + rx * 0.3)}" cy="{n(cy - ry * 0.36)}" r="{n(rx * 0.42)}" fill="{WHITE}"/>')
    out.append(f'<circle cx="{n(cx - rx * 0.32)}" cy="{n(cy + ry * 0.38)}" r="{n(rx * 0.2)}" fill="{WHITE}" opacity="0.8"/>')
    return out


def draw_bird(look):
    """The bird in its own coordinates: body centre at (0, 0), facing right."""
    out = []
    # far wing behind the body
    out += draw_wing((-14, -30), look.far_wing + 8, WING_DARK)
    # tail feathers
    tail = smooth([(-80, 10), (-150, -30), (-190, -18), (-168, 8), (-200, 22), (-172, 40),
                   (-188, 62), (-140, 58), (-76, 52)], tension=0.14)
    out.append(shape(tail, WING, width=INK))
    # feet
    if look.feet == "perch":
        for x in (-22, 30):
            out.append(line(f"M{x} 92L{x - 6} 124M{x - 6} 124L{x - 26} 132M{x - 6} 124L{x + 12} 132",
                            BEAK, 10))
    else:
        for x in (-10, 26):
            out.append(line(f"M{x} 100L{x - 18} 118M{x - 18} 118L{x - 34} 116", BEAK, 9))
    body = smooth(ellipse_points(0, 0, 120, 112, 14, -math.pi / 2))
    out.append(shape(body, BODY, width=INK))
    shade = smooth([(-140, -30), (-70, -10), (-40, 60), (20, 110), (-60, 140), (-150, 60)])
    belly = smooth(ellipse_points(32, 48, 72, 58, 12))
    out.append(f'<clipPath id="ball"><path d="{body}"/></clipPath>')
    out.append(group([f'<path d="{shade}" fill="{BODY_SHADE}" opacity="0.3"/>',
                      f'<path d="{belly}" fill="{BELLY}"/>',
                      f'<ellipse cx="-20" cy="-70" rx="46" ry="22" fill="{WHITE}" opacity="0.35"/>'],
                     extra='clip-path="url(#ball)"'))
    # head tuft
    out.append(shape("M-14 -106Q-30 -150 -4 -146Q2 -168 20 -150Q40 -162 34 -126Q28 -110 18 -108Z",
                     BODY, width=INK - 2))
    # eyes, cheek, beak
    out += draw_eye(38, -34, 17, 23, look.eyes)
    out += draw_eye(92, -40, 12, 20, look.eyes)
    out.append(f'<ellipse cx="36" cy="10" rx="22" ry="13" fill="{CHEEK}" opacity="0.5"/>')
    if look.beak == "shut":
        out.append(shape("M104 -16Q142 -8 162 6Q140 22 104 22Q96 4 104 -16Z", BEAK, width=INK - 2))
        out.append(line("M108 5L150 7", TINTE, 5, 0.6))
    elif look.beak == "open":
        out.append(shape("M104 -20Q140 -16 160 -4Q136 6 106 4Z", BEAK, width=INK - 2))
        out.append(shape("M106 12Q132 14 148 24Q126 40 104 30Z", BEAK, width=INK - 2))
    else:
        out.append(shape("M104 -18Q142 -12 164 2Q138 8 106 4Z", BEAK, width=INK - 2))
        out.append(shape("M106 10Q134 10 152 16Q134 44 106 32Z", "#d9603a", width=INK - 2))
    if look.sweat:
        out.append(shape("M-70 -96Q-58 -76 -64 -66Q-76 -60 -82 -70Q-84 -80 -70 -96Z", "#bfe3f7", width=6))
    # near wing in front of the body
    if look.point:
        out += draw_wing((26, 40), look.near_wing, WING, forward=True)
    else:
        out += draw_wing((-8, -14), look.near_wing, WING)
    return out


def build(look):
    svg = Svg(W, H)
    tf = f"translate({n(look.at[0])} {n(look.at[1])}) rotate({n(look.tilt)})"
    svg.add(group(draw_bird(look), tf))
    return svg


def frames():
    f = {}
    wings = [(78, 84), (22, 30), (-34, -24), (22, 30)]
    bob = [-6, 0, 6, 0]
    for i in range(4):
        f[f"flug_{i}"] = Look(at=(315, 245 + bob[i]), near_wing=wings[i][0], far_wing=wings[i][1])
    f["zeig"] = Look(near_wing=8, far_wing=40, point=True, beak="open", tilt=-4)
    f["froh"] = Look(near_wing=44, far_wing=70, beak="smile", tilt=-5)
    f["angst"] = Look(near_wing=-110, far_wing=-40, eyes="wide", beak="open", sweat=True, tilt=6,
                      at=(300, 250))
    f["sitz"] = Look(at=(380, 322), near_wing=-14, far_wing=-4, feet="perch")
    return f


def main():
    for name, look in frames().items():
        build(look).save(f"figuren/pips_{name}.svg")


if __name__ == "__main__":
    main()
