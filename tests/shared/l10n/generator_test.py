#!/usr/bin/env python3
"""Runs the localisation generator on small catalogues and checks what it accepts and refuses.

Usage: generator_test.py path/to/generate_localizations.py
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None

CHANNELS = {"name": "channelsCount", "params": [{"name": "count", "type": "int"}],
            "plural": "count", "en": {"one": "1 channel", "other": "{count} channels"},
            "ar": {"one": "قناة واحدة", "other": "{count} قناة"}}
NO_CONNECTION = {"name": "noConnection", "en": "No connection", "ar": "لا يوجد اتصال"}


def run_generator(files):
  """Writes `files` (name -> text or JSON value) to a catalogue folder and runs the generator."""
  with tempfile.TemporaryDirectory() as folder:
    messages = os.path.join(folder, "messages")
    os.mkdir(messages)
    for name, content in files.items():
      text = content if isinstance(content, str) else json.dumps(content, ensure_ascii=False)
      with open(os.path.join(messages, name), "w", encoding="utf-8") as handle:
        handle.write(text)
    output = os.path.join(folder, "out")
    result = subprocess.run(
        [sys.executable, GENERATOR, "--messages", messages, "--output", output],
        capture_output=True, text=True, check=False)
    generated = {}
    if os.path.isdir(output):
      for name in os.listdir(output):
        with open(os.path.join(output, name), encoding="utf-8") as handle:
          generated[name] = handle.read()
    return result, generated


class RefusedCatalogs(unittest.TestCase):
  CASES = [
      ("invalid JSON", {"a.json": '[{"name": "x", "en": "X",}]'}, "a.json: invalid JSON"),
      ("a field twice in one object",
       {"a.json": '[{"name": "x", "en": "X", "en": "Y", "ar": "س"}]'}, "appears twice"),
      ("not an array", {"a.json": {"name": "x"}}, "a.json: the file must hold a JSON array"),
      ("a missing language", {"a.json": [{"name": "x", "en": "X"}]}, 'the field "ar" is missing'),
      ("a duplicate key across files",
       {"a.json": [NO_CONNECTION], "b.json": [{"name": "other", "key": "noConnection",
                                                "en": "O", "ar": "س"}]},
       'b.json message 1 (other): the key "noConnection" is already used by a.json message 1'),
      ("one message listed twice",
       {"a.json": [NO_CONNECTION], "b.json": [NO_CONNECTION]},
       "b.json message 1 (noConnection): the message is already in the catalogue as a.json "
       "message 1 (noConnection)"),
      ("one name with two texts",
       {"a.json": [NO_CONNECTION],
        "b.json": [dict(NO_CONNECTION, en="Offline")]},
       'the name "noConnection" has different texts in a.json message 1 (noConnection); '
       'give each variant its own "key"'),
      ("a placeholder that is not a parameter",
       {"a.json": [{"name": "hello", "params": [{"name": "name", "type": "string"}],
                    "en": "Hello {user}", "ar": "مرحبا {name}"}]},
       'hello) en: the placeholder "{user}" is not among the parameters [\'name\']'),
      ("a placeholder in a fixed message",
       {"a.json": [{"name": "hello", "en": "Hello {name}", "ar": "مرحبا"}]},
       'the placeholder "{name}" is not among the parameters []'),
      ("an unmatched brace",
       {"a.json": [{"name": "hello", "en": "Hello {", "ar": "مرحبا"}]}, 'unmatched "{"'),
      ("a plural without other",
       {"a.json": [dict(CHANNELS, ar={"one": "قناة واحدة", "few": "{count} قنوات"})]},
       '(channelsCount): "ar" has no "other" form'),
      ("an unknown plural form",
       {"a.json": [dict(CHANNELS, en={"=3": "three", "other": "{count}"})]},
       "unknown plural forms ['=3']"),
      ("plural naming a text parameter",
       {"a.json": [dict(CHANNELS, params=[{"name": "count", "type": "string"}])]},
       '"plural" names "count", which is not an int parameter'),
      ("plural forms without plural",
       {"a.json": [{k: v for k, v in CHANNELS.items() if k != "plural"}]},
       'has plural forms but the message names no "plural" parameter'),
      ("a C++ keyword without a key",
       {"a.json": [{"name": "delete", "en": "Delete", "ar": "حذف"}]},
       '"delete" is a C++ keyword; give the message a "key"'),
      ("a QObject member without a key",
       {"a.json": [{"name": "connect", "en": "Connect", "ar": "اتصال"}]},
       '"connect" is a member of QObject or of L10n'),
      ("a name of the singleton itself",
       {"a.json": [{"name": "localeName", "en": "Locale", "ar": "اللغة"}]},
       '"localeName" is a member of QObject or of L10n'),
      ("a name that is not an identifier",
       {"a.json": [{"name": "no-connection", "en": "X", "ar": "س"}]},
       'the name "no-connection" is not a lower camel case identifier'),
      ("an unknown parameter type",
       {"a.json": [{"name": "at", "params": [{"name": "time", "type": "date"}],
                    "en": "{time}", "ar": "{time}"}]},
       'has type "date"; use "int", "string" or "text"'),
      ("an unknown field", {"a.json": [dict(NO_CONNECTION, parms=[])]}, "unknown fields ['parms']"),
  ]

  def test_each_fault_stops_the_build_with_its_reason(self):
    for what, files, message in self.CASES:
      with self.subTest(what):
        result, generated = run_generator(files)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(message, result.stderr)
        self.assertTrue(result.stderr.startswith("error: message catalogue: "), result.stderr)
        self.assertEqual(generated, {})


class AcceptedCatalogs(unittest.TestCase):
  def test_keys_name_the_members_and_variants_of_one_name(self):
    result, generated = run_generator({
        "a.json": [NO_CONNECTION, {"name": "delete", "key": "deleteAction", "en": "Delete",
                                   "ar": "حذف"}],
        "b.json": [dict(NO_CONNECTION, key="noConnectionShort", en="Offline")],
    })
    self.assertEqual(result.returncode, 0, result.stderr)
    header = generated["app_localizations.h"]
    self.assertIn("virtual QString deleteAction() const = 0;", header)
    self.assertIn("virtual QString noConnection() const = 0;", header)
    self.assertIn("virtual QString noConnectionShort() const = 0;", header)
    self.assertIn("Q_PROPERTY(QString deleteAction READ deleteAction NOTIFY localeChanged",
                  generated["l10n.h"])

  def test_parameters_keep_their_order_and_types(self):
    result, generated = run_generator({"a.json": [
        {"name": "seasonEpisode", "params": [{"name": "season", "type": "int"},
                                             {"name": "title", "type": "string"}],
         "en": "{title} S{season} {{x}}", "ar": "{season} {title}"}]})
    self.assertEqual(result.returncode, 0, result.stderr)
    self.assertIn("virtual QString seasonEpisode(int season, const QString& title) const = 0;",
                  generated["app_localizations.h"])
    # The pattern refers to the parameters by position and keeps the escaped braces.
    self.assertIn('u"{1} S{0} {{x}}"', generated["app_localizations.cpp"])
    self.assertIn("Q_PROPERTY(QJSValue seasonEpisode READ seasonEpisode", generated["l10n.h"])

  def test_text_parameters_are_isolated_and_string_parameters_are_not(self):
    result, generated = run_generator({"a.json": [
        {"name": "nowLine", "params": [{"name": "title", "type": "text"},
                                       {"name": "time", "type": "string"}],
         "en": "{title} ends {time}", "ar": "{title} ينتهي {time}"}]})
    self.assertEqual(result.returncode, 0, result.stderr)
    self.assertIn("virtual QString nowLine(const QString& title, const QString& time) const = 0;",
                  generated["app_localizations.h"])
    self.assertIn("{zvIsolated(title), time}", generated["app_localizations.cpp"])

  def test_an_empty_folder_gives_an_empty_interface(self):
    result, generated = run_generator({})
    self.assertEqual(result.returncode, 0, result.stderr)
    self.assertIn("class AppLocalizations {", generated["app_localizations.h"])


if __name__ == "__main__":
  GENERATOR = sys.argv.pop(1)
  unittest.main()
