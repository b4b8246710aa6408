#include "shared/platform/speech/speech_grammar.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const std::array<QString, 20> kOnes = {u"zero"_s,    u"one"_s,       u"two"_s,      u"three"_s,
                                       u"four"_s,    u"five"_s,      u"six"_s,      u"seven"_s,
                                       u"eight"_s,   u"nine"_s,      u"ten"_s,      u"eleven"_s,
                                       u"twelve"_s,  u"thirteen"_s,  u"fourteen"_s, u"fifteen"_s,
                                       u"sixteen"_s, u"seventeen"_s, u"eighteen"_s, u"nineteen"_s};
const std::array<QString, 10> kTens = {u""_s,       u""_s,      u"twenty"_s, u"thirty"_s,
                                       u"forty"_s,  u"fifty"_s, u"sixty"_s,  u"seventy"_s,
                                       u"eighty"_s, u"ninety"_s};

// How many ways of saying one phrase the grammar holds at most.
constexpr qsizetype kMostSayings = 4;
// Longer runs of digits are said digit by digit: no name counts that high.
constexpr qsizetype kLongestNumber = 18;

const std::array<QString, 7> kScales = {u""_s,           u"thousand"_s, u"million"_s,
                                        u"billion"_s,    u"trillion"_s, u"quadrillion"_s,
                                        u"quintillion"_s};

// Tags that are said letter by letter whatever their case.
const QSet<QString> kSpelledTags = {u"hd"_s, u"fhd"_s, u"uhd"_s, u"sd"_s, u"hq"_s, u"hevc"_s};

// 0 to 999: "one hundred twenty three".
QStringList belowThousand(int number) {
  QStringList words;
  if (number >= 100) {
    words = {kOnes[size_t(number / 100)], u"hundred"_s};
    number %= 100;
    if (number == 0) {
      return words;
    }
  }
  if (number < 20) {
    words.append(kOnes[size_t(number)]);
  } else {
    words.append(kTens[size_t(number / 10)]);
    if (number % 10 != 0) {
      words.append(kOnes[size_t(number % 10)]);
    }
  }
  return words;
}

QStringList cardinal(quint64 number) {
  if (number == 0) {
    return {kOnes[0]};
  }
  QList<int> groups;  // of three digits, the lowest first
  for (; number > 0; number /= 1000) {
    groups.append(int(number % 1000));
  }
  QStringList words;
  for (qsizetype scale = groups.size() - 1; scale >= 0; --scale) {
    if (groups[scale] != 0) {
      words.append(belowThousand(groups[scale]));
      if (scale > 0) {
        words.append(kScales[size_t(scale)]);
      }
    }
  }
  return words;
}

// A year as years are said, "nineteen eighty four", "nineteen oh five", "twenty ten"; none for
// numbers said otherwise ("two thousand five").
std::optional<QStringList> yearWords(quint64 number) {
  if (number < 1100 || number > 2099 || (number >= 2000 && number < 2010)) {
    return std::nullopt;
  }
  const int rest = int(number % 100);
  QStringList words = belowThousand(int(number / 100));
  if (rest == 0) {
    words.append(u"hundred"_s);
  } else if (rest < 10) {
    words.append({u"oh"_s, kOnes[size_t(rest)]});
  } else {
    words.append(belowThousand(rest));
  }
  return words;
}

QList<QStringList> numberReadings(const QString& digits) {
  const qsizetype zeros =
      std::find_if(digits.begin(), digits.end(), [](QChar digit) { return digit != u'0'; }) -
      digits.begin();
  if (zeros > 0 && digits.size() > 1) {
    // "007": "oh oh seven", or "zero zero seven".
    const QString rest = digits.mid(zeros);
    const QStringList restWords = rest.isEmpty() ? QStringList() : numberReadings(rest).first();
    return {QStringList(zeros, u"oh"_s) + restWords, QStringList(zeros, kOnes[0]) + restWords};
  }
  if (digits.size() > kLongestNumber) {
    QStringList words;
    for (const QChar digit : digits) {
      words.append(kOnes[size_t(digit.digitValue())]);
    }
    return {words};
  }
  const quint64 number = digits.toULongLong();
  QList<QStringList> readings;
  if (digits.size() == 4) {
    if (std::optional<QStringList> year = yearWords(number)) {
      readings.append(*year);
    }
  }
  readings.append(cardinal(number));
  return readings;
}

bool isDigit(QChar character) {
  return character >= u'0' && character <= u'9';
}

bool isCapitalLatin(const QString& letters) {
  return std::all_of(letters.begin(), letters.end(),
                     [](QChar letter) { return letter >= u'A' && letter <= u'Z'; });
}

QList<QStringList> letterReadings(const QString& letters, bool nameHasLowerCase) {
  const QString word = letters.toLower();
  QStringList spelled;
  for (const QChar letter : word) {
    if (letter != u'\'') {
      spelled.append(QString(letter));
    }
  }
  if (kSpelledTags.contains(word)) {
    return {spelled};
  }
  if (letters.size() < 2 || letters.size() > 4 || !isCapitalLatin(letters)) {
    return {{word}};
  }
  // Capitals among words in lower case are most likely said letter by letter ("UK", "BBC"); in a
  // name all in capitals, most likely as the word they spell.
  if (nameHasLowerCase) {
    return {spelled, {word}};
  }
  return {{word}, spelled};
}

bool isTag(const QString& word, bool nameHasLowerCase) {
  const bool hasDigit = std::any_of(word.begin(), word.end(), isDigit);
  const bool hasLetter =
      std::any_of(word.begin(), word.end(), [](QChar character) { return character.isLetter(); });
  // Superscript letters ("ᴴᴰ") are tags too.
  const bool superscript = std::all_of(word.begin(), word.end(), [](QChar character) {
    return character.category() == QChar::Letter_Modifier;
  });
  return kSpelledTags.contains(word.toLower()) || (word.startsWith(u'+') && hasDigit) ||
         (hasDigit && hasLetter) || superscript ||
         (nameHasLowerCase && word.size() >= 2 && word.size() <= 5 && isCapitalLatin(word));
}

// Every way of saying the parts one after another, the usual ones first; at most kMostSayings.
QList<QStringList> combined(const QList<QList<QStringList>>& parts) {
  QList<QStringList> sayings{QStringList()};
  for (const QList<QStringList>& part : parts) {
    QList<QStringList> next;
    for (const QStringList& before : sayings) {
      for (const QStringList& reading : part) {
        if (next.size() < kMostSayings) {
          next.append(before + reading);
        }
      }
    }
    sayings = std::move(next);
  }
  return sayings;
}

// A word's runs of digits and of other characters: "4K" is "4" and "K", "S01" "S" and "01".
QStringList runsOf(const QString& word) {
  QStringList runs;
  bool digits = false;
  for (const QChar character : word) {
    const bool digit = isDigit(character);
    if (runs.isEmpty() || digit != digits) {
      runs.append(QString());
      digits = digit;
    }
    runs.last().append(character);
  }
  return runs;
}

QList<QStringList> wordReadings(QString word, bool nameHasLowerCase) {
  if (word == u"&"_s) {
    return {{u"and"_s}};
  }
  const bool plus = word.startsWith(u'+');
  const bool percent = word.endsWith(u'%');
  word = word.mid(plus ? 1 : 0, word.size() - (plus ? 1 : 0) - (percent ? 1 : 0));
  QList<QList<QStringList>> parts;
  if (plus) {
    parts.append({{u"plus"_s}});
  }
  for (const QString& run : runsOf(word)) {
    parts.append(isDigit(run.front()) ? numberReadings(run)
                                      : letterReadings(run, nameHasLowerCase));
  }
  if (percent) {
    parts.append({{u"percent"_s}});
  }
  return combined(parts);
}

QString alternatives(const QStringList& items) {
  return items.join(u" | "_s);
}

}  // namespace

QList<SpokenWord> spokenWords(const QString& name) {
  // A number with its sign and per-cent sign, a word, or an ampersand.
  static const QRegularExpression words(u"\\+?[0-9][\\p{L}\\p{N}']*%?|[\\p{L}\\p{N}']+%?|&"_s);
  const bool nameHasLowerCase =
      std::any_of(name.begin(), name.end(), [](QChar character) { return character.isLower(); });
  QList<SpokenWord> spoken;
  for (const QRegularExpressionMatch& match : words.globalMatch(name)) {
    if (match.captured().count(u'\'') == match.capturedLength()) {
      continue;  // apostrophes alone
    }
    spoken.append({.start = match.capturedStart(),
                   .end = match.capturedEnd(),
                   .readings = wordReadings(match.captured(), nameHasLowerCase),
                   .tag = isTag(match.captured(), nameHasLowerCase)});
  }
  return spoken;
}

SpeechGrammar speechGrammar(const QStringList& phrases,
                            const std::function<bool(const QString&)>& pronounceable) {
  SpeechGrammar grammar;
  QStringList spoken;
  for (const QString& phrase : phrases) {
    QList<SpokenWord> words = spokenWords(phrase);
    // The readings of each word that can be said; the place of the word that has none.
    QList<QList<QStringList>> sayable;
    QList<qsizetype> unsayable;
    for (const SpokenWord& word : words) {
      QList<QStringList> readings;
      for (const QStringList& reading : word.readings) {
        if (std::all_of(reading.begin(), reading.end(), pronounceable)) {
          readings.append(reading);
        }
      }
      if (readings.isEmpty()) {
        unsayable.append(sayable.size());
      }
      sayable.append(std::move(readings));
    }
    // The name is written whole, or up to the tag left out at its end, or from after the one at
    // its start.
    qsizetype from = 0;
    qsizetype to = phrase.size();
    if (unsayable.size() == 1 && words.size() > 1 && words[unsayable.first()].tag &&
        (unsayable.first() == 0 || unsayable.first() == words.size() - 1)) {
      words.removeAt(unsayable.first());
      sayable.removeAt(unsayable.first());
      if (unsayable.first() == 0) {
        from = words.first().start;
      } else {
        to = words.last().end;
      }
    } else if (!unsayable.isEmpty()) {
      continue;
    }
    // Tags alone name nothing once a word of the name is left out.
    if (words.isEmpty() ||
        (!unsayable.isEmpty() && std::all_of(words.begin(), words.end(),
                                             [](const SpokenWord& word) { return word.tag; }))) {
      continue;
    }
    const QString written = phrase.mid(from, to - from).trimmed();
    for (const QStringList& saying : combined(sayable)) {
      const QString said = saying.join(u' ');
      if (!grammar.written.contains(said)) {
        grammar.written.insert(said, written);
        spoken.append(said);
      }
    }
  }
  QStringList kinds;
  for (const QString& kind : kSpeechKindWords) {
    if (pronounceable(kind)) {
      kinds.append(kind);
    }
  }
  if (spoken.isEmpty() && kinds.isEmpty()) {
    return grammar;
  }
  QStringList lines{u"#JSGF V1.0;"_s, u"grammar search;"_s};
  QStringList queries;
  if (!spoken.isEmpty()) {
    lines.append(u"<phrase> = "_s + alternatives(spoken) + u";"_s);
    queries.append(kinds.isEmpty() ? u"<phrase>"_s : u"[<kind>] <phrase> [<kind>]"_s);
  }
  if (!kinds.isEmpty()) {
    lines.append(u"<kind> = "_s + alternatives(kinds) + u";"_s);
    queries.append(u"<kind>"_s);
  }
  lines.append(u"public <query> = "_s + alternatives(queries) + u";"_s);
  grammar.jsgf = lines.join(u'\n') + u'\n';
  return grammar;
}

QString SpeechGrammar::writtenOf(const QString& spoken) const {
  QStringList words = spoken.split(u' ', Qt::SkipEmptyParts);
  QStringList before;
  QStringList after;
  for (int round = 0; round < 3; ++round) {
    const auto found = written.constFind(words.join(u' '));
    if (found != written.constEnd()) {
      return (before + QStringList{*found} + after).join(u' ');
    }
    // Try again without a kind word at the start, then also at the end.
    if (round == 0 && words.size() > 1 && kSpeechKindWords.contains(words.first())) {
      before.append(words.takeFirst());
    } else if (words.size() > 1 && kSpeechKindWords.contains(words.last())) {
      after.prepend(words.takeLast());
    }
  }
  return spoken;
}

}  // namespace zelvo
