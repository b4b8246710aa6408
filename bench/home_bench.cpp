#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/home_account.h"
#include "bench/stall_probe.h"
#include "core/async/detached_task.h"
#include "core/providers/providers.h"
#include "data/credentials/account_credentials.h"
#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/common/feature_providers.h"
#include "features/common/hero/hero_items.h"
#include "features/common/live_now.h"
#include "features/common/movie_details_source.h"
#include "features/home/home_view_model.h"
#include "support/container_data.h"
#include "support/wait_for.h"

// The home of an account of 100,000 movies, 20,000 series and 200,000 channels, under Xvfb with
// two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/home_bench
//
// and the sync as the program draws on a desktop, its frames on a thread of their own (the opening
// times frames as the basic render loop presents them, so it runs without this):
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=threaded
//     taskset -c 0,1 build/<dir>/bench/home_bench --benchmark_filter=FullSync
//
// - Opening: from opening the home to its first frame on screen with the hero's five films, the
//   live column and the rails of the first screen filled, against a plain page of the same rows:
//   the same lists read by plain SELECTs on the reading connection, then as many plain rectangles,
//   texts and pictures as the home's first frame shows within the window, at the same places with
//   the same texts in the same fonts (counted once beforehand). Each opens in turn, and closes
//   before the other opens. Both report their phases: the home's page made (its lists asked
//   meanwhile), the live column's list answered, the last of the first screen's lists answered, the
//   data in hand (the view-model's lists shown, the floor's rows read), the items polished (the
//   start of the first frame's synchronisation with everything in), the scene graph synchronised,
//   the frame rendered (submitted: Mesa's software rasteriser draws it as it is swapped) and on
//   screen, with the UI thread's processor time up to then and the frames presented before; the
//   home also when the lists of the rails below answered (asked once the first screen's have, they
//   may answer after the frame), the items it has made in all and what shows within the window.
// - The popular movies after a catalogue write: from a write that changes one rating (the first
//   after a quiet second; during a sync the list runs at most once a second) to the new list on
//   the UI thread, against the same write after a quiet second with no list watching, then the
//   list's SELECT run raw on the reading connection; with the mean of each hop of the floor (the
//   write's thread to the UI thread, the UI thread to the reading one, the SELECT there, back).
// - A full sync of a playlist account writing 100,000 movies while its home is open, and of 10
//   films as its floor, until the home's rails have filled in with the synced films and a second
//   more has passed: the longest the UI thread went without turning its event loop (a 1 ms
//   timer of the benchmark's own sees it), the time it worked within that gap and the most it
//   worked within any gap and within a gap that made a part of the hero (its films' arrival, its
//   buttons, its pictures), and the most movie details requests under way at once. Qt Quick's
//   render loop is the one QSG_RENDER_LOOP names: with the basic one, Mesa draws every frame on
//   the UI thread; with the threaded one, as the program runs on a desktop, on a thread of its
//   own.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using Clock = std::chrono::steady_clock;

constexpr int kMovies = kMovieCount;

double millisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// The processor time the calling thread has used, in ms.
double threadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
}

// When each phase of an opening was reached, in ms from its start, and what the UI thread did.
struct Phases {
  // The page made, before its lists are read (none for the floor, whose page is made with its
  // items).
  double page = 0;
  // The live column's list answered (none for the floor, whose rows are read together).
  double live = 0;
  // The last of the lists the first screen shows answered (the hero's, the continue rail's, the
  // live column's, the recently added films'), and the last of all the home's lists.
  double firstLists = 0;
  double allLists = 0;
  // The data in hand: the home's first screen shown by its view-model (the items for it are made
  // as it is shown, in the same turn), the floor's rows read.
  double data = 0;
  // The complete frame: its synchronisation began (every item polished), ended (the scene graph
  // updated: nodes, glyphs and pictures uploaded), its rendering ended, and it was on screen.
  double items = 0;
  double synchronised = 0;
  double rendered = 0;
  double frame = 0;
  // The UI thread's processor time from the start to the frame on screen, and the frames
  // presented before the complete one.
  double uiWork = 0;
  double framesBefore = 0;

  Phases& operator+=(const Phases& other) {
    page += other.page;
    live += other.live;
    firstLists += other.firstLists;
    allLists += other.allLists;
    data += other.data;
    items += other.items;
    synchronised += other.synchronised;
    rendered += other.rendered;
    frame += other.frame;
    uiWork += other.uiWork;
    framesBefore += other.framesBefore;
    return *this;
  }

  // Reports each phase's mean over `runs` as a counter named `prefix` + phase + "_ms".
  void report(benchmark::State& state, const std::string& prefix, double runs) const {
    const std::pair<const char*, double> named[] = {{"page", page},
                                                    {"live", live},
                                                    {"first_lists", firstLists},
                                                    {"all_lists", allLists},
                                                    {"data", data},
                                                    {"items", items},
                                                    {"synchronised", synchronised},
                                                    {"rendered", rendered},
                                                    {"ui_work", uiWork}};
    for (const auto& [name, total] : named) {
      if (total > 0) {
        state.counters[prefix + name + "_ms"] = total / runs;
      }
    }
    state.counters[prefix + "frames_before"] = framesBefore / runs;
  }
};

// When a frame's steps were reached (the basic render loop runs them on this thread).
struct FrameSteps {
  Clock::time_point synchronising;
  Clock::time_point synchronised;
  Clock::time_point rendered;
  Clock::time_point presented;
  int framesBefore = 0;
};

// What a frame of a page shows within the window, as plain Qt Quick items: the rectangles with
// their colours, the texts in their fonts and the pictures that have arrived, each at its place in
// the window. Left out: what the home's own items draw (shadows, the hero's rounded picture,
// rounded boxes, gradients), which a plain page has no plain twin for; a translucent rectangle
// standing in for each (39 at 1280 x 800) added about 4 ms to the floor's frame.
struct PlainItems {
  QVariantList rectangles;
  QVariantList texts;
  QVariantList pictures;
};

int itemsBelow(const QQuickItem& item) {
  int count = 0;
  for (const QQuickItem* child : item.childItems()) {
    count += 1 + itemsBelow(*child);
  }
  return count;
}

void collectShown(const QQuickItem& item, const QRectF& window, PlainItems& plain) {
  for (const QQuickItem* child : item.childItems()) {
    if (!child->isVisible() || child->opacity() <= 0) {
      continue;
    }
    const QRectF box = child->mapRectToScene(child->boundingRect());
    if (!box.isEmpty() && box.intersects(window)) {
      QVariantMap shape{{u"x"_s, box.x()},
                        {u"y"_s, box.y()},
                        {u"width"_s, box.width()},
                        {u"height"_s, box.height()}};
      const QVariant text = child->property("text");
      if (child->inherits("QQuickImageBase")) {
        if (child->property("status").toInt() == 1) {  // Image.Ready
          shape.insert(u"source"_s, child->property("source"));
          plain.pictures.append(shape);
        }
      } else if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) {
        shape.insert(u"text"_s, text);
        if (child->inherits("QQuickText")) {
          shape.insert(u"font"_s, child->property("font"));
        }
        plain.texts.append(shape);
      } else if (child->inherits("QQuickRectangle")) {
        shape.insert(u"color"_s, child->property("color"));
        plain.rectangles.append(shape);
      }
    }
    collectShown(*child, window, plain);
  }
}

// The rows of the home's lists as plain SELECTs read them: the popular and the recently added
// films (the hero picks among them), the popular series, the films under way or watched, the
// favourites and the head of the channel list; how many rows.
qint64 readHomeRows(db::Reader& reader) {
  const QString account = QString::fromUtf16(kHomeAccountId);
  const qint64 limit = kShelfLimit;
  qint64 rows =
      reader
          .select<db::MoviesTable>("WHERE account_id = ? ORDER BY rating DESC NULLS LAST LIMIT ?",
                                   {account, limit})
          .size();
  rows += reader
              .select<db::MoviesTable>("WHERE account_id = ? ORDER BY added_at DESC LIMIT ?",
                                       {account, limit})
              .size();
  rows += reader
              .select<db::SeriesTable>(
                  "WHERE account_id = ? ORDER BY rating DESC NULLS LAST LIMIT ?", {account, limit})
              .size();
  const auto count = [&](const std::string& sql, const std::vector<db::SqlArg>& args) {
    reader.query(sql, args, [&](const sqlite::Statement&) { ++rows; });
  };
  count(
      "SELECT p.*, m.* FROM watch_progress AS p"
      " JOIN movies AS m ON m.account_id = p.account_id AND m.id = p.item_id"
      " WHERE p.account_id = ? ORDER BY p.updated_at DESC LIMIT ?",
      {account, limit});
  count(
      "SELECT f.*, m.*, c.* FROM favorites AS f"
      " LEFT JOIN movies AS m ON m.account_id = f.account_id AND m.id = f.item_id"
      " LEFT JOIN channels AS c ON c.account_id = f.account_id AND c.id = f.item_id"
      " WHERE f.account_id = ? ORDER BY f.position",
      {account});
  rows += reader
              .select<db::ChannelsTable>("WHERE account_id = ? ORDER BY sort_index LIMIT ?",
                                         {account, qint64(kLiveNowLimit)})
              .size();
  return rows;
}

class HomeBench {
 public:
  HomeBench()
      : page_(R"(
import QtQuick
import Zelvo

Item {
    id: page

    property bool open: false
    property bool plainOpen: false
    property var rectangles: []
    property var texts: []
    property var pictures: []

    Loader {
        objectName: "home"
        anchors.fill: parent
        active: page.open
        sourceComponent: Component {
            HomeScreen {}
        }
    }

    Repeater {
        model: page.plainOpen ? page.rectangles : []

        Rectangle {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: modelData.color
        }
    }

    Repeater {
        model: page.plainOpen ? page.texts : []

        Text {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            text: modelData.text
            color: "white"
            font: modelData.font ?? Qt.font({pixelSize: 14})
            elide: Text.ElideRight
        }
    }

    Repeater {
        model: page.plainOpen ? page.pictures : []

        Image {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            source: modelData.source
            asynchronous: true
        }
    }
}
)",
              {1280, 800}, [this](QQmlEngine&, Providers& providers) {
                useHomeFolder(providers, folder_.path());
                writeHomeAccount(providers);
              }) {}

  // Opens the home once and takes down what its first complete frame shows within the window, for
  // the plain page; with how many items the home made in all.
  void survey(benchmark::State& state) {
    open([&](QQuickItem& home) {
      PlainItems plain;
      collectShown(home, QRectF(QPointF(), page_.window().size()), plain);
      page_.root().setProperty("rectangles", plain.rectangles);
      page_.root().setProperty("texts", plain.texts);
      page_.root().setProperty("pictures", plain.pictures);
      state.counters["items_made"] = itemsBelow(home);
      state.counters["rectangles_shown"] = double(plain.rectangles.size());
      state.counters["texts_shown"] = double(plain.texts.size());
      state.counters["pictures_shown"] = double(plain.pictures.size());
    });
  }

  // Opens the home and returns its phases up to its first complete frame (`whileOpen` then sees
  // it); closes it again.
  Phases open(const std::function<void(QQuickItem&)>& whileOpen = {}) {
    const double workStart = threadMilliseconds();
    const Clock::time_point start = Clock::now();
    page_.root().setProperty("open", true);
    const Clock::time_point made = Clock::now();
    auto* home = page_.root().findChild<QQuickItem*>(u"homeScreen"_s);
    if (!home) {
      throw std::runtime_error("no home");
    }
    HomeViewModel& model = *home->property("model").value<HomeViewModel*>();
    std::optional<Clock::time_point> gathered;
    QObject watching;
    // The lists the first screen shows (the hero's, the continue rail's, the live column's, the
    // recently added films'), shared with the home; each one's first change is its first answer.
    // Let go before the home closes.
    Providers& providers = page_.providers();
    std::vector<std::shared_ptr<ObservableBase>> lists{
        heroItemsProvider.get(providers), continueWatchingProvider.get(providers),
        liveNowProvider.get(providers), recentMoviesProvider.get(providers)};
    std::vector<std::optional<Clock::time_point>> answered(lists.size());
    for (size_t list = 0; list < lists.size(); ++list) {
      QObject::connect(lists[list].get(), &ObservableBase::changed, &watching, [&, list] {
        if (!answered[list]) {
          answered[list] = Clock::now();
        }
      });
    }
    // The lists of the rails below, watched from the data in hand on (taking them earlier would
    // ask them earlier): when the last of them answered, or the data's time for those that had.
    std::vector<std::function<bool()>> belowReady;
    std::optional<Clock::time_point> belowAnswered;
    const auto checkBelow = [&] {
      if (!belowAnswered &&
          std::ranges::all_of(belowReady, [](const auto& ready) { return ready(); })) {
        belowAnswered = Clock::now();
      }
    };
    const auto watchBelow = [&](auto query) {
      belowReady.emplace_back(
          [query] { return query->value().has_value() || query->error() != nullptr; });
      QObject::connect(query.get(), &ObservableBase::changed, &watching, checkBelow);
      lists.push_back(std::move(query));
    };
    const auto check = [&] {
      if (!gathered && complete(model)) {
        gathered = Clock::now();
        watchBelow(popularSeriesProvider.get(providers));
        watchBelow(finishedMoviesProvider.get(providers));
        watchBelow(favoriteMoviesProvider.get(providers));
        checkBelow();
      }
    };
    QObject::connect(&model, &HomeViewModel::heroItemsChanged, &watching, check);
    for (HomeRailModel* rail : {model.liveColumn(), model.continueRail(), model.recentRail()}) {
      QObject::connect(rail, &HomeRailModel::countChanged, &watching, check);
    }
    check();
    Phases phases =
        framePhases(start, awaitCompleteFrame([&] { return gathered.has_value(); }), workStart);
    if (whileOpen) {
      whileOpen(*home);
    }
    // The rails below may be asked and answered after the frame.
    if (!testing::waitUntil([&] { return belowAnswered.has_value(); })) {
      throw std::runtime_error("a list of the home never answered");
    }
    Clock::time_point firstLists = start;
    for (const std::optional<Clock::time_point>& time : answered) {
      firstLists = std::max(firstLists, time.value_or(*gathered));
    }
    phases.page = millisecondsBetween(start, made);
    phases.live = millisecondsBetween(start, answered[2].value_or(*gathered));
    phases.firstLists = millisecondsBetween(start, firstLists);
    phases.allLists = millisecondsBetween(start, std::max(firstLists, *belowAnswered));
    phases.data = millisecondsBetween(start, *gathered);
    lists.clear();
    close(u"open");
    return phases;
  }

  // The floor: the home's lists read by plain SELECTs on the reading connection, then the plain
  // page of what the home showed; its phases up to its first frame. Closes it again.
  Phases openPlain() {
    const double workStart = threadMilliseconds();
    const Clock::time_point start = Clock::now();
    const qint64 rows =
        testing::waitFor(page_.providers().get(databaseProvider).read([](db::Reader& reader) {
          return readHomeRows(reader);
        }));
    benchmark::DoNotOptimize(rows);
    const Clock::time_point read = Clock::now();
    page_.root().setProperty("plainOpen", true);
    Phases phases = framePhases(start, awaitCompleteFrame([] { return true; }), workStart);
    close(u"plainOpen");
    phases.data = millisecondsBetween(start, read);
    return phases;
  }

  // Changes one film's rating and returns the milliseconds from the stored write to the popular
  // list that shows it.
  double popularAfterWrite() {
    const std::shared_ptr<AccountQuery<QList<Movie>>> popular =
        popularMoviesProvider.get(page_.providers());
    if (!testing::waitUntil([&] { return popular->value().has_value(); })) {
      throw std::runtime_error("no popular list");
    }
    // A sync's writes run the list at most once a second; this is the first write after a quiet
    // second, as a single write meets it.
    awaitQuietSecond();
    const QString movieId = rateNextFilmFirst();
    const Clock::time_point start = Clock::now();
    if (!testing::waitUntil([&] { return popular->value()->first().id == movieId; })) {
      throw std::runtime_error("the popular list did not follow the write");
    }
    return millisecondsBetween(start, Clock::now());
  }

  // The floor: the same write with no list watching, then the list's SELECT (the same text, limit
  // and rows) run raw on the reading connection, which then meets the file as the list's run
  // does: a write makes that connection drop the pages it held. Leaves out the list's turn of the
  // UI thread's event loop after the write and its comparison with the last result.
  double popularRawAfterWrite() {
    awaitQuietSecond();
    rateNextFilmFirst();
    const Clock::time_point start = Clock::now();
    Clock::time_point readStart;
    Clock::time_point readEnd;
    const QList<Movie> rows =
        testing::waitFor(page_.providers().get(databaseProvider).read([&](db::Reader& reader) {
          readStart = Clock::now();
          QList<Movie> movies = reader.select<db::MoviesTable>(
              "WHERE account_id = ? ORDER BY rating DESC NULLS LAST LIMIT ?",
              {QString::fromUtf16(kHomeAccountId), qint64(kShelfLimit)});
          readEnd = Clock::now();
          return movies;
        }));
    const Clock::time_point end = Clock::now();
    benchmark::DoNotOptimize(rows);
    hops_.toReader += millisecondsBetween(start, readStart);
    hops_.select += millisecondsBetween(readStart, readEnd);
    hops_.toUi += millisecondsBetween(readEnd, end);
    ++hops_.reads;
    return millisecondsBetween(start, end);
  }

  // The mean of each hop of the floor's reads and of the writes before them, in ms.
  void reportHops(benchmark::State& state) const {
    state.counters["write_to_ui_ms"] = hops_.writeToUi / hops_.writes;
    state.counters["floor_to_reader_ms"] = hops_.toReader / hops_.reads;
    state.counters["floor_select_ms"] = hops_.select / hops_.reads;
    state.counters["floor_to_ui_ms"] = hops_.toUi / hops_.reads;
  }

  // Runs a full sync of a second account, a playlist, writing `movies` movies while its home is
  // shown; the stalls of the UI thread.
  StallProbe::Stalls stallsDuringSync(int movies) {
    Providers& providers = page_.providers();
    const QString playlist = u"playlist"_s;
    testing::addPlaylistAccount(providers, playlist);
    testing::waitFor(providers.get(credentialStoreProvider)
                         .save(playlist, AccountCredentials(PlaylistCredentials(
                                             std::nullopt, folder_.filePath(u"none.m3u"_s)))));
    testing::activateAccount(providers, playlist);
    page_.root().setProperty("open", true);
    page_.awaitFrame();

    CatalogSnapshot snapshot;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    snapshot.movies.reserve(movies);
    for (int i = 0; i < movies; ++i) {
      snapshot.movies.append({.id = u"p%1"_s.arg(i),
                              .name = u"Film %1"_s.arg(i),
                              .rating = double(i % 100) / 10,
                              .year = 2000 + i % 25,
                              .addedAt = now.addSecs(-qint64(i) * 60),
                              .streamUrl = u"http://stream.invalid/%1.mkv"_s.arg(i),
                              .sortIndex = i});
    }
    std::optional<Account> account =
        testing::waitFor(providers.get(accountRepositoryProvider).byId(playlist));
    bool done = false;
    runDetached(
        syncThenMark(providers.get(syncControllerProvider), *account, std::move(snapshot), done),
        "benchmark sync");
    StallProbe probe;
    // The turns that make the hero's parts: its films' arrival and each part after.
    HomeViewModel& model = *page_.root()
                                .findChild<QQuickItem*>(u"homeScreen"_s)
                                ->property("model")
                                .value<HomeViewModel*>();
    QObject marking;
    QObject::connect(&model, &HomeViewModel::heroItemsChanged, &marking, [&] { probe.mark(); });
    QObject::connect(&model, &HomeViewModel::heroMadeChanged, &marking, [&] { probe.mark(); });
    probe.start();
    const auto turnWhile = [&](const std::function<bool()>& going) {
      while (going()) {
        page_.window().update();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
      }
    };
    turnWhile([&] { return !done; });
    // The home fills its rails once it has read the sync's last writes: watched until the popular
    // rail shows the synced films, and a second more.
    const HomeRailModel& popular = *model.popularMoviesRail();
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
    turnWhile([&] {
      return popular.count() < std::min<qint64>(movies, kShelfLimit) && Clock::now() < giveUp;
    });
    const Clock::time_point settled = Clock::now() + std::chrono::seconds(1);
    turnWhile([&] { return Clock::now() < settled; });
    const StallProbe::Stalls stalls = probe.stop();
    page_.root().setProperty("open", false);
    page_.awaitFrame();
    return stalls;
  }

  int mostDetailsAtOnce() {
    return page_.providers().get(movieDetailsSourceProvider).mostRunning();
  }

 private:
  // Turns the event loop for a little more than a second.
  static void awaitQuietSecond() {
    const Clock::time_point quiet = Clock::now() + std::chrono::milliseconds(1100);
    while (Clock::now() < quiet) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

  // Rates a film above every other, so that it heads the popular list; returns its id.
  QString rateNextFilmFirst() {
    ++writes_;
    const QString movieId = u"m%1"_s.arg(writes_ * 7919 % kMovies);
    const double rating = 10.0 + writes_;
    Clock::time_point written;
    testing::waitFor(page_.providers().get(databaseProvider).write([&](db::Writer& writer) {
      writer.update<db::MoviesTable>({.rating = rating},
                                     db::Condition{"account_id = ? AND id = ?",
                                                   {QString::fromUtf16(kHomeAccountId), movieId}});
      written = Clock::now();
    }));
    hops_.writeToUi += millisecondsBetween(written, Clock::now());
    ++hops_.writes;
    return movieId;
  }

  static QCoro::Task<> syncThenMark(SyncController& sync, Account account, CatalogSnapshot snapshot,
                                    bool& done) {
    auto syncing = sync.start(std::move(account), std::move(snapshot));
    co_await std::move(syncing);
    done = true;
  }

  // The hero's five films, the live column and the rails the first screen shows filled (those
  // below follow a rail a frame).
  static bool complete(HomeViewModel& model) {
    return model.heroItems().size() == kHeroItemCount && model.liveColumn()->count() > 0 &&
           model.continueRail()->count() > 0 && model.recentRail()->count() > 0;
  }

  // The phases of the first complete frame of an opening that began at `start` and the UI
  // thread's processor time used since `workStart`, up to that frame on screen.
  static Phases framePhases(Clock::time_point start, const FrameSteps& steps, double workStart) {
    return {.items = millisecondsBetween(start, steps.synchronising),
            .synchronised = millisecondsBetween(start, steps.synchronised),
            .rendered = millisecondsBetween(start, steps.rendered),
            .frame = millisecondsBetween(start, steps.presented),
            .uiWork = threadMilliseconds() - workStart,
            .framesBefore = double(steps.framesBefore)};
  }

  // Runs the event loop until a frame synchronised while `ready` held is on screen; when each of
  // its steps was reached, and how many frames were presented before it. The basic render loop
  // synchronises, renders and swaps on this thread.
  FrameSteps awaitCompleteFrame(const std::function<bool()>& ready) {
    QQuickWindow& window = page_.window();
    FrameSteps steps;
    bool synchronising = false;
    bool presented = false;
    QObject watching;
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &watching, [&] {
      if (!synchronising && ready()) {
        synchronising = true;
        steps.synchronising = Clock::now();
      }
    });
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &watching, [&] {
      if (synchronising && !presented) {
        steps.synchronised = Clock::now();
      }
    });
    QObject::connect(&window, &QQuickWindow::afterRendering, &watching, [&] {
      if (synchronising && !presented) {
        steps.rendered = Clock::now();
      }
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watching, [&] {
      if (synchronising && !presented) {
        presented = true;
        steps.presented = Clock::now();
      } else if (!synchronising) {
        ++steps.framesBefore;
      }
    });
    window.update();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(60'000);  // also wakes the loop when nothing else does
    while (!presented && deadline.isActive()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
      if (!synchronising) {
        window.update();
      }
    }
    if (!presented) {
      throw std::runtime_error("the complete frame never came");
    }
    return steps;
  }

  // Turns the page's switch `property` off and lets two frames go by.
  void close(QStringView property) {
    page_.root().setProperty(property.toUtf8().constData(), false);
    page_.awaitFrame();
    page_.awaitFrame();
  }

  QTemporaryDir folder_;
  BenchPage page_;
  int writes_ = 0;
  struct {
    double writeToUi = 0;
    double toReader = 0;
    double select = 0;
    double toUi = 0;
    int writes = 0;
    int reads = 0;
  } hops_;
};

void BM_HomeOpenAgainstAPlainPage(benchmark::State& state) {
  ensureGuiApplication();
  HomeBench home;
  home.survey(state);
  Phases layer;
  Phases floor;
  compareWithFloor(
      state,
      [&] {
        const Phases phases = home.open();
        layer += phases;
        return phases.frame;
      },
      [&] {
        const Phases phases = home.openPlain();
        floor += phases;
        return phases.frame;
      });
  const double runs = double(state.iterations());
  layer.report(state, "", runs);
  floor.report(state, "floor_", runs);
}
BENCHMARK(BM_HomeOpenAgainstAPlainPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

void BM_PopularMoviesAfterAWriteAgainstTheRawSelect(benchmark::State& state) {
  ensureGuiApplication();
  HomeBench home;
  compareWithFloor(
      state, [&] { return home.popularAfterWrite(); }, [&] { return home.popularRawAfterWrite(); });
  home.reportHops(state);
}
BENCHMARK(BM_PopularMoviesAfterAWriteAgainstTheRawSelect)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_FullSyncWhileHomeIsOpen(benchmark::State& state) {
  ensureGuiApplication();
  HomeBench home;
  StallProbe::Stalls stalls;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    stalls = home.stallsDuringSync(int(state.range(0)));
    state.SetIterationTime(millisecondsBetween(start, Clock::now()) / 1000);
  }
  state.counters["longest_stall_ms"] = stalls.longest;
  state.counters["ui_work_in_longest_ms"] = stalls.busyInLongest;
  state.counters["most_ui_work_in_a_gap_ms"] = stalls.longestBusy;
  state.counters["most_ui_work_in_a_hero_turn_ms"] = stalls.longestMarkedBusy;
  state.counters["details_at_once_max"] = home.mostDetailsAtOnce();
}
// The sync of 100,000 films, and of 10 as its floor.
BENCHMARK(BM_FullSyncWhileHomeIsOpen)
    ->Arg(kMovies)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelvo
