"""Liora, the forest fairy: 560 x 440 frames, anchor (280, 380), drawn at scale 0.29.

She floats nearly facing the viewer; her face fills the portrait square
(114, 76, 260, 260). Every frame keeps head and body in place; only wings, arms and
face change, so the float cycle "schweben_0, ruhe, schweben_1, ruhe" stays steady.
"""

from svg import TINTE, Svg, ellipse_points, group, limb, line, n, rot, shape, smooth

W, H = 560, 440
INK = 9

SKIN = "#f6d7b8"
HAIR = "#f9e2a0"
HAIR_SHADE = "#e6bd6c"
DRESS = "#c7a6e8"
DRESS_SHADE = "#a583cf"
DRESS_LIGHT = "#e3d1f6"
WING = "#c7e0ff"
CHEEK = "#f29a9a"
FLOWER = "#f7a8c4"
WHITE = "#ffffff"

HEAD = (246, 196)


class Look:
    def __init__(self, **kw):
        self.wings = 0.0        # wing beat: -1 down, 0 rest, 1 up
        self.eyes = "open"      # open, closed, happy, wink
        self.mouth = "smile"    # smile, open, grin
        self.arm_l = ((204, 312), (200, 338))   # viewer's left arm: elbow, hand
        self.arm_r = ((290, 312), (294, 338))
        self.hem = 0.0          # sway of the dress hem
        for k, v in kw.items():
            if not hasattr(self, k):
                raise KeyError(k)
            setattr(self, k, v)


def wing_pair(beat):
    out = []
    root = (246, 280)
    for side in (-1, 1):
        upper = [(0, 0), (side * 60, -80), (side * 128, -128), (side * 164, -110),
                 (side * 150, -60), (side * 96, -10)]
        lower = [(0, 6), (side * 70, 10), (side * 122, 40), (side * 116, 80), (side * 72, 74),
                 (side * 24, 34)]
        up_angle = -side * 16 * beat
        low_angle = -side * 10 * beat
        for pts, angle in ((upper, up_angle), (lower, low_angle)):
            q = [rot(p, angle) for p in pts]
            q = [(root[0] + p[0], root[1] + p[1]) for p in q]
            out.append(shape(smooth(q), WING, width=INK - 2, extra='fill-opacity="0.8"'))
            out.append(line(smooth([q[0], ((q[2][0] + q[3][0]) / 2, (q[2][1] + q[3][1]) / 2)], closed=False),
                            WHITE, 6, 0.8))
    return out


def draw_face(look):
    out = []
    cx, cy = HEAD
    for i, (ex, ey) in enumerate(((cx - 26, cy + 8), (cx + 26, cy + 8))):
        state = look.eyes
        if state == "wink" and i == 1:
            state = "happy"
        elif state == "wink":
            state = "open"
        if state == "open":
            out.append(f'<ellipse cx="{n(ex)}" cy="{n(ey)}" rx="12" ry="16" fill="{TINTE}"/>')
            out.append(f'<circle cx="{n(ex + 4)}" cy="{n(ey - 6)}" r="5.5" fill="{WHITE}"/>')
            out.append(f'<circle cx="{n(ex - 4)}" cy="{n(ey + 6)}" r="2.5" fill="{WHITE}" opacity="0.8"/>')
            side = -1 if i == 0 else 1
            out.append(line(f"M{n(ex + side * 11)} {n(ey - 10)}L{n(ex + side * 18)} {n(ey - 15)}", TINTE, 4))
        elif state == "happy":
            out.append(line(f"M{n(ex - 14)} {n(ey + 4)}Q{n(ex)} {n(ey - 14)} {n(ex + 14)} {n(ey + 4)}", TINTE, 6))
        else:
            out.append(line(f"M{n(ex - 14)} {n(ey)}Q{n(ex)} {n(ey + 11)} {n(ex + 14)} {n(ey)}", TINTE, 6))
        out.append(f'<ellipse cx="{n(ex + (-8 if i == 0 else 8))}" cy="{n(ey + 24)}" rx="13" ry="8" '
                   f'fill="{CHEEK}" opacity="0.5"/>')
    if look.mouth == "smile":
        out.append(line(f"M{n(cx - 12)} {n(cy + 36)}Q{n(cx)} {n(cy + 46)} {n(cx + 12)} {n(cy + 36)}", TINTE, 5))
    elif look.mouth == "open":
        out.append(shape(f"M{n(cx - 11)} {n(cy + 35)}Q{n(cx)} {n(cy + 38)} {n(cx + 11)} {n(cy + 35)}"
                         f"Q{n(cx + 8)} {n(cy + 50)} {n(cx)} {n(cy + 50)}Q{n(cx - 8)} {n(cy + 50)} {n(cx - 11)} {n(cy + 35)}Z",
                         "#b5423a", width=4.5))
    else:
        out.append(shape(f"M{n(cx - 16)} {n(cy + 33)}Q{n(cx)} {n(cy + 38)} {n(cx + 16)} {n(cy + 33)}"
                         f"Q{n(cx + 12)} {n(cy + 54)} {n(cx)} {n(cy + 54)}Q{n(cx - 12)} {n(cy + 54)} {n(cx - 16)} {n(cy + 33)}Z",
                         "#b5423a", width=4.5))
        out.append(f'<path d="M{n(cx - 8)} {n(cy + 48)}Q{n(cx)} {n(cy + 43)} {n(cx + 8)} {n(cy + 48)}Q{n(cx)} {n(cy + 53)} {n(cx - 8)} {n(cy + 48)}Z" fill="#f08a86"/>')
    return out


def draw_head(look):
    cx, cy = HEAD
    out = []
    # hair behind the head, falling to the shoulders
    back = smooth([(cx - 74, cy - 10), (cx - 62, cy - 64), (cx, cy - 84), (cx + 62, cy - 64),
                   (cx + 76, cy - 8), (cx + 78, cy + 50), (cx + 54, cy + 80), (cx - 54, cy + 80),
                   (cx - 78, cy + 50)])
    out.append(shape(back, HAIR_SHADE, width=INK))
    # pointed ears
    for side in (-1, 1):
        ear = [(cx + side * 58, cy - 2), (cx + side * 92, cy - 22), (cx + side * 64, cy + 22)]
        out.append(shape(smooth(ear, tension=0.12), SKIN, width=INK))
    face = smooth(ellipse_points(cx, cy + 4, 64, 60, 14))
    out.append(shape(face, SKIN, width=INK))
    # fringe over the forehead
    fringe = smooth([(cx - 70, cy + 20), (cx - 68, cy - 40), (cx - 20, cy - 74), (cx + 44, cy - 66),
                     (cx + 72, cy - 20), (cx + 70, cy + 18), (cx + 52, cy - 18), (cx + 20, cy - 30),
                     (cx - 12, cy - 20), (cx - 30, cy - 38), (cx - 48, cy - 14), (cx - 56, cy + 8)],
                    tension=0.16)
    out.append(shape(fringe, HAIR, width=INK))
    # the hair knot with a flower
    out.append(shape(smooth(ellipse_points(cx + 10, cy - 92, 34, 28, 10)), HAIR, width=INK))
    out.append(line(f"M{n(cx - 8)} {n(cy - 100)}Q{n(cx + 10)} {n(cy - 112)} {n(cx + 30)} {n(cy - 96)}", HAIR_SHADE, 5))
    fx, fy = cx + 46, cy - 66
    for i in range(5):
        p = rot((0, -13), 72 * i)
        out.append(shape(smooth(ellipse_points(fx + p[0], fy + p[1], 10, 10, 8)), FLOWER, width=5))
    out.append(f'<circle cx="{n(fx)}" cy="{n(fy)}" r="8" fill="#ffd766" stroke="{TINTE}" stroke-width="4"/>')
    out += draw_face(look)
    return out


def draw_body(look):
    out = []
    # legs under the dress, toes pointing down as she floats
    for x, dx in ((232, -4), (262, 4)):
        out.append(limb([(x, 340), (x + dx, 368)], SKIN, 16, ink_width=INK - 2))
        out.append(shape(smooth(ellipse_points(x + dx, 374, 10, 8, 8)), DRESS_SHADE, width=INK - 2))
    h = look.hem
    dress = smooth([(222, 270), (270, 270), (286, 300), (306, 352 + h), (280, 364 - h), (248, 358 + h),
                    (216, 364 - h), (188, 352 + h), (206, 300)], tension=0.14)
    out.append(shape(dress, DRESS, width=INK))
    out.append(f'<clipPath id="dress"><path d="{dress}"/></clipPath>')
    out.append(group([f'<path d="M180 300L222 300L214 380L170 380Z" fill="{DRESS_SHADE}" opacity="0.45"/>',
                      f'<path d="M256 276Q276 320 270 368L288 368Q292 320 270 276Z" fill="{DRESS_LIGHT}" opacity="0.6"/>',
                      f'<path d="M180 338Q248 348 316 338L316 346Q248 356 180 346Z" fill="{DRESS_LIGHT}" opacity="0.9"/>'],
                     extra='clip-path="url(#dress)"'))
    return out


def draw_arms(look):
    out = []
    for shoulder, (elbow, hand) in (((216, 280), look.arm_l), ((278, 280), look.arm_r)):
        out.append(limb([shoulder, elbow, hand], SKIN, 15, ink_width=INK - 2))
        out.append(shape(smooth(ellipse_points(hand[0], hand[1], 9, 9, 8)), SKIN, width=INK - 2))
    # puffed sleeves over the shoulders
    for c in ((214, 282), (280, 282)):
        out.append(shape(smooth(ellipse_points(c[0], c[1], 17, 14, 8)), DRESS_LIGHT, width=INK - 2))
    return out


def draw(look, name):
    svg = Svg(W, H)
    parts = wing_pair(look.wings) + draw_body(look) + draw_head(look) + draw_arms(look)
    svg.add(group(parts))
    svg.save(f"figuren/liora_{name}.svg")


def frames():
    f = {}
    f["ruhe"] = Look()
    f["blinzeln"] = Look(eyes="closed")
    f["schweben_0"] = Look(wings=1.0, hem=3)
    f["schweben_1"] = Look(wings=-1.0, hem=-3)
    f["erzaehl"] = Look(mouth="open", arm_r=((316, 300), (334, 270)))
    f["zeig"] = Look(mouth="open", arm_r=((322, 286), (352, 268)))
    f["laechel"] = Look(eyes="happy", mouth="smile", arm_l=((214, 318), (240, 318)),
                        arm_r=((280, 318), (254, 318)))
    f["wink"] = Look(eyes="wink", mouth="grin", arm_r=((314, 268), (326, 232)))
    return f


def main():
    for name, look in frames().items():
        draw(look, name)


if __name__ == "__main__":
    main()
