#!/usr/bin/env python3
"""Draws the component gallery's demo pictures: 2:3 posters and 16:9 stills.

Every picture is abstract art made from gradients and simple shapes with the drawing helpers of
the onboarding pictures (assets/onboarding/generate_pictures.py), which also draw the two
pictures both places show. Run from anywhere:

    python3 assets/demo/generate_pictures.py

The output is deterministic, so running it again reproduces the committed files.
"""

import importlib.util
import math
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location(
    "onboarding_pictures", HERE.parent / "onboarding" / "generate_pictures.py")
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

Canvas, POSTER, STILL = art.Canvas, art.POSTER, art.STILL
hex_colour, mix, vertical = art.hex_colour, art.mix, art.vertical


def irontide():
    picture = Canvas(POSTER)
    picture.paint(vertical(hex_colour("#16324A"), hex_colour("#04080E")))
    picture.glow(0.5, 0.2, 0.5, hex_colour("#7CC4FF"), 0.35)

    def sea(u, v, current):
        crest = 0.62 + 0.035 * math.sin(u * 11.0) + 0.02 * math.sin(u * 23.0 + 1.3)
        if v > crest:
            return mix(hex_colour("#1D4E6B"), hex_colour("#050B12"), (v - crest) / (1 - crest))
        return current

    picture.paint(sea)
    hull = [(0.30, 0.52, 0.70, 0.60), (0.36, 0.40, 0.42, 0.52), (0.55, 0.34, 0.60, 0.52)]
    picture.boxes(hull, hex_colour("#0A1018"))
    picture.boxes([(0.33 + 0.06 * i, 0.55, 0.35 + 0.06 * i, 0.57) for i in range(6)],
                  hex_colour("#FFC65C"))
    return picture


def northbound():
    picture = Canvas(POSTER)
    picture.paint(vertical(hex_colour("#0B1630"), hex_colour("#2B5A6E")))
    picture.glow(0.3, 0.25, 0.4, hex_colour("#5BD69B"), 0.35)
    picture.glow(0.7, 0.18, 0.35, hex_colour("#7CC4FF"), 0.3)

    def snow(u, v, current):
        peak = 0.55 - 0.18 * max(0.0, 1 - abs(u - 0.45) * 2.6)
        if v > peak:
            return mix(hex_colour("#DDE7EE"), hex_colour("#7E95A6"), (v - peak) / (1 - peak))
        return current

    picture.paint(snow)
    picture.boxes([(0.495, 0.60 + 0.05 * i, 0.505, 0.63 + 0.05 * i) for i in range(8)],
                  hex_colour("#1C2A36"))
    return picture


def avar():
    picture = Canvas(POSTER)
    picture.paint(vertical(hex_colour("#2A0E3F"), hex_colour("#0A0612")))
    picture.glow(0.5, 0.45, 0.6, hex_colour("#6A2BD9"), 0.55)
    picture.disc(0.5, 0.45, 0.22, hex_colour("#C9A2FF"), ring=0.01)
    picture.disc(0.5, 0.45, 0.08, hex_colour("#FF9663"))
    picture.boxes([(0.0, 0.82, 1.0, 1.0)], hex_colour("#08040E"))
    return picture


def neon_street():
    picture = Canvas(STILL)
    picture.paint(vertical(hex_colour("#1B0B2E"), hex_colour("#07050D")))
    picture.glow(0.25, 0.35, 0.35, hex_colour("#FF3DA8"), 0.5)
    picture.glow(0.78, 0.4, 0.3, hex_colour("#7CC4FF"), 0.45)
    picture.boxes([(0.08, 0.2, 0.12, 0.7), (0.84, 0.25, 0.88, 0.75)], hex_colour("#FF6BC8"))
    picture.boxes([(0.0, 0.78, 1.0, 1.0)], hex_colour("#0C0814"))
    picture.boxes([(0.1 * i, 0.86, 0.1 * i + 0.05, 0.87) for i in range(10)],
                  hex_colour("#FF9FD8"))
    return picture


def episode():
    picture = Canvas(STILL)
    picture.paint(vertical(hex_colour("#3A1A0E"), hex_colour("#0E0806")))
    picture.glow(0.35, 0.5, 0.45, hex_colour("#FF7A3D"), 0.55)
    picture.disc(0.35, 0.5, 0.16, hex_colour("#FFC65C"))
    picture.boxes([(0.6, 0.3, 0.64, 1.0), (0.7, 0.45, 0.75, 1.0), (0.82, 0.38, 0.86, 1.0)],
                  hex_colour("#120A08"))
    return picture


def signal():
    picture = Canvas(STILL)
    picture.paint(vertical(hex_colour("#0E2238"), hex_colour("#2A1030")))
    picture.glow(0.5, 0.3, 0.5, hex_colour("#7CC4FF"), 0.4)
    for radius in (0.12, 0.2, 0.28):
        picture.disc(0.5, 0.3, radius, hex_colour("#9FD6FF"), ring=0.008)
    picture.boxes([(0.49, 0.3, 0.51, 1.0)], hex_colour("#0A0E18"))
    return picture


def main():
    pictures = {"p-meridian.jpg": art.meridian, "p-irontide.jpg": irontide,
                "p-northbound.jpg": northbound, "p-avar.jpg": avar,
                "b-neon.jpg": neon_street, "b-stadium.jpg": art.stadium, "b-signal.jpg": signal,
                "e-1.jpg": episode}
    for name, draw in pictures.items():
        draw().save(name, HERE)


if __name__ == "__main__":
    main()
