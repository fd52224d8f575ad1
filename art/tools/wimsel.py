"""Wimsel, the squirrel girl: one rig of body parts, posed frame by frame.

Every frame is 480 x 430 with her feet at (280, 410). The rig's origin is her hip
centre; head, body, arms and tail are drawn in rig coordinates (turned by the lean),
the legs in picture coordinates so that standing feet rest exactly on row 410.
"""

import math

from svg import TINTE, Svg, ellipse_points, group, limb, line, n, rot, shape, smooth

W, H = 480, 430
HIP = (280, 362)
INK = 7

FUR = "#e27d3c"
FUR_DARK = "#c2612b"
FUR_SHADE = "#a94f22"
CREAM = "#fde6c4"
TAIL = "#d56c31"
TAIL_LIGHT = "#f4ab62"
EAR_IN = "#f3a397"
CHEEK = "#f0806f"
SCARF = "#3f88c8"
SCARF_DARK = "#2c6aa5"
WHITE = "#ffffff"

HEAD = (30, -162)          # head centre, rig coordinates
SHOULDER_NEAR = (20, -80)
SHOULDER_FAR = (-22, -82)
HIP_NEAR = (14, -4)
HIP_FAR = (-16, -4)


class Pose:
    def __init__(self, **kw):
        self.dx = 0.0            # rig offset in picture pixels
        self.dy = 0.0
        self.lean = 0.0          # degrees, positive leans forward (to the right)
        self.head_tilt = 0.0
        self.head_dx = 0.0
        self.head_dy = 0.0
        self.eyes = "open"       # open, closed, wink, happy, wide
        self.mouth = "smile"     # smile, open, o, grin
        self.brows = None        # None, "up", "worry"
        # arms in rig coordinates: (elbow, hand)
        self.arm_near = ((30, -50), (46, -28))
        self.arm_far = ((-30, -50), (-26, -22))
        # legs in picture coordinates: (knee, ankle, foot angle)
        self.leg_near = (None, (304, 399), 0)
        self.leg_far = (None, (262, 399), 0)
        self.tail = REST_TAIL
        self.scarf_flap = 0.0    # degrees the scarf end flies back and up
        self.back = False        # seen from behind (climbing)
        self.legs = True         # False: sunk to the hips
        self.held = []           # elements in rig coordinates drawn over the near hand
        self.front = []          # elements in picture coordinates drawn last
        self.behind = []         # elements in rig coordinates drawn behind everything
        self.extra_top = 0       # rows added above the usual 430 (the feet stay 20 above the bottom)
        for k, v in kw.items():
            if not hasattr(self, k):
                raise KeyError(k)
            setattr(self, k, v)


def to_pic(pose, p):
    q = rot(p, pose.lean)
    return (HIP[0] + pose.dx + q[0], HIP[1] + pose.dy + q[1])


# Tail spines in rig coordinates: (point, half width) from the root to the tip.
REST_TAIL = [((-36, 4), 14), ((-74, -8), 30), ((-104, -50), 46), ((-112, -112), 54),
             ((-100, -176), 54), ((-96, -234), 46), ((-130, -262), 36), ((-166, -246), 24),
             ((-170, -216), 12)]
RUN_TAIL = [((-34, -2), 16), ((-90, -4), 38), ((-146, -28), 54), ((-186, -76), 58),
            ((-196, -138), 52), ((-170, -182), 40), ((-134, -190), 26), ((-118, -170), 12)]


FLUFF = [1.0, 0.55, 1.25, 0.8, 1.1, 0.65]


def tail_outline(spine, fluff=9.0, samples=44):
    """Closed outline around a spine with a fluffy, scalloped edge."""
    pts = [p for p, _ in spine]
    widths = [w for _, w in spine]
    # sample the spine with Catmull-Rom so the outline follows a smooth curve
    dense, dw = [], []
    segs = len(pts) - 1
    for s in range(samples + 1):
        t = s / samples * segs
        i = min(int(t), segs - 1)
        u = t - i
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, segs)]
        def cr(a, b, c, d):
            return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u * u
                          + (-a + 3 * b - 3 * c + d) * u ** 3)
        dense.append((cr(p0[0], p1[0], p2[0], p3[0]), cr(p0[1], p1[1], p2[1], p3[1])))
        dw.append(widths[i] + (widths[i + 1] - widths[i]) * u)
    left, right = [], []
    for i, p in enumerate(dense):
        a = dense[max(i - 1, 0)]
        b = dense[min(i + 1, len(dense) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        bump = 0.0
        if 2 < i < len(dense) - 2 and i % 2 == 0:
            bump = fluff * FLUFF[(i // 2) % len(FLUFF)]
        w = dw[i]
        left.append((p[0] + nx * (w + bump), p[1] + ny * (w + bump)))
        right.append((p[0] - nx * (w + bump * 0.4), p[1] - ny * (w + bump * 0.4)))
    tip = dense[-1]
    before = dense[-3]
    dx, dy = tip[0] - before[0], tip[1] - before[1]
    length = math.hypot(dx, dy) or 1
    tip_point = (tip[0] + dx / length * dw[-1] * 1.3, tip[1] + dy / length * dw[-1] * 1.3)
    outline = left[::2] + [tip_point] + right[::-1][::2]
    return outline, dense, dw


def draw_tail(spine):
    outline, dense, dw = tail_outline(spine)
    out = [shape(smooth(outline), TAIL, width=INK)]
    # a lighter band along the spine, kept inside, and a few fur strokes
    inner = []
    for i in range(3, len(dense) - 7):
        inner.append(dense[i])
    out.append(line(smooth(inner, closed=False), TAIL_LIGHT, max(10, min(dw) * 0.9), 0.9))
    for i in range(8, len(dense) - 12, 7):
        a = dense[i]
        b = dense[i + 3]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        off = dw[i] * 0.55
        for side in (1, -1):
            p = (a[0] + nx * off * side, a[1] + ny * off * side)
            q = (b[0] + nx * off * side * 0.8, b[1] + ny * off * side * 0.8)
            out.append(line(f"M{n(p[0])} {n(p[1])}L{n(q[0])} {n(q[1])}", FUR_SHADE, 4, 0.45))
    return out


BODY = [(-32, -94), (0, -102), (30, -94), (48, -64), (58, -30), (50, 0), (24, 17),
        (-6, 21), (-38, 13), (-54, -14), (-50, -52)]


def draw_body():
    body = smooth(BODY)
    out = [shape(body, FUR, width=INK)]
    clip = f'<clipPath id="body"><path d="{body}"/></clipPath>'
    shade = smooth([(-60, -90), (-20, -70), (-14, -30), (-22, 10), (-50, 30), (-70, -20)])
    belly = smooth(ellipse_points(16, -38, 27, 40, 12))
    out.append(group([f'<path d="{shade}" fill="{FUR_SHADE}" opacity="0.3"/>',
                      f'<path d="{belly}" fill="{CREAM}"/>'], extra='clip-path="url(#body)"'))
    return clip, out


def draw_back_body():
    body = smooth(BODY)
    out = [shape(body, FUR, width=INK)]
    clip = f'<clipPath id="body"><path d="{body}"/></clipPath>'
    spine = smooth([(-8, -100), (4, -60), (2, -10), (-6, 22), (-24, 20), (-20, -60)])
    out.append(group([f'<path d="{spine}" fill="{FUR_SHADE}" opacity="0.25"/>'],
                     extra='clip-path="url(#body)"'))
    return clip, out


def draw_scarf(pose):
    out = []
    flap_base = (-26, -96)
    a = pose.scarf_flap
    end = rot((-52, -64), a, flap_base)
    mid = rot((-44, -80), a, flap_base)
    end2 = rot((-64, -72), a, flap_base)
    flap = smooth([flap_base, (-14, -88), mid, end, end2, (-38, -96)])
    out.append(shape(flap, SCARF_DARK, width=INK - 1))
    band = smooth([(-36, -104), (-4, -112), (30, -106), (40, -92), (30, -80), (-2, -86),
                   (-34, -84), (-42, -94)])
    out.append(shape(band, SCARF, width=INK - 1))
    out.append(shape(smooth(ellipse_points(30, -88, 12, 10, 8)), SCARF, width=INK - 1))
    for p in ((-14, -98), (8, -100), (26, -96)):
        out.append(f'<circle cx="{n(p[0])}" cy="{n(p[1])}" r="3.5" fill="{WHITE}" opacity="0.8"/>')
    return out


def ear(base_a, tip, base_b, inner=True):
    mid_out = ((base_a[0] + tip[0]) / 2 - 10, (base_a[1] + tip[1]) / 2)
    mid_in = ((base_b[0] + tip[0]) / 2 + 10, (base_b[1] + tip[1]) / 2)
    tuft = [(tip[0] - 8, tip[1] + 6), (tip[0] - 4, tip[1] - 16), (tip[0] + 4, tip[1] - 4),
            (tip[0] + 12, tip[1] - 14), (tip[0] + 10, tip[1] + 6)]
    out = [shape(smooth([base_a, mid_out] + tuft + [mid_in, base_b], tension=0.15), FUR, width=INK)]
    if inner:
        c = ((base_a[0] + base_b[0]) / 2, (base_a[1] + base_b[1]) / 2)
        pin = [(c[0] - 10, c[1] - 4), ((c[0] + tip[0]) / 2 - 5, (c[1] + tip[1]) / 2),
               (tip[0], tip[1] + 22), ((c[0] + tip[0]) / 2 + 7, (c[1] + tip[1]) / 2), (c[0] + 10, c[1] - 4)]
        out.append(f'<path d="{smooth(pin)}" fill="{EAR_IN}"/>')
    return out


HEAD_SHAPE = [(-80, 0), (-72, -42), (-42, -68), (0, -75), (42, -68), (70, -44), (86, -16),
              (98, 4), (94, 26), (72, 46), (40, 60), (0, 66), (-42, 58), (-70, 34)]


def eye(cx, cy, rx, ry, state, far):
    if state in ("closed", "happy") or (state == "wink" and not far):
        if state == "happy" or state == "wink":
            d = f"M{n(cx - rx - 2)} {n(cy + 4)}Q{n(cx)} {n(cy - ry - 2)} {n(cx + rx + 2)} {n(cy + 4)}"
        else:
            d = f"M{n(cx - rx - 2)} {n(cy)}Q{n(cx)} {n(cy + ry * 0.8)} {n(cx + rx + 2)} {n(cy)}"
        return [line(d, TINTE, 6)]
    if state == "wide":
        rx, ry = rx * 1.1, ry * 1.12
    out = [f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{TINTE}"/>',
           f'<circle cx="{n(cx + rx * 0.28)}" cy="{n(cy - ry * 0.38)}" r="{n(rx * 0.42)}" fill="{WHITE}"/>',
           f'<circle cx="{n(cx - rx * 0.35)}" cy="{n(cy + ry * 0.4)}" r="{n(rx * 0.2)}" fill="{WHITE}" opacity="0.8"/>']
    return out


def draw_face(pose):
    out = []
    e = pose.eyes
    out += eye(30, -14, 15, 19.5, e, False)
    out += eye(70, -18, 11, 17.5, e, True)
    if pose.brows == "up":
        out.append(line("M18 -40Q30 -48 42 -42", TINTE, 4.5, 0.85))
        out.append(line("M62 -42Q72 -48 80 -42", TINTE, 4.5, 0.85))
    elif pose.brows == "worry":
        out.append(line("M18 -36Q30 -42 40 -44", TINTE, 4.5, 0.85))
        out.append(line("M62 -44Q72 -42 80 -36", TINTE, 4.5, 0.85))
    # nose and mouth sit on the snout
    out.append(f'<ellipse cx="93" cy="4" rx="10.5" ry="8" fill="{TINTE}"/>')
    out.append(f'<ellipse cx="90" cy="1" rx="3.5" ry="2.5" fill="{WHITE}" opacity="0.7"/>')
    m = pose.mouth
    if m == "smile":
        out.append(line("M91 12L90 20M74 22Q82 32 90 21Q96 30 102 20", TINTE, 4.5))
    elif m == "open":
        out.append(shape("M74 22Q88 26 100 20Q98 40 86 42Q74 40 74 22Z", "#b5423a", width=4.5))
        out.append('<path d="M78 36Q86 32 94 37Q88 42 80 40Z" fill="#f08a86"/>')
    elif m == "grin":
        out.append(shape("M68 18Q88 26 104 16Q102 44 86 48Q70 44 68 18Z", "#b5423a", width=4.5))
        out.append('<path d="M74 38Q86 32 98 38Q90 48 78 44Z" fill="#f08a86"/>')
        out.append(f'<path d="M80 21.5L90 22L89 28L81 27.5Z" fill="{WHITE}"/>')
    elif m == "o":
        out.append(shape(smooth(ellipse_points(86, 28, 7, 8.5, 8)), "#b5423a", width=4.5))
    out.append(f'<ellipse cx="14" cy="20" rx="17" ry="10" fill="{CHEEK}" opacity="0.45"/>')
    return out


def draw_head(pose):
    head = smooth(HEAD_SHAPE)
    out = []
    out += ear((-52, -50), (-64, -118), (-22, -66))
    out += ear((4, -70), (14, -132), (40, -62))
    out.append(shape(head, FUR, width=INK))
    muzzle = smooth([(26, 8), (46, -8), (78, -8), (100, 6), (96, 30), (70, 52), (40, 50), (24, 30)])
    shade = smooth([(-96, -20), (-60, -30), (-50, 10), (-40, 50), (-70, 60), (-100, 20)])
    out.append(f'<clipPath id="head"><path d="{head}"/></clipPath>')
    out.append(group([f'<path d="{shade}" fill="{FUR_SHADE}" opacity="0.28"/>',
                      f'<path d="{muzzle}" fill="{CREAM}"/>'], extra='clip-path="url(#head)"'))
    # a soft forelock between the ears
    out.append(shape("M-22 -70Q-14 -96 0 -84Q6 -102 20 -80Q30 -88 34 -70Z", FUR, width=INK - 1))
    out += draw_face(pose)
    return out


def draw_back_head():
    head = smooth(HEAD_SHAPE)
    out = []
    out.append(shape(head, FUR, width=INK))
    shade = smooth([(-60, 20), (0, 30), (60, 20), (70, 70), (-70, 70)])
    out.append(f'<clipPath id="head"><path d="{head}"/></clipPath>')
    out.append(group([f'<path d="{shade}" fill="{FUR_SHADE}" opacity="0.25"/>'],
                     extra='clip-path="url(#head)"'))
    out += ear((-46, -56), (-56, -124), (-14, -68), inner=False)
    out += ear((6, -70), (18, -130), (44, -58), inner=False)
    return out


def draw_arm(shoulder, elbow, hand, far):
    col = FUR_DARK if far else FUR
    out = [limb([shoulder, elbow, hand], col, 22, ink_width=INK)]
    out.append(shape(smooth(ellipse_points(hand[0], hand[1], 13, 12, 8)), col, width=INK))
    return out


def knee_of(hip, ankle, bend=1, length=27):
    """The knee of a leg of two equal parts reaching from hip to ankle."""
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = math.hypot(dx, dy)
    mid = ((hip[0] + ankle[0]) / 2, (hip[1] + ankle[1]) / 2)
    if d >= 2 * length:
        return mid
    h = math.sqrt(length * length - (d / 2) ** 2)
    nx, ny = -dy / d, dx / d
    if nx * bend < 0:
        nx, ny = -nx, -ny
    return (mid[0] + nx * h, mid[1] + ny * h)


def draw_leg(hip, knee, ankle, angle, far, back=False):
    col = FUR_DARK if far else FUR
    if knee is None:
        knee = knee_of(hip, ankle)
    # the leg stops short of the ankle so its round end hides inside the foot
    dx, dy = ankle[0] - knee[0], ankle[1] - knee[1]
    d = math.hypot(dx, dy) or 1
    end = (ankle[0] - dx / d * 8, ankle[1] - dy / d * 8)
    out = [limb([hip, knee, end], col, 26, ink_width=INK)]
    if back:
        foot = ellipse_points(0, 2, 15, 11, 10)
    else:
        foot = [rot(p, angle, (0, 0)) for p in ellipse_points(10, 0, 26, 11.5, 10)]
    foot = [(ankle[0] + p[0], ankle[1] + p[1]) for p in foot]
    out.append(shape(smooth(foot), col, width=INK))
    return out


def build(pose):
    svg = Svg(W, H + pose.extra_top)
    rig = f"translate({n(HIP[0] + pose.dx)} {n(HIP[1] + pose.dy)}) rotate({n(pose.lean)})"
    head_at = (HEAD[0] + pose.head_dx, HEAD[1] + pose.head_dy)
    head_tf = f"translate({n(head_at[0])} {n(head_at[1])}) rotate({n(pose.head_tilt)})"
    # legs live in picture coordinates; their hips follow the rig
    hn, hf = to_pic(pose, HIP_NEAR), to_pic(pose, HIP_FAR)
    far_leg = draw_leg(hf, pose.leg_far[0], pose.leg_far[1], pose.leg_far[2], True, pose.back)
    near_leg = draw_leg(hn, pose.leg_near[0], pose.leg_near[1], pose.leg_near[2], False, pose.back)
    if pose.back:
        far_arm = draw_arm((-30, -84), pose.arm_far[0], pose.arm_far[1], False)
        near_arm = draw_arm((30, -84), pose.arm_near[0], pose.arm_near[1], False)
    else:
        far_arm = draw_arm(SHOULDER_FAR, pose.arm_far[0], pose.arm_far[1], True)
        near_arm = draw_arm(SHOULDER_NEAR, pose.arm_near[0], pose.arm_near[1], False)
    if pose.back:
        clip, body = draw_back_body()
        head = draw_back_head()
        svg.define(clip)
        svg.add(group(far_leg + near_leg))
        svg.add(group(draw_tail(pose.tail), rig))
        svg.add(group(body + [group(head, head_tf)] + far_arm + near_arm, rig))
    else:
        clip, body = draw_body()
        svg.define(clip)
        svg.add(group(pose.behind + draw_tail(pose.tail) + far_arm, rig))
        if pose.legs:
            svg.add(group(far_leg))
        svg.add(group(body, rig))
        if pose.legs:
            svg.add(group(near_leg))
        svg.add(group(draw_scarf(pose) + [group(draw_head(pose), head_tf)] + near_arm + pose.held, rig))
    for item in pose.front:
        svg.add(item)
    if pose.extra_top:
        svg.body = [f'<g transform="translate(0 {pose.extra_top})">'] + svg.body + ["</g>"]
    return svg


def run_pose(phase):
    """Run frame 0..3: contact, passing, contact with the other leg, passing."""
    a = phase * math.pi / 2
    bob = [3, -7, 3, -7][phase]

    def foot(shift):
        c = math.cos(a + shift)
        s = math.sin(a + shift)
        x = 282 + 46 * c
        y = 399 - max(0.0, 26 * s)
        angle = -14 * c if s <= 0 else 10 + 22 * s
        return (x, y), angle

    near, na = foot(0)
    far, fa = foot(math.pi)
    swing = math.cos(a)
    arm_near = ((26 - 26 * swing, -54 + 4 * abs(swing)), (34 - 44 * swing, -40 - 18 * max(0, -swing)))
    arm_far = ((-22 + 26 * swing, -54), (-18 + 44 * swing, -42 - 18 * max(0, swing)))
    wave = math.sin(a) * 10
    tail = [((-36, 4), 14), ((-88, 4), 30), ((-140, -14 + wave * 0.3), 44),
            ((-184, -48 + wave * 0.6), 52), ((-204, -100 + wave), 52), ((-194, -150 + wave), 44),
            ((-164, -176 + wave), 32), ((-142, -164 + wave), 18)]
    return Pose(dy=bob, lean=10, head_tilt=-4, mouth="open" if phase % 2 else "smile",
                arm_near=arm_near, arm_far=arm_far,
                leg_near=(None, near, na), leg_far=(None, far, fa), tail=tail,
                scarf_flap=18 + 6 * math.sin(a))


UP_TAIL = [((-36, 4), 14), ((-72, -14), 30), ((-100, -64), 44), ((-110, -132), 52),
           ((-100, -200), 50), ((-86, -252), 42), ((-100, -286), 30), ((-128, -290), 16)]


def frames():
    f = {}
    f["ruhe"] = Pose()
    f["blinzeln"] = Pose(eyes="closed")
    for i in range(4):
        f[f"lauf_{i}"] = run_pose(i)
    f["sprung"] = Pose(
        dy=-8, lean=-4, head_tilt=-8, mouth="open", brows="up",
        arm_near=((62, -96), (98, -116)), arm_far=((-46, -110), (-66, -144)),
        leg_near=((318, 362), (304, 388), 10), leg_far=(None, (256, 396), 48),
        tail=[((-36, 4), 14), ((-76, 8), 30), ((-120, 8), 42), ((-162, -8), 50),
              ((-192, -44), 48), ((-206, -88), 40), ((-200, -122), 28), ((-182, -130), 14)],
        scarf_flap=-30)
    f["fall"] = Pose(
        dy=-4, head_tilt=4, eyes="wide", mouth="o", brows="up",
        arm_near=((60, -84), (98, -94)), arm_far=((-50, -100), (-80, -118)),
        leg_near=(None, (302, 394), 30), leg_far=(None, (262, 395), 34),
        tail=UP_TAIL, scarf_flap=-50)
    f["lande"] = Pose(
        dy=16, lean=6, head_dy=6, eyes="closed", mouth="smile",
        arm_near=((50, -66), (78, -56)), arm_far=((-48, -66), (-72, -56)),
        leg_near=(None, (316, 399), 0), leg_far=(None, (246, 399), 0),
        tail=[((-36, 4), 14), ((-80, 0), 32), ((-124, -30), 48), ((-140, -84), 54),
              ((-134, -140), 50), ((-120, -184), 40), ((-140, -208), 28), ((-164, -198), 14)],
        scarf_flap=-10)
    f["gleit"] = Pose(
        lean=8, head_tilt=-6, mouth="open", eyes="open",
        arm_near=((58, -88), (90, -100)), arm_far=((-44, -92), (-74, -108)),
        leg_near=(None, (292, 393), 40), leg_far=(None, (254, 390), 46),
        tail=[((-36, 4), 14), ((-90, -14), 32), ((-128, -76), 48), ((-120, -160), 56),
              ((-72, -226), 58), ((0, -252), 54), ((66, -246), 44), ((108, -222), 30),
              ((122, -196), 16)],
        scarf_flap=28)
    f["jubel"] = Pose(
        dy=-2, head_tilt=-8, head_dy=-4, eyes="happy", mouth="grin",
        arm_near=((64, -100), (102, -118)), arm_far=((-50, -116), (-72, -154)),
        tail=UP_TAIL, scarf_flap=-6)
    f["wink"] = Pose(
        head_tilt=5, eyes="wink", mouth="grin",
        arm_far=((-52, -122), (-70, -178)), arm_near=((34, -52), (52, -34)))
    back = dict(back=True, head_dx=-HEAD[0], head_dy=4, mouth="smile",
                tail=[((-20, 4), 14), ((-54, 12), 28), ((-96, 8), 38), ((-130, -14), 44),
                      ((-146, -56), 42), ((-140, -100), 34), ((-118, -120), 22),
                      ((-100, -112), 12)])
    f["kletter_0"] = Pose(arm_near=((62, -126), (64, -178)), arm_far=((-60, -100), (-64, -132)),
                          leg_near=(None, (302, 400), 0), leg_far=(None, (256, 380), 0), **back)
    f["kletter_1"] = Pose(arm_near=((60, -100), (64, -132)), arm_far=((-62, -126), (-64, -178)),
                          leg_near=(None, (304, 380), 0), leg_far=(None, (258, 400), 0), **back)
    f["kletter_ruhe"] = Pose(arm_near=((62, -112), (64, -156)), arm_far=((-62, -112), (-64, -156)),
                             leg_near=(None, (302, 398), 0), leg_far=(None, (258, 398), 0), **back)
    return f


def drops(points, color="#7cc4e8"):
    """Water drops falling or flying off her."""
    out = []
    for x, y, r in points:
        d = f"M{n(x)} {n(y - r * 1.6)}Q{n(x + r)} {n(y - r * 0.2)} {n(x + r)} {n(y + r * 0.3)}A{n(r)} {n(r)} 0 0 1 {n(x - r)} {n(y + r * 0.3)}Q{n(x - r)} {n(y - r * 0.2)} {n(x)} {n(y - r * 1.6)}Z"
        out.append(shape(d, color, width=4))
    return out


def shake_lines(points):
    return [line(f"M{n(x)} {n(y)}q{n(dx * 0.5)} {n(dy * 0.5 - 6)} {n(dx)} {n(dy)}", TINTE, 5, 0.7) for x, y, dx, dy in points]


def fan_leaf(at, angle):
    """A big leaf she fans herself with, held at its stalk."""
    x, y = at
    tip = rot((0, -92), angle)
    left = rot((-40, -54), angle)
    right = rot((40, -54), angle)
    d = (f"M{n(x)} {n(y)}Q{n(x + left[0])} {n(y + left[1])} {n(x + tip[0])} {n(y + tip[1])}"
         f"Q{n(x + right[0])} {n(y + right[1])} {n(x)} {n(y)}Z")
    return [shape(d, "#8fc761", width=INK - 1),
            line(f"M{n(x)} {n(y)}L{n(x + tip[0] * 0.85)} {n(y + tip[1] * 0.85)}", "#5f9a40", 4.5, 0.9)]


def nut(at, tilt=0):
    x, y = at
    return [f'<g transform="translate({n(x)} {n(y)}) rotate({n(tilt)})">'
            + shape(smooth(ellipse_points(0, 4, 17, 19, 10)), "#b9773a", width=INK - 1)
            + shape("M-19 -2Q-18 -20 0 -20Q18 -20 19 -2Q0 4 -19 -2Z", "#8a5a2b", width=INK - 1)
            + '<ellipse cx="-6" cy="6" rx="4" ry="6" fill="#f0c080" opacity="0.7"/></g>']


def jug(at, tilt=0, pouring=False):
    x, y = at
    body = ("M-26 -30Q-30 -44 -18 -46H18Q30 -44 26 -30Q44 -10 36 16Q28 38 0 38Q-28 38 -36 16Q-44 -10 -26 -30Z")
    out = [f'<g transform="translate({n(x)} {n(y)}) rotate({n(tilt)})">'
           + shape(body, "#d9864a", width=INK - 1)
           + '<path d="M-34 4Q0 14 34 4" fill="none" stroke="#f2b27a" stroke-width="6"/>'
           + shape("M26 -26Q52 -26 44 0Q40 10 32 8", "none", width=INK - 1)
           + shape(smooth(ellipse_points(0, -44, 18, 5, 8)), "#5a9ad0", width=4) + "</g>"]
    if pouring:
        out.append(line(f"M{n(x + 40)} {n(y - 40)}Q{n(x + 80)} {n(y - 30)} {n(x + 92)} {n(y + 40)}", "#7cc4e8", 10, 0.9))
    return out


def parachute(tilt=0):
    """The dandelion seed she floats under, held by its stalk behind her head."""
    top = rot((0, -330), tilt)
    out = [line(f"M-44 -146Q{n(top[0] * 0.4 - 20)} {n(top[1] * 0.6)} {n(top[0])} {n(top[1])}", TINTE, 8 + 2 * (INK - 2)),
           line(f"M-44 -146Q{n(top[0] * 0.4 - 20)} {n(top[1] * 0.6)} {n(top[0])} {n(top[1])}", "#b8a57e", 8)]
    rays = []
    for k in range(13):
        a = math.radians(-168 + k * 13 + tilt)
        tip = (top[0] + math.cos(a) * 140, top[1] + math.sin(a) * 70 - 10)
        rays.append(line(f"M{n(top[0])} {n(top[1])}L{n(tip[0])} {n(tip[1])}", "#e8dfcc", 5))
        rays.append(f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="14" fill="#ffffff" stroke="{TINTE}" stroke-width="4" stroke-opacity="0.6"/>')
    out += rays
    out.append(shape(smooth(ellipse_points(top[0], top[1], 12, 10, 8)), "#c9b36a", width=INK - 2))
    return out


def mud(points):
    return [f'<path d="{smooth(ellipse_points(x, y, r, r * 0.7, 8, r))}" fill="#7a5230" opacity="0.85"/>' for x, y, r in points]


def optional_frames():
    """Poses that later levels show when the pictures are there."""
    f = {}
    low_tail = [((-36, -4), 14), ((-80, -6), 28), ((-126, -16), 40), ((-160, -46), 46),
                ((-172, -90), 44), ((-162, -128), 34), ((-138, -142), 20)]
    f["hockt"] = Pose(dy=22, eyes="open", mouth="smile",
                      arm_near=((38, -40), (54, -18)), arm_far=((-20, -40), (-4, -16)),
                      leg_near=((330, 370), (318, 399), 0), leg_far=((300, 372), (286, 399), 0),
                      tail=low_tail)
    wet_tail = [((-36, 4), 12), ((-70, 16), 20), ((-104, 30), 24), ((-138, 36), 24), ((-166, 30), 20),
                ((-184, 16), 14), ((-192, 0), 8)]
    f["nass"] = Pose(eyes="closed", mouth="o", brows="worry", head_dy=6, head_tilt=6,
                     arm_near=((26, -48), (28, -14)), arm_far=((-24, -48), (-24, -14)), tail=wet_tail,
                     front=drops([(210, 170, 7), (386, 150, 6), (246, 320, 6), (150, 380, 7), (420, 260, 5)]))
    f["schuettelt"] = Pose(eyes="closed", mouth="grin", head_tilt=-10,
                           arm_near=((54, -70), (78, -50)), arm_far=((-50, -70), (-74, -50)),
                           tail=[((p[0] * 1.06, p[1] * 1.04), w * 1.25) for p, w in REST_TAIL],
                           front=drops([(60, 150, 7), (430, 120, 6), (44, 300, 6), (452, 230, 7), (100, 60, 5)])
                           + shake_lines([(150, 90, -20, -10), (420, 170, 22, -8), (70, 230, -24, 4), (440, 300, 24, 6)]))
    hug_near = ((44, -64), (6, -62))
    hug_far = ((-12, -60), (28, -58))
    cold = dict(eyes="open", mouth="o", brows="worry", arm_near=hug_near, arm_far=hug_far,
                tail=[((-36, 4), 14), ((-60, -20), 28), ((-76, -70), 40), ((-80, -126), 44),
                      ((-60, -176), 40), ((-24, -196), 30), ((4, -190), 16)])
    f["friert_0"] = Pose(dx=-3, front=shake_lines([(160, 250, -16, 0), (420, 250, 16, 0)]), **cold)
    f["friert_1"] = Pose(dx=3, head_tilt=3, front=shake_lines([(170, 300, -16, 0), (430, 300, 16, 0)]), **cold)
    f["faechel"] = Pose(eyes="happy", mouth="smile", head_tilt=4,
                        arm_near=((56, -92), (80, -110)), held=fan_leaf((80, -110), 40))
    f["kuschel"] = Pose(eyes="happy", mouth="smile", head_tilt=10, lean=6,
                        arm_near=((62, -72), (84, -88)), arm_far=((36, -80), (70, -100)))
    f["regen_arme"] = Pose(eyes="happy", mouth="open", head_tilt=-14, head_dy=-4,
                           arm_near=((60, -108), (96, -130)), arm_far=((-50, -118), (-74, -156)), tail=UP_TAIL,
                           front=drops([(140, 90, 6), (400, 70, 6), (470, 200, 5), (80, 260, 6)], "#9fd3f5"))
    f["regen_tanz"] = Pose(eyes="happy", mouth="grin", lean=-6, head_tilt=-6,
                           arm_near=((64, -92), (98, -104)), arm_far=((-54, -104), (-80, -124)),
                           leg_near=((322, 364), (312, 384), 20), tail=UP_TAIL)
    f["trinkt"] = Pose(lean=24, dx=-34, dy=8, eyes="closed", mouth="o",
                       arm_near=((42, -40), (62, -16)), arm_far=((10, -40), (30, -14)),
                       leg_near=(None, (300, 399), 0), leg_far=(None, (258, 399), 0))
    sink = dict(legs=False, dy=30, mouth="o", brows="worry", eyes="wide",
                tail=[((p[0], p[1] - 20), w) for p, w in REST_TAIL])
    f["steckt"] = Pose(arm_near=((58, -98), (84, -118)), arm_far=((-52, -100), (-78, -120)), **sink)
    for i, (near_hand, far_hand) in enumerate((((96, -94), (-40, -128)), ((70, -40), (-70, -70)))):
        f[f"paddel_{i}"] = Pose(lean=28, dx=-40, dy=-10, eyes="open", mouth="o", head_tilt=-20,
                                arm_near=((66, -76), near_hand), arm_far=((-20, -104), far_hand),
                                leg_near=(None, (246 - 20 * i, 396), 50), leg_far=(None, (222 + 20 * i, 388), 60),
                                tail=RUN_TAIL, scarf_flap=30)
    for i in range(2):
        f[f"rutsch_{i}"] = Pose(lean=-12, dx=16, dy=6, eyes="open", mouth="grin",
                                arm_near=((52, -70), (82, -72 - 10 * i)), arm_far=((-50, -74), (-78, -80 + 10 * i)),
                                leg_near=(None, (350, 399), -12), leg_far=(None, (322, 399), -12),
                                tail=[((p[0] + 30, p[1] - 14 + 8 * i), w) for p, w in RUN_TAIL], scarf_flap=20 + 10 * i)
    f["reitet"] = Pose(dy=14, eyes="open", mouth="smile",
                       arm_near=((50, -50), (76, -44)), arm_far=((30, -52), (60, -50)),
                       leg_near=((324, 386), (336, 402), -20), leg_far=((306, 384), (314, 398), -20), tail=UP_TAIL)
    f["nagt_0"] = Pose(eyes="happy", mouth="smile", arm_near=((48, -88), (92, -118)),
                       arm_far=((24, -90), (80, -124)), held=nut((116, -124)))
    f["nagt_1"] = Pose(eyes="happy", mouth="o", head_tilt=4, arm_near=((48, -86), (90, -112)),
                       arm_far=((24, -88), (78, -118)), held=nut((114, -116), 20))
    f["krug"] = Pose(eyes="open", mouth="smile", arm_near=((44, -50), (70, -42)), arm_far=((30, -54), (58, -46)),
                     held=jug((76, -30)))
    f["giesst"] = Pose(eyes="open", mouth="smile", lean=6, arm_near=((52, -64), (84, -70)),
                       arm_far=((36, -66), (70, -74)), held=jug((96, -66), 50, pouring=True))
    f["spritzt"] = Pose(eyes="happy", mouth="grin", head_tilt=-6, arm_near=((60, -100), (96, -126)),
                        arm_far=((-50, -110), (-76, -146)), tail=UP_TAIL,
                        front=drops([(420, 120, 8), (452, 190, 7), (380, 80, 6), (120, 120, 7), (90, 200, 6),
                                     (440, 260, 6)]))
    f["schlamm"] = Pose(eyes="closed", mouth="o", brows="worry",
                        front=mud([(300, 330, 16), (276, 372, 12), (330, 200, 13), (250, 150, 10), (170, 300, 18),
                                   (130, 200, 14), (310, 402, 10)]))
    f["regen_pfuetze"] = Pose(dy=-10, eyes="happy", mouth="grin", arm_near=((58, -96), (90, -112)),
                              arm_far=((-50, -104), (-74, -132)), tail=UP_TAIL,
                              leg_near=(None, (300, 392), 20), leg_far=(None, (262, 390), 24),
                              front=[f'<ellipse cx="282" cy="410" rx="120" ry="14" fill="#7cc4e8" opacity="0.75" stroke="{TINTE}" stroke-width="4"/>']
                              + drops([(170, 370, 8), (400, 364, 8), (140, 330, 6), (430, 320, 6)]))
    leaf_roof = [line("M-46 -150Q-40 -230 -6 -280", TINTE, 10 + 2 * (INK - 1)), line("M-46 -150Q-40 -230 -6 -280", "#6ea844", 10),
                 shape("M-150 -250Q-120 -330 10 -332Q140 -330 170 -250Q120 -272 80 -262Q40 -282 10 -266Q-30 -282 -70 -262Q-110 -272 -150 -250Z",
                       "#8fc761", width=INK),
                 line("M-140 -256Q10 -322 160 -256", "#5f9a40", 5, 0.8),
                 line("M10 -330L10 -268", "#5f9a40", 5, 0.8)]
    f["regen_blatt"] = Pose(eyes="open", mouth="smile", arm_far=((-44, -112), (-46, -150)), behind=leaf_roof,
                            front=drops([(120, 60, 6), (440, 90, 6), (80, 200, 6)], "#9fd3f5"))
    up = 300
    hold = dict(arm_far=((-40, -112), (-44, -146)), extra_top=up - 20 * 0)
    f["schirm_0"] = Pose(eyes="happy", mouth="smile", behind=parachute(), tail=UP_TAIL,
                         leg_near=(None, (300, 398), 30), leg_far=(None, (262, 396), 34), **hold)
    f["schirm_1"] = Pose(eyes="open", mouth="grin", lean=10, behind=parachute(-16), tail=RUN_TAIL, scarf_flap=30,
                         leg_near=(None, (296, 396), 36), leg_far=(None, (256, 394), 40), **hold)
    f["schirm_2"] = Pose(eyes="happy", mouth="open", head_tilt=-8, behind=parachute(), tail=UP_TAIL,
                         arm_near=((56, -96), (90, -112)),
                         leg_near=(None, (294, 392), 44), leg_far=(None, (256, 390), 48), **hold)
    f["schirm_3"] = Pose(eyes="open", mouth="smile", behind=parachute(6), **hold)
    return f


def main():
    for name, pose in dict(frames(), **optional_frames()).items():
        build(pose).save(f"wimsel/{name}.svg")


if __name__ == "__main__":
    main()
