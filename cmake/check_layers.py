#!/usr/bin/env python3
"""Fails when a source includes a layer above its own.

The layers, lowest first: core, data, shared, features, app; a layer may include its own and
those below it. The player's engine, a library of its own below the screens, may include no other
feature. The embedding layer beside them all may include only the clock and scheduler and the
message channels.

Usage: check_layers.py SOURCE_ROOT STAMP
"""
import pathlib
import re
import sys

LAYERS = ["core", "data", "shared", "features", "app"]
PLAYER_ENGINE = "features/player/engine/"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def problems_of(relative, text):
    layer = relative.split("/")[0]
    engine = relative.startswith(PLAYER_ENGINE)
    for included in INCLUDE.findall(text):
        top = included.split("/")[0]
        if top not in LAYERS:
            continue
        if LAYERS.index(top) > LAYERS.index(layer):
            yield f"{relative}: {layer} includes {included}, which is in {top} above it"
        elif engine and top == "features" and not included.startswith(PLAYER_ENGINE):
            yield f"{relative}: the player's engine includes the screens' {included}"


def engine_problems_of(relative, text):
    for included in INCLUDE.findall(text):
        top = included.split("/")[0]
        if top in LAYERS and not included.startswith(("core/time/", "core/channels/")):
            yield f"{relative}: the embedding layer includes {included}"


def main():
    root = pathlib.Path(sys.argv[1])
    found = []
    for folder, check in (("src", problems_of), ("engine", engine_problems_of)):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                relative = path.relative_to(root / folder).as_posix()
                found.extend(check(relative, path.read_text(encoding="utf-8")))
    if found:
        print("Includes against the direction of the layers:", *found, sep="\n  ", file=sys.stderr)
        return 1
    pathlib.Path(sys.argv[2]).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
