"""Silli the swallow, the swallows of the swarm and the nestlings.

A swallow: dark blue back and wings, a red forehead and throat, a white belly and a long
forked tail. Frames are 420 x 320; a sitting swallow has her feet at (230, 290), a flying
one (frame 420 x 440) her body centre at (230, 250). Facing right, ink 8. Silli wears nothing the others
lack; in a picture she is the one closest to Pips.
"""

from buehne import augen, blob, schattiert
from svg import Svg, ellipse_points, line, n, rot, shape, smooth

W, H = 420, 320
SITZ = (230, 290)
FLUG = (230, 250)
FLUG_H = 440
INK = 8

RUECKEN = "#2f4a8c"
RUECKEN_DUNKEL = "#1f3268"
RUECKEN_HELL = "#5573b4"
ROT = "#d9503f"
WEISS = "#fdf8ee"
BAUCH_SCHATTEN = "#d9d0c2"
SCHNABEL = "#3a2a22"
WANGE = "#f29a8a"


def _kopf(svg, hx, hy, blick, schnabel):
    head = smooth(ellipse_points(hx, hy, 46, 42, 12))
    schattiert(svg, "sk", head, RUECKEN, INK, [
        f'<path d="{smooth([(hx - 10, hy + 50), (hx + 6, hy + 8), (hx + 40, hy - 2), (hx + 60, hy + 30), (hx + 30, hy + 60)])}" fill="{ROT}"/>',
        f'<path d="{smooth([(hx + 30, hy - 34), (hx + 48, hy - 30), (hx + 52, hy - 12), (hx + 38, hy - 16)])}" fill="{ROT}"/>',
        f'<ellipse cx="{hx - 14}" cy="{hy - 26}" rx="20" ry="9" fill="#ffffff" opacity="0.25"/>'])
    # beak
    bx, by = hx + 44, hy - 4
    if schnabel == "offen":
        svg.add(shape(f"M{bx} {by - 8}L{bx + 30} {by - 4}L{bx + 2} {by + 2}Z", SCHNABEL, width=4))
        svg.add(shape(f"M{bx} {by + 6}L{bx + 24} {by + 12}L{bx} {by + 14}Z", SCHNABEL, width=4))
    else:
        svg.add(shape(f"M{bx} {by - 8}L{bx + 30} {by + 2}L{bx} {by + 10}Z", SCHNABEL, width=4))
    ex = hx + 10 if blick == "vorn" else hx + 14
    augen(svg, [(ex, hy - 12)], 13, 17, "happy" if blick == "froh" else ("closed" if blick == "zu" else "open"), 6)
    svg.add(f'<ellipse cx="{ex - 6}" cy="{hy + 12}" rx="10" ry="6" fill="{WANGE}" opacity="0.5"/>')


def sitzend(blick="open", schnabel="zu", fluegel=0, muede=False):
    """A perched swallow; fluegel > 0 lifts the near wing a little (waving)."""
    svg = Svg(W, H)
    fx, fy = SITZ
    # the tail fork behind the body
    for tip in ((fx - 196, fy - 18), (fx - 180, fy + 6)):
        d = f"M{fx - 70} {fy - 70}Q{(fx - 70 + tip[0]) / 2} {fy - 40} {tip[0]} {tip[1]}Q{(fx - 60 + tip[0]) / 2} {fy - 28} {fx - 50} {fy - 52}Z"
        svg.add(shape(d, RUECKEN_DUNKEL, width=INK - 2))
    for x in (fx - 8, fx + 16):
        svg.add(line(f"M{x} {fy - 20}L{x - 4} {fy}M{x - 4} {fy}l-12 4M{x - 4} {fy}l10 4", SCHNABEL, 5))
    body = smooth([(fx - 80, fy - 66), (fx - 40, fy - 112), (fx + 20, fy - 136), (fx + 66, fy - 116), (fx + 72, fy - 70),
                   (fx + 46, fy - 26), (fx - 6, fy - 18), (fx - 60, fy - 40)])
    schattiert(svg, "sb", body, RUECKEN, INK, [
        f'<path d="{smooth([(fx - 20, fy - 80), (fx + 30, fy - 110), (fx + 90, fy - 100), (fx + 80, fy - 10), (fx - 10, fy)])}" fill="{WEISS}"/>',
        f'<path d="{smooth([(fx - 10, fy - 30), (fx + 40, fy - 36), (fx + 70, fy - 60), (fx + 80, fy), (fx, fy + 10)])}" fill="{BAUCH_SCHATTEN}" opacity="0.6"/>'])
    hx, hy = fx + 44, fy - 158
    if muede:
        hx, hy = fx + 40, fy - 146
    _kopf(svg, hx, hy, "zu" if muede else blick, schnabel)
    # the long folded wing over the back
    pivot = (fx + 6, fy - 112)
    wing = [(0, -10), (-60, -20), (-150, 10), (-210, 46), (-150, 38), (-60, 28), (0, 18)]
    wing = [rot(p, -fluegel) for p in wing]
    wing = [(pivot[0] + p[0], pivot[1] + p[1]) for p in wing]
    schattiert(svg, "sw", smooth(wing, tension=0.14), RUECKEN, INK, [
        f'<path d="{smooth([(pivot[0] - 10, pivot[1] - 20), (pivot[0] + 20, pivot[1]), (pivot[0] - 20, pivot[1] + 12)])}" fill="{RUECKEN_HELL}" opacity="0.7"/>'])
    svg.add(line(smooth([wing[1], wing[2], wing[3]], closed=False), RUECKEN_HELL, 4, 0.7))
    return svg


def fliegend(schlag=1.0, blick="open", schnabel="zu", neigung=0):
    """A swallow in flight; schlag 1 wings up, 0 level, -1 down."""
    svg = Svg(W, FLUG_H)
    cx, cy = FLUG
    parts = Svg(W, FLUG_H)
    root = (cx + 24, cy - 14)
    up = [(6, 0), (22, -60), (4, -130), (-40, -186), (-70, -200), (-40, -150), (-30, -90), (-30, -30), (-20, 14)]
    turn = -(1 - schlag) * 62

    def wing(extra, dx):
        pts = [rot(p, turn + extra) for p in up]
        return smooth([(root[0] + dx + p[0], root[1] + p[1]) for p in pts], tension=0.15)
    parts.add(shape(wing(-22, -30), RUECKEN_DUNKEL, width=INK))
    for tip in ((cx - 200, cy - 18), (cx - 190, cy + 20)):
        d = f"M{cx - 60} {cy - 8}Q{(cx - 60 + tip[0]) / 2} {cy} {tip[0]} {tip[1]}Q{(cx - 60 + tip[0]) / 2} {cy + 12} {cx - 50} {cy + 14}Z"
        parts.add(shape(d, RUECKEN_DUNKEL, width=INK - 2))
    body = smooth([(cx - 80, cy), (cx - 20, cy - 34), (cx + 60, cy - 30), (cx + 90, cy), (cx + 50, cy + 34), (cx - 30, cy + 26)])
    schattiert(parts, "fb", body, RUECKEN, INK, [
        f'<path d="{smooth([(cx - 50, cy + 10), (cx + 20, cy + 4), (cx + 96, cy + 4), (cx + 60, cy + 50), (cx - 40, cy + 40)])}" fill="{WEISS}"/>'])
    _kopf(parts, cx + 92, cy - 18, blick, schnabel)
    parts.add(shape(wing(0, 0), RUECKEN, width=INK))
    parts.add(line(smooth([(root[0] + p[0], root[1] + p[1]) for p in [rot(q, turn) for q in up[1:4]]], closed=False),
                   RUECKEN_HELL, 4, 0.7))
    svg.add(parts.embed("fl", f"rotate({n(neigung)} {cx} {cy})"))
    return svg


def junges(mund=True):
    """A nestling peeking over the rim: frame 160 x 160, its chin at (80, 140)."""
    svg = Svg(160, 160)
    svg.add(blob(80, 96, 50, 46, "#7d8bb0", width=6, count=14))
    svg.add(line("M70 52Q66 34 58 28M80 50Q82 32 90 26M88 54Q98 40 106 38", "#8d9bbd", 6))
    svg.add(f'<path d="{smooth(ellipse_points(80, 124, 30, 18, 10))}" fill="{WEISS}"/>')
    augen(svg, [(62, 88), (98, 88)], 8, 10, "open", 5)
    if mund:
        svg.add(shape("M60 108Q80 98 100 108L80 136Z", "#f7c948", width=4.5))
        svg.add('<path d="M68 112Q80 106 92 112L80 128Z" fill="#e8703a"/>')
    else:
        svg.add(shape("M66 106Q80 100 94 106L80 118Z", "#f7c948", width=4.5))
    return svg
