#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo {

// Words that may come before or after any phrase, or stand alone: the kinds a user names.
inline const QStringList kSpeechKindWords = {QStringLiteral("movies"), QStringLiteral("series"),
                                             QStringLiteral("channel")};

// What a recogniser listens for: a grammar of the catalogue's phrases, each optionally with a
// kind word before or after it, or a kind word alone; and how to write what it heard.
struct SpeechGrammar {
  // The grammar in JSGF; empty when no phrase can be said.
  QString jsgf;
  // The written form of each phrase by its spoken form: "Pulse Sports 1" for "pulse sports one".
  QHash<QString, QString> written;

  // The text for the words heard: the phrase in its written form with the kind words around it;
  // words that are no whole phrase stay as they are.
  QString writtenOf(const QString& spoken) const;
};

// One word of a name as written, and the ways it is said.
struct SpokenWord {
  // Where it stands in the name: [start, end).
  qsizetype start = 0;
  qsizetype end = 0;
  // Each as a pronouncing dictionary spells it (lower case, without punctuation), the usual one
  // first: numbers of any size spelled out (a year also as years are said), the quality and
  // region tags (HD, FHD, 4K, UK) letter by letter, "+1" as "plus one", "%" as "percent".
  QList<QStringList> readings;
  // A tag rather than a word of the title: a quality, region or channel tag ("FHD", "UK", "4K",
  // "+1").
  bool tag = false;

  friend bool operator==(const SpokenWord&, const SpokenWord&) = default;
};

// The words of a name, in their order.
QList<SpokenWord> spokenWords(const QString& name);

// The grammar of the phrases that can be said: every word of a phrase through a reading whose
// every word `pronounceable` accepts. A phrase whose one word that cannot be said is a tag at its
// start or its end is said without it and written as the rest of the name; a phrase with any
// other word that cannot be said is left out, as are kind words that cannot be said. A phrase is
// written as the catalogue writes it.
SpeechGrammar speechGrammar(const QStringList& phrases,
                            const std::function<bool(const QString&)>& pronounceable);

}  // namespace zelvo
