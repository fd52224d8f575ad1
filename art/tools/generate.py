"""Writes every generated picture of art/ and the meta.json files measured from them.

Run with python3 art/tools/generate.py after changing a generator; commit the results.
"""

import baumhaus
import geschichten
import gelaende
import liora
import pflanzen
import pips
import tagebuch
import titelbild
import wald
import wimsel


def main():
    for module in (wimsel, pips, liora, gelaende, wald, pflanzen, baumhaus, titelbild, geschichten,
                   tagebuch):
        module.main()


if __name__ == "__main__":
    main()
