#!/usr/bin/env python3
"""Fails when a colour is written outside the design tokens.

Usage: colours_test.py path/to/src

Colours are design tokens (shared/design/tokens.json). QML takes them from ZvTheme and derives
shades with Qt.alpha or Qt.tint: never a hex literal, a named colour ("white"; "transparent", the
absence of a colour, is allowed), Qt.rgba, Qt.hsla, Qt.rgb or Qt.hsl. C++ outside shared/design
takes them from zelvo::tokens: never a hex colour (a six- or eight-digit hex number where a colour
is made or named) nor a QColor built from numbers.
"""

import re
import sys
from pathlib import Path

NAMED = ("white|black|red|green|blue|gray|grey|yellow|orange|purple|magenta|cyan|pink|brown|"
         "silver|gold|navy|teal|maroon|olive|lime|aqua|fuchsia|darkgray|lightgray|darkgrey|"
         "lightgrey")
QML_COLOUR = re.compile(r'"#[0-9A-Fa-f]{3,8}"|Qt\.(?:rgba|hsla|rgb|hsl|hsva|hsv)\(|"(?:' + NAMED +
                        r')"', re.IGNORECASE)
CPP_HEX = re.compile(r"\b0x(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})u?\b")
CPP_COLOUR_CONTEXT = re.compile(r"QColor|QRgb|qRgba?\(|rgba?\(|[Aa]lpha\(|[Cc]olou?r|[Ff]ill|"
                                r"[Gg]radient|[Tt]int|[Gg]low|[Ss]hadow")
CPP_NUMBERED_COLOUR = re.compile(r"QColor\(\s*(?:0x[0-9A-Fa-f]+|\d+)\s*,|QColor\(\s*0x")


def lines_of(source: Path, pattern: str):
    for path in sorted(source.rglob(pattern)):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            yield path, number, line


def qml_colours(source: Path) -> list[str]:
    return [f"{path.relative_to(source)}:{number}: {line.strip()}"
            for path, number, line in lines_of(source, "*.qml") if QML_COLOUR.search(line)]


def cpp_colours(source: Path) -> list[str]:
    design = source / "shared" / "design"
    found = []
    for pattern in ("*.cpp", "*.h"):
        for path, number, line in lines_of(source, pattern):
            if design in path.parents:
                continue
            code = line.split("//")[0]
            if CPP_NUMBERED_COLOUR.search(code) or (CPP_HEX.search(code) and
                                                     CPP_COLOUR_CONTEXT.search(code)):
                found.append(f"{path.relative_to(source)}:{number}: {line.strip()}")
    return found


def main() -> None:
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source = Path(sys.argv[1])
    found = qml_colours(source)
    if found:
        print("colours written in QML instead of taken from ZvTheme:\n" + "\n".join(found))
    written = cpp_colours(source)
    if written:
        print("colours written in C++ instead of taken from zelvo::tokens:\n" + "\n".join(written))
    if found or written:
        sys.exit(1)


if __name__ == "__main__":
    main()
