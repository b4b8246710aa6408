#include "shared/platform/speech/speech_grammar.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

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

QStringList numberWords(int number) {
  if (number < 20) {
    return {kOnes[size_t(number)]};
  }
  QStringList words{kTens[size_t(number / 10)]};
  if (number % 10 != 0) {
    words.append(kOnes[size_t(number % 10)]);
  }
  return words;
}

QString writtenForm(const QString& phrase) {
  return phrase.simplified().toLower();
}

QString alternatives(const QStringList& items) {
  return items.join(u" | "_s);
}

}  // namespace

QStringList spokenWords(const QString& phrase) {
  static const QRegularExpression separators(u"[^\\p{L}\\p{N}']+"_s);
  QStringList words;
  for (const QString& token : phrase.toLower().split(separators, Qt::SkipEmptyParts)) {
    bool isNumber = false;
    const int number = token.toInt(&isNumber);
    if (isNumber && number >= 0 && number < 100 && !token.startsWith(u'+')) {
      words.append(numberWords(number));
    } else if (token != u"'"_s) {
      words.append(token);
    }
  }
  return words;
}

SpeechGrammar speechGrammar(const QStringList& phrases,
                            const std::function<bool(const QString&)>& pronounceable) {
  SpeechGrammar grammar;
  QStringList spoken;
  for (const QString& phrase : phrases) {
    const QStringList words = spokenWords(phrase);
    if (words.isEmpty() || !std::all_of(words.begin(), words.end(), pronounceable)) {
      continue;
    }
    const QString said = words.join(u' ');
    if (!grammar.written.contains(said)) {
      grammar.written.insert(said, writtenForm(phrase));
      spoken.append(said);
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
