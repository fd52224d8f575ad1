"""The walk of the game's animals in four frames: two groups of legs swing in turn."""

import math


def schritt(phase, gruppe, weite, hoehe):
    """Foot shift and lift of a leg of `gruppe` (0 or 1) in frame `phase` (0..3), and how far
    it is through its swing (0 on the ground, 1 at the top)."""
    p = phase * math.pi / 2 + (math.pi if gruppe else 0.0)
    schwung = max(0.0, math.cos(p))
    return weite * math.sin(p), hoehe * schwung, schwung
