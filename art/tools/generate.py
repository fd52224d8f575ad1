"""Writes every generated picture of art/ and the meta.json files measured from them.

Run with python3 art/tools/generate.py after changing a generator; commit the results.
"""

import alm
import almsommer
import alpen
import baumhaus
import dora_posen
import dohle
import gefaehrten
import geschichten
import gelaende
import heimflug
import heustadel
import karla_posen
import level02
import liora
import luftschiff
import pflanzen
import pips
import portraets
import savanne_posen
import schaetze
import sturm
import strand
import tagebuch
import titelbild
import treibgut
import wald
import wimsel
import zapfen
import windwichtel
import wueste
import wuestennacht
import oase


def main():
    for module in (wimsel, pips, liora, gelaende, wald, pflanzen, baumhaus, titelbild, geschichten,
                   tagebuch, zapfen, treibgut, karla_posen, dora_posen, savanne_posen, portraets,
                   schaetze, gefaehrten, luftschiff, dohle, windwichtel, alpen, alm,
                   heustadel, almsommer, strand, heimflug, sturm, wueste, wuestennacht, oase,
                   level02):
        module.main()


if __name__ == "__main__":
    main()
