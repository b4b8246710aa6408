/*
 * Checks what the home screen decides without drawing anything: which films its hero shows, when
 * the hero steps and drifts, the layout sizes, the greeting, the loading state and the order in
 * which the rails fill. The first tests call plain functions with literal tables, and the carousel
 * and drift tests move a manual clock, so hours of waiting never depend on the machine. The view
 * model tests write rows to a database container, attach a model to its providers and poll until
 * the asynchronous lists have answered. In those tests the order of calls is part of the case:
 * rows stored before the attach arrive as first answers, rows stored later as changes.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QEasingCurve>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "core/failure/failure.h"
#include "data/db/tables.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/common/feature_providers.h"
#include "features/common/hero/hero_items.h"
#include "features/common/live_now.h"
#include "features/home/hero_carousel_model.h"
#include "features/home/home_view_model.h"
#include "features/home/pan_zoom_drift.h"
#include "shared/l10n/app_localizations.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/time/manual_time.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

// The instant from which film ages are counted; the drift clocks and the view model containers
// start at it as well, so a film's age in days is the same on each run.
const QDateTime kNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);
const QString kAccount = u"home"_s;

// A movie "id" added `daysAgo` days before kNow (never, when negative) with `rating`.
Movie movie(const QString& id, qint64 daysAgo, std::optional<double> rating) {
  return {.accountId = kAccount,
          .id = id,
          .name = id,
          .rating = rating,
          .addedAt = daysAgo < 0 ? std::nullopt : std::optional<QDateTime>(kNow.addDays(-daysAgo)),
          .sortIndex = 0};
}

// Adds to the rows already there, so a test can call it again to grow the catalogue. The list is
// captured by value, which keeps the write independent of how long the caller's list lives.
void storeMovies(testing::DataContainer& data, const QList<Movie>& movies) {
  data.write([movies](db::Writer& writer) {
    for (const Movie& item : movies) {
      writer.insert<db::MoviesTable>({.accountId = item.accountId,
                                      .id = item.id,
                                      .name = item.name,
                                      .rating = item.rating,
                                      .addedAt = item.addedAt,
                                      .sortIndex = 0});
    }
  });
}

// Keeps the order of the list, so a comparison of ids also checks the ranking.
QStringList idsOf(const QList<Movie>& movies) {
  QStringList ids;
  for (const Movie& item : movies) {
    ids.append(item.id);
  }
  return ids;
}

TEST(HeroPicks, NewFilmsBestRatedFirstThenThePopularOnesFiveAtMost) {
  // New films come first, sorted by rating, and popular ones fill the places left. In the
  // nine-film case r3, r2 and r1 rank 7, 6, 5; r4 is in the recent list with a 9 but is 50 days
  // old, so it is passed over, and p1 and p2 take the last two of five places. The sort has to be
  // stable for a to stay before b at equal ratings.
  const struct {
    const char* name;
    QList<Movie> recent;
    QList<Movie> popular;
    QStringList picks;
  } cases[] = {
      {"a new film leads a better rated older one",
       {movie(u"new"_s, 10, 8), movie(u"old"_s, 40, 9)},
       {movie(u"old"_s, 40, 9), movie(u"new"_s, 10, 8)},
       {u"new"_s, u"old"_s}},
      {"equal ratings keep the recently added order; no rating counts as 0",
       {movie(u"a"_s, 1, 7), movie(u"none"_s, 2, std::nullopt), movie(u"b"_s, 3, 7),
        movie(u"half"_s, 4, 0.5)},
       {},
       {u"a"_s, u"b"_s, u"half"_s, u"none"_s}},
      {"a film both new and popular shows once, among the new ones",
       {movie(u"n"_s, 1, 6)},
       {movie(u"p"_s, 90, 9), movie(u"n"_s, 1, 6)},
       {u"n"_s, u"p"_s}},
      {"nine distinct candidates give five",
       {movie(u"r1"_s, 1, 5), movie(u"r2"_s, 2, 6), movie(u"r3"_s, 3, 7), movie(u"r4"_s, 50, 9)},
       {movie(u"p1"_s, 60, 9), movie(u"p2"_s, 60, 8), movie(u"p3"_s, 60, 7), movie(u"p4"_s, 60, 6),
        movie(u"p5"_s, 60, 5)},
       {u"r3"_s, u"r2"_s, u"r1"_s, u"p1"_s, u"p2"_s}},
      {"three candidates give three",
       {movie(u"r1"_s, 1, 5)},
       {movie(u"p1"_s, 60, 9), movie(u"p2"_s, 60, 8)},
       {u"r1"_s, u"p1"_s, u"p2"_s}},
      {"an undated film is never new", {movie(u"u"_s, -1, 9)}, {}, {}},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(idsOf(heroPicks(item.recent, item.popular, kNow)), item.picks);
  }
}

TEST(HeroPicks, TheCompactHeroLeadsWithTheFilmToResumeButNotWithAnEpisode) {
  // The hero's own film is one day old and the film to resume is 90 days old, so the lead below
  // cannot come from being new.
  const QList<HeroItem> hero{HeroItem{.movie = movie(u"h"_s, 1, 8)}};
  const ContinueItem film{.progress = {.accountId = kAccount,
                                       .kind = ProgressKind::movie,
                                       .itemId = u"f"_s,
                                       .positionMs = 50'000,
                                       .durationMs = 100'000,
                                       .completed = false,
                                       .updatedAt = kNow},
                          .movie = movie(u"f"_s, 90, 7)};
  // Only the movie and episode members change; the progress keeps the kind movie. Looking at that
  // kind alone would therefore not tell the two entries apart.
  ContinueItem episode = film;
  episode.movie.reset();
  episode.episode =
      Episode{.accountId = kAccount, .id = u"e"_s, .seriesId = u"s"_s, .title = u"E"_s};

  const QList<HeroItem> led = compactHeroItems({film, episode}, hero);
  // An assertion that stops the test, because the next lines index the list.
  ASSERT_EQ(led.size(), 2);
  EXPECT_EQ(led[0].movie.id, u"f"_s);
  EXPECT_EQ(led[0].resume, film);
  EXPECT_EQ(led[0].details, std::nullopt);
  // Only the first entry to continue is considered: with the episode in front, the film behind it
  // is not moved up and the hero comes back unchanged.
  EXPECT_EQ(compactHeroItems({episode, film}, hero), hero);
  EXPECT_EQ(compactHeroItems({}, hero), hero);
}

TEST(HeroCarousel, StepsWrapAndSwipesFollowTheReadingDirection) {
  // The arguments are the current index, the step and the number of films: 2 + 1 runs past the
  // last of three and wraps to 0, and 0 - 1 wraps to 2.
  EXPECT_EQ(heroStep(2, 1, 3), 0);
  EXPECT_EQ(heroStep(0, -1, 3), 2);
  EXPECT_EQ(heroStep(0, 1, 1), 0) << "one film never moves";
  // A speed of 200 is the least that counts, in either direction, and 199 gives no step. A
  // negative speed goes forward when reading left to right and back when reading right to left. A
  // faster swipe does not skip films: -900 still moves by one.
  const struct {
    double velocity;
    bool rightToLeft;
    int step;
  } swipes[] = {
      {-200, false, 1}, {200, false, -1}, {-200, true, -1}, {200, true, 1},
      {-199, false, 0}, {199, true, 0},   {-900, false, 1},
  };
  for (const auto& swipe : swipes) {
    SCOPED_TRACE(swipe.velocity);
    EXPECT_EQ(heroSwipeStep(swipe.velocity, swipe.rightToLeft), swipe.step);
  }
}

TEST(HeroCarousel, MovesEveryEightSecondsWhileShownAndAfreshAfterASwipe) {
  testing::DataContainer container;
  HeroCarouselModel carousel;
  carousel.setCount(3);
  carousel.attach(container.providers);

  container.time.advance(8s);
  EXPECT_EQ(carousel.current(), 1);
  // The swipe lands 5 s into an 8 s period. Had the timer kept running, the next step would come 3
  // s later; the 7999 ms and 1 ms advances pin it to a full period after the swipe, where index 2
  // wraps to 0.
  container.time.advance(5s);
  carousel.swipeEnded(-400, false);
  EXPECT_EQ(carousel.current(), 2);
  container.time.advance(7999ms);
  EXPECT_EQ(carousel.current(), 2) << "the next step comes 8 s after the swipe";
  container.time.advance(1ms);
  EXPECT_EQ(carousel.current(), 0);

  carousel.setShown(false);
  container.time.advance(30s);
  EXPECT_EQ(carousel.current(), 0) << "hidden, it stands";
  carousel.setShown(true);
  container.time.advance(8s);
  EXPECT_EQ(carousel.current(), 1);

  // The carousel stands at index 1, which does not exist with a single film, so the index must
  // return to 0. With one film neither the timer nor a swipe has anywhere to go.
  carousel.setCount(1);
  container.time.advance(16s);
  EXPECT_EQ(carousel.current(), 0);
  carousel.swipeEnded(-400, false);
  EXPECT_EQ(carousel.current(), 0);
}

// The drift of a picture as shown: each progress it showed and when.
struct DriftFrame {
  // Time passed on the manual scheduler, not wall time.
  std::chrono::milliseconds at;
  double progress;
  double zoom;
  QPointF shift;
};

// Copies the drift's state each time it reports a new progress, so a test can examine the whole
// path afterwards and not just where it ended.
class DriftRecording {
 public:
  DriftRecording(PanZoomDrift& drift, const ManualTime& time) : drift_(drift), time_(time) {
    // The connection's context is the drift, while the lambda uses this recorder. Destroying the
    // recorder does not disconnect it, so the recorder has to live for as long as the drift may
    // still emit.
    QObject::connect(&drift, &PanZoomDrift::progressChanged, &drift, [this] {
      frames.push_back({.at = time_.scheduler().elapsed(),
                        .progress = drift_.progress(),
                        .zoom = drift_.zoom(),
                        .shift = drift_.shift()});
    });
  }

  // Open to the tests, which also clear it to look at one stretch of the movement alone.
  std::vector<DriftFrame> frames;

 private:
  // Neither is owned: the drift and the clock must both outlive the recorder's use of them.
  PanZoomDrift& drift_;
  const ManualTime& time_;
};

// How far the corner of a `box` that moves the most moved between two frames, in device pixels.
double farthestCornerMove(const DriftFrame& from, const DriftFrame& to, QSizeF box,
                          double devicePixelRatio) {
  double farthest = 0;
  for (const double x : {-box.width() / 2, box.width() / 2}) {
    for (const double y : {-box.height() / 2, box.height() / 2}) {
      // Corners are measured from the centre of the box, so a change of zoom moves a corner in
      // proportion to its distance from there, and the shift is added on top. For 870 by 360, a
      // zoom change of 0.001 with a shift of (-0.15, -0.15) moves the top left corner by (-0.585,
      // -0.33), about 0.67, but the opposite one by only about 0.29. That is why all four are
      // tried.
      const QPointF moved = QPointF(x, y) * (to.zoom - from.zoom) + (to.shift - from.shift);
      farthest = std::max(farthest, std::hypot(moved.x(), moved.y()));
    }
  }
  return farthest * devicePixelRatio;
}

// The hero's curve, as a frame-by-frame animation eases each way.
double easedInOut(double fraction) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  // A spline starts at (0, 0) by itself and has to end at (1, 1). The two control points mirror
  // each other, so half the time gives half the way.
  curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
  return curve.valueForProgress(fraction);
}

// One way takes 9 s, so 36 s cover two trips out and two back. The same half-pixel rule is checked
// for each box: a larger box or a denser screen moves more device pixels for the same progress and
// so needs more frames.
TEST(PanZoomDrift, MovesAlongTheCurveBackAndForthByVisibleStepsOnly) {
  const struct {
    const char* name;
    QSizeF box;
    double devicePixelRatio;
  } boxes[] = {
      {"the tablet hero", {870, 360}, 1},
      {"the tablet hero on a dense screen", {870, 360}, 2},
      {"the phone hero", {358, 504}, 1},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    Providers providers;
    ManualTime time(kNow);
    time.install(providers);
    PanZoomDrift drift;
    drift.setDuration(9000);
    drift.setBox(box.box);
    drift.setDevicePixelRatio(box.devicePixelRatio);
    drift.setRunning(true);
    // Connected before the drift is attached to the clock, so that the first frame is recorded
    // too.
    DriftRecording recording(drift, time);
    // The state before any movement, read by hand, gives the first recorded frame something to be
    // measured against.
    const DriftFrame start{.at = 0ms, .progress = 0, .zoom = drift.zoom(), .shift = drift.shift()};
    drift.attach(providers);
    time.advance(36s);

    const std::vector<DriftFrame>& frames = recording.frames;
    ASSERT_FALSE(frames.empty());
    EXPECT_DOUBLE_EQ(start.zoom, 1.04);
    EXPECT_EQ(start.shift, QPointF(0, 0));
    int ends = 0;
    for (std::size_t index = 0; index < frames.size(); ++index) {
      const DriftFrame& frame = frames[index];
      SCOPED_TRACE(frame.at.count());
      // Whole ways done so far; even ones run out and odd ones run back. At 13500 ms the way is 1
      // and the remainder is half, so 1 - 0.5 is expected. At 9000 ms the remainder is 0 in way 1,
      // which gives 1 - 0 = 1, so a turning point counts as the start of the next way and still
      // has the right value.
      const qint64 way = frame.at.count() / 9000;
      const double eased = easedInOut(double(frame.at.count() % 9000) / 9000);
      EXPECT_NEAR(frame.progress, way % 2 == 0 ? eased : 1 - eased, 1e-9) << "off the path";
      // Zoom and shift both follow from the progress alone: from 1.04 and no shift at one end to
      // 1.08 and -6 on both axes at the other.
      EXPECT_DOUBLE_EQ(frame.zoom, 1.04 + 0.04 * frame.progress);
      EXPECT_NEAR(frame.shift.x(), -6 * frame.progress, 1e-9);
      EXPECT_NEAR(frame.shift.y(), -6 * frame.progress, 1e-9);
      const DriftFrame& before = index == 0 ? start : frames[index - 1];
      const double moved = farthestCornerMove(before, frame, box.box, box.devicePixelRatio);
      // Compared exactly, because the drift must reach both ends and not merely come near them.
      const bool end = frame.progress == 0 || frame.progress == 1;
      ends += end ? 1 : 0;
      EXPECT_LE(moved, 0.52) << "a step one can see as a jump";
      // The last step of a way covers whatever distance is left, which may be under half a pixel,
      // so the lower limit is not asked of it.
      if (!end) {
        EXPECT_GE(moved, 0.5) << "a frame the picture has not visibly moved in";
      }
    }
    EXPECT_EQ(ends, 4) << "each way goes all the way, at 9, 18, 27 and 36 s";
    EXPECT_EQ(frames.back().at, 36s);
  }
}

TEST(PanZoomDrift, StandsWhileStoppedGoesOnFromThereAndRestartsFromTheStart) {
  Providers providers;
  ManualTime time(kNow);
  time.install(providers);
  PanZoomDrift drift;
  drift.setDuration(9000);
  drift.setBox({870, 360});
  drift.setRunning(true);
  drift.attach(providers);
  DriftRecording recording(drift, time);

  // A third of the way's time, so the drift is stopped in mid-movement and away from both ends.
  time.advance(3s);
  const double stood = drift.progress();
  EXPECT_GT(stood, 0);
  drift.setRunning(false);
  time.advance(20s);
  EXPECT_EQ(drift.progress(), stood) << "stopped, it stands where it is";

  drift.setRunning(true);
  time.advance(4500ms);
  // Going on eases anew over the remaining distance, so half of the 9 s brings half of what was
  // left. The tolerance allows for visible steps: a whole way moves the farthest corner of this
  // box about 26.9 pixels, so one step of half a pixel is about 0.019 of progress, and the value
  // shown may lag by that much.
  EXPECT_NEAR(drift.progress(), stood + (1 - stood) / 2, 0.03)
      << "it goes on from where it stood, to the end in a whole way's time";
  time.advance(4500ms);
  EXPECT_EQ(drift.progress(), 1);

  drift.restart();
  EXPECT_EQ(drift.progress(), 0);
  // Dropped so that the front frame below is the first one after the restart. The drift had stood
  // at 1, so a way back would begin near 1, whereas a way out begins with a small step from 0.
  recording.frames.clear();
  time.advance(9s);
  ASSERT_FALSE(recording.frames.empty());
  EXPECT_LT(recording.frames.front().progress, 0.05) << "it begins again from the start";
  EXPECT_EQ(drift.progress(), 1);

  // Restarting resets the position but must not set a stopped drift going, so a whole way's time
  // passes with no movement.
  drift.setRunning(false);
  drift.restart();
  time.advance(9s);
  EXPECT_EQ(drift.progress(), 0) << "restarted while stopped, it stands at the start";
}

// Widths below 380 are compact, 380 to 839 phone, and 840 or more tablet; both sides of each
// border are tested. On a phone, 504 is 0.72 of 700. The same share would be 360 of 500 and 720 of
// 1000, where 420 and 600 are expected instead, so the height has a floor and a ceiling.
TEST(HomeLayout, FollowsTheWholeWindowWidth) {
  EXPECT_EQ(homeLayoutFor(839), HomeLayout::phone);
  EXPECT_EQ(homeLayoutFor(840), HomeLayout::tablet);
  EXPECT_EQ(homeLayoutFor(379), HomeLayout::compact);
  EXPECT_EQ(homeLayoutFor(380), HomeLayout::phone);
  EXPECT_EQ(heroHeightFor(HomeLayout::phone, 500), 420);
  EXPECT_EQ(heroHeightFor(HomeLayout::phone, 700), 504);
  EXPECT_EQ(heroHeightFor(HomeLayout::phone, 1000), 600);
  EXPECT_EQ(heroHeightFor(HomeLayout::compact, 1000), 470);
}

// The second argument is the hour of the day. Each border is tested from both sides, and midnight
// counts as morning.
TEST(HomeGreeting, ChangesAtNoonAndAtSix) {
  const auto l10n = lookupAppLocalizations(u"en");
  EXPECT_EQ(greetingAt(*l10n, 11), u"Good morning"_s);
  EXPECT_EQ(greetingAt(*l10n, 12), u"Good afternoon"_s);
  EXPECT_EQ(greetingAt(*l10n, 17), u"Good afternoon"_s);
  EXPECT_EQ(greetingAt(*l10n, 18), u"Good evening"_s);
  EXPECT_EQ(greetingAt(*l10n, 0), u"Good morning"_s);
}

TEST(HomeLoading, OnlyWhileTheHeroOrAnEmptyHomesRailsWaitOrACatalogSyncRuns) {
  // A record as it is before any section has reported. Whether it means loading depends on the
  // running flag, which two rows of the table show by differing in that flag alone.
  const AccountSync waiting;
  // One failed section is enough to end the loading, even though the other two have not finished.
  AccountSync moviesFailed;
  moviesFailed.catalog.movies = {.phase = SectionPhase::failed, .failure = ZelvoFailure::offline()};
  AccountSync done;
  for (SectionProgress* section :
       {&done.catalog.live, &done.catalog.movies, &done.catalog.series}) {
    section->phase = SectionPhase::ready;
  }
  // Films in the hero outrank everything else: those rows expect no loading with a sync running or
  // a rail still waiting. Without films, a list that has not answered, or a running sync whose
  // catalogue is neither finished nor failed, keeps the loading state.
  const struct {
    const char* name;
    bool heroWaiting;
    bool heroHasFilms;
    bool railsWaiting;
    std::optional<AccountSync> sync;
    bool running;
    bool loading;
  } cases[] = {
      {"the hero's first answer is awaited", true, false, false, std::nullopt, false, true},
      {"the hero has films", false, true, false, waiting, true, false},
      {"the hero has films while a rail's first answer is awaited", false, true, true, std::nullopt,
       false, false},
      {"no film while a rail's first answer is awaited", false, false, true, std::nullopt, false,
       true},
      {"no record", false, false, false, std::nullopt, false, false},
      {"a catalogue sync runs", false, false, false, waiting, true, true},
      {"a record a guide refresh left, no sync running", false, false, false, waiting, false,
       false},
      {"the running sync failed", false, false, false, moviesFailed, true, false},
      {"the running sync has finished its catalogue", false, false, false, done, true, false},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(homeLoading(item.heroWaiting, item.heroHasFilms, item.railsWaiting, item.sync,
                          item.running),
              item.loading);
  }
}

// The home over a real database: a playlist account, so no film has details.
class HomeViewModelTest : public ::testing::Test {
 protected:
  // The account must exist and be active before a model is attached. Attaching is left to the
  // tests, because some need rows in the database first and others need an empty home first.
  void SetUp() override {
    container.usePreferences();
    container.addPlaylistAccount(kAccount, u"Home"_s);
    container.activate(kAccount);
  }

  void store(const QList<Movie>& movies) { storeMovies(container, movies); }

  // The model hands its items out as variants, each holding a HeroFace; their ids are read in
  // display order.
  QStringList heroIds() const {
    QStringList ids;
    for (const QVariant& face : home.heroItems()) {
      ids.append(face.value<HeroFace>().movieId);
    }
    return ids;
  }

  // Declared before the model so that it is destroyed after it: the model is attached to this
  // container's providers.
  testing::DataContainer container{kNow};
  HomeViewModel home;
};

TEST_F(HomeViewModelTest, TheHeroShowsFiveFilmsInItsOrder) {
  // Ten days counts as new and forty does not, so the lower rated film is expected to lead.
  store({movie(u"ten-days"_s, 10, 8), movie(u"forty-days"_s, 40, 9)});
  home.attach(container.providers);
  ASSERT_TRUE(testing::waitUntil([&] { return heroIds().size() == 2; }));
  EXPECT_EQ(heroIds(), (QStringList{u"ten-days"_s, u"forty-days"_s}));
  const HeroFace first = home.heroItems().first().value<HeroFace>();
  EXPECT_TRUE(first.fresh);
  EXPECT_EQ(first.plot, QString()) << "a playlist has no details";
  EXPECT_FALSE(home.loading());

  // Of the new films, ten-days (8), b (6) and a (5) take three places. Among the older ones
  // forty-days (9) and c (4) rate highest and take the last two, which leaves d to g out.
  store({movie(u"a"_s, 1, 5), movie(u"b"_s, 2, 6), movie(u"c"_s, 100, 4), movie(u"d"_s, 100, 3),
         movie(u"e"_s, 100, 2), movie(u"f"_s, 100, 1), movie(u"g"_s, 100, 0.5)});
  container.time.advance(1s);  // the popular rows run again at most once a second while written
  // Until both lists have run again the films may stand in between: the end state counts.
  const QStringList five{u"ten-days"_s, u"b"_s, u"a"_s, u"forty-days"_s, u"c"_s};
  // The result of the wait is not checked here, so that on a timeout the comparison below prints
  // the list that was actually there.
  testing::waitUntil([&] { return heroIds() == five; });
  EXPECT_EQ(heroIds(), five);
}

// Films that come to a hero that had none (a first sync ending under the home) are made a part a
// turn: the text, then its buttons a frame later, then the shown film's picture, then its
// neighbours'; the films of the page's first answers are made whole.
TEST_F(HomeViewModelTest, AHeroThatHadNoFilmsIsMadeAPartAFrame) {
  home.attach(container.providers);
  // The home's lists, shared with it: once each has answered, the home shows its empty page.
  Providers& providers = container.providers;
  const auto hero = heroItemsProvider.get(providers);
  // An error counts as an answer, so a list that fails does not keep the wait from ending.
  const auto answered = [](const auto&... lists) {
    return ((lists->value().has_value() || lists->error() != nullptr) && ...);
  };
  // The films may be stored only after the hero and all the lists have answered empty. Stored
  // sooner, they could arrive with the page's first answers and be made whole, and there would be
  // no steps to observe.
  ASSERT_TRUE(testing::waitUntil([&] {
    return !hero->loading() &&
           answered(liveNowProvider.get(providers), continueWatchingProvider.get(providers),
                    recentMoviesProvider.get(providers), popularMoviesProvider.get(providers),
                    popularSeriesProvider.get(providers), finishedMoviesProvider.get(providers),
                    favoriteChannelsProvider.get(providers), favoriteMoviesProvider.get(providers));
  }));
  ASSERT_TRUE(home.heroItems().isEmpty());
  store({movie(u"a"_s, 1, 5), movie(u"b"_s, 2, 6), movie(u"c"_s, 3, 7)});
  ASSERT_TRUE(testing::waitUntil([&] { return heroIds().size() == 3; }));
  // The parts made so far: the buttons, the shown film's picture, the neighbours' pictures.
  const auto made = [](const HomeViewModel& model) {
    return std::array{model.heroButtonsMade(), model.heroPictureMade(), model.heroNeighboursMade()};
  };
  EXPECT_EQ(made(home), (std::array{false, false, false})) << "the text alone";
  // The manual clock moves by exactly one frame per call, so each comparison sees one more part
  // and no two parts can share a frame unnoticed.
  container.time.advance(RailPacer::kFrame);
  EXPECT_EQ(made(home), (std::array{true, false, false})) << "the buttons a frame later";
  container.time.advance(RailPacer::kFrame);
  EXPECT_EQ(made(home), (std::array{true, true, false})) << "the picture a frame after";
  container.time.advance(RailPacer::kFrame);
  EXPECT_EQ(made(home), (std::array{true, true, true})) << "the neighbours last";

  // A second model on the same providers finds the three films in its first answers, so all parts
  // are there without the clock moving.
  HomeViewModel reopened;
  reopened.attach(container.providers);
  ASSERT_TRUE(testing::waitUntil([&] { return reopened.heroItems().size() == 3; }));
  EXPECT_EQ(made(reopened), (std::array{true, true, true}));
}

// A guide refresh of an account with nothing in it makes the account's first sync record; with no
// catalogue sync running, the home shows its empty state, not placeholders.
TEST_F(HomeViewModelTest, AGuideRefreshAloneLeavesTheEmptyHomeShowing) {
  home.attach(container.providers);
  SyncController& sync = container.providers.get(syncControllerProvider);
  testing::waitFor(sync.refreshGuide(kAccount));
  // Makes sure the refresh left a record. Without one, the home would stop loading simply for
  // having no record, and the case meant here would not be tested.
  ASSERT_TRUE(sync.state().value().contains(kAccount));

  ASSERT_TRUE(testing::waitUntil([&] { return !home.loading(); }));
  EXPECT_TRUE(home.heroItems().isEmpty());
  EXPECT_TRUE(home.railsEmpty());
}

TEST_F(HomeViewModelTest, TheRailsBelowTheFirstScreenFollowARailAFrameFavoriteChannelsFirst) {
  // Gives every rail the test waits for something to show, since the frame count below depends on
  // which rails have items.
  container.write([](db::Writer& writer) {
    for (int i = 0; i < 3; ++i) {
      writer.insert<db::MoviesTable>(
          {.accountId = kAccount, .id = u"m%1"_s.arg(i), .name = u"M"_s, .sortIndex = i});
      writer.insert<db::FavoritesTable>({.accountId = kAccount,
                                         .kind = ContentKind::movie,
                                         .itemId = u"m%1"_s.arg(i),
                                         .position = i,
                                         .addedAt = kNow});
    }
    writer.insert<db::SeriesTable>({.accountId = kAccount,
                                    .id = u"s0"_s,
                                    .name = u"S"_s,
                                    .backdrop = u"backdrop.jpg"_s,
                                    .sortIndex = 0});
    // Marked completed, so that it feeds the watched film's rail.
    writer.insert<db::WatchProgressEntriesTable>({.accountId = kAccount,
                                                  .kind = ProgressKind::movie,
                                                  .itemId = u"m0"_s,
                                                  .positionMs = 1'000,
                                                  .durationMs = 2'000,
                                                  .completed = true,
                                                  .updatedAt = kNow});
    for (int i = 0; i < 2; ++i) {
      writer.insert<db::ChannelsTable>(
          {.accountId = kAccount, .id = u"c%1"_s.arg(i), .name = u"C"_s, .sortIndex = i});
      writer.insert<db::FavoritesTable>({.accountId = kAccount,
                                         .kind = ContentKind::live,
                                         .itemId = u"c%1"_s.arg(i),
                                         .position = i,
                                         .addedAt = kNow});
    }
  });
  home.attach(container.providers);
  // The first answers fill the first screen's rails at once, the recently added films among them;
  // the rails below follow a rail a frame: the popular films and series, the recommendations,
  // the watched film, then the favourites. Their lists are asked once the first screen's have
  // answered, and answer here before a frame has passed.
  ASSERT_TRUE(testing::waitUntil([&] { return home.recentRail()->count() == 3; }));
  Providers& providers = container.providers;
  const auto answered = [](const auto&... lists) {
    return ((lists->value().has_value() || lists->error() != nullptr) && ...);
  };
  // The lists of the lower rails must have answered before frames are counted; otherwise frames
  // spent waiting for an answer would be added to the count.
  ASSERT_TRUE(testing::waitUntil([&] {
    return answered(popularSeriesProvider.get(providers), finishedMoviesProvider.get(providers),
                    favoriteMoviesProvider.get(providers));
  }));
  HomeRailModel& favorites = *home.favoritesRail();
  int frames = 0;
  // The limit of ten turns a rail that stays empty into a failed expectation and not an endless
  // loop. The favourites are fifth in the queue, so they fill on the fifth frame.
  for (; favorites.count() == 0 && frames < 10; ++frames) {
    container.time.advance(RailPacer::kFrame);
  }
  EXPECT_EQ(frames, 5);
  ASSERT_EQ(favorites.count(), 5);
  QStringList keys;
  for (const HomeTile& tile : favorites.rows()) {
    keys.append(tile.key);
  }
  // Channels and films both number their positions from 0, so position alone would mix them: the
  // kind decides first, then the position within it.
  EXPECT_EQ(keys, (QStringList{u"channel:c0"_s, u"channel:c1"_s, u"movie:m0"_s, u"movie:m1"_s,
                               u"movie:m2"_s}));
}

// The first screen shows once all its lists have answered, and the lists of the rails below are
// asked after them: a home with films shows its placeholders until its first screen shows, and one
// with no film but series until its series show, never its empty state on the way.
TEST(HomeOpening, ShowsNoEmptyStateBeforeItsFirstItems) {
  const struct {
    const char* name;
    // Runs before the model is attached, so the content is already there when the first lists are
    // asked.
    std::function<void(testing::DataContainer&)> fill;
    std::function<HomeRailModel*(HomeViewModel&)> firstRail;
  } homes[] = {
      {"films", [](testing::DataContainer& data) { storeMovies(data, {movie(u"m"_s, 0, 7)}); },
       [](HomeViewModel& model) { return model.recentRail(); }},
      {"series alone",
       [](testing::DataContainer& data) {
         data.write([](db::Writer& writer) {
           writer.insert<db::SeriesTable>(
               {.accountId = kAccount, .id = u"s0"_s, .name = u"S"_s, .sortIndex = 0});
         });
       },
       [](HomeViewModel& model) { return model.popularSeriesRail(); }},
  };
  for (const auto& kind : homes) {
    SCOPED_TRACE(kind.name);
    testing::DataContainer data{kNow};
    data.usePreferences();
    data.addPlaylistAccount(kAccount, u"Home"_s);
    data.activate(kAccount);
    kind.fill(data);
    HomeViewModel model;
    bool emptyShown = false;
    // Once set, the flag stays set, so an empty state that lasts only a moment is still caught.
    // The state needs two properties together and either may change last, so both signals run the
    // check, and they are connected before the attach.
    const auto look = [&] { emptyShown = emptyShown || (model.railsEmpty() && !model.loading()); };
    QObject::connect(&model, &HomeViewModel::loadingChanged, look);
    QObject::connect(&model, &HomeViewModel::railsEmptyChanged, look);
    model.attach(data.providers);
    ASSERT_TRUE(testing::waitUntil([&] {
      // The clock moves on with each poll because the rails below the first screen are filled by
      // frames; with it standing still, the series rail might not get its turn.
      data.time.advance(RailPacer::kFrame);
      return kind.firstRail(model)->count() == 1 && !model.loading();
    }));
    EXPECT_FALSE(emptyShown);
  }
}

TEST(HomeRecommendations, TheFirstCardNamesWhatWasWatched) {
  const auto l10n = lookupAppLocalizations(u"en");
  ContinueItem episode{.progress = {.accountId = kAccount,
                                    .kind = ProgressKind::episode,
                                    .itemId = u"e"_s,
                                    .positionMs = 60'000,
                                    .durationMs = 100'000,
                                    .completed = false,
                                    .updatedAt = kNow}};
  // The name in the caption comes from the show, not from the episode.
  episode.show = Show{.accountId = kAccount, .id = u"s"_s, .name = u"X"_s, .sortIndex = 0};
  // The title is wrapped in Unicode isolate marks, U+2068 and U+2069, so that a name in the other
  // writing direction cannot reorder the sentence around it. Only card 0 names a title, and only
  // if something was watched; the other two calls give the general caption.
  EXPECT_EQ(recommendationCaption(*l10n, 0, {episode}), u"Because you watched \u2068X\u2069"_s);
  EXPECT_EQ(recommendationCaption(*l10n, 1, {episode}), u"Top picks for tonight"_s);
  EXPECT_EQ(recommendationCaption(*l10n, 0, {}), u"Top picks for tonight"_s);
}

}  // namespace
}  // namespace zelvo
