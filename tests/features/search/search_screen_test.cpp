#include <QGlyphRun>
#include <QQuickItem>
#include <QTextLayout>
#include <QTextOption>
#include <chrono>

#include "data/db/tables.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/search/search_view_model.h"
#include "shared/platform/speech/microphone_input.h"
#include "shared/platform/speech/speech_audio.h"
#include "shared/routing/router.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/stage_data.h"
#include "support/screens/voice_sheet_setup.h"
#include "support/spoken_audio.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QString kAccount = u"library"_s;

// Search over three "Foo" channels, the movies "Foo Movie" (2019, Comedy) and "The Foo" (2021,
// Drama), the series "Bar Kids" (Kids) and the recent searches "news" and "dune"; and the movie
// "Foo Nights" of the adult category "Adults 18+", which the adult filter hides.
class SearchScreenTest : public ScreenTest {
 protected:
  void open(ScreenLanguage language = ScreenLanguage::english) {
    giveStageItsOwnData(screen);
    Providers& providers = screen.providers();
    addPlaylistAccount(providers, kAccount);
    writeRows(providers, [](db::Writer& writer) {
      qint64 index = 0;
      for (const auto& [kind, id, name] :
           {std::tuple{ContentKind::movie, u"comedy"_s, u"Comedy"_s},
            std::tuple{ContentKind::movie, u"drama"_s, u"Drama"_s},
            std::tuple{ContentKind::series, u"kids"_s, u"Kids"_s},
            std::tuple{ContentKind::movie, u"adult"_s, u"Adults 18+"_s}}) {
        writer.insert<db::CategoriesTable>({.accountId = kAccount,
                                            .kind = kind,
                                            .id = id,
                                            .name = name,
                                            .sortIndex = index++,
                                            .isAdult = id == u"adult"});
      }
      for (const QString& name : {u"Foo One"_s, u"Foo Two"_s, u"Foo Three"_s, u"Bar News"_s}) {
        writer.insert<db::ChannelsTable>({.accountId = kAccount,
                                          .id = name.toLower().replace(u' ', u'-'),
                                          .name = name,
                                          .sortIndex = index++});
      }
      writer.insert<db::MoviesTable>({.accountId = kAccount,
                                      .id = u"foo-movie"_s,
                                      .name = u"Foo Movie"_s,
                                      .rating = 7,
                                      .year = 2019,
                                      .categoryId = u"comedy"_s,
                                      .sortIndex = 0});
      writer.insert<db::MoviesTable>({.accountId = kAccount,
                                      .id = u"the-foo"_s,
                                      .name = u"The Foo"_s,
                                      .rating = 8,
                                      .year = 2021,
                                      .categoryId = u"drama"_s,
                                      .sortIndex = 1});
      // Hidden by the adult filter, which is on.
      writer.insert<db::MoviesTable>({.accountId = kAccount,
                                      .id = u"foo-nights"_s,
                                      .name = u"Foo Nights"_s,
                                      .rating = 9,
                                      .year = 2020,
                                      .categoryId = u"adult"_s,
                                      .sortIndex = 2});
      writer.insert<db::SeriesTable>({.accountId = kAccount,
                                      .id = u"bar-kids"_s,
                                      .name = u"Bar Kids"_s,
                                      .year = 2018,
                                      .categoryId = u"kids"_s,
                                      .sortIndex = 0});
    });
    changeSettings(providers, {.recentSearches = QStringList{u"news"_s, u"dune"_s}});
    activateAccount(providers, kAccount);
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"SearchScreen"_s), {}, kMediumWindow);
    ASSERT_TRUE(settles([this] {
      return screen.find(u"recent_news") != nullptr && model().suggestions().size() == 3;
    }));
  }

  SearchViewModel& model() { return *screen.root()->property("model").value<SearchViewModel*>(); }
  Router& router() { return screen.providers().get(appRouterProvider); }
  QStringList recentSearches() {
    return screen.providers().get(appSettingsProvider).settings().recentSearches();
  }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  QString label(QStringView name) { return screen.item(name)->property("label").toString(); }
  QStringList typeChips() {
    return {label(u"typeChip0"), label(u"typeChip1"), label(u"typeChip2"), label(u"typeChip3")};
  }
  // Types into the field and lets its search show.
  void search(const QString& query) {
    screen.type(query);
    screen.advance(SearchViewModel::kDebounce);
    ASSERT_TRUE(settles([this] { return model().body() != SearchViewModel::Waiting; }));
  }
  void choose(QStringView chip, const QString& option) {
    screen.click(chip);
    screen.advance(400ms);
    screen.click(screen.item(QString(u"sheetOption_" + option)));
    screen.advance(400ms);
  }
};

TEST_F(SearchScreenTest, TypingCountsTheHitsByTypeAndTheYearSheetNarrowsThem) {
  open();
  EXPECT_EQ(screen.focusedItem()->objectName(), u"searchInput"_s);
  EXPECT_FALSE(screen.item(u"yearChip")->isEnabled());
  search(u"foo"_s);
  EXPECT_EQ(typeChips(),
            (QStringList{u"All · 5"_s, u"Movies · 2"_s, u"Series · 0"_s, u"Channels · 3"_s}));
  screen.click(u"yearChip");
  screen.advance(400ms);
  for (const QString& option : {u"Any year"_s, u"2021"_s, u"2019"_s}) {
    EXPECT_NE(screen.find(QString(u"sheetOption_" + option)), nullptr) << option.toStdString();
  }
  screen.click(u"sheetOption_2021");
  screen.advance(400ms);
  EXPECT_EQ(typeChips(),
            (QStringList{u"All · 1"_s, u"Movies · 1"_s, u"Series · 0"_s, u"Channels · 0"_s}));
  EXPECT_EQ(label(u"yearChip"), u"2021"_s);
  // The year sheet still offers both years; a tap on the chip clears the year.
  screen.click(u"yearChip");
  EXPECT_EQ(typeChips()[0], u"All · 5"_s);

  // Opening a hit records the query even though it was never submitted.
  screen.click(u"tileHit_the-foo");
  EXPECT_EQ(router().location(), u"/movie/the-foo"_s);
  EXPECT_TRUE(settles([this] { return recentSearches().value(0) == u"foo"; }));
}

TEST_F(SearchScreenTest, AGenreThatKeepsNothingOffersToClearTheFilters) {
  open();
  choose(u"genreChip", u"Kids"_s);  // chosen before any query, from the landing
  EXPECT_EQ(label(u"genreChip"), u"Kids"_s);
  search(u"foo"_s);
  ASSERT_EQ(model().body(), SearchViewModel::NoMatches);
  EXPECT_EQ(screen.item(u"noMatches")->property("body").toString(),
            u"Check the spelling, or remove the \u2068Kids\u2069 filter to search everything."_s);
  screen.click(u"clearFilters");
  EXPECT_EQ(label(u"genreChip"), u"Genre"_s);
  ASSERT_EQ(model().body(), SearchViewModel::Results);
  EXPECT_EQ(typeChips()[0], u"All · 5"_s);
}

TEST_F(SearchScreenTest, TheGenreSheetLeavesOutTheHiddenCategories) {
  open();
  screen.click(u"genreChip");
  screen.advance(400ms);
  EXPECT_NE(screen.find(u"sheetOption_Kids"), nullptr);
  EXPECT_EQ(screen.find(u"sheetOption_Adults 18+"), nullptr);
}

TEST_F(SearchScreenTest, ALongQueryIsElidedInTheNoMatchesHeading) {
  open();
  screen.commitText(QString(5000, u'z'));
  screen.advance(SearchViewModel::kDebounce);
  ASSERT_TRUE(settles([this] { return model().body() == SearchViewModel::NoMatches; }));
  QQuickItem* title = screen.item(u"stateTitle");
  EXPECT_TRUE(title->property("truncated").toBool());
  EXPECT_EQ(title->property("lineCount").toInt(), 3);
  EXPECT_LE(title->height(), 3 * title->property("lineBox").toReal());
}

// Where each character of a line of text lands as the Arabic interface lays it out: the middle of
// its glyphs, from the left.
QList<qreal> glyphCentres(const QString& text) {
  QTextLayout layout(text);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(10'000);
  layout.endLayout();
  QList<qreal> centres;
  for (qsizetype index = 0; index < text.size(); ++index) {
    const QList<QGlyphRun> runs = line.glyphRuns(int(index), 1);
    centres.append(runs.isEmpty() ? -1 : runs.first().boundingRect().center().x());
  }
  return centres;
}

TEST_F(SearchScreenTest, TheQuotedQueryKeepsItsOwnOrderInsideTheArabicQuotationMarks) {
  open(ScreenLanguage::arabic);
  search(u"zz 7!"_s);
  ASSERT_EQ(model().body(), SearchViewModel::NoMatches);
  const QString title = screen.item(u"noMatches")->property("title").toString();
  const QList<qreal> x = glyphCentres(title);
  const qsizetype opening = title.indexOf(u'«');
  const qsizetype closing = title.indexOf(u'»');
  const qsizetype first = title.indexOf(u"zz"_s);
  const qsizetype last = title.indexOf(u'!');
  // The query reads left to right, its "!" last; the opening mark to its right, where an Arabic
  // line begins, the closing one to its left.
  EXPECT_LT(x[first], x[first + 1]);
  EXPECT_LT(x[title.indexOf(u'7')], x[last]);
  EXPECT_LT(x[first + 1], x[last]);
  EXPECT_GT(x[opening], x[last]);
  EXPECT_LT(x[closing], x[first]);
}

TEST_F(SearchScreenTest, TheLandingSearchesARecentSearchAndLeadsToTheTabs) {
  open();
  screen.click(u"recent_dune");
  EXPECT_EQ(text(u"searchInput"), u"dune"_s);
  EXPECT_TRUE(settles([this] { return recentSearches() == QStringList{u"dune"_s, u"news"_s}; }));
  screen.advance(SearchViewModel::kDebounce);
  ASSERT_TRUE(settles([this] { return model().body() == SearchViewModel::NoMatches; }));

  screen.click(u"clearButton");
  EXPECT_EQ(model().body(), SearchViewModel::Landing);
  ASSERT_TRUE(settles([this] { return screen.find(u"removeRecent_news") != nullptr; }));
  screen.click(u"removeRecent_news");
  EXPECT_TRUE(settles([this] { return recentSearches() == QStringList{u"dune"_s}; }));
  screen.click(u"browse_movies");
  EXPECT_EQ(router().location(), u"/movies"_s);
}

// The microphone opens the voice search sheet; the words it closes with are put into the field,
// kept as a recent search and searched.
TEST_F(SearchScreenTest, SpokenWordsAreSearchedAndKept) {
  ScriptedSpeechRecognizer& recognizer = useScriptedRecognizer(screen);
  open();
  screen.click(u"voiceButton");
  ASSERT_TRUE(settles([&recognizer] { return recognizer.calls().listen == 1; }));
  recognizer.say(u"the foo"_s, true);
  recognizer.reportStatus(speech_status::done);
  ASSERT_TRUE(settles([this] { return text(u"searchInput") == u"the foo"_s; }));
  EXPECT_TRUE(settles([this] { return recentSearches().value(0) == u"the foo"_s; }));
  screen.advance(SearchViewModel::kDebounce);
  ASSERT_TRUE(settles([this] { return model().body() == SearchViewModel::Results; }));
  EXPECT_EQ(screen.find(u"voiceSheet"), nullptr);
}

// The offline recogniser, hearing a recording instead of the microphone, listens with the
// account's own words: the spoken search ends up in the field and first in the recent searches.
TEST_F(SearchScreenTest, TheOfflineRecogniserHearsASpokenSearch) {
  screen.providers().override(speechAudioInputProvider,
                              std::shared_ptr<AudioInput>(std::make_shared<RecordedAudioInput>(
                                  spokenSamples(u"comedy series"_s))));
  open();
  screen.click(u"voiceButton");
  // The category's name as the catalogue writes it, with the kind word heard.
  ASSERT_TRUE(settles([this] { return text(u"searchInput") == u"Comedy series"_s; }));
  EXPECT_TRUE(settles([this] { return recentSearches().value(0) == u"Comedy series"_s; }));
  screen.advance(1s);  // the sheet's closing
  EXPECT_EQ(screen.find(u"voiceSheet"), nullptr);
}

}  // namespace
}  // namespace zelvo::testing
