/*
 * Loads the series page into a test window and checks what it shows, what a screen reader finds in
 * it and where its buttons lead. The usual path is open(), which installs the scripted details
 * before the page loads and waits for the series' row, then settles(), which advances frames until
 * the awaited state arrives, and then the checks. Tests reach the running page through its view
 * model and through the providers, so a row saved in the repository or a mode set on the script
 * shows up in the page under test. Where layout matters the same test runs in several window
 * sizes, because pane count and season selector depend on the width. The last fixture runs the
 * whole program instead of the single page.
 */
#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/player/fake_player_engine.h"
#include "features/series_details/series_details_view_model.h"
#include "shared/platform/address_opener.h"
#include "shared/platform/text_sharer.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/player_fakes.h"
#include "support/screen_test.h"
#include "support/screens/series_details_setup.h"
#include "support/screens/shell_setup.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

using zelvo::testing::accessibleInterface;

// The contrast of two colours as accessibility guidelines count it: 1 for the same, 21 at most.
double contrastOf(QColor first, QColor second) {
  // Colour channels are stored with a gamma curve, so each is turned back into linear light before
  // the weighted sum. The weights add up to 1: black gives 0 and white gives 1.
  const auto luminance = [](QColor colour) {
    const auto linear = [](double channel) {
      return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  // The list form of minmax returns a pair of values, not references, so the two names stay valid
  // after the temporaries are gone. It also makes the order of the arguments irrelevant.
  const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
  // The 0.05 keeps the division defined when the darker colour is black: white on black gives 1.05
  // / 0.05 = 21.
  return (lighter + 0.05) / (darker + 0.05);
}

// Whether a screen reader walking the window's tree meets an element named `name`.
bool readsAloud(QAccessibleInterface* from, const QString& name) {
  // Depth first, ending at the first match. The name of `from` itself is not compared, only those
  // below it, and `from` must not be null.
  for (int index = 0; index < from->childCount(); ++index) {
    QAccessibleInterface* child = from->child(index);
    if (child != nullptr && (child->text(QAccessible::Name) == name || readsAloud(child, name))) {
      return true;
    }
  }
  return false;
}

// Helpers that do not depend on which screen is the root, so that the whole-program test can share
// them. Whatever needs the series page itself as the root belongs in SeriesDetailsTest.
class SeriesDetailsTestBase : public ScreenTest {
 protected:
  // Qt keeps accessibility off until an assistive client asks for it. The tests that read names
  // and states need it on before the screen loads.
  void SetUp() override { QAccessible::setActive(true); }

  // A frame passes before each look at `done`, so even a condition that already holds is judged
  // one frame later. The result says whether it came true in time, and callers assert on it before
  // they touch what they waited for.
  bool settles(const std::function<bool()>& done) {
    return waitUntil([&] {
      screen.advance(kFrame);
      return done();
    });
  }

  Router& router() { return screen.providers().get(appRouterProvider); }
  LibraryRepository& library() { return screen.providers().get(libraryRepositoryProvider); }
  // The item is used at once, so it must already exist. A test that waits for an item to appear
  // checks screen.find() first and calls this after it.
  QString label(QStringView name) { return screen.item(name)->property("label").toString(); }
};

// The page of "harbour" (tests/support/screens/series_details_setup.h), its details from the fake.
class SeriesDetailsTest : public SeriesDetailsTestBase {
 protected:
  // Everything the page will ask for is set before the load, since its first request goes out with
  // it. The wait is for the series' row alone, not for its details, so this also returns in the
  // pending, held and fail modes; tests wait for the details themselves. The returned script lets
  // them change the mode later, release a held answer or count the requests.
  ScriptedSeriesDetails& open(
      QSize size, ScriptedSeriesDetails::Mode mode = ScriptedSeriesDetails::Mode::answer,
      const std::function<void(SeriesDetails&)>& change = {}) {
    giveStageItsOwnData(screen);
    ScriptedSeriesDetails& details = installShowCatalog(screen);
    details.mode = mode;
    if (change) {
      // The change is made in the stored answer itself, so every later request for the series gets
      // it too.
      change(details.answers[kHarbour]);
    }
    screen.load(ScreenSource::type(u"SeriesDetailsScreen"_s), {{u"seriesId"_s, kHarbour}}, size);
    // An ASSERT returns without a value and cannot stand in a function that returns a reference,
    // so a failed wait is recorded here and the test goes on.
    EXPECT_TRUE(settles([this] { return face().hasSeries; }));
    return details;
  }

  // Hides the free function of the same name, which is why that one is called with its full
  // namespace.
  bool readsAloud(const QString& name) {
    return zelvo::testing::readsAloud(QAccessible::queryAccessibleInterface(&screen.window()),
                                      name);
  }

  // Valid only once the series page has been loaded as the root, because the model is read from
  // the root's property.
  SeriesDetailsViewModel& model() {
    return *screen.root()->property("model").value<SeriesDetailsViewModel*>();
  }
  // Read afresh at each use: conditions given to settles() call it again every frame and so see
  // the newest face.
  const SeriesDetailsFace& face() { return model().face(); }
};

// One pane and two.
class SeriesDetailsWidthTest : public SeriesDetailsTest,
                               public ::testing::WithParamInterface<QSize> {};

// One page is followed through a change of progress: it opens with episode 3 half watched, then a
// row written through the repository must reach it without a reload.
TEST_P(SeriesDetailsWidthTest, PlayResumesTheEpisodeInProgressAndSavedProgressMovesIt) {
  open(GetParam());
  ASSERT_TRUE(settles([&] { return label(u"seriesPlay") == u"Resume S1 · E3"_s; }));
  EXPECT_TRUE(screen.item(u"seriesProgress")->isVisible());
  // The page grew as its details and progress came in, and still shows its top.
  EXPECT_EQ(sceneRect(screen.item(u"seriesBack")).top(), 8);
  // In one pane the episodes scroll with the whole page, in two they have a scroller of their own.
  // The page turns to two panes at a width of 600.
  const QString list = GetParam().width() < 600 ? u"seriesScroller"_s : u"seriesEpisodesScroller"_s;
  EXPECT_EQ(accessibleInterface(screen.scrollUntilShown(list, u"episodeRow_h1e3"))
                ->text(QAccessible::Name),
            u"3. Salt and Iron, Continue watching"_s);
  EXPECT_EQ(accessibleInterface(screen.scrollUntilShown(list, u"episodeRow_h1e6"))
                ->text(QAccessible::Name),
            u"6. Northern Winds, Up next"_s);
  // The scrolling above ended down at episode 6, so the list returns to its start before Play is
  // read and clicked.
  QMetaObject::invokeMethod(screen.item(list), "positionViewAtBeginning");

  // The player finishes episode 3: Play moves on to the first unwatched one after episode 5.
  zelvo::testing::waitFor(library().saveProgress(kShowAccount, ProgressKind::episode, u"h1e3"_s,
                                                 2760s, 2760s, kHarbour));
  // The saved position equals the duration, 2760 s of 2760 s, so nothing is left to resume and the
  // label changes from Resume to Play.
  ASSERT_TRUE(settles([&] { return label(u"seriesPlay") == u"Play S1 · E6"_s; }));
  screen.click(u"seriesPlay");
  EXPECT_EQ(router().location(), u"/play/episode/harbour/h1e6"_s);
}

INSTANTIATE_TEST_SUITE_P(Panes, SeriesDetailsWidthTest,
                         ::testing::Values(kCompactWindow, kExpandedWindow));

// One pane chooses seasons with chips, two panes with segments.
class SeriesDetailsSeasonTest
    : public SeriesDetailsTest,
      public ::testing::WithParamInterface<std::pair<QSize, const char16_t*>> {};

TEST_P(SeriesDetailsSeasonTest, ASeasonShowsItsEpisodesAndARowPlaysItsEpisode) {
  const auto& [size, thirdSeason] = GetParam();
  open(size);
  // The season selector comes a frame after the first rows.
  ASSERT_TRUE(settles(
      [&] { return model().episodes()->count() == 8 && screen.find(thirdSeason) != nullptr; }));
  screen.click(thirdSeason);
  // The click reaches the face later, so the season is awaited first; the rows and the selected
  // state are checked after it.
  ASSERT_TRUE(settles([&] { return face().shownSeason == 3; }));
  // Season 1 has eight episodes and season 3 has six, so the count alone tells that the rows were
  // exchanged.
  EXPECT_EQ(model().episodes()->count(), 6);
  EXPECT_TRUE(accessibleInterface(screen.item(thirdSeason))->state().selected);
  screen.click(screen.scrollUntilShown(
      size.width() < 600 ? u"seriesScroller"_s : u"seriesEpisodesScroller"_s,
      u"episodeRow_h3e2"_s));
  EXPECT_EQ(router().location(), u"/play/episode/harbour/h3e2"_s);
}

// Chips are named by the season's number and segments by their place from zero, so the third
// season is seasonChip_3 in one pane and segment_2 in two.
INSTANTIATE_TEST_SUITE_P(Panes, SeriesDetailsSeasonTest,
                         ::testing::Values(std::pair{kCompactWindow, u"seasonChip_3"},
                                           std::pair{kMediumWindow, u"segment_2"}));

// Which season selector shows: none for one season; in two panes segments for up to five seasons
// and chips for more; in one pane chips and the season button from two seasons on.
struct SelectorCase {
  // The window's size decides between one pane and two, and the three flags below say which of the
  // selectors must be visible.
  QSize size;
  int seasons;
  bool segments;
  bool chips;
  bool button;
};

class SeriesDetailsSelectorTest : public SeriesDetailsTest,
                                  public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SeriesDetailsSelectorTest, ShowsTheSelectorForTheSeasonsAndTheWidth) {
  const SelectorCase& item = GetParam();
  giveStageItsOwnData(screen);
  ScriptedSeriesDetails& details = installShowCatalog(screen);
  SeriesDetails& harbour = details.answers[kHarbour];
  // The catalogue's own seasons go, so that the page sees exactly as many as the case asks for.
  // This happens before the load, because the answer is taken from here.
  harbour.seasons.clear();
  for (int season = 1; season <= item.seasons; ++season) {
    harbour.seasons.append(SeasonInfo{season});
  }
  screen.load(ScreenSource::type(u"SeriesDetailsScreen"_s), {{u"seriesId"_s, kHarbour}}, item.size);
  // The selector comes with the information, a frame after the first rows.
  ASSERT_TRUE(settles([&] {
    return face().seasons.size() == item.seasons && screen.find(u"seriesPlay") != nullptr;
  }));
  // All three selectors exist in every case and differ in visibility alone, so each is checked,
  // the hidden ones too.
  EXPECT_EQ(screen.item(u"seasonSegments")->isVisible(), item.segments);
  EXPECT_EQ(screen.item(u"seasonChips")->isVisible(), item.chips);
  EXPECT_EQ(screen.item(u"seasonButton")->isVisible(), item.button);
  if (item.segments) {
    // Segments count from zero: with five seasons the last one is segment_4. Finding it exactly
    // once shows that the last season has a segment and is not drawn twice.
    EXPECT_EQ(screen.findAll(QString(u"segment_"_s + QString::number(item.seasons - 1))).size(),
              1U);
  }
}

// The cases sit on both sides of each limit: widths of 600 and 599 for two panes and one, five and
// six seasons for segments and chips.
INSTANTIATE_TEST_SUITE_P(Seasons, SeriesDetailsSelectorTest,
                         ::testing::Values(SelectorCase{kExpandedWindow, 1, false, false, false},
                                           SelectorCase{kExpandedWindow, 5, true, false, false},
                                           SelectorCase{kExpandedWindow, 6, false, true, false},
                                           SelectorCase{QSize(600, 800), 2, true, false, false},
                                           SelectorCase{QSize(599, 800), 2, false, true, true},
                                           SelectorCase{kCompactWindow, 1, false, false, false}));

TEST_F(SeriesDetailsTest, TrailerOpensTheWatchPageAndShareHandsOnTheTitle) {
  open(kMediumWindow);
  // The trailer is part of the details, which may come after open() has returned, so its tile is
  // clicked only when the face has one.
  ASSERT_TRUE(settles([&] { return face().hasTrailer; }));
  screen.click(u"seriesTrailerTile");
  // The cast is to a reference, so a provider that holds another kind of opener ends the test with
  // an exception instead of a null pointer.
  auto& opener =
      dynamic_cast<RecordingAddressOpener&>(screen.providers().get(addressOpenerProvider));
  // Asserted, not expected, because front() must not be called on an empty list.
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.front().toString(), u"https://www.youtube.com/watch?v=Nh4rB0urTr1"_s);
  screen.click(u"seriesShareTile");
  auto& sharer = dynamic_cast<RecordingTextSharer&>(screen.providers().get(textSharerProvider));
  // The title stands between a first strong isolate (U+2068) and its end (U+2069), so a title in a
  // right-to-left script keeps its own order without disturbing the sentence around it.
  EXPECT_EQ(sharer.shared,
            QStringList({u"\u2068Northern Harbour\u2069 — I’m watching it on Zelvo"_s}));
  screen.click(u"seriesFavoriteTile");
  ASSERT_TRUE(settles([&] { return face().favorite; }));
}

TEST_F(SeriesDetailsTest, WhileTheDetailsLoadTheEpisodesArePlaceholders) {
  // In this mode no answer ever comes, so the page stays in its loading state for as long as the
  // test looks at it.
  open(kMediumWindow, ScriptedSeriesDetails::Mode::pending);
  screen.advance(100ms);
  EXPECT_EQ(screen.findAll(u"episodePlaceholder").size(), 4U);
  // Without details there is no episode to name, so the label is the bare word with no season or
  // episode mark.
  EXPECT_EQ(label(u"seriesPlay"), u"Play"_s);
}

// After a failure Play has no episode, and showing the series again asks the server again.
TEST_F(SeriesDetailsTest, AFailureLeavesNoEpisodeAndIsAskedAgainOnTheNextVisit) {
  ScriptedSeriesDetails& details = open(kMediumWindow, ScriptedSeriesDetails::Mode::fail);
  ASSERT_TRUE(settles([&] { return face().failed; }));
  // Placeholders promise rows that are on their way, so they must go once the request has failed.
  EXPECT_TRUE(screen.findAll(u"episodePlaceholder").empty());
  EXPECT_TRUE(accessibleInterface(screen.item(u"seriesPlay"))->state().disabled);
  EXPECT_FALSE(face().hasTrailer);
  details.mode = ScriptedSeriesDetails::Mode::answer;
  // The detour through another id makes the next call a real change of series, as leaving the page
  // and coming back would.
  model().setSeriesId(u"other"_s);
  model().setSeriesId(kHarbour);
  ASSERT_TRUE(settles([&] { return model().episodes()->count() == 8; }));
  // Two requests for this series: the one that failed and the one after the return. The request
  // for the other id is counted under its own name.
  EXPECT_EQ(details.asked.count(kHarbour), 2);
}

// The season's line ("Season 1 · 8 episodes") in two panes, from the moment the page opens and for
// a series of one season too; hidden, it is not read either.
struct SummaryCase {
  // Becomes the end of the test's name, so it may hold only letters and digits.
  const char* name;
  QSize size;
  ScriptedSeriesDetails::Mode mode;
  bool oneSeason;
  QString summary;  // empty: none shows
};

class SeriesDetailsSummaryTest : public SeriesDetailsTest,
                                 public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(SeriesDetailsSummaryTest, ShowsTheSeasonsLineOnceTheEpisodesAreIn) {
  const SummaryCase& item = GetParam();
  // The details come once the page is laid out, as from a server.
  const bool held = item.mode == ScriptedSeriesDetails::Mode::answer;
  // A case in answer mode is opened as held, so the page is first laid out without details and
  // gets them on release(). Other modes pass through unchanged, and a pending case is checked
  // while still loading.
  ScriptedSeriesDetails& details = open(
      item.size, held ? ScriptedSeriesDetails::Mode::held : item.mode, [&](SeriesDetails& harbour) {
        if (item.oneSeason) {
          // Seasons and episodes are cut together, or episodes would remain whose season is no
          // longer listed. Season 1 keeps its eight, so the expected line is the same as with
          // three seasons.
          harbour.seasons = {SeasonInfo{1}};
          harbour.episodes.removeIf(
              [](const CatalogEpisode& episode) { return episode.season > 1; });
        }
      });
  ASSERT_TRUE(settles([&] { return screen.find(u"seriesPlay") != nullptr; }));
  screen.advance(100ms);
  if (held) {
    details.release();
    // The face stops loading before the items have caught up with it, hence the further 100 ms
    // before the line is looked for.
    ASSERT_TRUE(settles([&] { return !face().loading; }));
    screen.advance(100ms);
  }
  QQuickItem* summary = screen.find(u"seasonSummary");
  if (item.summary.isEmpty()) {
    // A layout may leave the line out altogether or keep it hidden, and both count as not shown.
    EXPECT_TRUE(summary == nullptr || !summary->isVisible());
  } else {
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->property("text").toString(), item.summary);
  }
  // The same text is searched for in every case, also where none is expected. A line that is
  // hidden but still in the accessibility tree therefore fails here.
  EXPECT_EQ(readsAloud(u"Season 1 · 8 episodes"_s), !item.summary.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SeriesDetailsSummaryTest,
    ::testing::Values(
        SummaryCase{"threeSeasons", kExpandedWindow, ScriptedSeriesDetails::Mode::answer, false,
                    u"Season 1 · 8 episodes"_s},
        SummaryCase{"oneSeason", kMediumWindow, ScriptedSeriesDetails::Mode::answer, true,
                    u"Season 1 · 8 episodes"_s},
        SummaryCase{"onePane", kCompactWindow, ScriptedSeriesDetails::Mode::answer, false, {}},
        SummaryCase{"loading", kExpandedWindow, ScriptedSeriesDetails::Mode::pending, false, {}}),
    [](const ::testing::TestParamInfo<SummaryCase>& param) { return param.param.name; });

// Seasons without episodes say so in place of the rows, and the season's line counts none.
TEST_P(SeriesDetailsWidthTest, SeasonsWithoutEpisodesSaySo) {
  // The episodes are emptied but the three seasons stay, so this is a successful answer with
  // nothing in it, not a failure or a wait.
  open(GetParam(), ScriptedSeriesDetails::Mode::answer,
       [](SeriesDetails& harbour) { harbour.episodes.clear(); });
  ASSERT_TRUE(settles([&] { return face().seasons.size() == 3; }));
  screen.advance(100ms);
  QQuickItem* note = screen.item(u"episodesNote");
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->findChild<QQuickItem*>(u"stateTitle"_s)->property("text").toString(),
            u"No episodes yet"_s);
  // An empty season must not look like one that is still loading.
  EXPECT_TRUE(screen.findAll(u"episodePlaceholder").empty());
  EXPECT_EQ(face().seasonSummary, u"Season 1 · 0 episodes"_s);
  EXPECT_TRUE(accessibleInterface(screen.item(u"seriesPlay"))->state().disabled);
}

// Details that failed say so with the reason, and Retry asks the server again.
TEST_P(SeriesDetailsWidthTest, FailedDetailsSaySoAndRetryAsksAgain) {
  ScriptedSeriesDetails& details = open(GetParam(), ScriptedSeriesDetails::Mode::fail);
  ASSERT_TRUE(settles([&] { return face().failed && screen.find(u"episodesRetry") != nullptr; }));
  QQuickItem* note = screen.item(u"episodesNote");
  EXPECT_EQ(note->findChild<QQuickItem*>(u"stateTitle"_s)->property("text").toString(),
            u"Couldn’t load the episodes"_s);
  // The wording of the reason is not fixed here, only that there is one.
  EXPECT_FALSE(note->findChild<QQuickItem*>(u"stateBody"_s)->property("text").toString().isEmpty());
  EXPECT_EQ(screen.find(u"seasonSummary"), nullptr);

  // Set before the click, because Retry sends the next request and that request must find the new
  // mode.
  details.mode = ScriptedSeriesDetails::Mode::answer;
  screen.click(screen.scrollUntilShown(
      GetParam().width() < 600 ? u"seriesScroller"_s : u"seriesEpisodesScroller"_s,
      u"episodesRetry"_s));
  ASSERT_TRUE(settles([&] { return model().episodes()->count() == 8; }));
  // The first request failed and Retry made the second; a larger count would mean that the page
  // also asks by itself.
  EXPECT_EQ(details.asked.count(kHarbour), 2);
  // The note's item outlives the failure and is merely hidden, so it can still be looked up here.
  EXPECT_FALSE(screen.item(u"episodesNote")->isVisible());
}

// Play glows only while it can play.
class SeriesDetailsPlayGlowTest
    : public SeriesDetailsTest,
      public ::testing::WithParamInterface<std::pair<ScriptedSeriesDetails::Mode, bool>> {};

TEST_P(SeriesDetailsPlayGlowTest, PlayGlowsOnlyWhileThereIsAnEpisodeToPlay) {
  const auto& [mode, canPlay] = GetParam();
  open(kExpandedWindow, mode);
  // A failed request ends the loading too, so this one condition serves both cases.
  ASSERT_TRUE(settles([&] { return screen.find(u"seriesPlay") != nullptr && !face().loading; }));
  screen.advance(200ms);
  EXPECT_EQ(screen.item(u"seriesPlayGlow")->property("glowing").toBool(), canPlay);
  QQuickItem* play = screen.item(u"seriesPlay");
  EXPECT_EQ(accessibleInterface(play)->state().disabled, !canPlay);

  // Dimmed or not, the label stands out from the box: its darkest pixel against the box beside it.
  const QImage picture = screen.grab();
  // Scene coordinates are used directly as pixel positions in the picture, which holds while one
  // unit is one pixel.
  const QRect label = sceneRect(play->findChild<QQuickItem*>(u"buttonLabel"_s)).toRect();
  // The edges of letters are blended with the background, so the darkest pixel comes closest to
  // the text's own colour. Starting from white, any darker pixel replaces it.
  QColor darkest = Qt::white;
  // A QRect's bottom() and right() are the last pixels inside it, so both loops include them.
  for (int y = label.top(); y <= label.bottom(); ++y) {
    for (int x = label.left(); x <= label.right(); ++x) {
      if (const QColor pixel = picture.pixelColor(x, y);
          pixel.lightnessF() < darkest.lightnessF()) {
        darkest = pixel;
      }
    }
  }
  const QRectF box = sceneRect(play);
  // Sampled 16 pixels in from the left edge at half the height, to compare the label with the box
  // it stands on.
  const QColor beside = picture.pixelColor(int(box.left() + 16), int(box.center().y()));
  // A label of the same colour as its box would give 1. Both colours are printed on failure, since
  // the ratio alone does not tell which one changed.
  EXPECT_GT(contrastOf(darkest, beside), 1.8)
      << darkest.name().toStdString() << " on " << beside.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Details, SeriesDetailsPlayGlowTest,
                         ::testing::Values(std::pair{ScriptedSeriesDetails::Mode::answer, true},
                                           std::pair{ScriptedSeriesDetails::Mode::fail, false}));

// While the series' row is awaited the page is its loader and Back, which leads away.
TEST_F(SeriesDetailsTest, WhileTheSeriesIsAwaitedBackLeadsAway) {
  // Set up by hand, because open() waits for the series' row and the id "gone" never gets one.
  giveStageItsOwnData(screen);
  installShowCatalog(screen);
  // The series list goes in first and the page on top of it, so that Back has somewhere to return
  // to.
  router().go(u"/series"_s);
  router().push(u"/series/gone"_s);
  screen.load(ScreenSource::type(u"SeriesDetailsScreen"_s), {{u"seriesId"_s, u"gone"_s}},
              kExpandedWindow);
  screen.advance(200ms);
  EXPECT_TRUE(screen.item(u"seriesLoader")->isVisible());
  EXPECT_EQ(accessibleInterface(screen.item(u"seriesBack"))->text(QAccessible::Name), u"Back"_s);
  screen.click(u"seriesBack");
  EXPECT_EQ(router().location(), u"/series"_s);
}

// Two panes stand from the start edge: in Arabic the information is on the right, the episodes
// on the left, and Back at the right edge of the window.
struct MirrorCase {
  QSize size;
  ScreenLanguage language;
};

class SeriesDetailsMirrorTest : public SeriesDetailsTest,
                                public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(SeriesDetailsMirrorTest, TwoPanesStandFromTheStartEdge) {
  const auto& [size, language] = GetParam();
  // The language is set before the page loads, so its first layout already runs in that direction.
  screen.setLanguage(language);
  open(size);
  ASSERT_TRUE(settles([&] { return screen.find(u"seriesPlay") != nullptr; }));
  const bool arabic = language == ScreenLanguage::arabic;
  // Distances from the start edge of the window.
  const auto fromStart = [&](QStringView name) {
    const QRectF rect = sceneRect(screen.item(name));
    return arabic ? size.width() - rect.right() : rect.left();
  };
  EXPECT_EQ(fromStart(u"seriesInfoScroller"), 0);
  EXPECT_GT(fromStart(u"seriesEpisodesPane"), fromStart(u"seriesInfoScroller"));
  EXPECT_EQ(fromStart(u"seriesBack"), 14);
  // The two panes and a gap of 8 between them fill the width of the window exactly.
  EXPECT_EQ(sceneRect(screen.item(u"seriesEpisodesPane")).width(),
            size.width() - sceneRect(screen.item(u"seriesInfoScroller")).width() - 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, SeriesDetailsMirrorTest,
                         ::testing::Values(MirrorCase{kMediumWindow, ScreenLanguage::english},
                                           MirrorCase{kMediumWindow, ScreenLanguage::arabic},
                                           MirrorCase{kExpandedWindow, ScreenLanguage::arabic}));

// The whole program on the keyboard alone: from the series tab to a series' page, another
// season, an episode.
class SeriesDetailsKeyboardTest : protected FakeWindowRunner, public SeriesDetailsTestBase {};

TEST_F(SeriesDetailsKeyboardTest, ASeriesIsOpenedASeasonChosenAndAnEpisodePlayedByKeyboard) {
  installShellServices(screen);
  installWindowRunner(screen.providers());
  const std::shared_ptr<FakeEngines> engines = FakeEngines::install(screen.providers());
  installShowCatalog(screen);
  router().go(u"/series"_s);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"popularPoster_harbour") != nullptr; }));
  screen.tabTo(u"popularPoster_harbour");
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/series/harbour"_s);
  ASSERT_TRUE(settles([&] { return screen.find(u"segment_1") != nullptr; }));
  // Segments count from zero, so this is season 2.
  screen.tabTo(u"segment_1");
  screen.pressKey(Qt::Key_Return);
  ASSERT_TRUE(settles([&] { return screen.find(u"episodeRow_h2e8") != nullptr; }));
  screen.tabTo(u"episodeRow_h2e8");
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/play/episode/harbour/h2e8"_s);
  ASSERT_TRUE(settles([&] { return screen.find(u"playerScreen") != nullptr; }));

  // Twelve minutes in, back to the page: the progress the player saved on leaving shows there.
  ASSERT_TRUE(settles([&] { return engines->made() > 0; }));
  // The fake engine plays nothing by itself, so the test reports its state. The duration comes
  // before the position: 12 of 45 minutes is an unfinished episode, which is what makes Play offer
  // Resume.
  engines->last().report([](EngineState& state) {
    state.playing = true;
    state.buffering = false;
    state.duration = 45min;
  });
  engines->last().reportPosition(12min);
  // Alt and the left arrow go back, so the player is left without the mouse as well.
  screen.pressKey(Qt::Key_Left, Qt::AltModifier);
  // The order of the conditions matters: label() needs the item to exist, so it is reached only
  // after the location and find() have passed.
  ASSERT_TRUE(settles([&] {
    return router().location() == u"/series/harbour"_s && screen.find(u"seriesPlay") != nullptr &&
           label(u"seriesPlay") == u"Resume S2 · E8"_s;
  }));
  EXPECT_EQ(accessibleInterface(screen.item(u"episodeRow_h2e8"))->text(QAccessible::Name),
            u"8. The Long Night, Continue watching"_s);
}

}  // namespace
}  // namespace zelvo::testing
