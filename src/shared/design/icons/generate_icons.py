#!/usr/bin/env python3
"""Turns icons.json into the constant icon table and the QML-facing icon values.

Usage: generate_icons.py ICONS_JSON TABLE_HEADER QOBJECT_HEADER

icons.json lists the 78 icons in their fixed order. Each icon has a name, its drawing operations
and optionally "mirrorInRtl" (true) and "label" (the centre x of a small "10"). An operation is a
path written as text, stroked in the set's stroke (width 1.8, round caps and joins), or an object:
{"fill": path} for a solid shape, or {"stroke": path, "width": w, "cap": c, "join": j} for another
stroke. A path is a sequence of commands on the 24-unit grid, origin top-left, y down:

  M x y                 move to                     \\
  L x y                 line to                      |  one operation each of the path
  H x / V y             horizontal / vertical line   |  program (opcodes 0, 1, 2 and 3)
  C x1 y1 x2 y2 x y     cubic Bezier to (x, y)       |
  Z                     close the contour           /
  O cx cy r             a whole circle, clockwise, as four cubics
  R x y w h r           a rounded rectangle, clockwise
  A cx cy rx ry a0 a1   an elliptic arc from angle a0 to a1 (degrees from three o'clock, growing
                        clockwise; a1 below a0 runs anticlockwise), as cubics of at most 90
                        degrees; it begins with a move, or with a line from the current point when
                        the path has one

The build stops, naming the icon, when the count, the order or a program is wrong.
"""

import json
import math
import re
import sys
from pathlib import Path

ORDER = (
    "home live film series heart heartFill user userPlus search cast "
    "bell play pause plus info share settings chevR chevL chevD "
    "chevU back close check lock unlock grid list mic filter "
    "star clock calendar globe volume sun moon aspect rotate fullscreen "
    "pip cc audio speed hd prev next rew fwd epg "
    "edit trash wifiOff server alert refresh link file upload key "
    "shield palette database eye eyeOff grip more trailer history trending "
    "logout playlist backspace cpu autoplay translate signal sliders"
).split()

GRID = 24.0
STROKE = {"width": 1.8, "cap": "round", "join": "round"}
CAPS = {"butt": "Qt::FlatCap", "round": "Qt::RoundCap", "square": "Qt::SquareCap"}
JOINS = {"miter": "Qt::MiterJoin", "round": "Qt::RoundJoin", "bevel": "Qt::BevelJoin"}
ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Z": 0, "O": 3, "R": 5, "A": 6}
NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)")
TOKEN = re.compile(r"[A-Za-z]|" + NUMBER.pattern)
MOVE, LINE, CUBIC, CLOSE = 0, 1, 2, 3
# The control distance of a cubic that follows a quarter of a unit circle.
KAPPA = 4 * (math.sqrt(2) - 1) / 3


class ProgramError(Exception):
    pass


def arc(cx, cy, rx, ry, a0, a1):
    """Cubics along an ellipse from a0 to a1 degrees, each spanning at most 90 degrees."""
    pieces = max(1, math.ceil(abs(a1 - a0) / 90 - 1e-9))
    step = math.radians(a1 - a0) / pieces
    k = 4 / 3 * math.tan(step / 4)
    start = math.radians(a0)
    curves = []
    for index in range(pieces):
        t0 = start + index * step
        t1 = t0 + step
        p0 = (cx + rx * math.cos(t0), cy + ry * math.sin(t0))
        p3 = (cx + rx * math.cos(t1), cy + ry * math.sin(t1))
        c1 = (p0[0] - k * rx * math.sin(t0), p0[1] + k * ry * math.cos(t0))
        c2 = (p3[0] + k * rx * math.sin(t1), p3[1] - k * ry * math.cos(t1))
        curves.append((c1, c2, p3))
    first = (cx + rx * math.cos(start), cy + ry * math.sin(start))
    return first, curves


def program_of(text):
    """The flat opcode program of one path text."""
    tokens = TOKEN.findall(text)
    if "".join(tokens) != re.sub(r"[\s,]+", "", text):
        raise ProgramError(f"unreadable path text {text!r}")
    program = []
    current = None  # the current point, None before a move and after a close
    position = 0
    while position < len(tokens):
        command = tokens[position]
        if command not in ARITY:
            raise ProgramError(f"unknown command {command!r}")
        arguments = tokens[position + 1:position + 1 + ARITY[command]]
        if len(arguments) != ARITY[command] or not all(NUMBER.fullmatch(t) for t in arguments):
            raise ProgramError(f"{command} takes {ARITY[command]} numbers")
        values = [float(value) for value in arguments]
        position += 1 + ARITY[command]
        if current is None and command in "LHVCZ":
            raise ProgramError(f"{command} needs a current point: begin with M, O, R or A")
        if command == "M":
            program += [MOVE, *values]
            current = tuple(values)
        elif command in "LHV":
            point = {"L": lambda: tuple(values), "H": lambda: (values[0], current[1]),
                     "V": lambda: (current[0], values[0])}[command]()
            program += [LINE, *point]
            current = point
        elif command == "C":
            program += [CUBIC, *values]
            current = tuple(values[4:])
        elif command == "Z":
            program.append(CLOSE)
            current = None
        elif command == "O":
            cx, cy, r = values
            first, curves = arc(cx, cy, r, r, 0, 360)
            program += [MOVE, *first]
            for c1, c2, end in curves:
                program += [CUBIC, *c1, *c2, *end]
            program.append(CLOSE)
            current = None
        elif command == "R":
            x, y, w, h, r = values
            if r < 0 or 2 * r > min(w, h):
                raise ProgramError("a rounded rectangle's radius is at most half its side")
            k = KAPPA * r
            program += [MOVE, x + r, y, LINE, x + w - r, y,
                        CUBIC, x + w - r + k, y, x + w, y + r - k, x + w, y + r,
                        LINE, x + w, y + h - r,
                        CUBIC, x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h,
                        LINE, x + r, y + h,
                        CUBIC, x + r - k, y + h, x, y + h - r + k, x, y + h - r,
                        LINE, x, y + r,
                        CUBIC, x, y + r - k, x + r - k, y, x + r, y, CLOSE]
            current = None
        else:  # A
            first, curves = arc(*values)
            program += [MOVE if current is None else LINE, *first]
            for c1, c2, end in curves:
                program += [CUBIC, *c1, *c2, *end]
            current = curves[-1][2]
    if not program:
        raise ProgramError("an empty path")
    check_points(program)
    return program


def check_points(program):
    """Every coordinate of the program lies on the grid."""
    position = 0
    while position < len(program):
        opcode = program[position]
        count = {MOVE: 2, LINE: 2, CUBIC: 6}.get(opcode, 0)
        for value in program[position + 1:position + 1 + count]:
            if not math.isfinite(value) or value < -1e-9 or value > GRID + 1e-9:
                raise ProgramError(f"the point {value:g} lies outside the 24-unit grid")
        position += 1 + count


def operation_of(entry):
    """(program, stroke, width, cap, join) of one operation."""
    if isinstance(entry, str):
        return program_of(entry), True, STROKE["width"], STROKE["cap"], STROKE["join"]
    if not isinstance(entry, dict):
        raise ProgramError("an operation is a path text or an object")
    if set(entry) == {"fill"}:
        return program_of(entry["fill"]), False, 0.0, STROKE["cap"], STROKE["join"]
    if "stroke" not in entry or not set(entry) <= {"stroke", "width", "cap", "join"}:
        raise ProgramError(f"an operation object has fill, or stroke with width, cap and join: "
                           f"{sorted(entry)}")
    width = entry.get("width", STROKE["width"])
    cap = entry.get("cap", STROKE["cap"])
    join = entry.get("join", STROKE["join"])
    if not isinstance(width, (int, float)) or not 0 < width <= 4:
        raise ProgramError(f"a stroke width lies in (0, 4], not {width!r}")
    if cap not in CAPS or join not in JOINS:
        raise ProgramError(f"unknown cap or join {cap!r}, {join!r}")
    return program_of(entry["stroke"]), True, float(width), cap, join


def display_name(name):
    return re.sub(r"([A-Z])", lambda match: "-" + match.group(1).lower(), name)


def read_icons(path):
    document = json.loads(Path(path).read_text(encoding="utf-8"))
    icons = document.get("icons") if isinstance(document, dict) else None
    if not isinstance(icons, list):
        sys.exit(f"{path}: the file holds an object with the list \"icons\"")
    names = [icon.get("name") if isinstance(icon, dict) else None for icon in icons]
    if len(icons) != len(ORDER):
        sys.exit(f"{path}: {len(icons)} icons, the set has {len(ORDER)}")
    for index, (name, expected) in enumerate(zip(names, ORDER)):
        if name != expected:
            sys.exit(f"{path}: icon {index + 1} is {name!r}, the set's order has {expected!r}")
    result = []
    for index, icon in enumerate(icons):
        where = f"{path}: icon {index + 1} ({icon['name']})"
        unknown = set(icon) - {"name", "ops", "mirrorInRtl", "label"}
        if unknown:
            sys.exit(f"{where}: unknown fields {sorted(unknown)}")
        mirror = icon.get("mirrorInRtl", False)
        label = icon.get("label")
        if not isinstance(mirror, bool):
            sys.exit(f"{where}: mirrorInRtl is true or false")
        if label is not None and (not isinstance(label, (int, float)) or not 0 <= label <= GRID):
            sys.exit(f"{where}: label is the centre x of the label on the grid")
        ops = icon.get("ops")
        if not isinstance(ops, list) or not ops:
            sys.exit(f"{where}: an icon has at least one operation")
        operations = []
        for number, entry in enumerate(ops):
            try:
                operations.append(operation_of(entry))
            except ProgramError as error:
                sys.exit(f"{where}, operation {number + 1}: {error}")
        result.append((icon["name"], operations, mirror, label))
    return result


HEADER = "// Generated from shared/design/icons/icons.json by generate_icons.py. Edit icons.json instead.\n"


def number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def table_header(icons):
    lines = [HEADER, "#pragma once", "", "#include <array>", "#include <cstdint>", "",
             '#include "shared/design/icons/icon_data.h"', "", "namespace zelvo {", "",
             "// The icons of the set, in their fixed order.",
             "enum class ZvIcons : std::uint8_t {"]
    lines += [f"  {name}," for name, _, _, _ in icons]
    lines += ["};", "", f"inline constexpr int kZvIconCount = {len(icons)};", "",
              "namespace icon_table {", ""]
    for index, (name, operations, _, _) in enumerate(icons):
        for op_index, (program, *_rest) in enumerate(operations):
            values = ", ".join(number(value) for value in program)
            lines.append(f"inline constexpr double k{index}_{op_index}[] = {{{values}}};")
        entries = ", ".join(
            f"{{k{index}_{op_index}, {'true' if stroke else 'false'}, {number(width)}, "
            f"{CAPS[cap]}, {JOINS[join]}}}"
            for op_index, (_, stroke, width, cap, join) in enumerate(operations))
        lines.append(f"inline constexpr ZvIconOp kOps{index}[] = {{{entries}}};  // {name}")
    lines += ["", f"inline constexpr std::array<ZvIconData, {len(icons)}> kIcons{{{{"]
    for index, (name, _, mirror, label) in enumerate(icons):
        label_text = f"ZvIconLabel{{{number(label)}}}" if label is not None else "std::nullopt"
        lines.append(f"    {{QLatin1StringView(\"{name}\"), QLatin1StringView(\"{display_name(name)}\"), "
                     f"kOps{index}, {'true' if mirror else 'false'}, {label_text}}},")
    lines += ["}};", "", "}  // namespace icon_table", "", "}  // namespace zelvo", ""]
    return "\n".join(lines)


def qobject_header(icons):
    properties = [f"  Q_PROPERTY(int {name} READ {name} CONSTANT)" for name, _, _, _ in icons]
    getters = [f"  int {name}() const {{ return int(ZvIcons::{name}); }}" for name, _, _, _ in icons]
    lines = [HEADER, "#pragma once", "", "#include <QObject>", "",
             '#include "shared/design/icons/icon_table.h"', "", "namespace zelvo {", "",
             "// Every icon as a constant property, so that QML names it as ZvIcons.home.",
             "class ZvIconValues : public QObject {", "  Q_OBJECT", *properties, "", " public:",
             "  using QObject::QObject;", "", *getters, "};", "", "}  // namespace zelvo", ""]
    return "\n".join(lines)


def write_if_changed(path, text):
    path = Path(path)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    icons = read_icons(sys.argv[1])
    write_if_changed(sys.argv[2], table_header(icons))
    write_if_changed(sys.argv[3], qobject_header(icons))


if __name__ == "__main__":
    main()
