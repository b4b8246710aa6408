#include "features/favorites/favorites_view_model.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/favorites/favorite_rows.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

const QString kAccount = u"home"_s;

struct StoredFavorite {
  QString itemId;
  qint64 position;
  QDateTime addedAt;

  friend bool operator==(const StoredFavorite&, const StoredFavorite&) = default;
  friend std::ostream& operator<<(std::ostream& out, const StoredFavorite& favorite) {
    return out << favorite.itemId.toStdString() << "@" << favorite.position << " added "
               << favorite.addedAt.toString(Qt::ISODate).toStdString();
  }
};

// Channels a, b and c (c without a number), movies m1 and m2, all favourites in that order, each
// added a minute after the one before; the account is active.
class FavoritesViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    container.changeSettings({.localeCode = [] { return std::optional(u"en"_s); }});
    container.addPlaylistAccount(kAccount);
    container.write([](db::Writer& writer) {
      qint64 index = 0;
      for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) {
        writer.insert<db::ChannelsTable>(
            {.accountId = kAccount,
             .id = id,
             .name = u"Channel "_s + id.toUpper(),
             .number = id == u"c" ? std::nullopt : std::optional<qint64>(100 + index),
             .epgId = u"guide-"_s + id,
             .sortIndex = index});
        ++index;
      }
      for (const QString& id : {u"m1"_s, u"m2"_s}) {
        writer.insert<db::MoviesTable>(
            {.accountId = kAccount, .id = id, .name = id.toUpper(), .sortIndex = 0});
      }
    });
    for (const auto& [kind, id] :
         {std::pair{ContentKind::live, u"a"_s}, std::pair{ContentKind::live, u"b"_s},
          std::pair{ContentKind::live, u"c"_s}, std::pair{ContentKind::movie, u"m1"_s},
          std::pair{ContentKind::movie, u"m2"_s}}) {
      container.time.clock().advance(1min);
      testing::waitFor(library().toggleFavorite(kAccount, kind, id));
    }
    container.activate(kAccount);
    model.attach(container.providers);
    ASSERT_TRUE(testing::waitUntil([this] {
      return shown().size() == 3 && model.counts() == QList<int>{3, 2, 0};
    }));
  }

  LibraryRepository& library() { return container.providers.get(libraryRepositoryProvider); }
  SnackHost& snacks() { return container.providers.get(snackHostProvider); }

  QStringList shown() {
    QStringList ids;
    for (const FavoriteRow& row : model.rows()->rows()) {
      ids.append(row.itemId);
    }
    return ids;
  }

  QList<StoredFavorite> stored(ContentKind kind) {
    const QList<Favorite> rows =
        testing::waitFor(container.providers.get(databaseProvider).read([](db::Reader& reader) {
          return reader.select<db::FavoritesTable>("WHERE account_id = ? ORDER BY position",
                                                   {kAccount});
        }));
    QList<StoredFavorite> favorites;
    for (const Favorite& row : rows) {
      if (row.kind == kind) {
        favorites.append({row.itemId, row.position, row.addedAt});
      }
    }
    return favorites;
  }

  testing::DataContainer container;
  FavoritesViewModel model;
};

TEST_F(FavoritesViewModelTest, ADropShowsTheNewOrderAtOnceAndStoresEveryPlaceInOneBatch) {
  ASSERT_EQ(stored(ContentKind::live).size(), 3);
  const QDateTime addedA = stored(ContentKind::live)[0].addedAt;
  QList<QStringList> orders;
  QObject::connect(model.rows(), &QAbstractItemModel::modelReset, [&] { orders.append(shown()); });
  // a below c: taken out at 0, put back at 2 of the list without it.
  model.move(0, 2);
  EXPECT_EQ(shown(), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
  ASSERT_TRUE(testing::waitUntil([this] { return stored(ContentKind::live)[0].itemId == u"b"; }));
  const QList<StoredFavorite> favorites = stored(ContentKind::live);
  ASSERT_EQ(favorites.size(), 3);
  EXPECT_EQ(favorites[0].itemId, u"b"_s);
  EXPECT_EQ(favorites[1].itemId, u"c"_s);
  EXPECT_EQ(favorites[2], (StoredFavorite{u"a"_s, 2, addedA}));
  // Once written, the list is the stored one, in the same order.
  EXPECT_TRUE(testing::waitUntil([this] { return !model.empty() && shown()[0] == u"b"; }));
  EXPECT_EQ(shown(), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
  // The order before the drop never comes back while the stored list catches up.
  EXPECT_EQ(orders, QList<QStringList>{(QStringList{u"b"_s, u"c"_s, u"a"_s})});
}

TEST_F(FavoritesViewModelTest, RemovingOffersAnUndoThatPutsTheRowBackWithItsPlaceAndTime) {
  const QList<StoredFavorite> before = stored(ContentKind::live);
  model.setEditing(true);
  model.remove(u"b"_s);
  ASSERT_TRUE(testing::waitUntil([this] { return snacks().current() != nullptr; }));
  EXPECT_EQ(snacks().current()->message(), u"\u2068Channel B\u2069 removed from favorites"_s);
  EXPECT_EQ(snacks().current()->actionLabel(), u"Undo"_s);
  ASSERT_TRUE(testing::waitUntil([this] { return shown() == QStringList{u"a"_s, u"c"_s}; }));
  // The others keep their places.
  EXPECT_EQ(stored(ContentKind::live), (QList<StoredFavorite>{before[0], before[2]}));

  snacks().current()->act();
  ASSERT_TRUE(testing::waitUntil([this] { return shown().size() == 3; }));
  EXPECT_EQ(shown(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
  EXPECT_EQ(stored(ContentKind::live), before);
}

TEST_F(FavoritesViewModelTest, RemovingWhatIsAlreadyGoneShowsNoSnack) {
  // Removed elsewhere first: the screen's removal, queued behind it, finds no row.
  auto elsewhere = library().removeFavorite(kAccount, ContentKind::live, u"b"_s);
  model.remove(u"b"_s);
  EXPECT_TRUE(testing::waitFor(std::move(elsewhere)).has_value());
  ASSERT_TRUE(testing::waitUntil([this] { return shown().size() == 2; }));
  EXPECT_EQ(snacks().current(), nullptr);
}

TEST_F(FavoritesViewModelTest, TabsShowTheirKindAndCountsComeFromTheStoredLists) {
  EXPECT_EQ(model.counts(), (QList<int>{3, 2, 0}));
  model.move(0, 1);
  model.setTab(FavoritesViewModel::Movies);  // forgets the order shown before its write ends
  EXPECT_EQ(shown(), (QStringList{u"m1"_s, u"m2"_s}));
  EXPECT_EQ(model.posters()->count(), 2);
  model.setTab(FavoritesViewModel::Series);
  EXPECT_TRUE(model.empty());
  // A favourite added elsewhere joins the end of its tab.
  model.setTab(FavoritesViewModel::Movies);
  container.write([](db::Writer& writer) {
    writer.insert<db::MoviesTable>(
        {.accountId = kAccount, .id = u"m3"_s, .name = u"M3"_s, .sortIndex = 0});
  });
  testing::waitFor(library().toggleFavorite(kAccount, ContentKind::movie, u"m3"_s));
  ASSERT_TRUE(testing::waitUntil([this] { return shown().size() == 3; }));
  EXPECT_EQ(shown(), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));
  EXPECT_EQ(model.counts(), (QList<int>{3, 3, 0}));
}

TEST_F(FavoritesViewModelTest, ChannelRowsCarryTheirProgrammeAndPlace) {
  const QDateTime now = container.time.clock().now();
  container.write([now](db::Writer& writer) {
    writer.insert<db::EpgProgrammesTable>({.accountId = kAccount,
                                           .channelId = u"guide-a"_s,
                                           .start = now.addSecs(-600),
                                           .stop = now.addSecs(1800),
                                           .title = u"Evening news"_s});
  });
  // The next tick of the shared clock reads the guide again.
  container.time.advance(30s);
  ASSERT_TRUE(testing::waitUntil([this] {
    return !model.rows()->rows().isEmpty() && !model.rows()->rows()[0].nowLine.isEmpty();
  }));
  const QList<FavoriteRow>& rows = model.rows()->rows();
  EXPECT_EQ(rows[0].number, u"100"_s);
  EXPECT_EQ(rows[0].place, u"01"_s);
  EXPECT_EQ(rows[0].subtitle, u"Evening news"_s);
  EXPECT_TRUE(rows[0].subtitleEnd.startsWith(u" · \u2066"_s)) << rows[0].subtitleEnd.toStdString();
  EXPECT_TRUE(rows[0].nowLine.startsWith(u"\u2068Evening news\u2069 · ends "_s))
      << rows[0].nowLine.toStdString();
  EXPECT_TRUE(rows[0].progress.isValid());
  // Without a programme: no lines, no progress; without a number: the place from 1.
  EXPECT_TRUE(rows[1].subtitle.isEmpty());
  EXPECT_TRUE(rows[1].subtitleEnd.isEmpty());
  EXPECT_TRUE(rows[1].nowLine.isEmpty());
  EXPECT_FALSE(rows[1].progress.isValid());
  EXPECT_EQ(rows[2].number, u"3"_s);
  EXPECT_EQ(rows[2].place, u"03"_s);
}

TEST(FavoriteEntries, AMoveTakesTheEntryOutAndPutsItBackAmongTheOthers) {
  const auto entries = [](QStringView ids) {
    QList<FavoriteEntry> list;
    for (const QChar id : ids) {
      list.append({.id = QString(id), .name = QString(id)});
    }
    return list;
  };
  struct Case {
    int from;
    int to;
    QStringView after;
  };
  for (const Case& move : {Case{0, 2, u"bca"}, Case{2, 0, u"cab"}, Case{1, 1, u"abc"},
                           Case{0, 1, u"bac"}, Case{-1, 0, u"abc"}, Case{0, 3, u"abc"}}) {
    EXPECT_EQ(movedEntry(entries(u"abc"), move.from, move.to), entries(move.after))
        << move.from << " to " << move.to;
  }
}

}  // namespace
}  // namespace zelvo
