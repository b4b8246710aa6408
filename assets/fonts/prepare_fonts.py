#!/usr/bin/env python3
"""Builds the bundled font files from their upstream packages.

Usage: prepare_fonts.py UNBOUNDED_FILES READEX_FILES MANROPE_DIR OUTPUT_DIR

UNBOUNDED_FILES and READEX_FILES are the "files" folders of the @fontsource packages after
woff2_decompress has turned their WOFF2 files into TTF files; MANROPE_DIR holds Debian's
fonts-manrope TTF files. See README.md beside this script for the whole procedure.
"""

import sys
from pathlib import Path

from fontTools.merge import Merger
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph

WEIGHT_NAMES = {500: "Medium", 600: "SemiBold", 700: "Bold", 800: "ExtraBold"}
DIGITS = [ord(c) for c in "0123456789"]
# The bidirectional formatting characters: the Arabic letter mark, the left-to-right and
# right-to-left marks, embeddings and overrides, and the isolates.
DIRECTION_MARKS = [0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)]
DIRECTION_MARK_GLYPH = "directionmark"


def set_family(font: TTFont, family: str, weight: int) -> None:
    """Names the face so that every platform sees one family with one face per weight."""
    style = WEIGHT_NAMES[weight]
    names = font["name"]
    for name_id in (1, 16):
        names.setName(family, name_id, 3, 1, 0x409)
    for name_id in (2, 17):
        names.setName(style, name_id, 3, 1, 0x409)
    names.setName(f"{family} {style}", 4, 3, 1, 0x409)
    names.setName(f"{family.replace(' ', '')}-{style}", 6, 3, 1, 0x409)
    names.removeNames(platformID=1)
    font["OS/2"].usWeightClass = weight


def map_direction_marks(font: TTFont) -> None:
    """Maps the bidirectional formatting characters the font lacks to one empty glyph of no width.

    The interface starts its texts with a direction mark; a font without a glyph for it makes the
    text engine load a system font for that one invisible character.
    """
    missing = [code for code in DIRECTION_MARKS if code not in font.getBestCmap()]
    if not missing:
        return
    if DIRECTION_MARK_GLYPH not in font.getGlyphOrder():
        font.setGlyphOrder(font.getGlyphOrder() + [DIRECTION_MARK_GLYPH])
        empty = Glyph()
        empty.numberOfContours = 0
        font["glyf"][DIRECTION_MARK_GLYPH] = empty
        font["hmtx"][DIRECTION_MARK_GLYPH] = (0, 0)
    for table in font["cmap"].tables:
        if table.isUnicode():
            for code in missing:
                table.cmap[code] = DIRECTION_MARK_GLYPH


def save(font: TTFont, path: Path) -> None:
    """Saves a prepared font, its direction marks mapped."""
    map_direction_marks(font)
    font.save(path)


def tabular_substitutions(font: TTFont) -> dict[str, str]:
    """The single substitutions of the font's "tnum" feature, glyph name to glyph name."""
    gsub = font["GSUB"].table
    mapping: dict[str, str] = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "tnum":
            continue
        for index in record.Feature.LookupListIndex:
            lookup = gsub.LookupList.Lookup[index]
            for subtable in lookup.SubTable:
                if lookup.LookupType == 7:
                    subtable = subtable.ExtSubTable
                mapping.update(getattr(subtable, "mapping", {}))
    return mapping


def freeze_tabular_figures(font: TTFont) -> None:
    """Points the character map at the tabular alternates, so the figures are tabular by default."""
    substitutions = tabular_substitutions(font)
    if not all(font.getBestCmap().get(code) in substitutions for code in DIGITS):
        sys.exit("the font has no tabular alternates for all ten digits")
    for table in font["cmap"].tables:
        for code, glyph in list(table.cmap.items()):
            if glyph in substitutions:
                table.cmap[code] = substitutions[glyph]


def main(unbounded: Path, readex: Path, manrope: Path, output: Path) -> None:
    output.mkdir(parents=True, exist_ok=True)

    for weight in (500, 600):
        font = TTFont(unbounded / f"unbounded-latin-{weight}-normal.ttf")
        set_family(font, "Unbounded", weight)
        save(font, output / f"Unbounded-{WEIGHT_NAMES[weight]}.ttf")

    numeric = TTFont(unbounded / "unbounded-latin-500-normal.ttf")
    freeze_tabular_figures(numeric)
    set_family(numeric, "Unbounded Numeric", 500)
    save(numeric, output / "UnboundedNumeric-Medium.ttf")

    for weight in (500, 600, 700):
        parts = [str(readex / f"readex-pro-{subset}-{weight}-normal.ttf") for subset in ("latin", "arabic")]
        merged = Merger().merge(parts)
        set_family(merged, "Readex Pro", weight)
        save(merged, output / f"ReadexPro-{WEIGHT_NAMES[weight]}.ttf")

    for weight in (500, 600, 700, 800):
        font = TTFont(manrope / f"Manrope-{WEIGHT_NAMES[weight]}.ttf")
        set_family(font, "Manrope", weight)
        save(font, output / f"Manrope-{WEIGHT_NAMES[weight]}.ttf")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*(Path(argument) for argument in sys.argv[1:]))
