#!/usr/bin/env python3
"""Runs the icon-table generator on the real icon set and on faulty copies of it.

Usage: icon_generator_test.py path/to/generate_icons.py path/to/icons.json
"""

import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None
ICONS = None


def run_generator(document):
    """Writes `document` as icons.json, runs the generator and returns (result, table text)."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "icons.json")
        with open(source, "w", encoding="utf-8") as handle:
            json.dump(document, handle, ensure_ascii=False)
        table = os.path.join(folder, "icon_table.h")
        values = os.path.join(folder, "zv_icon_values.h")
        result = subprocess.run([sys.executable, GENERATOR, source, table, values],
                                capture_output=True, text=True, check=False)
        text = ""
        if os.path.exists(table):
            with open(table, encoding="utf-8") as handle:
                text = handle.read()
        return result, text


def with_ops(document, name, ops):
    changed = copy.deepcopy(document)
    next(icon for icon in changed["icons"] if icon["name"] == name)["ops"] = ops
    return changed


class IconTable(unittest.TestCase):
    def test_the_icon_set_generates_its_table(self):
        result, table = run_generator(ICONS)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("inline constexpr int kZvIconCount = 78;", table)
        self.assertIn('QLatin1StringView("heartFill"), QLatin1StringView("heart-fill")', table)

    def test_shapes_expand_into_program_operations(self):
        document = with_ops(ICONS, "plus", ["M 5 12 H 19 V 6", "R 2 2 20 20 0"])
        result, table = run_generator(document)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("{0, 5, 12, 1, 19, 12, 1, 19, 6}", table)
        self.assertIn("{0, 2, 2, 1, 22, 2, 2, 22, 2, 22, 2, 22, 2, 1, 22, 22,", table)

    def test_faulty_sets_stop_the_build_naming_the_fault(self):
        swapped = copy.deepcopy(ICONS)
        swapped["icons"][0], swapped["icons"][1] = swapped["icons"][1], swapped["icons"][0]
        short = copy.deepcopy(ICONS)
        short["icons"].pop()
        labelled = copy.deepcopy(ICONS)
        labelled["icons"][0]["label"] = 30
        cases = [
            ("one icon missing", short, "77 icons, the set has 78"),
            ("two icons swapped", swapped, "icon 1 is 'live', the set's order has 'home'"),
            ("an unknown command", with_ops(ICONS, "plus", ["M 1 1 Q 2 2"]),
             "icon 14 (plus), operation 1: unknown command 'Q'"),
            ("a command short of numbers", with_ops(ICONS, "plus", ["M 1 1 C 2 2 3 3 4"]),
             "C takes 6 numbers"),
            ("a command where a number belongs", with_ops(ICONS, "plus", ["M 1 1 L 2 Z"]),
             "L takes 2 numbers"),
            ("a line before any move", with_ops(ICONS, "plus", ["L 2 2"]),
             "L needs a current point"),
            ("a point off the grid", with_ops(ICONS, "plus", ["M 1 1 L 25 2"]),
             "the point 25 lies outside the 24-unit grid"),
            ("text that is no path", with_ops(ICONS, "plus", ["M 1 1 L 2 2 #"]),
             "unreadable path text"),
            ("a corner radius too large", with_ops(ICONS, "plus", ["R 2 2 4 4 3"]),
             "radius is at most half its side"),
            ("an empty path", with_ops(ICONS, "plus", [""]), "an empty path"),
            ("no operations", with_ops(ICONS, "plus", []), "at least one operation"),
            ("an unknown stroke setting",
             with_ops(ICONS, "plus", [{"stroke": "M 1 1 L 2 2", "cap": "pointed"}]),
             "unknown cap or join"),
            ("a label off the grid", labelled, "label is the centre x"),
        ]
        for what, document, message in cases:
            with self.subTest(what):
                result, _ = run_generator(document)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    GENERATOR = sys.argv.pop(1)
    with open(sys.argv.pop(1), encoding="utf-8") as source:
        ICONS = json.load(source)
    unittest.main()
