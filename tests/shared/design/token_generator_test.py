#!/usr/bin/env python3
"""Runs the design-token generator on the real tokens and on faulty copies of them.

Usage: token_generator_test.py path/to/generate_tokens.py path/to/tokens.json
"""

import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None
TOKENS = None


def run_generator(document):
    """Writes `document` as tokens.json, runs the generator and returns (result, constants)."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "tokens.json")
        with open(source, "w", encoding="utf-8") as handle:
            json.dump(document, handle)
        constants = os.path.join(folder, "design_tokens.h")
        result = subprocess.run(
            [sys.executable, GENERATOR, source, constants, os.path.join(folder, "tokens_qml.h")],
            capture_output=True, text=True, check=False)
        text = ""
        if os.path.exists(constants):
            with open(constants, encoding="utf-8") as handle:
                text = handle.read()
        return result, text


def with_table(document, name, table):
    changed = copy.deepcopy(document)
    changed["tables"][name] = table
    return changed


class TokenTables(unittest.TestCase):
    def test_tables_become_constexpr_rows_beside_the_plain_tokens(self):
        result, constants = run_generator(TOKENS)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("inline constexpr QRgb primary = 0xFFFF7A3Du;", constants)
        self.assertIn("inline constexpr qreal focusRingWidth = 2.0;", constants)
        self.assertIn("inline constexpr qreal space1 = 2.0;", constants)
        self.assertIn("inline constexpr qreal radius15 = 30.0;", constants)
        self.assertIn("inline constexpr int durationFast = 140;", constants)
        self.assertIn("{0xFFF2EEE8u, 0xFF121216u, std::nullopt, 0xFFC93F0Eu, 0xFFC24A10u},"
                      "  // neutral", constants)
        self.assertIn("struct ButtonSizesRow {\n  qreal fontSize;\n  qreal gap;", constants)
        self.assertIn("{13.5, 8.0, 38.0, 18.0, 16.0, 12.0},  // sm", constants)
        self.assertIn("{0xFFFF7A3Du, 0xFFFF9663u, 0xFFE86A30u, 0xFF1C0C04u},  // primary", constants)
        self.assertIn("{0xFFFF7A3Du, 0xFFFF9663u, std::nullopt, 0xFF1C0C04u, std::nullopt},"
                      "  // accent", constants)
        self.assertIn("{76.0, 38.0, 36.0, true},  // xl", constants)
        self.assertIn('iconButtonSizesKeys = {"md", "lg", "xl"};', constants)

    def test_faulty_tables_stop_the_build_naming_the_fault(self):
        columns = {"size": "real", "fill": "color"}
        cases = [
            ("a short row", {"columns": columns, "rows": {"sm": [1]}},
             "sizes.sm: a row has one value per column (2)"),
            ("an unknown kind", {"columns": {"size": "length"}, "rows": {"sm": [1]}},
             "sizes.size: a column is a lower camel case name"),
            ("a colour left out where none may be",
             {"columns": columns, "rows": {"sm": [1, None]}}, "sizes.sm.fill: a colour"),
            ("an unreadable colour", {"columns": columns, "rows": {"sm": [1, "orange"]}},
             "sizes.sm.fill: a colour is written #RRGGBB"),
            ("text where a number belongs", {"columns": columns, "rows": {"sm": ["1", "#FFFFFF"]}},
             "sizes.sm.size: a number"),
            ("a key that is no identifier", {"columns": columns, "rows": {"s-m": [1, "#FFFFFF"]}},
             "sizes.s-m: row keys are lower camel case"),
            ("no rows", {"columns": columns, "rows": {}}, "sizes: a table has at least one row"),
        ]
        for title, table, message in cases:
            with self.subTest(title):
                result, _ = run_generator(with_table(TOKENS, "sizes", table))
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_a_table_named_like_a_token_is_refused(self):
        table = {"columns": {"size": "real"}, "rows": {"sm": [1]}}
        result, _ = run_generator(with_table(TOKENS, "primary", table))
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("primary: token names are unique", result.stderr)


    def test_a_scale_out_of_order_is_refused(self):
        for group in ("space", "radii"):
            with self.subTest(group):
                changed = copy.deepcopy(TOKENS)
                first, second = list(changed[group])[:2]
                changed[group][second] = changed[group][first]
                result, _ = run_generator(changed)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{group}: a scale's steps grow", result.stderr)


if __name__ == "__main__":
    GENERATOR, TOKENS_PATH = sys.argv[1], sys.argv[2]
    with open(TOKENS_PATH, encoding="utf-8") as tokens_file:
        TOKENS = json.load(tokens_file)
    unittest.main(argv=sys.argv[:1])
