#include "shared/platform/speech/speech_grammar.h"

#include <gtest/gtest.h>

#include <QSet>

#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct SpokenCase {
  QString phrase;
  QStringList words;
};

class SpokenWordsTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenWordsTest, SpellsThePhraseAsTheDictionaryDoes) {
  EXPECT_EQ(spokenWords(GetParam().phrase), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, SpokenWordsTest,
    ::testing::Values(SpokenCase{u"Pulse Sports 1"_s, {u"pulse"_s, u"sports"_s, u"one"_s}},
                      SpokenCase{u"News 24"_s, {u"news"_s, u"twenty"_s, u"four"_s}},
                      SpokenCase{u"Top 40"_s, {u"top"_s, u"forty"_s}},
                      SpokenCase{u"Spider-Man: Homecoming"_s,
                                 {u"spider"_s, u"man"_s, u"homecoming"_s}},
                      SpokenCase{u"Ocean's Eleven"_s, {u"ocean's"_s, u"eleven"_s}},
                      // Numbers from 100 on stay as written, and no dictionary says them.
                      SpokenCase{u"Apollo 2024"_s, {u"apollo"_s, u"2024"_s}},
                      SpokenCase{u"  "_s, {}}));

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
  // The first of two phrases said alike is the one written.
  EXPECT_EQ(grammar.written.value(u"comedy"_s), u"comedy"_s);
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

TEST_P(WrittenOfTest, WritesThePhraseAsTheCatalogueDoesWithTheKindWordsAround) {
  const SpeechGrammar grammar =
      speechGrammar({u"Pulse  Sports 1"_s, u"Comedy"_s, u"Series Of Dreams"_s},
                    [](const QString&) { return true; });
  EXPECT_EQ(grammar.writtenOf(GetParam().spoken), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Heard, WrittenOfTest,
    ::testing::Values(WrittenCase{u"pulse sports one"_s, u"pulse sports 1"_s},
                      WrittenCase{u"pulse sports one channel"_s, u"pulse sports 1 channel"_s},
                      WrittenCase{u"channel pulse sports one"_s, u"channel pulse sports 1"_s},
                      WrittenCase{u"movies pulse sports one series"_s,
                                  u"movies pulse sports 1 series"_s},
                      WrittenCase{u"comedy series"_s, u"comedy series"_s},
                      // A kind word that begins a phrase belongs to the phrase.
                      WrittenCase{u"series of dreams"_s, u"series of dreams"_s},
                      // Words that are no whole phrase (a partial result) stay as heard.
                      WrittenCase{u"pulse sports"_s, u"pulse sports"_s},
                      WrittenCase{u""_s, u""_s}));

}  // namespace
}  // namespace zelvo
