#!/usr/bin/env python3
"""Fails on what the include roots cannot stop: how includes are spelled and who uses whom.

The layers, lowest first: core, data, shared, features, app; a layer may use its own and those
below it. The compiler holds the direction itself, since each library sees only the include roots
of the layers it may use. This check holds what it cannot see:

- every include of the application's sources names its file by its path from src/, in quotes,
  so no include reaches a file through the folder it stands in;
- a feature area (the first folder under features/) uses no other area: what several areas share
  stands in a kit under features/common/, which uses kits alone; the player's engine, a library of
  its own beneath the screens, is open to every area and uses no other feature;
- a QML file uses no QML type of a layer above its own, nor of another feature area outside the
  kits; a type belongs where its .qml file or its registering C++ header stands;
- the embedding layer uses only the clock and scheduler and the message channels;
- only the app uses what the embedding layer offers it.

Usage: check_layers.py SOURCE_ROOT STAMP
"""
import pathlib
import re
import sys

LAYERS = ["core", "data", "shared", "features", "app"]
KITS = "features/common/"
PLAYER_ENGINE = "features/player/engine/"
ENGINE_MAY_USE = ("core/time/", "core/channels/", "engine/")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)
GENERATED = re.compile(r"(^moc_.*\.cpp|\.moc)$")


def area_of(relative):
    """The layer, or for a feature its area ("features/live", "features/common"), of a path."""
    parts = relative.split("/")
    if parts[0] == "features" and len(parts) > 2:
        if relative.startswith(PLAYER_ENGINE):
            return PLAYER_ENGINE.rstrip("/")
        return "/".join(parts[:2])
    return parts[0]


def use_problem(user, used):
    """Why the file at `user` may not use what stands at `used` (paths from src/), or None."""
    layer, used_layer = user.split("/")[0], used.split("/")[0]
    if used_layer not in LAYERS:
        return None
    if LAYERS.index(used_layer) > LAYERS.index(layer):
        return f"{layer} uses {used}, which is in {used_layer} above it"
    if layer != "features" or used_layer != "features":
        return None
    area, used_area = area_of(user), area_of(used)
    if area == used_area:
        return None
    if area == PLAYER_ENGINE.rstrip("/"):
        return f"the player's engine uses the screens' {used}"
    if used_area == PLAYER_ENGINE.rstrip("/"):
        return None
    if area == "features/common":
        if used_area != "features/common":
            return f"a kit of features/common uses the feature area {used_area} ({used})"
        return None
    if used_area != "features/common":
        return f"{area} uses {used} of the feature area {used_area}; share it through a kit of {KITS}"
    return None


def include_problems(relative, text):
    for included in ANGLED.findall(text):
        if included.split("/")[0] in LAYERS + ["engine"]:
            yield f"{relative}: includes <{included}>; the application's files are included in quotes"
    for included in QUOTED.findall(text):
        top = included.split("/")[0]
        if GENERATED.search(included):
            continue
        if "/" not in included:
            yield f"{relative}: includes \"{included}\" by its bare name; name it by its path from src/"
        elif top in ("src", "engine") and not (top == "engine" and relative.startswith("app/")):
            yield f"{relative}: includes \"{included}\", which is not a path from its include roots"
        else:
            problem = use_problem(relative, included)
            if problem:
                yield f"{relative}: {problem}"


def engine_problems(relative, text):
    for included in QUOTED.findall(text):
        top = included.split("/")[0]
        if (top in LAYERS or top in ("src", "engine")) and not included.startswith(ENGINE_MAY_USE):
            yield f"engine/{relative}: the embedding layer includes {included}"


REGISTERED = re.compile(r"\b(QML_ELEMENT|QML_NAMED_ELEMENT\((\w+)\)|QML_VALUE_TYPE\((\w+)\))")
CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;]*$", re.M)
COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def qml_types(src):
    """Every QML type of the module by name, with the files (paths from src/) that make it."""
    types = {}
    for path in src.rglob("*.qml"):
        types.setdefault(path.stem, set()).add(path.relative_to(src).as_posix())
    for path in src.rglob("*.h"):
        relative = path.relative_to(src).as_posix()
        text = path.read_text(encoding="utf-8")
        classes = [(m.start(), m.group(1)) for m in CLASS.finditer(text)]
        for mark in REGISTERED.finditer(text):
            owners = [name for start, name in classes if start < mark.start()]
            name = mark.group(2) or mark.group(3) or (owners[-1] if owners else None)
            if name:
                types.setdefault(name, set()).add(relative)
    return types


TYPE_NAME = re.compile(r"(?<![\w.])([A-Z]\w*)")
PROPERTY_TYPE = re.compile(r"\bproperty\s+(\w+)")


def qml_problems(src, types):
    for path in sorted(src.rglob("*.qml")):
        relative = path.relative_to(src).as_posix()
        text = COMMENT_OR_STRING.sub("", path.read_text(encoding="utf-8"))
        # Types by their names; a value type is named where a property is declared.
        used = set(TYPE_NAME.findall(text)) | set(PROPERTY_TYPE.findall(text))
        for name in sorted(used & types.keys()):
            problems = [use_problem(relative, maker) for maker in sorted(types[name])]
            if all(problems):
                yield f"{relative}: uses the QML type {name}: {problems[0]}"


def main():
    root = pathlib.Path(sys.argv[1])
    src = root / "src"
    found = []
    for folder, check in ((src, include_problems), (root / "engine", engine_problems)):
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".h", ".cpp"):
                relative = path.relative_to(folder).as_posix()
                found.extend(check(relative, path.read_text(encoding="utf-8")))
    found.extend(qml_problems(src, qml_types(src)))
    if found:
        print("Uses against the structure of the layers:", *found, sep="\n  ", file=sys.stderr)
        return 1
    pathlib.Path(sys.argv[2]).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
