/*
 * Runs the channel panel's model against a real data container, with no QML involved. The fixture
 * writes channels and programmes to the database and opens panels on them. What a panel shows
 * arrives through the event loop, so the tests wait for a known state before they compare rows,
 * scroll offset or texts. Later writes, locks, a new language or a moved viewport then have to
 * reach the same open panel, while zap and close requests come out as signals that the test
 * answers in the player's place.
 */
#include "features/player/channels/channel_panel_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/l10n/system_locale.h"
#include "support/data_container.h"
#include "support/fixed_system_locale.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// Failures show texts as text.
namespace zelvo {
namespace {

const QString kPanelAccount = u"home"_s;
const QString kNews = u"news"_s;

using EnglishSystem = zelvo::testing::FixedSystemLocale;

// Pads the index to two digits, so 4 gives "n04" and 29 gives "n29".
QString channelId(int index) {
  return u"n%1"_s.arg(index, 2, 10, QChar(u'0'));
}

// The ids of the rows, the playing one marked with "*".
QString shown(const LiveChannelList& list) {
  // The star is added only to highlighted rows, so a result without any "*" means that no row is
  // marked as playing.
  QStringList ids;
  for (int index = 0; index < list.rowCount(); ++index) {
    const LiveChannelRow row = list.row(index);
    ids.append(row.highlighted ? row.id + u'*' : row.id);
  }
  return ids.join(u' ');
}

// An account with thirty channels in "news" (n00 to n29, numbered 100 up, every third one with a
// programme on now), two in "sport" and one without a category, on manual time.
class ChannelPanelModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    // The fixed English system locale keeps texts such as "30 channels" the same on every machine.
    // It and the account are overridden before any panel attaches and reads them.
    container.providers.override(systemLocaleProvider,
                                 std::shared_ptr<SystemLocale>(std::make_shared<EnglishSystem>()));
    container.providers.override(
        activeAccountIdProvider,
        std::make_shared<Observable<std::optional<QString>>>(kPanelAccount));
    // Programme times are counted from the container's own clock, not from the wall clock, so that
    // they are on now from the model's point of view.
    const QDateTime now = container.time.clock().now();
    container.addPlaylistAccount(kPanelAccount);
    container.write([now](db::Writer& writer) {
      for (int index = 0; index < 30; ++index) {
        writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                          .id = channelId(index),
                                          .name = u"News %1"_s.arg(index),
                                          .number = 100 + index,
                                          .categoryId = kNews,
                                          .sortIndex = index});
        // Rows 0, 3, 6 and so on up to 27 get a programme that began ten minutes ago and ends in
        // ten. The rows between them stay without one, which lets the tests check an empty
        // programme text as well.
        if (index % 3 == 0) {
          // These channels have no epgId, so their programmes are filed under "stream:" plus the
          // channel id. Sport 1 below has an epgId, and its programme is filed under exactly that.
          writer.insert<db::EpgProgrammesTable>({.accountId = kPanelAccount,
                                                 .channelId = u"stream:"_s + channelId(index),
                                                 .start = now.addSecs(-600),
                                                 .stop = now.addSecs(600),
                                                 .title = u"Bulletin %1"_s.arg(index)});
        }
      }
      // No number is given here, and the row test expects an empty number text for this channel.
      writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                        .id = u"s1"_s,
                                        .name = u"Sport 1"_s,
                                        .logo = u"http://127.0.0.1/s1.png"_s,
                                        .categoryId = u"sport"_s,
                                        .epgId = u"sport.one"_s,
                                        .sortIndex = 30});
      writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                        .id = u"s2"_s,
                                        .name = u"Sport 2"_s,
                                        .categoryId = u"sport"_s,
                                        .sortIndex = 31});
      // Without a categoryId this channel shows up only in a panel that lists all channels, where
      // its sortIndex of 32 makes it the last row.
      writer.insert<db::ChannelsTable>(
          {.accountId = kPanelAccount, .id = u"loose"_s, .name = u"Loose"_s, .sortIndex = 32});
      writer.insert<db::EpgProgrammesTable>({.accountId = kPanelAccount,
                                             .channelId = u"sport.one"_s,
                                             .start = now.addSecs(-60),
                                             .stop = now.addSecs(3600),
                                             .title = u"Match of the day"_s});
    });
  }

  // A panel for the playing channel, attached and followed by Qt's model checks.
  std::unique_ptr<ChannelPanelModel> open(const QString& playing, const QString& category,
                                          const QString& categoryName = {}) {
    // Channel and category are set before attach, so the first list is already read for the right
    // category and scrolled for the right channel.
    auto model = std::make_unique<ChannelPanelModel>();
    model->setChannelId(playing);
    model->setCategoryId(category);
    model->setCategoryName(categoryName);
    model->attach(container.providers);
    // The tester follows the row model through all later changes and aborts the test when a signal
    // breaks the model rules. It is kept in the fixture because it must go on checking after this
    // function returns.
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        model->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    return model;
  }

  // Runs the event loop until a panel over "news" shows its thirty rows with their programmes.
  static bool settlesOnNews(ChannelPanelModel& model) {
    // Waiting for the count alone is not enough, as the programmes may come after the rows. Row 0
    // is a suitable sign because it is one of those with a programme.
    return testing::waitUntil(
        [&] { return model.count() == 30 && model.rows()->row(0).programme == u"Bulletin 0"_s; });
  }

  void setLocked(LockKind kind, const QString& id) {
    // Blocks until the lock is stored, so a panel opened afterwards finds it in the database.
    testing::waitFor(
        container.providers.get(lockRepositoryProvider).setLocked(kPanelAccount, kind, id, true));
  }

  testing::DataContainer container;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ChannelPanelModelTest, OpensWithThePlayingChannelAsTheThirdRow) {
  struct Case {
    int index;
    int scroll;
  };
  // The offset is (index - 2) rows of 60 pixels, never below zero. Index 3 gives 1 * 60 = 60,
  // index 10 gives 8 * 60 = 480 and index 29 gives 27 * 60 = 1620, while indexes 0 to 2 stay at
  // the top. The last value is not cut down to the end of the list, since the model knows no view
  // height here.
  for (const Case& tried :
       {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 60}, Case{10, 480}, Case{29, 1620}}) {
    SCOPED_TRACE(tried.index);
    const auto model = open(channelId(tried.index), kNews, u"News"_s);
    ASSERT_TRUE(settlesOnNews(*model));
    EXPECT_TRUE(model->initialScrollArranged());
    EXPECT_EQ(model->initialScroll(), tried.scroll);
    EXPECT_EQ(model->countText(), u"30 channels"_s);
  }
}

TEST_F(ChannelPanelModelTest, RowsShowNumberProgrammeLockAndThePlayingChannel) {
  setLocked(LockKind::channel, channelId(4));
  const auto model = open(channelId(1), kNews, u"News"_s);
  ASSERT_TRUE(settlesOnNews(*model));
  // The lock gets a wait of its own, because settlesOnNews looks only at the count and a programme
  // and says nothing about locks.
  ASSERT_TRUE(testing::waitUntil([&] { return model->rows()->row(4).locked; }));
  const LiveChannelList& rows = *model->rows();
  // Whole rows are compared, so the fields left out must hold their defaults: row 0 is neither
  // locked nor highlighted, and row 1 has no programme.
  EXPECT_EQ(
      rows.row(0),
      (LiveChannelRow{
          .id = u"n00"_s, .number = u"100"_s, .name = u"News 0"_s, .programme = u"Bulletin 0"_s}));
  EXPECT_EQ(rows.row(1),
            (LiveChannelRow{
                .id = u"n01"_s, .number = u"101"_s, .name = u"News 1"_s, .highlighted = true}));
  EXPECT_EQ(rows.row(3).programme, u"Bulletin 3"_s);
  EXPECT_EQ(rows.row(4).locked, true);
  EXPECT_EQ(model->title(), u"News"_s);

  // A category lock covers every channel of the category.
  setLocked(LockKind::liveCategory, u"sport"_s);
  // The playing channel is the second of the two, so one row shows the category lock alone and the
  // other shows lock and highlight together.
  const auto sport = open(u"s2"_s, u"sport"_s);
  ASSERT_TRUE(testing::waitUntil([&] {
    return sport->count() == 2 && sport->rows()->row(0).programme == u"Match of the day"_s;
  }));
  EXPECT_EQ(sport->rows()->row(0), (LiveChannelRow{.id = u"s1"_s,
                                                   .name = u"Sport 1"_s,
                                                   .logo = u"http://127.0.0.1/s1.png"_s,
                                                   .programme = u"Match of the day"_s,
                                                   .locked = true}));
  EXPECT_TRUE(sport->rows()->row(1).locked && sport->rows()->row(1).highlighted);
  EXPECT_EQ(sport->title(), u"All channels"_s) << "no category name was given";
}

// Programmes are read, as on the live screen, for the pages of rows around those in view and for
// the playing channel, wherever they are in a long list: not only for its first rows.
TEST_F(ChannelPanelModelTest, ProgrammesAreReadForTheRowsInViewAndThePlayingChannel) {
  const QDateTime now = container.time.clock().now();
  // The list has to be far longer than a page of programmes, so that the rows in view, the playing
  // row and a distant row can be told apart. Every channel has a programme on now, so an empty
  // text means that it was not read.
  container.write([now](db::Writer& writer) {
    for (int index = 0; index < 1000; ++index) {
      const QString id = u"l%1"_s.arg(index);
      writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                        .id = id,
                                        .name = id,
                                        .categoryId = u"long"_s,
                                        .sortIndex = 100 + index});
      writer.insert<db::EpgProgrammesTable>({.accountId = kPanelAccount,
                                             .channelId = u"stream:"_s + id,
                                             .start = now.addSecs(-600),
                                             .stop = now.addSecs(600),
                                             .title = u"On "_s + id});
    }
  });
  const auto model = open(u"l700"_s, u"long"_s);
  const LiveChannelList& rows = *model->rows();
  // Row 700 lies far outside the first view, so its programme can only be there because it is the
  // playing channel.
  ASSERT_TRUE(testing::waitUntil(
      [&] { return model->count() == 1000 && rows.row(700).programme == u"On l700"_s; }));
  EXPECT_EQ(rows.row(0).programme, u"On l0"_s) << "in view at first";
  EXPECT_EQ(rows.row(900).programme, QString());

  // Both arguments are in pixels: the top of the view at row 900 and a height of ten rows.
  model->setViewport(900 * kChannelPanelRowHeight, 10 * kChannelPanelRowHeight);
  EXPECT_TRUE(testing::waitUntil([&] { return rows.row(900).programme == u"On l900"_s; }));
  // Only rows 900 to 909 are in view, but programmes are read by whole pages. With 50 rows to a
  // page, row 900 starts page 18, which ends at row 949.
  EXPECT_EQ(rows.row(949).programme, u"On l949"_s) << "the page of 50 rows";
  EXPECT_EQ(rows.row(700).programme, u"On l700"_s) << "still the playing channel";
  EXPECT_EQ(rows.row(0).programme, QString()) << "out of view";
}

TEST_F(ChannelPanelModelTest, AListThatArrivesLaterScrollsOnceOnItsFirstChannels) {
  // The panel opens on a category and a channel that do not exist yet, so its first list is empty.
  const auto model = open(u"late5"_s, u"late"_s, u"Late"_s);
  const QSignalSpy arranged(model.get(), &ChannelPanelModel::initialScrollChanged);
  // The count text is the sign to wait for, as count() cannot tell a list that was read and found
  // empty from one that has not arrived.
  ASSERT_TRUE(testing::waitUntil([&] { return model->countText() == u"0 channels"_s; }));
  EXPECT_FALSE(model->initialScrollArranged()) << "an empty list arranges nothing";

  const auto addLate = [this](int from, int to) {
    container.write([from, to](db::Writer& writer) {
      for (int index = from; index < to; ++index) {
        writer.insert<db::ChannelsTable>({.accountId = kPanelAccount,
                                          .id = u"late%1"_s.arg(index),
                                          .name = u"Late %1"_s.arg(index),
                                          .categoryId = u"late"_s,
                                          .sortIndex = 100 + index});
      }
    });
  };
  // The first batch holds late0 to late7, so the playing late5 is row 5 and the offset becomes (5
  // - 2) * 60 = 180.
  addLate(0, 8);
  ASSERT_TRUE(testing::waitUntil([&] { return model->count() == 8; }));
  EXPECT_EQ(model->initialScroll(), 180);
  EXPECT_EQ(model->countText(), u"8 channels"_s);

  // Twelve more channels join behind the first eight. The playing row does not move, and the
  // signal count shows that the scroll was not arranged a second time.
  addLate(8, 20);
  ASSERT_TRUE(testing::waitUntil([&] { return model->count() == 20; }));
  EXPECT_EQ(arranged.count(), 1) << "later lists never scroll again";
  EXPECT_EQ(model->initialScroll(), 180);
}

TEST_F(ChannelPanelModelTest, WithoutACategoryListsAllAndMayHighlightNothing) {
  // An empty category id selects all channels of the account: 30 in news, 2 in sport and the loose
  // one make 33.
  const auto all = open(u"loose"_s, QString());
  ASSERT_TRUE(testing::waitUntil([&] { return all->count() == 33; }));
  EXPECT_EQ(all->title(), u"All channels"_s);
  // The loose channel is row 32, and two rows are kept above it, which leaves 30 rows to scroll
  // past.
  EXPECT_EQ(all->initialScroll(), 30 * 60);
  EXPECT_TRUE(all->rows()->row(all->count() - 1).highlighted);

  // The playing channel belongs to sport, so the news list has no row for it. The scroll still
  // counts as arranged, at the top, so the view need not wait for a channel that will not come.
  const auto elsewhere = open(u"s1"_s, kNews, u"News"_s);
  ASSERT_TRUE(settlesOnNews(*elsewhere));
  EXPECT_FALSE(shown(*elsewhere->rows()).contains(u'*')) << "nothing is highlighted";
  EXPECT_TRUE(elsewhere->initialScrollArranged());
  EXPECT_EQ(elsewhere->initialScroll(), 0);
}

TEST_F(ChannelPanelModelTest, AnEmptyCategoryCountsZeroInBothLanguages) {
  const auto model = open(u"n00"_s, u"empty"_s, u"Empty"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return model->countText() == u"0 channels"_s; }));
  EXPECT_EQ(model->count(), 0);

  // The language changes while the panel is open, and the texts are read right after it without
  // another wait. A given category name stays as it is, and only the panel's own texts are
  // translated.
  testing::waitFor(container.providers.get(appLocaleProvider).set(u"ar"_s));
  EXPECT_EQ(model->countText(), u"لا قنوات"_s);
  EXPECT_EQ(model->title(), u"Empty"_s);
  // Clearing the name on an attached panel brings back the general title, now in Arabic.
  model->setCategoryName(QString());
  EXPECT_EQ(model->title(), u"كل القنوات"_s);
}

TEST_F(ChannelPanelModelTest, AZapMovesTheHighlightInPlaceAndTheOpenRowCloses) {
  const auto model = open(channelId(10), kNews, u"News"_s);
  ASSERT_TRUE(settlesOnNews(*model));
  // The spies start only after the list has settled, so the inserts and changes of loading are not
  // counted.
  const QSignalSpy zaps(model.get(), &ChannelPanelModel::zapRequested);
  const QSignalSpy closes(model.get(), &ChannelPanelModel::closeRequested);
  const QSignalSpy scrolls(model.get(), &ChannelPanelModel::initialScrollChanged);
  const QSignalSpy resets(model->rows(), &QAbstractItemModel::modelReset);
  const QSignalSpy inserts(model->rows(), &QAbstractItemModel::rowsInserted);
  const QSignalSpy removals(model->rows(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy changes(model->rows(), &QAbstractItemModel::dataChanged);

  // Choosing another channel only sends a request. The panel stays open, and the highlight moves
  // once setChannelId reports the new channel.
  model->choose(12);
  ASSERT_EQ(zaps.count(), 1);
  EXPECT_EQ(zaps.at(0).at(0).toString(), u"n12"_s);
  EXPECT_EQ(closes.count(), 0);

  // The player plays the new channel and tells the panel.
  model->setChannelId(zaps.at(0).at(0).toString());
  EXPECT_EQ(model->rows()->row(12).highlighted, true);
  EXPECT_EQ(model->rows()->row(10).highlighted, false);
  QList<int> changedRows;
  // The first argument of dataChanged is the top left index of the changed range. The expected
  // list therefore means two separate signals, row 10 losing the highlight and then row 12 gaining
  // it, with the rows between them left alone.
  for (const QList<QVariant>& change : changes) {
    changedRows.append(change.at(0).toModelIndex().row());
  }
  EXPECT_EQ(changedRows, (QList<int>{10, 12}));
  EXPECT_EQ(resets.count() + inserts.count() + removals.count() + scrolls.count(), 0);

  // The same call now has the other result, because row 12 has become the playing channel: one
  // close request and no second zap.
  model->choose(12);
  EXPECT_EQ(closes.count(), 1) << "the playing row closes the panel";
  // An explicit close sends the same request again, so the count goes from 1 to 2 while the zaps
  // stay at 1.
  model->close();
  EXPECT_EQ(closes.count(), 2);
  EXPECT_EQ(zaps.count(), 1);
}

}  // namespace
}  // namespace zelvo
