#include "features/live/live_screen_view_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "data/db/tables.h"
#include "data/repositories/repository_providers.h"
#include "features/common/feature_providers.h"
#include "features/common/live/live_guide_window.h"
#include "shared/format/fmt.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/l10n/system_locale.h"
#include "shared/routing/router.h"
#include "support/data_container.h"
#include "support/fixed_system_locale.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

const QString kAccount = u"home"_s;

using EnglishSystem = zelvo::testing::FixedSystemLocale;

// One channel to store: "id" or "id/category", named `name` (its id when empty).
struct StoredChannel {
  QString spec;
  QString name;
  std::optional<qint64> number;
};

// The ids of the shown rows, in order, the selected one marked with "*".
QString shown(const LiveScreenViewModel& screen) {
  QStringList ids;
  const LiveChannelList& rows = *const_cast<LiveScreenViewModel&>(screen).channels();
  for (int row = 0; row < rows.rowCount(); ++row) {
    const LiveChannelRow face = rows.row(row);
    ids.append(face.highlighted ? face.id + u'*' : face.id);
  }
  return ids.join(u' ');
}

// The category entries as "key label icon count", the current one marked with "*" and the
// warning one with "!".
QStringList entries(LiveScreenViewModel& screen) {
  QStringList lines;
  const LiveCategoryList& list = *screen.categories();
  for (int row = 0; row < list.rowCount(); ++row) {
    const QModelIndex index = list.index(row);
    QString line = index.data(LiveCategoryList::KeyRole).toString() + u' ' +
                   index.data(LiveCategoryList::LabelRole).toString() + u' ' +
                   QString::number(index.data(LiveCategoryList::IconRole).toInt()) + u' ' +
                   index.data(LiveCategoryList::CountTextRole).toString();
    if (index.data(LiveCategoryList::CurrentRole).toBool()) {
      line += u" *"_s;
    }
    if (index.data(LiveCategoryList::WarningRole).toBool()) {
      line += u" !"_s;
    }
    lines.append(line);
  }
  return lines;
}

QString icon(ZvIcons glyph) {
  return QString::number(int(glyph));
}

// The playlist account "home", active, on manual time, with English as the system's language;
// the adult filter is on (its default).
class LiveScreenViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    container.providers.override(systemLocaleProvider,
                                 std::shared_ptr<SystemLocale>(std::make_shared<EnglishSystem>()));
    container.addPlaylistAccount(kAccount);
    container.activate(kAccount);
  }

  Providers& providers() { return container.providers; }
  Router& router() { return providers().get(appRouterProvider); }
  QDateTime now() const { return container.time.clock().now(); }

  void addCategories(const QList<std::pair<QString, bool>>& categories) {
    container.write([categories](db::Writer& writer) {
      for (qsizetype index = 0; index < categories.size(); ++index) {
        writer.insert<db::CategoriesTable>({.accountId = kAccount,
                                            .kind = ContentKind::live,
                                            .id = categories[index].first,
                                            .name = categories[index].first,
                                            .sortIndex = index,
                                            .isAdult = categories[index].second});
      }
    });
  }
  void renameCategory(const QString& id, const QString& name) {
    container.write([id, name](db::Writer& writer) {
      writer.update<db::CategoriesTable>({.name = name}, {"id = ?", {id}});
    });
  }
  void addChannels(const QList<StoredChannel>& channels) {
    const qint64 first = nextSortIndex;
    nextSortIndex += channels.size();
    container.write([channels, first](db::Writer& writer) {
      qint64 sortIndex = first;
      for (const StoredChannel& channel : channels) {
        const QStringList parts = channel.spec.split(u'/');
        writer.insert<db::ChannelsTable>(
            {.accountId = kAccount,
             .id = parts[0],
             .name = channel.name.isEmpty() ? parts[0] : channel.name,
             .number = channel.number,
             .categoryId = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt,
             .sortIndex = sortIndex++});
      }
    });
  }
  void addChannels(const QStringList& specs) {
    QList<StoredChannel> channels;
    for (const QString& spec : specs) {
      channels.append({.spec = spec});
    }
    addChannels(channels);
  }
  void addFavorite(const QString& id) {
    testing::waitFor(
        providers().get(libraryRepositoryProvider).toggleFavorite(kAccount, ContentKind::live, id));
  }
  // The channels as watched one after another, the last one most recently.
  void watch(const QStringList& ids) {
    const QDateTime start = now().addSecs(watched - 1000);
    watched += ids.size();
    container.write([ids, start](db::Writer& writer) {
      for (qsizetype index = 0; index < ids.size(); ++index) {
        writer.insert<db::WatchProgressEntriesTable>({.accountId = kAccount,
                                                      .kind = ProgressKind::live,
                                                      .itemId = ids[index],
                                                      .positionMs = 0,
                                                      .durationMs = 0,
                                                      .completed = false,
                                                      .updatedAt = start.addSecs(index)});
      }
    });
  }
  void setLocked(LockKind kind, const QString& id, bool locked) {
    testing::waitFor(providers().get(lockRepositoryProvider).setLocked(kAccount, kind, id, locked));
  }
  // A programme titled `title` on the channel's own guide id, from 10 minutes ago for 20.
  void addProgramme(const QString& channelId, const QString& title) {
    container.write([channelId, title, at = now()](db::Writer& writer) {
      writer.insert<db::EpgProgrammesTable>({.accountId = kAccount,
                                             .channelId = u"stream:"_s + channelId,
                                             .start = at.addSecs(-600),
                                             .stop = at.addSecs(600),
                                             .title = title});
    });
  }

  // A screen attached to the container, its lists followed by Qt's model checks.
  std::unique_ptr<LiveScreenViewModel> open(bool wide = true) {
    auto screen = std::make_unique<LiveScreenViewModel>();
    screen->setWide(wide);
    screen->attach(providers());
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        screen->channels(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        screen->categories(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    return screen;
  }

  // Runs the event loop until the screen shows `expected`; what it shows then.
  static QString settled(const LiveScreenViewModel& screen, const QString& expected) {
    testing::waitUntil([&] { return shown(screen) == expected; });
    return shown(screen);
  }
  static QStringList settledEntries(LiveScreenViewModel& screen, const QStringList& expected) {
    testing::waitUntil([&] { return entries(screen) == expected; });
    return entries(screen);
  }

  testing::DataContainer container;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
  qint64 nextSortIndex = 0;
  qint64 watched = 0;
};

TEST_F(LiveScreenViewModelTest, CategoriesListAllFavoritesTheVisibleOnesAndLockedWhileAnyIs) {
  addCategories({{u"news"_s, false}, {u"sport"_s, false}, {u"kids"_s, false}, {u"adult"_s, true}});
  renameCategory(u"news"_s, u"World News"_s);
  renameCategory(u"sport"_s, u"SPORT HD"_s);
  renameCategory(u"kids"_s, u"قناة أطفال"_s);
  addChannels({u"n1/news"_s, u"n2/news"_s, u"s1/sport"_s, u"k1/kids"_s, u"x1/adult"_s, u"free"_s});
  addFavorite(u"n2"_s);
  addFavorite(u"x1"_s);
  const auto screen = open();
  const QStringList unlocked{
      u"__all All channels "_s + icon(ZvIcons::live) + u" 5 *"_s,
      u"__fav Favorites "_s + icon(ZvIcons::heart) + u" 2"_s,
      u"news World News "_s + icon(ZvIcons::globe) + u" 2"_s,
      u"sport SPORT HD "_s + icon(ZvIcons::trending) + u" 1"_s,
      u"kids قناة أطفال "_s + icon(ZvIcons::sun) + u" 1"_s,
  };
  EXPECT_EQ(settledEntries(*screen, unlocked), unlocked) << "the adult category is not offered";
  EXPECT_EQ(screen->filterHint(), u"Filter \u2068All channels\u2069"_s);

  // A lock brings the Locked entry, last; choosing it lists the locked channels.
  setLocked(LockKind::liveCategory, u"news"_s, true);
  QStringList locked = unlocked;
  locked.append(u"__locked Locked "_s + icon(ZvIcons::lock) + u" 2 !"_s);
  EXPECT_EQ(settledEntries(*screen, locked), locked);
  screen->setCategoryKey(u"__locked"_s);
  EXPECT_EQ(settled(*screen, u"n1* n2"_s), u"n1* n2"_s);
  EXPECT_EQ(screen->filterHint(), u"Filter \u2068Locked\u2069"_s);
  locked[0].chop(2);
  locked[5] = u"__locked Locked "_s + icon(ZvIcons::lock) + u" 2 * !"_s;
  EXPECT_EQ(entries(*screen), locked);

  // Once the last lock goes the entry goes too, while the key stays and lists nothing.
  setLocked(LockKind::liveCategory, u"news"_s, false);
  QStringList none = unlocked;
  none[0].chop(2);
  EXPECT_EQ(settledEntries(*screen, none), none) << "no entry is current";
  EXPECT_EQ(settled(*screen, QString()), QString());
  EXPECT_EQ(screen->categoryKey(), u"__locked"_s);
  EXPECT_EQ(screen->count(), 0);
  EXPECT_EQ(screen->filterHint(), u"Filter "_s);

  // Whatever list is shown, the entries follow the list of all channels: with the adult filter
  // off it holds the adult channel, and the adult category is offered.
  screen->setCategoryKey(u"news"_s);
  container.changeSettings({.adultFilter = false});
  const QStringList everything{
      u"__all All channels "_s + icon(ZvIcons::live) + u" 6"_s,
      u"__fav Favorites "_s + icon(ZvIcons::heart) + u" 2"_s,
      u"news World News "_s + icon(ZvIcons::globe) + u" 2 *"_s,
      u"sport SPORT HD "_s + icon(ZvIcons::trending) + u" 1"_s,
      u"kids قناة أطفال "_s + icon(ZvIcons::sun) + u" 1"_s,
      u"adult adult "_s + icon(ZvIcons::series) + u" 1"_s,
  };
  EXPECT_EQ(settledEntries(*screen, everything), everything);
}

TEST_F(LiveScreenViewModelTest, TheSelectionFallsFromTheChoiceToTheLastWatchedToTheFirstShown) {
  addCategories({{u"news"_s, false}, {u"sport"_s, false}, {u"adult"_s, true}});
  addChannels({u"n1/news"_s, u"n2/news"_s, u"s1/sport"_s, u"s2/sport"_s, u"x1/adult"_s});
  addFavorite(u"x1"_s);
  addFavorite(u"s2"_s);
  const auto screen = open(true);
  EXPECT_EQ(settled(*screen, u"n1* n2 s1 s2"_s), u"n1* n2 s1 s2"_s) << "nothing watched yet";
  screen->setCategoryKey(u"sport"_s);
  EXPECT_EQ(settled(*screen, u"s1* s2"_s), u"s1* s2"_s);

  // The most recently watched channel, even when this category does not list it.
  watch({u"s2"_s, u"n2"_s});
  ASSERT_TRUE(testing::waitUntil([&] { return screen->selectedId() == u"n2"_s; }));
  EXPECT_EQ(shown(*screen), u"s1 s2"_s);

  // A tap in the wide layout chooses without playing, and the choice outlives the category.
  screen->tap(0);
  EXPECT_EQ(screen->selectedId(), u"s1"_s);
  EXPECT_EQ(router().location(), u"/"_s);
  screen->setCategoryKey(u"news"_s);
  EXPECT_EQ(settled(*screen, u"n1 n2"_s), u"n1 n2"_s);
  EXPECT_EQ(screen->selectedId(), u"s1"_s);

  // A favourite that the adult filter hides cannot be chosen: the last watched one stands in.
  screen->setCategoryKey(u"__fav"_s);
  ASSERT_EQ(settled(*screen, u"x1 s2"_s), u"x1 s2"_s);
  screen->tap(0);
  EXPECT_EQ(screen->selectedId(), u"n2"_s);
  EXPECT_EQ(shown(*screen), u"x1 s2"_s);

  // A long press plays; in the narrow layout a tap does too.
  screen->longPress(1);
  EXPECT_EQ(router().location(), u"/play/live/s2"_s);
  router().pop();
  screen->setWide(false);
  screen->tap(0);
  EXPECT_EQ(router().location(), u"/play/live/x1"_s);
  EXPECT_EQ(screen->selectedId(), u"n2"_s);
}

TEST_F(LiveScreenViewModelTest, TheFilterKeepsTheNamesThatHoldTheTrimmedQueryInAnyCase) {
  addCategories({{u"news"_s, false}});
  addChannels(QList<StoredChannel>{{.spec = u"bbc/news"_s, .name = u"BBC News"_s},
                                   {.spec = u"n24/news"_s, .name = u"news 24"_s},
                                   {.spec = u"sports"_s, .name = u"Sports"_s},
                                   {.spec = u"jazeera/news"_s, .name = u"الجزيرة"_s}});
  const auto screen = open();
  ASSERT_EQ(settled(*screen, u"bbc* n24 sports jazeera"_s), u"bbc* n24 sports jazeera"_s);
  struct Case {
    QString query;
    QString shown;
  };
  // Nothing is chosen, so the first shown channel is the selected one.
  for (const Case& tried : {
           Case{u"  NEWS "_s, u"bbc* n24"_s},
           Case{u"s 2"_s, u"n24*"_s},
           Case{u"SPORT"_s, u"sports*"_s},
           Case{u"الجزير"_s, u"jazeera*"_s},
           Case{u"xyz"_s, u""_s},
           Case{u""_s, u"bbc* n24 sports jazeera"_s},
       }) {
    SCOPED_TRACE(tried.query.toStdString());
    screen->setQuery(tried.query);
    EXPECT_EQ(settled(*screen, tried.shown), tried.shown);
  }

  // The query outlives a change of category.
  screen->setQuery(u"news"_s);
  screen->setCategoryKey(u"news"_s);
  EXPECT_EQ(settled(*screen, u"bbc* n24"_s), u"bbc* n24"_s);
  EXPECT_EQ(screen->query(), u"news"_s);
}

TEST_F(LiveScreenViewModelTest, EachSortOrdersTheShownChannels) {
  addChannels(QList<StoredChannel>{{.spec = u"c1"_s, .name = u"Zulu"_s},
                                   {.spec = u"c2"_s, .name = u"alpha"_s},
                                   {.spec = u"c3"_s, .name = u"Mike"_s},
                                   {.spec = u"c4"_s, .name = u"Bravo"_s},
                                   {.spec = u"c5"_s, .name = u"echo"_s},
                                   {.spec = u"c6"_s, .name = u"Delta"_s}});
  addFavorite(u"c5"_s);
  addFavorite(u"c3"_s);
  const auto screen = open();
  ASSERT_EQ(settled(*screen, u"c1* c2 c3 c4 c5 c6"_s), u"c1* c2 c3 c4 c5 c6"_s);
  // Watched, most recent last: c6, then c2, then c4.
  watch({u"c6"_s, u"c2"_s, u"c4"_s});
  struct Case {
    LiveScreenViewModel::Sort sort;
    QString shown;
  };
  for (const Case& tried : {
           Case{LiveScreenViewModel::Name, u"c2 c4* c6 c5 c3 c1"_s},
           Case{LiveScreenViewModel::Recent, u"c4* c2 c6 c1 c3 c5"_s},
           Case{LiveScreenViewModel::FavoritesFirst, u"c3 c5 c1 c2 c4* c6"_s},
           Case{LiveScreenViewModel::Number, u"c1 c2 c3 c4* c5 c6"_s},
       }) {
    SCOPED_TRACE(int(tried.sort));
    screen->setSort(tried.sort);
    EXPECT_EQ(settled(*screen, tried.shown), tried.shown);
  }

  // The personal orders follow what they are made of.
  screen->setSort(LiveScreenViewModel::Recent);
  watch({u"c1"_s});
  EXPECT_EQ(settled(*screen, u"c1* c4 c2 c6 c3 c5"_s), u"c1* c4 c2 c6 c3 c5"_s);
  screen->setSort(LiveScreenViewModel::FavoritesFirst);
  addFavorite(u"c3"_s);  // no longer a favourite
  EXPECT_EQ(settled(*screen, u"c5 c1* c2 c3 c4 c6"_s), u"c5 c1* c2 c3 c4 c6"_s);
}

// While the whole list is read, the screen shows its first rows in the catalogue's order, the first
// of them selected, and the whole list then adds the rest after them. In another order the screen
// waits for the whole list.
TEST_F(LiveScreenViewModelTest, TheFirstRowsShowWhileTheWholeListIsReadInTheCatalogueOrder) {
  const int whole = 2 * int(LiveChannels::kHeadRows);
  QList<StoredChannel> channels;
  for (int number = 0; number < whole; ++number) {
    channels.append({.spec = u"c"_s + QString::number(number),
                     .name = u"n"_s + QString::number(whole - number)});
  }
  addChannels(channels);
  // Known before the screen opens, as after Home's first frame.
  const auto hidden = hiddenCategoriesProvider.get(providers(), ContentKind::live);
  ASSERT_TRUE(testing::waitUntil([&] { return hidden->value().has_value(); }));

  struct Case {
    LiveScreenViewModel::Sort sort;
    QList<int> counts;  // the rows shown each time the list shows another
  };
  for (const Case& tried :
       {Case{LiveScreenViewModel::Number, {int(LiveChannels::kHeadRows), whole}},
        Case{LiveScreenViewModel::Name, {whole}}}) {
    SCOPED_TRACE(int(tried.sort));
    LiveScreenViewModel screen;
    screen.setSort(tried.sort);
    QList<int> counts;
    QStringList firstRows;
    QObject::connect(screen.channels(), &LiveChannelList::rowsShown, &screen, [&] {
      counts.append(screen.count());
      firstRows.append(shown(screen).section(u' ', 0, 0));
    });
    screen.attach(providers());
    ASSERT_TRUE(testing::waitUntil([&] { return screen.count() == whole; }));
    EXPECT_EQ(counts, tried.counts);
    const QString first = tried.sort == LiveScreenViewModel::Number ? u"c0*"_s : u"c399*"_s;
    EXPECT_EQ(firstRows, QStringList(tried.counts.size(), first));
  }
}

// A new list from the database (a sync, a renamed channel, a new one) reaches the view as row
// operations: rows in view stay where they are and the selection stays on its channel.
TEST_F(LiveScreenViewModelTest, ANewListChangesOnlyTheRowsThatDiffer) {
  addChannels({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
  const auto screen = open();
  ASSERT_EQ(settled(*screen, u"a* b c d"_s), u"a* b c d"_s);
  screen->tap(2);
  ASSERT_EQ(shown(*screen), u"a b c* d"_s);
  const QSignalSpy resets(screen->channels(), &QAbstractItemModel::modelReset);
  const QSignalSpy removals(screen->channels(), &QAbstractItemModel::rowsRemoved);
  const QSignalSpy inserts(screen->channels(), &QAbstractItemModel::rowsInserted);
  QSignalSpy changes(screen->channels(), &QAbstractItemModel::dataChanged);

  container.write([](db::Writer& writer) {
    writer.update<db::ChannelsTable>({.name = u"Bee"_s}, {"id = ?", {u"b"_s}});
  });
  ASSERT_TRUE(testing::waitUntil([&] { return screen->channels()->row(1).name == u"Bee"_s; }));
  EXPECT_EQ(resets.count() + removals.count() + inserts.count(), 0);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 1);

  addChannels({u"e"_s});
  EXPECT_EQ(settled(*screen, u"a b c* d e"_s), u"a b c* d e"_s);
  EXPECT_EQ(resets.count() + removals.count(), 0);
  EXPECT_EQ(inserts.count(), 1);
  EXPECT_EQ(screen->selectedId(), u"c"_s);
}

TEST_F(LiveScreenViewModelTest, RowsShowTheProgrammeOrTheLockAndTheNumberWhenThereIsOne) {
  addChannels(QList<StoredChannel>{{.spec = u"one"_s, .name = u"One"_s, .number = 7},
                                   {.spec = u"two"_s, .name = u"Two"_s},
                                   {.spec = u"three"_s, .name = u"Three"_s, .number = 9}});
  addProgramme(u"one"_s, u"Morning Show"_s);
  addProgramme(u"two"_s, u"Match"_s);
  setLocked(LockKind::channel, u"two"_s, true);
  const auto screen = open();
  const LiveChannelList& rows = *screen->channels();
  ASSERT_TRUE(testing::waitUntil([&] {
    return rows.rowCount() == 3 && rows.row(0).programme == u"Morning Show"_s && rows.row(1).locked;
  }));
  const auto role = [&](int row, int name) { return rows.data(rows.index(row), name); };
  EXPECT_EQ(role(0, LiveChannelList::NumberRole).toString(), u"7"_s);
  EXPECT_EQ(role(0, LiveChannelList::SubtitleRole).toString(), u"Morning Show"_s);
  EXPECT_EQ(role(0, LiveChannelList::SubtitleEndRole).toString(),
            u" · "_s + Fmt::range(now().addSecs(-600), now().addSecs(600)));
  EXPECT_DOUBLE_EQ(role(0, LiveChannelList::ProgressRole).toDouble(), 0.5);
  EXPECT_EQ(role(1, LiveChannelList::NumberRole).toString(), QString()) << "no number";
  EXPECT_EQ(role(1, LiveChannelList::SubtitleRole).toString(), u"Locked by parental control"_s)
      << "the lock notice, although the guide has a programme";
  EXPECT_EQ(role(1, LiveChannelList::SubtitleEndRole).toString(), QString());
  EXPECT_EQ(role(1, LiveChannelList::ProgressRole), QVariant(0.0)) << "an empty bar";
  EXPECT_EQ(role(2, LiveChannelList::SubtitleRole).toString(), QString());
  EXPECT_FALSE(role(2, LiveChannelList::ProgressRole).isValid()) << "no bar without a programme";

  // The clock's tick moves the bars.
  container.time.advance(30s);
  EXPECT_DOUBLE_EQ(role(0, LiveChannelList::ProgressRole).toDouble(), 0.525);

  // The heading of the selected channel: its number only when it has one.
  EXPECT_EQ(screen->selectedNumberLabel(), u"· Channel 7"_s);
  EXPECT_EQ(screen->selectedTitle(), u"Morning Show"_s);
  screen->tap(1);
  EXPECT_EQ(screen->selectedNumberLabel(), QString());
  EXPECT_EQ(screen->selectedName(), u"Two"_s);
  screen->tap(2);
  EXPECT_EQ(screen->selectedTitle(), u"Three"_s) << "the name stands in for a programme";
}

// Most channels have no guide: moving between two of them still tells the title line (which
// shows the name) to read again.
TEST_F(LiveScreenViewModelTest, TheTitleLineFollowsTheSelectionBetweenChannelsWithoutAGuide) {
  addChannels(QList<StoredChannel>{{.spec = u"one"_s, .name = u"One"_s},
                                   {.spec = u"two"_s, .name = u"Two"_s}});
  const auto screen = open();
  ASSERT_TRUE(testing::waitUntil([&] { return shown(*screen) == u"one* two"_s; }));
  const QMetaObject& type = *screen->metaObject();
  const QMetaMethod titleNotify =
      type.property(type.indexOfProperty("selectedTitle")).notifySignal();
  QSignalSpy titleChanged(screen.get(), titleNotify);

  screen->tap(1);
  EXPECT_EQ(screen->selectedTitle(), u"Two"_s);
  EXPECT_EQ(titleChanged.count(), 1);
}

TEST_F(LiveScreenViewModelTest, NowAndNextAreReadForTheRowsInViewAndKeptForTheMinute) {
  QStringList specs;
  for (int index = 0; index < 150; ++index) {
    specs.append(u"c%1"_s.arg(index, 3, 10, QChar(u'0')));
  }
  addChannels(specs);
  container.write([specs, at = now()](db::Writer& writer) {
    for (const QString& id : specs) {
      writer.insert<db::EpgProgrammesTable>({.accountId = kAccount,
                                             .channelId = u"stream:"_s + id,
                                             .start = at.addSecs(-600),
                                             .stop = at.addSecs(600),
                                             .title = u"On "_s + id});
    }
  });
  const auto screen = open();
  const LiveChannelList& rows = *screen->channels();
  ASSERT_TRUE(testing::waitUntil(
      [&] { return rows.rowCount() == 150 && rows.row(0).programme == u"On c000"_s; }));
  EXPECT_EQ(rows.row(49).programme, u"On c049"_s);
  EXPECT_EQ(rows.row(50).programme, QString()) << "only the rows around the view";

  // Far down the list, the rows there; the selected channel keeps its programme.
  const qreal pitch = screen->rowHeight() + screen->rowSpacing();
  screen->setViewport(120 * pitch, 10 * pitch);
  ASSERT_TRUE(testing::waitUntil([&] { return rows.row(120).programme == u"On c120"_s; }));
  EXPECT_EQ(rows.row(100).programme, u"On c100"_s);
  EXPECT_EQ(rows.row(1).programme, QString());
  EXPECT_EQ(screen->selectedTitle(), u"On c000"_s) << "the selected channel is read wherever it is";

  // Back at the top within the minute: what was read is there at once, without a new reading,
  // even though the guide has changed meanwhile.
  container.write([](db::Writer& writer) {
    writer.update<db::EpgProgrammesTable>({.title = u"Breaking"_s},
                                          {"channel_id = ?", {u"stream:c001"_s}});
  });
  screen->setViewport(0, 10 * pitch);
  EXPECT_EQ(rows.row(0).programme, u"On c000"_s);
  EXPECT_EQ(rows.row(1).programme, u"On c001"_s);

  // The next minute reads again.
  container.time.advance(60s);
  EXPECT_TRUE(testing::waitUntil([&] { return rows.row(1).programme == u"Breaking"_s; }));
  EXPECT_EQ(rows.row(0).programme, u"On c000"_s) << "kept while the new reading ran";
}

TEST_F(LiveScreenViewModelTest, AnotherAccountShowsNothingOfTheLastOnesGuide) {
  addChannels({u"a"_s});
  addProgramme(u"a"_s, u"Home news"_s);
  container.addPlaylistAccount(u"other"_s);
  container.write([](db::Writer& writer) {
    writer.insert<db::ChannelsTable>(
        {.accountId = u"other"_s, .id = u"a"_s, .name = u"A elsewhere"_s, .sortIndex = 0});
  });
  const auto screen = open();
  ASSERT_TRUE(testing::waitUntil([&] { return screen->selectedTitle() == u"Home news"_s; }));
  container.activate(u"other"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return screen->selectedName() == u"A elsewhere"_s; }));
  EXPECT_EQ(screen->selectedTitle(), u"A elsewhere"_s);
  ASSERT_EQ(screen->count(), 1);
  EXPECT_EQ(screen->channels()->row(0).programme, QString());
}

TEST_F(LiveScreenViewModelTest, AFailedLookupShowsNoProgrammesUntilOneSucceeds) {
  addChannels({u"a"_s, u"b"_s});
  addProgramme(u"a"_s, u"Home news"_s);
  addProgramme(u"b"_s, u"Match"_s);
  const auto screen = open();
  const LiveChannelList& rows = *screen->channels();
  ASSERT_TRUE(testing::waitUntil([&] {
    return screen->selectedTitle() == u"Home news"_s && rows.row(1).programme == u"Match"_s;
  }));

  const auto moveGuide = [this](const char* sql) {
    container.write([sql](db::Writer& writer) { writer.execute(sql); });
  };
  moveGuide("ALTER TABLE epg_programmes RENAME TO epg_programmes_away");
  container.time.advance(60s);  // the next minute looks the programmes up again
  ASSERT_TRUE(testing::waitUntil([&] { return screen->selectedTitle() == u"a"_s; }))
      << "the selected channel's name stands in for the programme that failed";
  EXPECT_FALSE(screen->selectedNowNext().isValid());
  EXPECT_EQ(rows.row(0).programme, QString());
  EXPECT_EQ(rows.row(1).programme, QString());

  moveGuide("ALTER TABLE epg_programmes_away RENAME TO epg_programmes");
  container.time.advance(30s);  // asked again at the next tick
  EXPECT_TRUE(testing::waitUntil([&] {
    return screen->selectedTitle() == u"Home news"_s && rows.row(1).programme == u"Match"_s;
  }));
}

TEST(LiveGuidePagesTest, TheRowsAroundTheViewAreReadByPageAndAtMost600) {
  // Every other channel has the guide id "shared", the others none of their own.
  QList<Channel> channels;
  for (int index = 0; index < 2000; ++index) {
    Channel channel{.id = u"c%1"_s.arg(index)};
    if (index % 2 == 0) {
      channel.epgId = u"shared"_s;
    }
    channels.append(channel);
  }
  LiveChannelList list;
  list.setChannels(std::make_shared<const QList<Channel>>(channels));
  struct Case {
    int first;
    int last;
    std::vector<qsizetype> pageSizes;
    QString firstId;
  };
  for (const Case& tried : {
           Case{0, 0, {26}, u"shared"_s},  // 50 rows: one shared guide id and 25 of their own
           Case{45, 60, {26, 26}, u"shared"_s},
           Case{60, 80, {26}, u"shared"_s},  // with ten rows around, rows 50 to 90
           Case{1995, 1999, {26}, u"shared"_s},
           Case{-5, 3000, std::vector<qsizetype>(12, 26), u"shared"_s},
       }) {
    SCOPED_TRACE(tried.first);
    const QList<QStringList> pages = guidePages(list, tried.first, tried.last);
    std::vector<qsizetype> sizes;
    for (const QStringList& page : pages) {
      sizes.push_back(page.size());
    }
    EXPECT_EQ(sizes, tried.pageSizes);
    EXPECT_EQ(pages.first().first(), tried.firstId);
  }
  EXPECT_EQ(guidePages(list, 60, 80)[0].last(), u"stream:c99"_s);
  EXPECT_TRUE(guidePages(LiveChannelList(), 0, 10).isEmpty());
}

}  // namespace
}  // namespace zelvo
