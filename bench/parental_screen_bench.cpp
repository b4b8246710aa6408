#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QByteArray>
#include <QQmlContext>
#include <QQuickItem>
#include <QStringList>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QVariant>
#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/stall_probe.h"
#include "core/async/detached_task.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "support/container_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// The parental screen on an account of 120 live, 120 movie and 120 series categories (200,000
// channels, 100,000 films and 20,000 series in them), under Xvfb with two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/parental_screen_bench
//
// - Opening: from opening the screen to the first frame that draws category rows with their
//   names inside the window, against a plain ListView of the same 360 names as text rows in the
//   rows' place; both read the categories from the database when they open, and they open in
//   turn. Beside it, the first frame of the screen without rows, and the first that draws the
//   rows' counts.
// - A lock toggled: from a tap on a row's lock pill to the first frame that draws the pill
//   turned, and the UI thread's longest stall meanwhile (the write, the lock set read again, the
//   rows and the frame); the same again with assistive technology active.
// - The rows' own making: the UI thread's processor time per category row when the open screen's
//   list is asked to hold rows far past its edge and makes some 200 at once, against the plain
//   list's text rows made the same way. Processor time rather than the clock's, so that a busy
//   machine sways it less; it leaves out the frame that draws the rows.
// The targets: opening at most 1.5 times the plain list; a toggle's longest stall at most 50 ms.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCategoriesPerKind = 120;
constexpr int kOpenings = 10;
constexpr int kToggles = 10;
constexpr int kRowMakings = 5;
// How far past its edge a list is asked to hold rows when its rows' making is measured.
constexpr int kFarCache = 12'000;
const QString kAccount = u"account"_s;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// The screen fills the window; the plain list stands where the screen shows its first category
// rows, its rows as high as theirs.
const QByteArray kPage = R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property bool parentalOpen: false
  property bool plainOpen: false
  color: "#08080B"
  Loader {
    anchors.fill: parent
    active: page.parentalOpen
    sourceComponent: ParentalScreen { objectName: "parentalScreen" }
  }
  Loader {
    x: 320; y: 470; width: 640; height: parent.height - 470
    active: page.plainOpen
    sourceComponent: ListView {
      objectName: "plainList"
      clip: true
      model: plainCategories
      delegate: Text {
        required property string display
        width: ListView.view.width
        height: 57
        leftPadding: 16
        verticalAlignment: Text.AlignVCenter
        text: display
        color: "#F5F1EB"
        elide: Text.ElideRight
        textFormat: Text.PlainText
      }
    }
  }
}
)";

// The category rows of the account: `prefix` and a number, in sort order.
QList<CategoriesCompanion> categoriesOf(ContentKind kind, const QString& idPrefix,
                                        const QString& namePrefix) {
  QList<CategoriesCompanion> rows;
  for (int index = 0; index < kCategoriesPerKind; ++index) {
    rows.append({.accountId = kAccount,
                 .kind = kind,
                 .id = idPrefix + QString::number(index),
                 .name = namePrefix + QString::number(index + 1),
                 .sortIndex = index,
                 .isAdult = index % 40 == 39});
  }
  return rows;
}

// Reads the names of the account's categories of each kind, as the screen reads them, into the
// plain list's model.
QCoro::Task<> readNames(std::shared_ptr<CatalogRepository> catalog, QStringListModel* names) {
  auto listing =
      catalog->categories(kAccount, {ContentKind::live, ContentKind::movie, ContentKind::series});
  const QList<QList<MediaCategory>> kinds = co_await std::move(listing);
  QStringList read;
  for (const QList<MediaCategory>& categories : kinds) {
    for (const MediaCategory& category : categories) {
      read.append(category.name);
    }
  }
  names->setStringList(read);
}

class ParentalWorld {
 public:
  ParentalWorld()
      : page_(kPage, {1280, 800},
              [this](QQmlEngine& engine, Providers& providers) { prepare(engine, providers); }) {}

  struct Opening {
    double screen;
    double rows;
    double counted;
  };

  // Milliseconds from opening the screen to the first frames that draw it, its first category
  // row and that row's count.
  Opening openParental() {
    const Clock::time_point start = Clock::now();
    const std::vector<Clock::time_point> shown =
        page_.presentedInStages([this] { page_.root().setProperty("parentalOpen", true); },
                                {[this] { return drawsItem(u"parentalBack"_s); },
                                 [this] { return showsRowOnScreen(u"categoryRow_0"_s); },
                                 [this] {
                                   return showsRowOnScreen(u"categoryRow_0"_s) &&
                                          !shownItem(&page_.root(), u"categoryRow_0")
                                               ->property("subtitle")
                                               .toString()
                                               .isEmpty();
                                 }});
    page_.root().setProperty("parentalOpen", false);
    page_.awaitFrame();
    page_.awaitFrame();
    return {millisecondsSince(start, shown[0]), millisecondsSince(start, shown[1]),
            millisecondsSince(start, shown[2])};
  }

  double openPlainList() {
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown = page_.presentedOnce(
        [this] {
          runDetached(readNames(page_.providers().share(catalogRepositoryProvider), &plain_),
                      "plain category names");
          page_.root().setProperty("plainOpen", true);
        },
        [this] { return showsRows(page_.root().findChild<QQuickItem*>(u"plainList"_s)); });
    page_.root().setProperty("plainOpen", false);
    plain_.setStringList({});
    page_.awaitFrame();
    page_.awaitFrame();
    return millisecondsSince(start, shown);
  }

  // The UI thread's processor time, in microseconds, per row that the open screen's category list
  // makes at once; then the same for the plain list's rows, opened for it.
  double screenRowMaking() { return rowMaking(page_.item(u"parentalScroller")); }
  double plainRowMaking() {
    runDetached(readNames(page_.providers().share(catalogRepositoryProvider), &plain_),
                "plain category names");
    page_.root().setProperty("plainOpen", true);
    if (!testing::waitUntil(
            [this] { return showsRows(page_.root().findChild<QQuickItem*>(u"plainList"_s)); })) {
      throw std::runtime_error("the plain list never showed its rows");
    }
    const double perRow = rowMaking(page_.item(u"plainList"));
    page_.root().setProperty("plainOpen", false);
    plain_.setStringList({});
    page_.awaitFrame();
    return perRow;
  }

  // Opens the screen for the toggles.
  void openForToggles() {
    page_.root().setProperty("parentalOpen", true);
    if (!testing::waitUntil([this] { return drawsItem(u"categoryRow_3"_s); })) {
      throw std::runtime_error("the screen never drew its category rows");
    }
    page_.awaitFrame();
  }

  struct Toggle {
    double shown;
    StallProbe::Stalls stalls;
  };

  // Taps the lock pill of the row `row`: until the frame that draws it turned.
  Toggle toggle(int row) {
    QQuickItem* rowItem = shownItem(&page_.root(), u"categoryRow_%1"_s.arg(row));
    QQuickItem* pill = shownItem(rowItem, u"categoryLockPill"_s);
    const bool locked = rowItem->property("locked").toBool();
    StallProbe probe;
    probe.start();
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown =
        page_.presentedOnce([pill] { QMetaObject::invokeMethod(pill, "tap"); },
                            [rowItem, locked] { return rowItem->property("locked") != locked; });
    return {millisecondsSince(start, shown), probe.stop()};
  }

 private:
  void prepare(QQmlEngine& engine, Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(secretStoreProvider,
                       std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    std::vector<ChannelSource> channels = makeChannels();
    for (std::size_t index = 0; index < channels.size(); ++index) {
      channels[index].categoryId = QString::number(index % kCategoriesPerKind);
    }
    const QList<ChannelsCompanion> channelRows = channelCompanions(kAccount, channels);
    QList<MoviesCompanion> movies = movieCompanions(kAccount);
    for (qsizetype index = 0; index < movies.size(); ++index) {
      movies[index].categoryId = u"mc%1"_s.arg(index % kCategoriesPerKind);
    }
    QList<SeriesTableCompanion> series = seriesCompanions(kAccount);
    for (qsizetype index = 0; index < series.size(); ++index) {
      series[index].categoryId = u"sc%1"_s.arg(index % kCategoriesPerKind);
    }
    testing::writeRows(providers, [&](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = kAccount,
                                        .kind = AccountKind::xtream,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      writer.insertAll<db::CategoriesTable>(
          categoriesOf(ContentKind::live, QString(), u"UK | Entertainment "_s));
      writer.insertAll<db::CategoriesTable>(
          categoriesOf(ContentKind::movie, u"mc"_s, u"Films | Drama "_s));
      writer.insertAll<db::CategoriesTable>(
          categoriesOf(ContentKind::series, u"sc"_s, u"Series | Crime "_s));
      writer.insertAll<db::ChannelsTable>(channelRows);
      writer.insertAll<db::MoviesTable>(movies);
      writer.insertAll<db::SeriesTable>(series);
    });
    testing::activateAccount(providers, kAccount);
    engine.rootContext()->setContextProperty(u"plainCategories"_s, &plain_);
  }

  // Asks `list` to hold rows far past its edge, which it makes at once, and back again, which
  // releases them; the median processor time per row made.
  double rowMaking(QQuickItem& list) {
    auto* content = list.property("contentItem").value<QQuickItem*>();
    const QVariant cache = list.property("cacheBuffer");
    std::vector<double> perRow;
    for (int round = 0; round < kRowMakings; ++round) {
      const qsizetype before = content->childItems().size();
      const double start = threadMilliseconds();
      list.setProperty("cacheBuffer", kFarCache);
      const double spent = threadMilliseconds() - start;
      const qsizetype made = content->childItems().size() - before;
      list.setProperty("cacheBuffer", cache);
      page_.awaitFrame();
      if (made <= 0) {
        throw std::runtime_error("the list made no rows past its edge");
      }
      perRow.push_back(1000 * spent / double(made));
    }
    return median(perRow);
  }

  bool drawsItem(const QString& name) const {
    const QQuickItem* item = shownItem(&page_.root(), name);
    return item != nullptr && item->isVisible() && item->height() > 0;
  }

  // A category row that shows its name inside the window.
  bool showsRowOnScreen(const QString& name) const {
    const QQuickItem* row = shownItem(&page_.root(), name);
    if (row == nullptr || !row->isVisible() || row->height() <= 0 ||
        row->property("name").toString().isEmpty()) {
      return false;
    }
    const QRectF onScreen = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    return onScreen.intersects(QRectF(0, 0, page_.root().width(), page_.root().height()));
  }

  QTemporaryDir folder_;
  QStringListModel plain_;
  BenchPage page_;
};

void BM_ParentalScreen(benchmark::State& state) {
  ensureGuiApplication();
  ParentalWorld world;
  world.openParental();
  world.openPlainList();
  std::vector<double> screen;
  std::vector<double> open;
  std::vector<double> counted;
  std::vector<double> plainOpen;
  std::array<std::vector<double>, 2> toggled;
  std::array<std::vector<double>, 2> stalls;
  std::array<std::vector<double>, 2> busy;
  double rowMaking = 0;
  double plainRowMaking = 0;
  for (auto _ : state) {
    alternate(
        kOpenings,
        [&] {
          const ParentalWorld::Opening opening = world.openParental();
          screen.push_back(opening.screen);
          open.push_back(opening.rows);
          counted.push_back(opening.counted);
        },
        [&] { plainOpen.push_back(world.openPlainList()); });
    world.openForToggles();
    // Without assistive technology, then with it; each toggle turns one of four rows.
    for (const bool assistive : {false, true}) {
      QAccessible::setActive(assistive);
      for (int step = 0; step < kToggles; ++step) {
        const ParentalWorld::Toggle toggle = world.toggle(step % 4);
        toggled[assistive].push_back(toggle.shown);
        stalls[assistive].push_back(toggle.stalls.longest);
        busy[assistive].push_back(toggle.stalls.longestBusy);
      }
    }
    QAccessible::setActive(false);
    rowMaking = world.screenRowMaking();
    plainRowMaking = world.plainRowMaking();
    state.SetIterationTime(median(open) / 1000);
  }
  state.counters["screen_median_ms"] = median(screen);
  state.counters["open_median_ms"] = median(open);
  state.counters["counted_median_ms"] = median(counted);
  state.counters["plain_open_median_ms"] = median(plainOpen);
  state.counters["open_vs_plain"] = median(open) / median(plainOpen);
  state.counters["row_making_us"] = rowMaking;
  state.counters["plain_row_making_us"] = plainRowMaking;
  state.counters["row_making_vs_plain"] = rowMaking / plainRowMaking;
  state.counters["toggle_median_ms"] = median(toggled[0]);
  state.counters["toggle_stall_median_ms"] = median(stalls[0]);
  state.counters["toggle_stall_max_ms"] = percentile(stalls[0], 1);
  state.counters["toggle_busy_max_ms"] = percentile(busy[0], 1);
  state.counters["a11y_toggle_median_ms"] = median(toggled[1]);
  state.counters["a11y_toggle_stall_median_ms"] = median(stalls[1]);
  state.counters["a11y_toggle_stall_max_ms"] = percentile(stalls[1], 1);
  state.counters["a11y_toggle_busy_max_ms"] = percentile(busy[1], 1);
}
BENCHMARK(BM_ParentalScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
