/*
 * Drives the movies screen, a film's page and finally the whole program as a user would, by
 * clicks, accessible actions and keys, over a prepared film catalogue. Each test puts its data and
 * fakes into the screen's providers before loading, because the loaded page reads from those same
 * providers. It then acts and compares items, view models, the router's location or stored
 * progress. Results arrive over several frames, so a test waits for a condition where there is
 * one, and moves the clock on by a fixed time where nothing visible would change.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>

#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/movies/movie_details_view_model.h"
#include "features/movies/movies_screen_view_model.h"
#include "features/player/fake_player_engine.h"
#include "shared/platform/address_opener.h"
#include "shared/platform/text_sharer.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/movies_setup.h"
#include "support/screens/shell_setup.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

using zelvo::testing::accessibleInterface;

// What the tests share: frames until something holds, the router and the library.
class MoviesTestBase : public ScreenTest {
 protected:
  // Roles, names, states and press actions are read through Qt's accessibility layer, which is
  // normally inactive when no assistive technology is running. It is switched on before a screen
  // is loaded.
  void SetUp() override { QAccessible::setActive(true); }

  // Taken from the screen's own providers, so a test sees the navigation and the stored rows of
  // the page it drives, not those of a second instance.
  Router& router() { return screen.providers().get(appRouterProvider); }
  LibraryRepository& library() { return screen.providers().get(libraryRepositoryProvider); }
  std::optional<WatchProgress> progressOf(const QString& movieId) {
    // Reads the stored row, independent of what the page shows, and waits for the answer. An empty
    // optional means that no row exists.
    return zelvo::testing::waitFor(library().progress(kFilmAccount, ProgressKind::movie, movieId));
  }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  QString label(QStringView name) { return screen.item(name)->property("label").toString(); }
};

// The movies screen over the film catalogue (tests/support/screens/movies_setup.h).
class MoviesScreenTest : public MoviesTestBase {
 protected:
  void open(QSize size, ScreenLanguage language = ScreenLanguage::english) {
    // Catalogue and language are in place before the load, so the first frame is already built
    // from them. The tile of a recent film then serves as the sign that the landing has its data.
    prepareMoviesScreen(screen);
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"MoviesScreen"_s), {}, size);
    ASSERT_TRUE(settles([this] { return screen.find(u"recentTile_dune") != nullptr; }));
  }

  MoviesScreenViewModel& model() {
    return *screen.root()->property("model").value<MoviesScreenViewModel*>();
  }
  int shown(QStringView prefix) {
    int count = 0;
    for (const QQuickItem* item : screen.findAll(prefix)) {
      count += item->isVisible() ? 1 : 0;
    }
    return count;
  }
};

TEST_F(MoviesScreenTest, TheLandingWidensItsTopRatedAndRecentSectionsAt600) {
  // 599 is the last width of the narrow layout, with 3 top rated and 6 recent films. One pixel
  // more doubles both, to 6 and 12, and the card goes from 559 wide, the window less 40, to a
  // fixed 400.
  open(QSize(599, 1400));
  EXPECT_EQ(model().topRated()->count(), 3);
  EXPECT_EQ(model().recent()->count(), 6);
  // The best rated of all: Interstellar, 8.7, numbered "01".
  QQuickItem* first = screen.item(u"rankedCard_interstellar");
  EXPECT_EQ(first->findChild<QQuickItem*>(u"cardRank"_s)->property("text").toString(), u"01"_s);
  EXPECT_EQ(first->width(), 599 - 40) << "one full-width column";

  screen.resize(QSize(600, 1400));
  ASSERT_TRUE(settles([&] { return model().topRated()->count() == 6; }));
  EXPECT_EQ(model().recent()->count(), 12);
  EXPECT_EQ(screen.item(u"rankedCard_interstellar")->width(), 400);
  // Trending: the 12 newest, best rated first.
  EXPECT_EQ(screen.item(u"trendingRail")->property("count").toInt(), 12);
}

TEST_F(MoviesScreenTest, ACategoryListsItsFilmsAsAGridOrAsCardsAndAnEmptyOneSaysSo) {
  open(kMediumWindow);
  // The chip may lie outside the visible part of the list, so it is scrolled into view before the
  // click.
  screen.click(screen.scrollUntilShown(u"categoryList", u"chip_drama"));
  ASSERT_TRUE(settles([&] { return screen.find(u"movieTile_past-lives") != nullptr; }));
  EXPECT_EQ(model().listing(), MoviesScreenViewModel::Movies);
  EXPECT_EQ(model().categoryMovies()->count(), 7);
  // The landing is gone from the screen, not just covered by the list of films.
  EXPECT_EQ(screen.find(u"moviesLanding"), nullptr);

  screen.click(u"listViewButton");
  ASSERT_TRUE(settles([&] { return screen.find(u"movieCard_past-lives") != nullptr; }));
  EXPECT_EQ(screen.find(u"movieTile_past-lives"), nullptr);
  // A card without a rank asks for no details and shows no number.
  QQuickItem* card = screen.item(u"movieCard_past-lives");
  EXPECT_FALSE(card->findChild<QQuickItem*>(u"cardRank"_s)->isVisible());
  // The accessible name is the title alone, with no rank read out before it.
  EXPECT_EQ(accessibleInterface(card)->text(QAccessible::Name), u"Past Lives"_s);

  screen.click(screen.scrollUntilShown(u"categoryList", u"chip_docs"));
  ASSERT_TRUE(settles([&] { return screen.find(u"emptyCategory") != nullptr; }));
  EXPECT_EQ(model().listing(), MoviesScreenViewModel::Empty);

  screen.click(screen.scrollUntilShown(u"categoryList", u"chipAll"));
  ASSERT_TRUE(settles([&] { return screen.find(u"moviesLanding") != nullptr; }));
  // The list view chosen in the drama category has outlived two changes of category.
  EXPECT_FALSE(model().grid()) << "the view lasts as long as the screen";
}

TEST_F(MoviesScreenTest, CardsOpenTheFilmAndTheirButtonPlaysIt) {
  open(kExpandedWindow);
  // The hero's five films lead the landing, the newest best rated first.
  ASSERT_TRUE(settles([&] { return model().featured().size() == 5; }));
  ASSERT_TRUE(settles([&] { return screen.find(u"featuredCard_dune") != nullptr; }));
  EXPECT_EQ(screen.item(u"featuredPager")->property("currentIndex").toInt(), 0);
  screen.click(u"featuredCard_dune");
  EXPECT_EQ(router().location(), u"/movie/dune"_s);
  router().pop();
  QQuickItem* card = screen.item(u"rankedCard_interstellar");
  // The button inside the card is pressed through its accessible action and leads to the player,
  // while a click on a card leads to the film's page.
  accessibleInterface(card->findChild<QQuickItem*>(u"cardPlay"_s))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(router().location(), u"/play/movie/interstellar"_s);
  router().pop();
  screen.click(u"recentTile_dune");
  EXPECT_EQ(router().location(), u"/movie/dune"_s);
}

TEST_F(MoviesScreenTest, TheHeaderAndChipsSpeakInArabic) {
  open(kCompactWindow, ScreenLanguage::arabic);
  QAccessibleInterface* heading = accessibleInterface(screen.item(u"screenTitle"));
  EXPECT_EQ(heading->role(), QAccessible::Heading);
  EXPECT_EQ(heading->text(QAccessible::Name), u"أفلام"_s);
  EXPECT_EQ(accessibleInterface(screen.item(u"moviesSearchButton"))->text(QAccessible::Name),
            u"بحث"_s);
  QQuickItem* chip = screen.item(u"chip_scifi");
  // Category names are catalogue data and stay as they are, while "All" is the program's own word
  // and is translated.
  EXPECT_EQ(accessibleInterface(chip)->text(QAccessible::Name), u"Sci-Fi"_s);
  EXPECT_EQ(accessibleInterface(screen.item(u"chipAll"))->text(QAccessible::Name), u"الكل"_s);
  // Mirrored: "All" comes first at the right.
  EXPECT_GT(screen.item(u"chipAll")->mapToScene(QPointF()).x(), chip->mapToScene(QPointF()).x());
  accessibleInterface(screen.item(u"moviesSearchButton"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(router().location(), u"/search"_s);
}

// A film's page over the same catalogue, its details from the fake.
class MovieDetailsTest : public MoviesTestBase {
 protected:
  void open(const QString& movieId,
            ScriptedMovieDetails::Mode mode = ScriptedMovieDetails::Mode::answer) {
    giveStageItsOwnData(screen);
    // The answering mode is set before the load, since the page asks for its details once it is
    // there.
    installFilmCatalog(screen).mode = mode;
    screen.load(ScreenSource::type(u"MovieDetailsScreen"_s), {{u"movieId"_s, movieId}},
                kMediumWindow);
    // Waits for the film's row only. Details come separately, so a test that needs them has to
    // wait for them itself.
    ASSERT_TRUE(settles([this] { return face().hasMovie; }));
  }

  MovieDetailsViewModel& model() {
    return *screen.root()->property("model").value<MovieDetailsViewModel*>();
  }
  const MovieDetailsFace& face() { return model().face(); }
  // Returns whatever the provider holds, typed as its interface. Callers cast the reference to the
  // recording class, and such a cast throws if another implementation is installed.
  template <typename T>
  T& fake(const Provider<T>& provider) {
    return screen.providers().get(provider);
  }
};

TEST_F(MovieDetailsTest, PlayTurnsIntoResumeAtThirtySecondsOfStoredProgress) {
  open(u"past-lives"_s);
  EXPECT_EQ(label(u"moviePlay"), u"Play"_s);
  for (const auto& [position, shown] :
       {std::pair{29'999, u"Play"_s}, std::pair{30'000, u"Resume · 00:30"_s}}) {
    // The write is finished before the label is looked at; the page then has to notice the new row
    // by itself, without being loaded again.
    zelvo::testing::waitFor(library().saveProgress(kFilmAccount, ProgressKind::movie,
                                                   u"past-lives"_s, 600s,
                                                   std::chrono::milliseconds(position)));
    ASSERT_TRUE(settles([&] { return label(u"moviePlay") == shown; })) << position;
  }
  EXPECT_TRUE(screen.item(u"movieProgress")->isVisible());
  // 600 s less 30 s leaves 570 s, or 9.5 minutes, which is rounded down.
  EXPECT_EQ(text(u"movieLeft"), u"9 min left"_s);
  screen.click(u"moviePlay");
  EXPECT_EQ(router().location(), u"/play/movie/past-lives"_s);
}

TEST_F(MovieDetailsTest, WatchedStoresACompletedRowAndTappingAgainRemovesIt) {
  open(u"past-lives"_s);
  ASSERT_FALSE(progressOf(u"past-lives"_s).has_value());
  QQuickItem* tile = screen.item(u"watchedTile");
  EXPECT_EQ(accessibleInterface(tile)->text(QAccessible::Name), u"Watched"_s);
  EXPECT_FALSE(accessibleInterface(tile)->state().checked);

  screen.click(tile);
  // The face is awaited first and the repository read afterwards, which shows that the mark was
  // stored and not only displayed.
  ASSERT_TRUE(settles([&] { return face().completed; }));
  const std::optional<WatchProgress> row = progressOf(u"past-lives"_s);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->kind, ProgressKind::movie);
  EXPECT_TRUE(row->completed);
  // Marking by hand involves no playback, so position and duration are both zero and the completed
  // flag alone carries the meaning.
  EXPECT_EQ(row->positionMs, 0);
  EXPECT_EQ(row->durationMs, 0);
  EXPECT_TRUE(accessibleInterface(tile)->state().checked);

  screen.click(tile);
  ASSERT_TRUE(settles([&] { return !face().completed; }));
  // Unmarking deletes the row; it does not keep one with the flag cleared.
  EXPECT_FALSE(progressOf(u"past-lives"_s).has_value());
}

TEST_F(MovieDetailsTest, TrailerOpensTheWatchPageAndShareHandsOnTheTitle) {
  open(u"dune"_s);
  // The trailer comes with the details, which may arrive after the film's row that open waits for.
  ASSERT_TRUE(settles([&] { return face().hasTrailer; }));
  screen.click(u"trailerTile");
  auto& opener = dynamic_cast<RecordingAddressOpener&>(fake(addressOpenerProvider));
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.front().toString(), u"https://www.youtube.com/watch?v=Way9Dexny3w"_s);

  screen.click(u"shareTile");
  auto& sharer = dynamic_cast<RecordingTextSharer&>(fake(textSharerProvider));
  // The title stands between a first strong isolate and a pop directional isolate, so a title in a
  // right-to-left script would not reorder the sentence around it.
  EXPECT_EQ(sharer.shared,
            QStringList({u"\u2068Dune: Part Two\u2069 — I’m watching it on Zelvo"_s}));

  EXPECT_EQ(face().genres, QStringList({u"Science Fiction"_s, u"Adventure"_s, u"Drama"_s}));
  EXPECT_EQ(face().cast.size(), 12);
  EXPECT_EQ(text(u"moviePlot").left(12), u"Paul Atreide"_s);
}

TEST_F(MovieDetailsTest, FailedDetailsLeaveThePosterAndNoTrailer) {
  open(u"oppenheimer"_s, ScriptedMovieDetails::Mode::fail);
  // A failure leaves the face as it was before the answer, so there is no change to wait for; a
  // fixed time lets the request fail.
  screen.advance(100ms);
  EXPECT_EQ(face().backdrop, face().poster);
  EXPECT_TRUE(face().genres.isEmpty());
  EXPECT_FALSE(screen.item(u"movieText")->isVisible());
  QQuickItem* trailer = screen.item(u"trailerTile");
  // The doubled negation holds only when the tile is disabled.
  EXPECT_FALSE(accessibleInterface(trailer)->state().disabled == false);
  EXPECT_NO_THROW(screen.click(u"favoriteTile"));
}

// While the film's row is awaited the page is the loader and Back, which leads away.
TEST_F(MovieDetailsTest, AFilmNotInTheCatalogShowsTheLoaderAndBack) {
  // The setup is written out because open waits for the film's row, and this film never gets one.
  giveStageItsOwnData(screen);
  installFilmCatalog(screen);
  // Two entries are needed on the router: Back takes away the film's page and has to find the
  // movies tab beneath it.
  router().go(u"/movies"_s);
  router().push(u"/movie/gone"_s);
  screen.load(ScreenSource::type(u"MovieDetailsScreen"_s), {{u"movieId"_s, u"gone"_s}},
              kCompactWindow);
  screen.advance(200ms);
  EXPECT_TRUE(screen.item(u"movieLoader")->isVisible());
  EXPECT_FALSE(screen.item(u"movieScroller")->isVisible());
  EXPECT_FALSE(screen.item(u"movieMore")->isVisible());
  EXPECT_EQ(accessibleInterface(screen.item(u"movieBack"))->text(QAccessible::Name), u"Back"_s);
  screen.click(u"movieBack");
  EXPECT_EQ(router().location(), u"/movies"_s);
}

TEST_F(MovieDetailsTest, RelatedFilmsShareTheCategoryAndRecommendationsComeFromOthers) {
  open(u"dune"_s);
  ASSERT_TRUE(settles([&] { return model().related()->count() > 0; }));
  // Sci-fi holds seven films; the page's own is left out.
  EXPECT_EQ(model().related()->count(), 6);
  EXPECT_EQ(model().related()->data(model().related()->index(0), PosterListModel::ItemIdRole),
            u"interstellar"_s);
  // Twenty popular films, of which six are sci-fi: six on the rail, the rest in the grid.
  ASSERT_TRUE(settles([&] { return model().recommended()->count() == 6; }));
  // Of twenty popular films six share the category and six are on the rail, which leaves eight for
  // the grid. It shows at most two rows of them: three columns would give six films, four or more
  // give all eight.
  EXPECT_EQ(model().moreLikeThis()->count(), std::min(8, 2 * model().gridColumns()));
}

TEST_F(MovieDetailsTest, TheMoreSheetMarksWatchedAndTheHeartPopsOnlyWhenAdded) {
  open(u"past-lives"_s);
  screen.click(u"movieMore");
  // Gives the sheet time to open before its entries are read and clicked.
  screen.advance(400ms);
  EXPECT_EQ(label(u"moreWatched"), u"Watched"_s);
  EXPECT_EQ(label(u"moreFavorite"), u"Add to favorites"_s);
  screen.click(u"moreWatched");
  ASSERT_TRUE(settles([&] { return face().completed; }));
  screen.advance(600ms);

  // The animation is looked up once and asked after every click whether it runs, which tells an
  // added favourite from a removed one.
  QObject* animation = screen.item(u"favoriteTile")->findChild<QObject*>(u"actionPop"_s);
  ASSERT_NE(animation, nullptr);
  screen.click(u"favoriteTile");
  ASSERT_TRUE(settles([&] { return face().favorite; }));
  EXPECT_TRUE(animation->property("running").toBool());
  // Lets the first pop run out. Otherwise the check after the removal could find that one still
  // running.
  screen.advance(1s);
  screen.click(u"favoriteTile");
  ASSERT_TRUE(settles([&] { return !face().favorite; }));
  EXPECT_FALSE(animation->property("running").toBool());

  // The film is not a favourite at this point, so the next click adds it again, and only the
  // reduced motion can keep the heart still.
  screen.setReduceMotion(true);
  screen.click(u"favoriteTile");
  ASSERT_TRUE(settles([&] { return face().favorite; }));
  EXPECT_FALSE(animation->property("running").toBool());
}

// The whole program on the keyboard alone: the movies tab, a film's page, Play; back, and on the
// second visit the page resumes from where the player left the film.
class MoviesKeyboardTest : protected FakeWindowRunner, public MoviesTestBase {};

TEST_F(MoviesKeyboardTest, FromTheMoviesTabAFilmStartsAndLaterResumes) {
  // Services, window runner, player engines and catalogue all go in before the program is loaded,
  // so it starts on the fakes.
  installShellServices(screen);
  // The runner is the first base class of the fixture, so it is built before the screen and
  // destroyed after it, and outlives the providers it is installed in.
  installWindowRunner(screen.providers());
  FakeEngines::install(screen.providers());
  installFilmCatalog(screen);
  router().go(u"/movies"_s);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"rankedCard_interstellar") != nullptr; }));

  // Both rounds take the same path and differ only in the label: the first finds no stored
  // progress, the second the 45 s written at the end of the first.
  for (const QString& expected : {u"Play"_s, u"Resume · 00:45"_s}) {
    screen.tabTo(u"rankedCard_interstellar");
    screen.pressKey(Qt::Key_Return);
    ASSERT_TRUE(settles([&] { return screen.find(u"moviePlay") != nullptr; }));
    EXPECT_EQ(router().location(), u"/movie/interstellar"_s);
    // The button can appear before the stored progress has been read, so the label gets a wait of
    // its own.
    ASSERT_TRUE(settles([&] { return label(u"moviePlay") == expected; })) << expected.toStdString();
    screen.tabTo(u"moviePlay");
    screen.pressKey(Qt::Key_Return);
    EXPECT_EQ(router().location(), u"/play/movie/interstellar"_s);
    ASSERT_TRUE(settles([&] { return screen.find(u"playerScreen") != nullptr; }));

    // Back to the movies tab, the player having stopped the film 45 s in.
    router().pop();
    // The first pop leaves the player for the film's page, the second leaves that page for the
    // movies tab.
    router().pop();
    ASSERT_TRUE(settles([&] { return router().location() == u"/movies"_s; }));
    // The test writes the position itself. 45 s is past the 30 s from which Play becomes Resume,
    // and far from the end of the 10,000 s film.
    zelvo::testing::waitFor(
        library().saveProgress(kFilmAccount, ProgressKind::movie, u"interstellar"_s, 10000s, 45s));
    // Gives the way back time to finish before the next round moves the focus through the movies
    // tab.
    screen.advance(600ms);
  }
}

}  // namespace
}  // namespace zelvo::testing
