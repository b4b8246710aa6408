#!/usr/bin/env python3
"""Turns tokens.json into the C++ constants and the QML-facing token object.

Usage: generate_tokens.py TOKENS_JSON CONSTANTS_HEADER QOBJECT_HEADER

Every design value is written once, in tokens.json; both outputs are generated from it, so the
C++ code and the QML singleton cannot drift apart.

Sizes come as scales and as component tokens. "space" (gaps, margins and paddings) and "radii"
(corner radii) are scales whose steps are numbered from the smallest up; "durations" opens with
its scale, durationInstant to durationSlowest. A size or time only one component uses is a token
named after that component, in "metrics" or "durations", never a number written in QML.

Tables (the "tables" group) hold values that come in rows, such as a control's sizes or its colours
per variant: each table names its columns with their kinds (real, bool, color, or color? for a
colour a row may leave out with null) and lists its rows by key. A table reaches C++ as a constexpr
array of row structs in file order, with the row keys beside it; QML reads tables through the
controls that use them.
"""

import json
import re
import sys
from pathlib import Path

COLOR = re.compile(r"^#([0-9A-Fa-f]{6})(?:/(\d{1,3}))?$")
IDENTIFIER = re.compile(r"^[a-z][A-Za-z0-9]*$")
SCALES = ("space", "radii")


def argb(text: str, name: str) -> str:
    match = COLOR.match(text)
    if not match:
        sys.exit(f"{name}: a colour is written #RRGGBB or #RRGGBB/alpha, not {text!r}")
    alpha = int(match.group(2) or 255)
    if alpha > 255:
        sys.exit(f"{name}: alpha {alpha} is above 255")
    return f"0x{alpha:02X}{match.group(1).upper()}u"


def real(value: float) -> str:
    return repr(float(value))


COLUMN_KINDS = {"real": "qreal", "bool": "bool", "color": "QRgb", "color?": "std::optional<QRgb>"}


def cell(kind: str, value, name: str) -> str:
    if kind == "color?" and value is None:
        return "std::nullopt"
    if kind in ("color", "color?"):
        if not isinstance(value, str):
            sys.exit(f"{name}: a colour is written as text, not {value!r}")
        return argb(value, name)
    if kind == "bool":
        if not isinstance(value, bool):
            sys.exit(f"{name}: true or false, not {value!r}")
        return "true" if value else "false"
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        sys.exit(f"{name}: a number, not {value!r}")
    return real(value)


def tables(tokens: dict) -> list[tuple[str, list[tuple[str, str]], list[tuple[str, list[str]]]]]:
    """(name, [(column, C++ type)], [(row key, [C++ values])]) for every table, in file order."""
    result = []
    for name, table in tokens.get("tables", {}).items():
        columns = list(table["columns"].items())
        for column, kind in columns:
            if kind not in COLUMN_KINDS or not IDENTIFIER.match(column):
                sys.exit(f"{name}.{column}: a column is a lower camel case name of kind "
                         f"{', '.join(COLUMN_KINDS)}")
        rows = []
        for key, values in table["rows"].items():
            if not IDENTIFIER.match(key):
                sys.exit(f"{name}.{key}: row keys are lower camel case identifiers")
            if not isinstance(values, list) or len(values) != len(columns):
                sys.exit(f"{name}.{key}: a row has one value per column ({len(columns)})")
            rows.append((key, [cell(kind, value, f"{name}.{key}.{column}")
                               for (column, kind), value in zip(columns, values)]))
        if not rows:
            sys.exit(f"{name}: a table has at least one row")
        result.append((name, [(column, COLUMN_KINDS[kind]) for column, kind in columns], rows))
    return result


def entries(tokens: dict) -> list[tuple[str, str, str, str]]:
    """(name, C++ constant type, C++ value, kind) for every token, in file order."""
    result = []
    for group in tokens["colors"].values():
        for name, text in group.items():
            result.append((name, "QRgb", argb(text, name), "color"))
    for group in SCALES:
        steps = list(tokens[group].values())
        if any(later <= earlier for earlier, later in zip(steps, steps[1:])):
            sys.exit(f"{group}: a scale's steps grow from the first to the last")
    for group in (*SCALES, "metrics"):
        for name, value in tokens[group].items():
            result.append((name, "qreal", real(value), "real"))
    for name, value in {**tokens["weights"], **tokens["durations"]}.items():
        result.append((name, "int", str(int(value)), "int"))
    for name, points in tokens["curves"].items():
        if len(points) != 4:
            sys.exit(f"{name}: a cubic curve has four control values")
        values = ", ".join(real(point) for point in points)
        result.append((name, "std::array<qreal, 4>", f"{{{values}}}", "curve"))
    names = [entry[0] for entry in result]
    for name, _, _ in tables(tokens):
        names += [name, f"{name}Keys"]
    for name in names:
        if not IDENTIFIER.match(name) or names.count(name) > 1:
            sys.exit(f"{name}: token names are unique lower camel case identifiers")
    return result


HEADER = "// Generated from shared/design/tokens.json by generate_tokens.py. Edit tokens.json instead.\n"


def table_lines(name, columns, rows) -> list[str]:
    row_type = f"{name[0].upper()}{name[1:]}Row"
    lines = ["", f"struct {row_type} {{"]
    lines += [f"  {cpp_type} {column};" for column, cpp_type in columns]
    lines += ["};", f"inline constexpr std::array<{row_type}, {len(rows)}> {name} = {{{{"]
    lines += [f"    {{{', '.join(values)}}},  // {key}" for key, values in rows]
    keys = ", ".join(f'"{key}"' for key, _ in rows)
    lines += ["}};", f"inline constexpr std::array<std::string_view, {len(rows)}> {name}Keys = "
              f"{{{keys}}};"]
    return lines


def constants_header(items, table_items) -> str:
    lines = [HEADER, "#pragma once", "", "#include <QRgb>", "#include <QtGlobal>", "",
             "#include <array>", "#include <optional>", "#include <string_view>", "",
             "namespace zelvo::tokens {", ""]
    for name, cpp_type, value, _ in items:
        lines.append(f"inline constexpr {cpp_type} {name} = {value};")
    for name, columns, rows in table_items:
        lines += table_lines(name, columns, rows)
    lines += ["", "}  // namespace zelvo::tokens", ""]
    return "\n".join(lines)


def qobject_header(items) -> str:
    properties, getters = [], []
    for name, _, _, kind in items:
        if kind == "color":
            properties.append(f"  Q_PROPERTY(QColor {name} READ {name} CONSTANT)")
            getters.append(f"  QColor {name}() const {{ return QColor::fromRgba(tokens::{name}); }}")
        elif kind == "real":
            properties.append(f"  Q_PROPERTY(qreal {name} READ {name} CONSTANT)")
            getters.append(f"  qreal {name}() const {{ return tokens::{name}; }}")
        elif kind == "int":
            properties.append(f"  Q_PROPERTY(int {name} READ {name} CONSTANT)")
            getters.append(f"  int {name}() const {{ return tokens::{name}; }}")
        else:
            # Qt Quick's easing.bezierCurve takes the control points followed by the end point.
            properties.append(f"  Q_PROPERTY(QVariantList {name} READ {name} CONSTANT)")
            getters.append(
                f"  QVariantList {name}() const {{\n"
                f"    const auto& c = tokens::{name};\n"
                f"    return {{c[0], c[1], c[2], c[3], 1.0, 1.0}};\n"
                f"  }}")
    lines = [HEADER, "#pragma once", "", "#include <QColor>", "#include <QObject>",
             "#include <QVariantList>", "", '#include "shared/design/design_tokens.h"', "",
             "namespace zelvo {", "",
             "// The design tokens as constant properties; ZvTheme adds what depends on the locale,",
             "// the platform and the window.",
             "class ZvThemeTokens : public QObject {", "  Q_OBJECT", *properties, "", " public:",
             "  using QObject::QObject;", "", *getters, "};", "", "}  // namespace zelvo", ""]
    return "\n".join(lines)


def write_if_changed(path: Path, text: str) -> None:
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    tokens = json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))
    items = entries(tokens)
    write_if_changed(Path(sys.argv[2]), constants_header(items, tables(tokens)))
    write_if_changed(Path(sys.argv[3]), qobject_header(items))


if __name__ == "__main__":
    main()
