#!/usr/bin/env python3
"""Packs square 32-bit PNG pictures into one Windows icon file, each picture kept as PNG.

usage: pack_icon.py ICON PICTURE...
Every picture must be an 8-bit RGBA PNG (32 bits per pixel) of 1 to 256 pixels square.
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA = 6


def square_side(picture: bytes, name: str) -> int:
    if picture[:8] != PNG_SIGNATURE or picture[12:16] != b"IHDR":
        raise SystemExit(f"{name}: not a PNG picture")
    width, height, depth, colour = struct.unpack(">IIBB", picture[16:26])
    if width != height or not 1 <= width <= 256 or depth != 8 or colour != RGBA:
        raise SystemExit(f"{name}: not a square 32-bit RGBA picture of at most 256 pixels")
    return width


def icon_file(pictures: list[tuple[int, bytes]]) -> bytes:
    directory = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    for side, picture in pictures:
        # A side of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, 32, len(picture),
                                 offset)
        offset += len(picture)
    return directory + b"".join(picture for _, picture in pictures)


def main() -> None:
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    pictures = []
    for name in sys.argv[2:]:
        with open(name, "rb") as file:
            picture = file.read()
        pictures.append((square_side(picture, name), picture))
    pictures.sort(key=lambda entry: entry[0])
    with open(sys.argv[1], "wb") as file:
        file.write(icon_file(pictures))


if __name__ == "__main__":
    main()
