#include <QAccessible>
#include <QQuickItem>
#include <chrono>
#include <functional>

#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/player/fake_player_engine.h"
#include "features/series_details/series_details_view_model.h"
#include "shared/platform/address_opener.h"
#include "shared/platform/text_sharer.h"
#include "shared/routing/router.h"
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

QAccessibleInterface* accessible(QQuickItem* item) {
  return QAccessible::queryAccessibleInterface(item);
}

class SeriesDetailsTestBase : public ScreenTest {
 protected:
  void SetUp() override { QAccessible::setActive(true); }

  bool settles(const std::function<bool()>& done) {
    return waitUntil([&] {
      screen.advance(kFrame);
      return done();
    });
  }

  Router& router() { return screen.providers().get(appRouterProvider); }
  LibraryRepository& library() { return screen.providers().get(libraryRepositoryProvider); }
  QString label(QStringView name) { return screen.item(name)->property("label").toString(); }
};

// The page of "harbour" (tests/support/screens/series_details_setup.h), its details from the fake.
class SeriesDetailsTest : public SeriesDetailsTestBase {
 protected:
  ScriptedSeriesDetails& open(
      QSize size, ScriptedSeriesDetails::Mode mode = ScriptedSeriesDetails::Mode::answer) {
    giveStageItsOwnData(screen);
    ScriptedSeriesDetails& details = installShowCatalogue(screen);
    details.mode = mode;
    screen.load(ScreenSource::type(u"SeriesDetailsScreen"_s), {{u"seriesId"_s, kHarbour}}, size);
    EXPECT_TRUE(settles([this] { return face().hasSeries; }));
    return details;
  }

  SeriesDetailsViewModel& model() {
    return *screen.root()->property("model").value<SeriesDetailsViewModel*>();
  }
  const SeriesDetailsFace& face() { return model().face(); }
};

// One pane and two.
class SeriesDetailsWidthTest : public SeriesDetailsTest,
                               public ::testing::WithParamInterface<QSize> {};

TEST_P(SeriesDetailsWidthTest, PlayResumesTheEpisodeInProgressAndSavedProgressMovesIt) {
  open(GetParam());
  ASSERT_TRUE(settles([&] { return label(u"seriesPlay") == u"Resume S1 · E3"_s; }));
  EXPECT_TRUE(screen.item(u"seriesProgress")->isVisible());
  EXPECT_EQ(accessible(screen.item(u"episodeRow_h1e3"))->text(QAccessible::Name),
            u"3. Salt and Iron, Continue watching"_s);
  EXPECT_EQ(accessible(screen.item(u"episodeRow_h1e6"))->text(QAccessible::Name),
            u"6. Northern Winds, Up next"_s);

  // The player finishes episode 3: Play moves on to the first unwatched one after episode 5.
  zelvo::testing::waitFor(library().saveProgress(kShowAccount, ProgressKind::episode, u"h1e3"_s,
                                                 2760s, 2760s, kHarbour));
  ASSERT_TRUE(settles([&] { return label(u"seriesPlay") == u"Play S1 · E6"_s; }));
  screen.click(u"seriesPlay");
  EXPECT_EQ(router().location(), u"/play/episode/harbour/h1e6"_s);
}

INSTANTIATE_TEST_SUITE_P(Panes, SeriesDetailsWidthTest,
                         ::testing::Values(kCompactWindow, kExpandedWindow));

TEST_F(SeriesDetailsTest, ASeasonChipShowsItsEpisodesAndARowPlaysItsEpisode) {
  open(kMediumWindow);
  ASSERT_TRUE(settles([&] { return model().episodes()->count() == 8; }));
  screen.click(u"seasonChip_3");
  ASSERT_TRUE(settles([&] { return face().shownSeason == 3; }));
  EXPECT_EQ(model().episodes()->count(), 6);
  EXPECT_TRUE(accessible(screen.item(u"seasonChip_3"))->state().selected);
  screen.click(u"episodeRow_h3e2");
  EXPECT_EQ(router().location(), u"/play/episode/harbour/h3e2"_s);
}

TEST_F(SeriesDetailsTest, TrailerOpensTheWatchPageAndShareHandsOnTheTitle) {
  open(kMediumWindow);
  ASSERT_TRUE(settles([&] { return face().hasTrailer; }));
  screen.click(u"seriesTrailerTile");
  auto& opener =
      dynamic_cast<RecordingAddressOpener&>(screen.providers().get(addressOpenerProvider));
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.front().toString(), u"https://www.youtube.com/watch?v=Nh4rB0urTr1"_s);
  screen.click(u"seriesShareTile");
  auto& sharer = dynamic_cast<RecordingTextSharer&>(screen.providers().get(textSharerProvider));
  EXPECT_EQ(sharer.shared, QStringList({u"Northern Harbour — I’m watching it on Zelvo"_s}));
  screen.click(u"seriesFavoriteTile");
  ASSERT_TRUE(settles([&] { return face().favorite; }));
}

TEST_F(SeriesDetailsTest, WhileTheDetailsLoadTheEpisodesArePlaceholders) {
  open(kMediumWindow, ScriptedSeriesDetails::Mode::pending);
  screen.advance(100ms);
  EXPECT_EQ(screen.findAll(u"episodePlaceholder").size(), 4U);
  EXPECT_EQ(label(u"seriesPlay"), u"Play"_s);
}

// After a failure Play has no episode, and showing the series again asks the server again.
TEST_F(SeriesDetailsTest, AFailureLeavesNoEpisodeAndIsAskedAgainOnTheNextVisit) {
  ScriptedSeriesDetails& details = open(kMediumWindow, ScriptedSeriesDetails::Mode::fail);
  ASSERT_TRUE(settles([&] { return face().failed; }));
  EXPECT_TRUE(screen.findAll(u"episodePlaceholder").empty());
  EXPECT_TRUE(accessible(screen.item(u"seriesPlay"))->state().disabled);
  EXPECT_FALSE(face().hasTrailer);
  details.mode = ScriptedSeriesDetails::Mode::answer;
  model().setSeriesId(u"other"_s);
  model().setSeriesId(kHarbour);
  ASSERT_TRUE(settles([&] { return model().episodes()->count() == 8; }));
  EXPECT_EQ(details.asked.count(kHarbour), 2);
}

// The whole program on the keyboard alone: a series' page, another season, an episode.
class SeriesDetailsKeyboardTest : protected FakeWindowRunner, public SeriesDetailsTestBase {};

TEST_F(SeriesDetailsKeyboardTest, ASeasonIsChosenAndAnEpisodePlayedByKeyboard) {
  installShellServices(screen);
  installWindowRunner(screen.providers());
  FakeEngines::install(screen.providers());
  installShowCatalogue(screen);
  router().go(u"/series/harbour"_s);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"seasonChip_2") != nullptr; }));
  screen.tabTo(u"seasonChip_2");
  screen.pressKey(Qt::Key_Return);
  ASSERT_TRUE(settles([&] { return screen.find(u"episodeRow_h2e4") != nullptr; }));
  screen.tabTo(u"episodeRow_h2e4");
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/play/episode/harbour/h2e4"_s);
  ASSERT_TRUE(settles([&] { return screen.find(u"playerScreen") != nullptr; }));
}

}  // namespace
}  // namespace zelvo::testing
