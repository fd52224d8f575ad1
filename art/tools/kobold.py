"""The Nebelkobold, a small fog sprite: a soft cloud body, a curl on top, a wispy tail.

A frame is 360 x 400 with the tip of his wisp at (180, 380); he floats, facing the
viewer, about 340 px tall. His outline is ink at 60 %, as misty as he is. Ink 7.
"""

from buehne import augen, blob
from svg import TINTE, Svg, line, shape, smooth

W, H = 360, 400
ANKER = (180, 380)
INK = 7

NEBEL = "#f4f7fb"
NEBEL_SCHATTEN = "#c5d2e6"
WANGE = "#f4a0b0"


def build(arme="ruhe", augen_art="open", mund="smile"):
    """arme: ruhe, wink, zeig, hoch."""
    svg = Svg(W, H)
    cx, tip = ANKER
    op = 'stroke-opacity="0.6"'
    body = smooth([(cx, tip), (cx - 30, tip - 40), (cx - 14, tip - 70), (cx - 70, tip - 100), (cx - 100, tip - 160), (cx - 96, tip - 220),
                   (cx - 60, tip - 270), (cx - 10, tip - 284), (cx + 50, tip - 276), (cx + 96, tip - 230), (cx + 104, tip - 160),
                   (cx + 76, tip - 104), (cx + 30, tip - 80), (cx + 40, tip - 40)], tension=0.17)
    svg.add(shape(body, NEBEL, width=INK, extra=op))
    svg.define(f'<clipPath id="kb"><path d="{body}"/></clipPath>')
    svg.add(f'<g clip-path="url(#kb)"><ellipse cx="{cx - 70}" cy="{tip - 120}" rx="60" ry="120" fill="{NEBEL_SCHATTEN}" opacity="0.55"/>'
            f'<ellipse cx="{cx + 10}" cy="{tip - 40}" rx="60" ry="40" fill="{NEBEL_SCHATTEN}" opacity="0.5"/></g>')
    # puffs along the edge and the curl on top
    for x, y, r in ((cx - 92, tip - 150, 26), (cx + 96, tip - 170, 24), (cx - 50, tip - 262, 26), (cx + 50, tip - 262, 24)):
        svg.add(blob(x, y, r, r * 0.9, NEBEL, width=INK, extra=op))
    svg.add(shape(f"M{cx - 20} {tip - 280}Q{cx - 30} {tip - 330} {cx + 10} {tip - 340}Q{cx + 44} {tip - 340} {cx + 36} {tip - 312}"
                  f"Q{cx + 26} {tip - 296} {cx + 12} {tip - 312}Q{cx + 24} {tip - 322} {cx + 10} {tip - 324}Q{cx - 8} {tip - 320} {cx + 10} {tip - 284}Z",
                  NEBEL, width=INK, extra=op))
    hy = tip - 190
    augen(svg, [(cx - 30, hy), (cx + 30, hy)], 13, 17, augen_art)
    for x in (cx - 54, cx + 54):
        svg.add(f'<ellipse cx="{x}" cy="{hy + 28}" rx="15" ry="9" fill="{WANGE}" opacity="0.55"/>')
    if mund == "open":
        svg.add(shape(f"M{cx - 14} {hy + 30}Q{cx} {hy + 34} {cx + 14} {hy + 30}Q{cx + 10} {hy + 50} {cx} {hy + 50}Q{cx - 10} {hy + 50} {cx - 14} {hy + 30}Z", "#b5423a", width=4))
    else:
        svg.add(line(f"M{cx - 14} {hy + 30}Q{cx} {hy + 42} {cx + 14} {hy + 30}", TINTE, 4.5))
    arms = {"ruhe": [(-1, (-40, 30)), (1, (40, 30))], "wink": [(-1, (-40, 30)), (1, (56, -60))],
            "zeig": [(-1, (-40, 30)), (1, (90, -10))], "hoch": [(-1, (-60, -60)), (1, (60, -60))]}[arme]
    for side, (dx, dy) in arms:
        sx, sy = cx + side * 90, tip - 140
        svg.add(shape(smooth([(sx, sy - 16), (sx + dx * 0.6, sy + dy * 0.6 - 14), (sx + dx, sy + dy - 10), (sx + dx + side * 16, sy + dy + 4),
                              (sx + dx, sy + dy + 16), (sx + dx * 0.5, sy + dy * 0.5 + 16), (sx, sy + 16)], tension=0.18),
                      NEBEL, width=INK, extra=op))
    return svg
