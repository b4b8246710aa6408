#!/usr/bin/env python3
"""Generates the application's message interface from the message catalogue.

Reads every messages/*.json file (each a JSON array of message objects) and writes:

  app_localizations.h / .cpp   zelvo::AppLocalizations, AppLocalizationsEn, AppLocalizationsAr
                               and lookupAppLocalizations
  l10n.h / l10n.cpp            the QML singleton L10n over the current localisation

A message object:

  {"name": "couldntConnect", "en": "Couldn’t connect", "ar": "تعذّر الاتصال"}
  {"name": "channelsCount", "params": [{"name": "count", "type": "int"}], "plural": "count",
   "en": {"one": "1 channel", "other": "{count} channels"}, "ar": {...}}
  {"name": "delete", "key": "deleteAction", "en": "Delete", "ar": "حذف"}

A parameter is an "int", a "string" (a text the interface makes: a time, a size) or a "text":
a name, title or other text from a catalogue, an account or the user, which the message holds in
a first-strong isolate (zvIsolated) so that it reads in its own direction inside the sentence.

`key` names the member in code when `name` cannot (a C++ keyword, a QObject member) or when one
name has different texts in different places. `{param}` is replaced by a parameter; `{{` and `}}`
are literal braces. A plural message chooses among "=0", "=1", "=2" (tried first) and the CLDR
categories "zero", "one", "two", "few", "many", "other" ("other" required).

Any fault in the catalogue stops the build with the file, the message and the reason.
"""

import argparse
import json
import os
import re
import sys

LANGUAGES = ("en", "ar")
EXACT_FORMS = ("=0", "=1", "=2")
CATEGORIES = ("zero", "one", "two", "few", "many", "other")
PARAM_TYPES = {"int": "int", "string": "const QString&", "text": "const QString&"}
MESSAGE_FIELDS = {"name", "key", "params", "plural", "en", "ar"}
IDENTIFIER = re.compile(r"^[a-z][A-Za-z0-9]*$")
PLACEHOLDER = re.compile(r"\{\{|\}\}|\{([^{}]*)\}|[{}]")

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export extern
false float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr
operator or or_eq private protected public register reinterpret_cast requires return short signed
sizeof static static_assert static_cast struct switch template this thread_local throw true try
typedef typeid typename union unsigned using virtual void volatile wchar_t while xor xor_eq
signals slots emit foreach forever
""".split())

# Members of QObject, of its JavaScript wrapper in QML, and of the classes generated here.
RESERVED_MEMBERS = set("""
objectName setObjectName bindableObjectName isWidgetType isWindowType isQuickItemType
signalsBlocked blockSignals thread moveToThread startTimer killTimer findChild findChildren
children setParent installEventFilter removeEventFilter connect disconnect dumpObjectTree
dumpObjectInfo setProperty property dynamicPropertyNames bindingStorage destroyed
objectNameChanged parent inherits deleteLater sender senderSignalIndex receivers
isSignalConnected event eventFilter timerEvent childEvent customEvent connectNotify
disconnectNotify metaObject staticMetaObject tr toString destroy
localeName rightToLeft layoutDirection localeChanged directionOf formatMessage messages create
attachTo follow messageFunction messageWithArguments intArgument stringArgument
""".split())


class CatalogError(Exception):
  pass


def fail(where, reason):
  raise CatalogError(f"{where}: {reason}")


def reject_duplicate_fields(pairs):
  seen = {}
  for field, value in pairs:
    if field in seen:
      raise ValueError(f'the field "{field}" appears twice in one object')
    seen[field] = value
  return seen


def parse_text(text, params, where):
  """Splits a text into literal pieces and parameter indices; checks every placeholder."""
  if not isinstance(text, str):
    fail(where, "a text must be a JSON string")
  names = [param["name"] for param in params]
  pieces = []
  literal = []
  position = 0
  for match in PLACEHOLDER.finditer(text):
    literal.append(text[position:match.start()])
    position = match.end()
    token = match.group(0)
    if token == "{{":
      literal.append("{")
    elif token == "}}":
      literal.append("}")
    elif match.group(1) is None:
      fail(where, f'unmatched "{token}" in {json.dumps(text, ensure_ascii=False)} '
                  '(write "{{" or "}}" for a literal brace)')
    else:
      name = match.group(1)
      if name not in names:
        fail(where, f'the placeholder "{{{name}}}" is not among the parameters {names}')
      pieces.append("".join(literal))
      literal = []
      pieces.append(names.index(name))
  literal.append(text[position:])
  pieces.append("".join(literal))
  return [piece for piece in pieces if piece != ""]


def check_identifier(value, what, where):
  if not isinstance(value, str) or not IDENTIFIER.match(value):
    fail(where, f"the {what} {json.dumps(value, ensure_ascii=False)} is not a lower camel case "
                "identifier")


def read_message(entry, where):
  if not isinstance(entry, dict):
    fail(where, "each message must be a JSON object")
  unknown = sorted(set(entry) - MESSAGE_FIELDS)
  if unknown:
    fail(where, f"unknown fields {unknown}")
  for field in ("name", "en", "ar"):
    if field not in entry:
      fail(where, f'the field "{field}" is missing')
  name = entry["name"]
  check_identifier(name, "name", where)
  where = f"{where} ({name})"
  key = entry.get("key", name)
  check_identifier(key, "key", where)
  if key in CPP_KEYWORDS or key in RESERVED_MEMBERS:
    kind = "a C++ keyword" if key in CPP_KEYWORDS else "a member of QObject or of L10n"
    fail(where, f'"{key}" is {kind}; give the message a "key" to use in code')

  params = entry.get("params", [])
  if not isinstance(params, list):
    fail(where, '"params" must be a list')
  seen = set()
  for param in params:
    if not isinstance(param, dict) or set(param) != {"name", "type"}:
      fail(where, 'each parameter must be an object with exactly "name" and "type"')
    check_identifier(param["name"], "parameter name", where)
    if param["name"] in CPP_KEYWORDS:
      fail(where, f'the parameter name "{param["name"]}" is a C++ keyword')
    if param["name"] in seen:
      fail(where, f'the parameter "{param["name"]}" appears twice')
    seen.add(param["name"])
    if param["type"] not in PARAM_TYPES:
      fail(where, f'the parameter "{param["name"]}" has type {json.dumps(param["type"])}; '
                  'use "int", "string" or "text"')

  plural = entry.get("plural")
  texts = {}
  if plural is None:
    for language in LANGUAGES:
      if isinstance(entry[language], dict):
        fail(where, f'"{language}" has plural forms but the message names no "plural" parameter')
      texts[language] = parse_text(entry[language], params, f"{where} {language}")
  else:
    if not any(param["name"] == plural and param["type"] == "int" for param in params):
      fail(where, f'"plural" names "{plural}", which is not an int parameter')
    for language in LANGUAGES:
      forms = entry[language]
      if not isinstance(forms, dict):
        fail(where, f'"{language}" of a plural message must be an object of forms')
      unknown_forms = sorted(set(forms) - set(EXACT_FORMS) - set(CATEGORIES))
      if unknown_forms:
        fail(where, f'"{language}" has unknown plural forms {unknown_forms}')
      if "other" not in forms:
        fail(where, f'"{language}" has no "other" form')
      texts[language] = {form: parse_text(text, params, f"{where} {language} {form}")
                         for form, text in forms.items()}
  return {
      "name": name,
      "key": key,
      "params": params,
      "plural": None if plural is None else [param["name"] for param in params].index(plural),
      "texts": texts,
      "raw": {language: entry[language] for language in LANGUAGES},
      "where": where,
  }


def read_catalog(folder):
  files = sorted(f for f in os.listdir(folder) if f.endswith(".json"))
  messages = []
  for file_name in files:
    path = os.path.join(folder, file_name)
    try:
      with open(path, encoding="utf-8") as handle:
        entries = json.load(handle, object_pairs_hook=reject_duplicate_fields)
    except (ValueError, UnicodeDecodeError) as error:
      fail(file_name, f"invalid JSON: {error}")
    if not isinstance(entries, list):
      fail(file_name, "the file must hold a JSON array of messages")
    for index, entry in enumerate(entries):
      messages.append(read_message(entry, f"{file_name} message {index + 1}"))

  by_key = {}
  for message in messages:
    other = by_key.get(message["key"])
    if other is None:
      by_key[message["key"]] = message
    elif other["name"] == message["name"] and other["raw"] != message["raw"]:
      fail(message["where"], f'the name "{message["name"]}" has different texts in '
                             f'{other["where"]}; give each variant its own "key"')
    elif other["name"] == message["name"]:
      fail(message["where"], f'the message is already in the catalogue as {other["where"]}; '
                             'one text with its translation is listed once')
    else:
      fail(message["where"], f'the key "{message["key"]}" is already used by {other["where"]}')
  return messages


# ---------------------------------------------------------------------------------------------
# C++ output


def cpp_string(text):
  """A UTF-16 string literal; every non-ASCII or special character is escaped."""
  out = []
  for char in text:
    code = ord(char)
    if char == "\\":
      out.append("\\\\")
    elif char == '"':
      out.append('\\"')
    elif char == "?":
      out.append("\\?")  # no trigraphs
    elif 0x20 <= code < 0x7F:
      out.append(char)
    elif code <= 0xFFFF:
      out.append(f"\\u{code:04X}")
    else:
      out.append(f"\\U{code:08X}")
  return 'u"' + "".join(out) + '"'


def pattern_of(pieces):
  """The runtime pattern of a text: literal braces doubled, parameter i written {i}."""
  out = []
  for piece in pieces:
    if isinstance(piece, int):
      out.append("{" + str(piece) + "}")
    else:
      out.append(piece.replace("{", "{{").replace("}", "}}"))
  return "".join(out)


def signature(message):
  return ", ".join(f'{PARAM_TYPES[param["type"]]} {param["name"]}' for param in message["params"])


def argument_list(message):
  args = []
  for param in message["params"]:
    if param["type"] == "int":
      args.append(f'QString::number({param["name"]})')
    elif param["type"] == "text":
      args.append(f'zvIsolated({param["name"]})')
    else:
      args.append(param["name"])
  return "{" + ", ".join(args) + "}"


def header(messages):
  lines = [
      "// Generated by generate_localizations.py from src/shared/l10n/messages; do not edit.",
      "#pragma once",
      "",
      "#include <QString>",
      "#include <QStringView>",
      "#include <memory>",
      "",
      '#include "shared/l10n/plural_rules.h"',
      "",
      "namespace zelvo {",
      "",
      "// Every text the user sees, in one language: a getter per fixed message and a method per",
      "// message with arguments. Counts are written in Western digits without grouping.",
      "class AppLocalizations {",
      " public:",
      "  virtual ~AppLocalizations() = default;",
      "",
      '  // "en" or "ar".',
      "  virtual QString localeName() const = 0;",
      "",
  ]
  for message in messages:
    lines.append(f'  virtual QString {message["key"]}({signature(message)}) const = 0;')
  lines += ["};", ""]
  for language in LANGUAGES:
    class_name = "AppLocalizations" + language.capitalize()
    lines += [
        f"class {class_name} final : public AppLocalizations {{",
        " public:",
        f"  {class_name}();",
        "",
        f'  QString localeName() const override {{ return QStringLiteral("{language}"); }}',
        "",
    ]
    for message in messages:
      lines.append(f'  QString {message["key"]}({signature(message)}) const override;')
    lines += [
        "",
        " private:",
        "  l10n::PluralRules plurals_;",
        "};",
        "",
    ]
  lines += [
      "// The localisation of a language code, \"en\" or \"ar\"; any other code throws",
      "// std::invalid_argument.",
      "std::unique_ptr<AppLocalizations> lookupAppLocalizations(QStringView languageCode);",
      "",
      "}  // namespace zelvo",
      "",
  ]
  return "\n".join(lines)


def plural_forms_initializer(forms):
  def entry(form):
    return cpp_string(pattern_of(forms[form])) if form in forms else "nullptr"
  exact = ", ".join(entry(form) for form in EXACT_FORMS)
  categories = ", ".join(entry(form) for form in CATEGORIES)
  return f"{{{{{exact}}}, {{{categories}}}}}"


def source(messages):
  lines = [
      "// Generated by generate_localizations.py from src/shared/l10n/messages; do not edit.",
      '#include "shared/l10n/app_localizations.h"',
      "",
      "#include <stdexcept>",
      "",
      '#include "shared/l10n/message_text.h"',
      '#include "shared/l10n/text_direction.h"',
      "",
      "namespace zelvo {",
      "",
      "using l10n::fillPattern;",
      "using l10n::PluralForms;",
      "",
  ]
  for language in LANGUAGES:
    class_name = "AppLocalizations" + language.capitalize()
    lines += [
        f'{class_name}::{class_name}() : plurals_(u"{language}") {{}}',
        "",
    ]
    for message in messages:
      pieces = message["texts"][language]
      head = f'QString {class_name}::{message["key"]}({signature(message)}) const {{'
      if message["plural"] is not None:
        count = message["params"][message["plural"]]["name"]
        lines += [
            head,
            f"  static constexpr PluralForms kForms{plural_forms_initializer(pieces)};",
            f"  return plurals_.select(kForms, {count}, {argument_list(message)});",
            "}",
        ]
      elif message["params"]:
        lines += [
            head,
            f"  return fillPattern({cpp_string(pattern_of(pieces))}, {argument_list(message)});",
            "}",
        ]
      else:
        lines += [head, f"  return QString::fromUtf16({cpp_string(''.join(pieces))});", "}"]
    lines.append("")
  lines += [
      "std::unique_ptr<AppLocalizations> lookupAppLocalizations(QStringView languageCode) {",
      '  if (languageCode == u"ar") {',
      "    return std::make_unique<AppLocalizationsAr>();",
      "  }",
      '  if (languageCode == u"en") {',
      "    return std::make_unique<AppLocalizationsEn>();",
      "  }",
      "  throw std::invalid_argument(",
      '      QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \\"%1\\"")',
      "          .arg(languageCode)",
      "          .toStdString());",
      "}",
      "",
      "}  // namespace zelvo",
      "",
  ]
  return "\n".join(lines)


def qml_header(messages):
  with_args = [message for message in messages if message["params"]]
  lines = [
      "// Generated by generate_localizations.py from src/shared/l10n/messages; do not edit.",
      "#pragma once",
      "",
      "#include <QJSValue>",
      "#include <QString>",
      "#include <QVariantList>",
      "#include <QtQml/qqmlregistration.h>",
      "",
      '#include "shared/l10n/l10n_base.h"',
      "",
      "class QJSEngine;",
      "class QQmlEngine;",
      "",
      "namespace zelvo {",
      "",
      "// The messages of the current locale for QML: `L10n.noConnection` for a fixed message,",
      "// `L10n.channelsCount(3)` for one with arguments. Both are properties that change with the",
      "// locale (a message with arguments is a function-valued property), so bindings follow it.",
      "class L10n final : public L10nBase {",
      "  Q_OBJECT",
      "  QML_ELEMENT",
      "  QML_SINGLETON",
  ]
  for message in messages:
    prop_type = "QJSValue" if message["params"] else "QString"
    key = message["key"]
    lines.append(f"  Q_PROPERTY({prop_type} {key} READ {key} NOTIFY localeChanged FINAL)")
  lines += [
      "",
      " public:",
      "  // Made by the QML engine; follows the AppLocale installed on it (installAppLocale).",
      "  static L10n* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);",
      "",
  ]
  for message in messages:
    key = message["key"]
    if message["params"]:
      index = with_args.index(message)
      lines.append(f"  QJSValue {key}() {{ return messageFunction({index}); }}")
    else:
      lines.append(f"  QString {key}() const {{ return messages().{key}(); }}")
  lines += [
      "",
      " protected:",
      "  QString messageWithArguments(int index, const QVariantList& arguments) const override;",
      "",
      " private:",
      "  L10n() = default;",
      "};",
      "",
      "}  // namespace zelvo",
      "",
  ]
  return "\n".join(lines)


def qml_source(messages):
  with_args = [message for message in messages if message["params"]]
  lines = [
      "// Generated by generate_localizations.py from src/shared/l10n/messages; do not edit.",
      '#include "shared/l10n/l10n.h"',
      "",
      "#include <QQmlEngine>",
      "",
      "namespace zelvo {",
      "",
      "L10n* L10n::create(QQmlEngine* qmlEngine, QJSEngine* /*jsEngine*/) {",
      "  auto* l10n = new L10n;",
      "  l10n->attachTo(*qmlEngine);",
      "  return l10n;",
      "}",
      "",
  ]
  if not with_args:
    lines += [
        "QString L10n::messageWithArguments(int /*index*/, const QVariantList& /*arguments*/) "
        "const {",
        "  return {};",
        "}",
        "",
        "}  // namespace zelvo",
        "",
    ]
    return "\n".join(lines)
  lines += [
      "QString L10n::messageWithArguments(int index, const QVariantList& arguments) const {",
      "  switch (index) {",
  ]
  for index, message in enumerate(with_args):
    args = []
    for position, param in enumerate(message["params"]):
      reader = "intArgument" if param["type"] == "int" else "stringArgument"
      args.append(f"{reader}(arguments, {position})")
    lines += [
        f"    case {index}:",
        f'      return messages().{message["key"]}({", ".join(args)});',
    ]
  lines += [
      "    default:",
      "      return {};",
      "  }",
      "}",
      "",
      "}  // namespace zelvo",
      "",
  ]
  return "\n".join(lines)


def write_if_changed(path, content):
  try:
    with open(path, encoding="utf-8") as handle:
      if handle.read() == content:
        return
  except FileNotFoundError:
    pass
  with open(path, "w", encoding="utf-8") as handle:
    handle.write(content)


def main():
  parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
  parser.add_argument("--messages", required=True, help="the folder of *.json catalogue files")
  parser.add_argument("--output", required=True, help="the folder for the generated files")
  options = parser.parse_args()
  try:
    messages = read_catalog(options.messages)
  except CatalogError as error:
    print(f"error: message catalogue: {error}", file=sys.stderr)
    return 1
  os.makedirs(options.output, exist_ok=True)
  write_if_changed(os.path.join(options.output, "app_localizations.h"), header(messages))
  write_if_changed(os.path.join(options.output, "app_localizations.cpp"), source(messages))
  write_if_changed(os.path.join(options.output, "l10n.h"), qml_header(messages))
  write_if_changed(os.path.join(options.output, "l10n.cpp"), qml_source(messages))
  return 0


if __name__ == "__main__":
  sys.exit(main())
