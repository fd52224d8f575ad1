"""Writes the story pictures art/geschichten/<key>_<n>.svg, one per line of the story table."""

import sys

import geschichten_a
import geschichten_b
import geschichten_c

MODULE = (geschichten_a, geschichten_b, geschichten_c)


def bilder():
    out = {}
    for m in MODULE:
        out.update(m.BILDER)
    return out


def main(nur=()):
    """Writes every story picture, or those whose names start with one of `nur`."""
    for name, bauen in bilder().items():
        if not nur or any(name.startswith(k) for k in nur):
            bauen().save(f"geschichten/{name}.svg")


if __name__ == "__main__":
    main(sys.argv[1:])
