#pragma once

#include <QHash>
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
  // The written form of each phrase by its spoken form: "pulse sports 1" for "pulse sports one".
  QHash<QString, QString> written;

  // The text for the words heard: the phrase in its written form with the kind words around it;
  // words that are no whole phrase stay as they are.
  QString writtenOf(const QString& spoken) const;
};

// The words of a phrase as a pronouncing dictionary spells them: lower case, without punctuation,
// whole numbers below 100 spelled out.
QStringList spokenWords(const QString& phrase);

// The grammar of the phrases whose every spoken word `pronounceable` accepts; the rest are left
// out, as are kind words it does not accept.
SpeechGrammar speechGrammar(const QStringList& phrases,
                            const std::function<bool(const QString&)>& pronounceable);

}  // namespace zelvo
