#!/usr/bin/env python3
"""Draws the onboarding illustration pictures: three 2:3 posters and two 16:9 stills.

Every picture is abstract art made here from gradients and simple shapes, with the standard
library only; ffmpeg turns each drawing into a JPEG. Run from anywhere:

    python3 assets/onboarding/generate_pictures.py

The output is deterministic, so running it again reproduces the committed files.
"""

import math
import pathlib
import subprocess
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
POSTER = (300, 450)
STILL = (384, 216)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


class Canvas:
    def __init__(self, size):
        self.width, self.height = size
        self.pixels = [[(0.0, 0.0, 0.0)] * self.width for _ in range(self.height)]

    def paint(self, shader):
        """Sets every pixel to shader(x, y, current) with x and y from 0 to 1."""
        for y in range(self.height):
            row = self.pixels[y]
            v = (y + 0.5) / self.height
            for x in range(self.width):
                row[x] = shader((x + 0.5) / self.width, v, row[x])

    def glow(self, cx, cy, radius, colour, strength):
        aspect = self.width / self.height

        def shader(u, v, current):
            d = math.hypot((u - cx) * aspect, v - cy) / radius
            return mix(current, colour, strength * max(0.0, 1 - d) ** 2)

        self.paint(shader)

    def disc(self, cx, cy, radius, colour, ring=0.0):
        aspect = self.width / self.height
        soft = 1.5 / self.height

        def shader(u, v, current):
            d = math.hypot((u - cx) * aspect, v - cy)
            inside = 1 - smooth(radius - soft, radius + soft, d)
            if ring:
                inside *= smooth(radius - ring - soft, radius - ring + soft, d)
            return mix(current, colour, inside)

        self.paint(shader)

    def boxes(self, boxes, colour):
        """Solid rectangles (left, top, right, bottom), in fractions of the picture."""
        for left, top, right, bottom in boxes:
            for y in range(int(top * self.height), int(bottom * self.height)):
                row = self.pixels[y]
                for x in range(int(left * self.width), int(right * self.width)):
                    row[x] = colour

    def save(self, name, folder=HERE):
        data = bytearray()
        for row in self.pixels:
            for r, g, b in row:
                data += bytes((int(round(r)), int(round(g)), int(round(b))))
        with tempfile.NamedTemporaryFile(suffix=".ppm") as drawing:
            drawing.write(b"P6 %d %d 255\n" % (self.width, self.height) + bytes(data))
            drawing.flush()
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", drawing.name,
                            "-q:v", "4", str(folder / name)], check=True)


def vertical(top, bottom):
    return lambda u, v, current: mix(top, bottom, v)


def neon():
    art = Canvas(POSTER)
    art.paint(vertical(hex_colour("#1B0B2E"), hex_colour("#05040A")))
    art.glow(0.5, 0.38, 0.55, hex_colour("#FF3DA8"), 0.55)
    art.disc(0.5, 0.38, 0.24, hex_colour("#FF6BC8"), ring=0.012)
    art.disc(0.5, 0.38, 0.17, hex_colour("#7CC4FF"), ring=0.006)
    skyline = [(0.0, 0.70, 0.16, 1), (0.14, 0.62, 0.27, 1), (0.27, 0.74, 0.40, 1),
               (0.40, 0.58, 0.52, 1), (0.52, 0.68, 0.66, 1), (0.66, 0.60, 0.79, 1),
               (0.79, 0.72, 0.90, 1), (0.90, 0.66, 1.0, 1)]
    art.boxes(skyline, hex_colour("#07050D"))
    windows = [(0.44 + 0.03 * (i % 2), 0.62 + 0.04 * (i // 2), 0.46 + 0.03 * (i % 2),
                0.64 + 0.04 * (i // 2)) for i in range(6)]
    art.boxes(windows, hex_colour("#FF9FD8"))
    return art


def hollow():
    art = Canvas(POSTER)
    art.paint(vertical(hex_colour("#0F2A2E"), hex_colour("#040A0C")))
    art.glow(0.5, 0.3, 0.5, hex_colour("#FFC65C"), 0.45)
    art.disc(0.5, 0.3, 0.12, hex_colour("#FFD98A"))

    def crown(u, v, current):
        # Three peaks over a band, the district's crown.
        peak = 0.52 - 0.12 * abs(math.sin(u * math.pi * 3))
        if v > peak and v < 0.62:
            return mix(current, hex_colour("#0A1A1C"), 0.92)
        if v >= 0.62:
            return mix(hex_colour("#0A1A1C"), hex_colour("#020405"), (v - 0.62) / 0.38)
        return current

    art.paint(crown)
    art.boxes([(0.2 + 0.1 * i, 0.66, 0.23 + 0.1 * i, 0.69) for i in range(7)],
              hex_colour("#FFB347"))
    return art


def meridian():
    art = Canvas(POSTER)
    art.paint(vertical(hex_colour("#FF7A3D"), hex_colour("#3B0F2A")))
    art.glow(0.5, 0.55, 0.5, hex_colour("#FFE0A3"), 0.5)
    art.disc(0.5, 0.56, 0.2, hex_colour("#FFD27A"))

    def land(u, v, current):
        ridge = 0.6 + 0.06 * math.sin(u * 7.0) + 0.03 * math.sin(u * 17.0)
        if v > ridge:
            return mix(hex_colour("#2A0C1F"), hex_colour("#0B0410"), (v - ridge) / (1 - ridge))
        return current

    art.paint(land)
    art.boxes([(0.0, 0.80, 1.0, 0.805)], hex_colour("#FF9663"))
    return art


def stadium():
    art = Canvas(STILL)
    art.paint(vertical(hex_colour("#0A1430"), hex_colour("#1B2D52")))
    for cx in (0.12, 0.88):
        art.glow(cx, 0.12, 0.3, hex_colour("#EAF4FF"), 0.7)

    def pitch(u, v, current):
        if v < 0.52:
            return current
        depth = (v - 0.52) / 0.48
        spread = (u - 0.5) / (0.35 + 0.65 * depth)
        stripe = int((spread + 4) * 4) % 2
        base = hex_colour("#2E8B4E") if stripe else hex_colour("#267A43")
        return mix(base, hex_colour("#123D22"), 1 - depth)

    art.paint(pitch)
    art.boxes([(0.0, 0.44, 1.0, 0.52)], hex_colour("#101A2C"))
    art.boxes([(0.02 * i, 0.46, 0.02 * i + 0.01, 0.49) for i in range(0, 50, 3)],
              hex_colour("#FF7A3D"))
    art.boxes([(0.499, 0.52, 0.503, 1.0)], hex_colour("#D8F0DF"))
    return art


def hollow_still():
    art = Canvas(STILL)
    art.paint(vertical(hex_colour("#24405A"), hex_colour("#E08A4F")))
    art.glow(0.7, 0.72, 0.45, hex_colour("#FFC65C"), 0.6)
    towers = [(0.02, 0.48, 0.12, 1), (0.12, 0.36, 0.2, 1), (0.2, 0.56, 0.3, 1),
              (0.3, 0.3, 0.37, 1), (0.37, 0.5, 0.48, 1), (0.55, 0.42, 0.62, 1),
              (0.62, 0.6, 0.74, 1), (0.74, 0.34, 0.82, 1), (0.82, 0.52, 0.93, 1),
              (0.93, 0.44, 1.0, 1)]
    art.boxes(towers, hex_colour("#0E1420"))
    art.boxes([(0.14 + 0.03 * (i % 2), 0.42 + 0.08 * (i // 2), 0.155 + 0.03 * (i % 2),
                0.46 + 0.08 * (i // 2)) for i in range(8)], hex_colour("#FFB86B"))
    art.boxes([(0.76, 0.4 + 0.1 * i, 0.8, 0.44 + 0.1 * i) for i in range(5)],
              hex_colour("#FFB86B"))
    return art


def main():
    pictures = {"p-neon.jpg": neon, "p-hollow.jpg": hollow, "p-meridian.jpg": meridian,
                "b-stadium.jpg": stadium, "b-hollow.jpg": hollow_still}
    for name, draw in pictures.items():
        draw().save(name)


if __name__ == "__main__":
    main()
