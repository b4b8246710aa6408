#!/usr/bin/env python3
"""Fails when QML writes a radius, a spacing or a duration of its own instead of taking it from
ZvTheme.

Usage: qml_scales_test.py path/to/src

Radii, gaps, margins, paddings and animation times are design tokens (shared/design/tokens.json):
the space, radius and duration scales, or a component's named token. A property whose name ends in
radius, spacing, margin(s), padding, gap, duration or interval may hold 0, the sentinel -1 alone,
and numbers that scale or divide another value (`height / 2`, `0.14 * size`); any other number in
it is a literal the theme should hold.
"""

import re
import sys
from pathlib import Path

PROPERTY = re.compile(r"(?:^|[;{])\s*(?:readonly\s+)?(?:property\s+[\w<>]+\s+)?"
                      r"([A-Za-z_][\w.]*)\s*:\s*([^;{}]*)")
SCALED = re.compile(r"(?i)(radius|spacing|margins?|padding|gap|duration|interval)$")
NUMBER = re.compile(r"(?<![\w.])(\d+(?:\.\d+)?|\.\d+)(?![\w.])")
TEXT = re.compile(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'')


def code_of(line: str) -> str:
    return TEXT.sub('""', line).split("//")[0]


def literals(expression: str) -> list[str]:
    found = []
    if expression.strip() == "-1":
        return found
    for number in NUMBER.finditer(expression):
        before = expression[:number.start()].rstrip()
        after = expression[number.end():].lstrip()
        if float(number.group(1)) == 0 or before.endswith(("*", "/")) or after.startswith(("*", "/")):
            continue
        found.append(number.group(1))
    return found


def written_values(source: Path) -> list[str]:
    found = []
    for path in sorted(source.rglob("*.qml")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in PROPERTY.finditer(code_of(line)):
                if SCALED.search(match.group(1).split(".")[-1]) and literals(match.group(2)):
                    found.append(f"{path.relative_to(source)}:{number}: {line.strip()}")
                    break
    return found


def main() -> None:
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = written_values(Path(sys.argv[1]))
    if found:
        sys.exit("radii, spacings and durations written in QML instead of taken from ZvTheme:\n" +
                 "\n".join(found))


if __name__ == "__main__":
    main()
