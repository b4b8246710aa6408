#include "data/repositories/storage_repository.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/failure/failure.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "support/data_container.h"
#include "support/file_contents.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

void writeBytes(const QString& path, qint64 size) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  testing::writeFileContents(path, QByteArray(size, 'x'));
}

class StorageRepositoryTest : public ::testing::Test {
 protected:
  StorageUsage usage() { return testing::waitFor(storage.usage()); }
  qint64 databaseBytes() { return testing::waitFor(database.sizeInBytes()); }
  qint64 fileSize(const QString& name) {
    return QFileInfo(QDir(container.supportFolder()).filePath(name)).size();
  }
  // An account with a guide of `count` programmes, a favourite and a lock.
  void addAccountWithGuide(const QString& id, int count) {
    testing::waitFor(database.write([id, count](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = id,
                                        .name = id,
                                        .kind = AccountKind::xtream,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(1),
                                        .guideUpdatedAt = QDateTime::fromSecsSinceEpoch(2),
                                        .guideSourceCount = 2});
      writer.insert<db::FavoritesTable>({.accountId = id,
                                         .kind = ContentKind::live,
                                         .itemId = u"l"_s,
                                         .position = 0,
                                         .addedAt = QDateTime::fromSecsSinceEpoch(1)});
      writer.insert<db::ContentLocksTable>(
          {.accountId = id, .kind = LockKind::channel, .itemId = u"l"_s});
      QList<EpgProgrammesCompanion> programmes;
      for (int index = 0; index < count; ++index) {
        programmes.append({.accountId = id,
                           .channelId = u"channel-"_s + QString::number(index % 300),
                           .start = QDateTime::fromSecsSinceEpoch(index * 1800),
                           .stop = QDateTime::fromSecsSinceEpoch(index * 1800 + 1800),
                           .title = u"Evening news with a longer title "_s + QString::number(index),
                           .description = u"What happened today, told at length."_s});
      }
      writer.insertAll<db::EpgProgrammesTable>(programmes);
    }));
  }

  testing::DataContainer container;
  ZelvoDatabase& database = container.providers.get(databaseProvider);
  StorageRepository& storage = container.providers.get(storageRepositoryProvider);
  const ImageCache& images = container.providers.get(imageCacheProvider);
};

TEST_F(StorageRepositoryTest, CountsRegularFilesOfTheImageCacheWithoutFollowingLinks) {
  EXPECT_EQ(usage().images, 0);  // nothing cached yet
  EXPECT_EQ(images.folder(),
            container.providers.get(privateTemporaryFolderProvider).path() + u"/zelvo_images"_s);

  writeBytes(images.folder() + u"/top.png"_s, 500);
  writeBytes(images.folder() + u"/a/b/nested.jpg"_s, 1000);
  const QString outside = container.temporaryFolder() + u"/outside"_s;
  writeBytes(outside + u"/large.bin"_s, 100'000);
  ASSERT_TRUE(QFile::link(outside + u"/large.bin"_s, images.folder() + u"/file-link"_s));
  ASSERT_TRUE(QFile::link(outside, images.folder() + u"/a/folder-link"_s));

  EXPECT_EQ(usage().images, 1500);
  EXPECT_EQ(testing::waitFor(images.sizeInBytes()), 1500);
}

TEST_F(StorageRepositoryTest, SplitsTheDatabaseIntoGuideAndOtherAndAddsThePlaylists) {
  addAccountWithGuide(u"a"_s, 5000);
  const StorageUsage before = usage();
  const qint64 wholeFile = databaseBytes();
  EXPECT_GT(before.guide, 5000 * 50);
  EXPECT_LT(before.guide, wholeFile);
  EXPECT_EQ(before.other, wholeFile - before.guide);

  const QString path = testing::waitFor(
      container.providers.get(playlistFilesProvider).importBytes(QByteArray(300, 'p'), u"list"_s));
  EXPECT_TRUE(path.startsWith(container.supportFolder() + u"/playlists/"_s));
  EXPECT_EQ(usage().other, before.other + 300);
  EXPECT_EQ(usage().total(), usage().images + usage().guide + usage().other);
}

TEST_F(StorageRepositoryTest, EstimatesTheGuideFromItsRowsWithinTheDatabaseSize) {
  const struct {
    qint64 rows;
    qint64 databaseBytes;
    qint64 guide;
  } cases[] = {{10'000, 10'000'000, 1'800'000}, {10'000, 1'000'000, 1'000'000}, {0, 4096, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(StorageRepository::estimatedGuideBytes(c.rows, c.databaseBytes), c.guide) << c.rows;
  }
}

TEST_F(StorageRepositoryTest, ClearingDropsPicturesAndGuidesKeepsTheRestAndShrinksTheFiles) {
  addAccountWithGuide(u"a"_s, 20'000);
  addAccountWithGuide(u"b"_s, 20'000);
  writeBytes(images.folder() + u"/a/logo.png"_s, 2048);
  const QString playlist = testing::waitFor(
      container.providers.get(playlistFilesProvider).importBytes("#EXTM3U\n", u"p"_s));
  const qint64 databaseBefore = fileSize(u"zelvo.sqlite"_s);

  testing::waitFor(storage.clear());

  const StorageUsage after = usage();
  EXPECT_EQ(after.images, 0);
  EXPECT_TRUE(QFileInfo(images.folder()).isDir());
  EXPECT_LE(after.guide, 2 * 4096);  // the empty table and its key index
  EXPECT_TRUE(QFile::exists(playlist));
  const auto accounts = testing::waitFor(database.read(
      [](db::Reader& reader) { return reader.select<db::AccountsTable>("ORDER BY id"); }));
  ASSERT_EQ(accounts.size(), 2);
  for (const Account& account : accounts) {
    EXPECT_EQ(account.guideUpdatedAt, std::nullopt);
    EXPECT_EQ(account.guideSourceCount, 2);
  }
  const auto kept = testing::waitFor(database.read([](db::Reader& reader) {
    return reader.queryInt("SELECT COUNT(*) FROM favorites") * 10 +
           reader.queryInt("SELECT COUNT(*) FROM content_locks");
  }));
  EXPECT_EQ(kept, 22);

  // The space comes back to the disk: the file shrank, and no log as large as it stays beside it.
  const qint64 databaseAfter = fileSize(u"zelvo.sqlite"_s);
  EXPECT_LT(databaseAfter, databaseBefore / 4);
  EXPECT_LE(fileSize(u"zelvo.sqlite"_s) + fileSize(u"zelvo.sqlite-wal"_s),
            databaseAfter + databaseAfter / 10);
}

TEST_F(StorageRepositoryTest, ClearingWithoutAGuideStillResetsEveryGuideTime) {
  addAccountWithGuide(u"a"_s, 0);
  testing::waitFor(storage.clear());
  const auto account = testing::waitFor(database.read(
      [](db::Reader& reader) { return reader.selectOne<db::AccountsTable>("WHERE id = 'a'"); }));
  EXPECT_EQ(account->guideUpdatedAt, std::nullopt);
}

}  // namespace
}  // namespace zelvo
