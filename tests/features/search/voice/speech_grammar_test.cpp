#include "shared/platform/speech/speech_grammar.h"

#include <gtest/gtest.h>

#include <QSet>

#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct GrammarCase {
  QString phrase;
  // Each word's readings joined by " / ", after "#" for a tag.
  QStringList words;
};

class SpokenWordsTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(SpokenWordsTest, SpellsEachWordAsTheDictionaryDoes) {
  QStringList words;
  for (const SpokenWord& word : spokenWords(GetParam().phrase)) {
    QStringList readings;
    for (const QStringList& reading : word.readings) {
      readings.append(reading.join(u' '));
    }
    words.append((word.tag ? u"#"_s : QString()) + readings.join(u" / "_s));
  }
  EXPECT_EQ(words, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, SpokenWordsTest,
    ::testing::Values(
        GrammarCase{u"Pulse Sports 1"_s, {u"pulse"_s, u"sports"_s, u"one"_s}},
        GrammarCase{u"News 24"_s, {u"news"_s, u"twenty four"_s}},
        GrammarCase{u"Spider-Man: Homecoming"_s, {u"spider"_s, u"man"_s, u"homecoming"_s}},
        GrammarCase{u"Ocean's Eleven"_s, {u"ocean's"_s, u"eleven"_s}},
        GrammarCase{u"Tom & Jerry"_s, {u"tom"_s, u"and"_s, u"jerry"_s}},
        // Numbers of any size; four digits also as a year, first.
        GrammarCase{u"1984"_s, {u"nineteen eighty four / one thousand nine hundred eighty four"_s}},
        GrammarCase{u"Apollo 1905 1900 2010"_s,
                    {u"apollo"_s, u"nineteen oh five / one thousand nine hundred five"_s,
                     u"nineteen hundred / one thousand nine hundred"_s,
                     u"twenty ten / two thousand ten"_s}},
        GrammarCase{
            u"2005 101 4000000 1000"_s,
            {u"two thousand five"_s, u"one hundred one"_s, u"four million"_s, u"one thousand"_s}},
        GrammarCase{u"100% Love"_s, {u"one hundred percent"_s, u"love"_s}},
        GrammarCase{u"Bond 007"_s, {u"bond"_s, u"oh oh seven / zero zero seven"_s}},
        GrammarCase{u"1234567890123456789"_s,
                    {u"one two three four five six seven eight nine zero one two three four "
                     "five six seven eight nine"_s}},
        // The usual tags letter by letter, and capitals among words as letters first.
        GrammarCase{u"UK: Sky Sports +1 HD"_s,
                    {u"#u k / uk"_s, u"sky"_s, u"sports"_s, u"#plus one"_s, u"#h d"_s}},
        GrammarCase{u"Zeta fhd 4K UHD ᴴᴰ"_s,
                    {u"zeta"_s, u"#f h d"_s, u"#four k"_s, u"#u h d"_s, u"#ᴴᴰ"_s}},
        // In a name all in capitals, capitals are words first, and no tags.
        GrammarCase{u"THE NEWS"_s, {u"the / t h e"_s, u"news / n e w s"_s}},
        GrammarCase{u"  "_s, {}}));

// A dictionary of the words these tests say.
bool pronounceable(const QString& word) {
  static const QSet<QString> known = {u"pulse"_s,  u"sports"_s,  u"one"_s,   u"comedy"_s,
                                      u"the"_s,    u"silent"_s,  u"river"_s, u"movies"_s,
                                      u"series"_s, u"channel"_s, u"kids"_s};
  return known.contains(word);
}

TEST(SpeechGrammarTest, KeepsOnlyPhrasesEveryWordOfWhichCanBeSaid) {
  const SpeechGrammar grammar = speechGrammar({u"Pulse Sports 1"_s, u"Comedy"_s, u"Café Noir"_s,
                                               u"The Silent River"_s, u"COMEDY"_s, u"Kids 2024"_s},
                                              pronounceable);

  EXPECT_EQ(grammar.jsgf,
            u"#JSGF V1.0;\n"
            "grammar search;\n"
            "<phrase> = pulse sports one | comedy | the silent river;\n"
            "<kind> = movies | series | channel;\n"
            "public <query> = [<kind>] <phrase> [<kind>] | <kind>;\n"_s);
  // The first of two phrases said alike is the one written, as the catalogue writes it.
  EXPECT_EQ(grammar.written.value(u"comedy"_s), u"Comedy"_s);
}

TEST(SpeechGrammarTest, SaysNumbersAndTagsAndLeavesOutOneTagItCannotSay) {
  // The words of a dictionary that knows no "x" nor any superscript letter.
  const auto known = [](const QString& word) {
    static const QSet<QString> words = {u"one"_s,      u"hundred"_s, u"percent"_s, u"love"_s,
                                        u"nineteen"_s, u"eighty"_s,  u"four"_s,    u"thousand"_s,
                                        u"nine"_s,     u"sky"_s,     u"sports"_s,  u"plus"_s,
                                        u"h"_s,        u"d"_s,       u"u"_s,       u"k"_s,
                                        u"zeta"_s,     u"nights"_s,  u"cafe"_s,    u"q"_s};
    return words.contains(word);
  };
  const SpeechGrammar grammar = speechGrammar(
      {u"100% Love"_s, u"1984"_s, u"UK: Sky Sports +1 HD"_s, u"Zeta Nights ᴴᴰ"_s, u"XQ Zeta"_s,
       u"Zeta XQ Nights"_s, u"Café Zeta"_s, u"UK 4k ᴴᴰ"_s, u"Zeta (1984)"_s},
      known);

  const QHash<QString, QString> written{
      {u"one hundred percent love"_s, u"100% Love"_s},
      {u"nineteen eighty four"_s, u"1984"_s},
      {u"one thousand nine hundred eighty four"_s, u"1984"_s},
      {u"u k sky sports plus one h d"_s, u"UK: Sky Sports +1 HD"_s},
      // A tag no dictionary word says, at either end, is left out, and so is the name's text
      // beyond the words said.
      {u"zeta nights"_s, u"Zeta Nights"_s},
      {u"zeta"_s, u"Zeta"_s},
      {u"zeta nineteen eighty four"_s, u"Zeta (1984)"_s},
      {u"zeta one thousand nine hundred eighty four"_s, u"Zeta (1984)"_s},
  };
  EXPECT_EQ(grammar.written, written);
  EXPECT_EQ(grammar.writtenOf(u"u k sky sports plus one h d"_s), u"UK: Sky Sports +1 HD"_s);
}

TEST(SpeechGrammarTest, IsEmptyWhenNothingCanBeSaid) {
  EXPECT_TRUE(speechGrammar({u"Café"_s}, [](const QString&) { return false; }).jsgf.isEmpty());
  // The kind words alone still make a grammar.
  EXPECT_EQ(speechGrammar({}, pronounceable).jsgf,
            u"#JSGF V1.0;\ngrammar search;\n<kind> = movies | series | channel;\n"
            "public <query> = <kind>;\n"_s);
}

struct WrittenCase {
  QString spoken;
  QString written;
};

class WrittenOfTest : public ::testing::TestWithParam<WrittenCase> {};

// The name is written exactly as the catalogue writes it, spaces included, so that a search finds
// it.
TEST_P(WrittenOfTest, WritesThePhraseAsTheCatalogDoesWithTheKindWordsAround) {
  const SpeechGrammar grammar =
      speechGrammar({u"Pulse  Sports 1"_s, u"Comedy"_s, u"Series Of Dreams"_s},
                    [](const QString&) { return true; });
  EXPECT_EQ(grammar.writtenOf(GetParam().spoken), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Heard, WrittenOfTest,
    ::testing::Values(WrittenCase{u"pulse sports one"_s, u"Pulse  Sports 1"_s},
                      WrittenCase{u"pulse sports one channel"_s, u"Pulse  Sports 1 channel"_s},
                      WrittenCase{u"channel pulse sports one"_s, u"channel Pulse  Sports 1"_s},
                      WrittenCase{u"movies pulse sports one series"_s,
                                  u"movies Pulse  Sports 1 series"_s},
                      WrittenCase{u"comedy series"_s, u"Comedy series"_s},
                      // A kind word that begins a phrase belongs to the phrase.
                      WrittenCase{u"series of dreams"_s, u"Series Of Dreams"_s},
                      // Words that are no whole phrase (a partial result) stay as heard.
                      WrittenCase{u"pulse sports"_s, u"pulse sports"_s},
                      WrittenCase{u""_s, u""_s}));

}  // namespace
}  // namespace zelvo
