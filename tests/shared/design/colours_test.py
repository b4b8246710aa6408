#!/usr/bin/env python3
"""Fails when a QML file writes a colour of its own instead of taking it from ZvTheme.

Usage: qml_colours_test.py path/to/src

Colours are design tokens (shared/design/tokens.json); QML derives shades from them with
Qt.alpha or Qt.tint, never with a hex literal or Qt.rgba.
"""

import re
import sys
from pathlib import Path

WRITTEN_COLOUR = re.compile(r'"#[0-9A-Fa-f]{3,8}"|Qt\.rgba\(')


def written_colours(source: Path) -> list[str]:
    found = []
    for path in sorted(source.rglob("*.qml")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if WRITTEN_COLOUR.search(line):
                found.append(f"{path.relative_to(source)}:{number}: {line.strip()}")
    return found


def main() -> None:
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = written_colours(Path(sys.argv[1]))
    if found:
        sys.exit("colours written in QML instead of taken from ZvTheme:\n" + "\n".join(found))


if __name__ == "__main__":
    main()
