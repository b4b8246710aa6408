#include "data/repositories/storage_repository.h"

#include <algorithm>
#include <utility>

#include "core/failure/failure_boundary.h"
#include "data/core/background.h"
#include "data/db/sqlite.h"
#include "data/db/tables.h"
#include "data/repositories/folder_size.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr qint64 kEstimatedBytesPerProgramme = 180;

// The database's bytes and, of those, the guide's.
struct DatabaseShares {
  qint64 database = 0;
  qint64 guide = 0;
};

// The pages of the programmes table and of its key index, from SQLite's page statistics; none
// when this SQLite has no such statistics.
std::optional<qint64> guidePageBytes(db::Reader& reader) {
  try {
    return reader.queryInt(
        "SELECT COALESCE(SUM(pgsize), 0) AS b FROM dbstat WHERE name LIKE '%epg_programmes%'");
  } catch (const sqlite::Error&) {
    return std::nullopt;
  }
}

DatabaseShares measureDatabase(db::Reader& reader) {
  const qint64 database = reader.queryInt(
      "SELECT page_count * page_size AS b FROM pragma_page_count(), pragma_page_size()");
  const std::optional<qint64> pages = guidePageBytes(reader);
  return {
      .database = database,
      .guide = pages ? *pages
                     : StorageRepository::estimatedGuideBytes(
                           reader.queryInt("SELECT COUNT(_rowid_) FROM epg_programmes"), database)};
}

}  // namespace

StorageRepository::StorageRepository(std::shared_ptr<ZelvoDatabase> database,
                                     std::shared_ptr<const ImageCache> imageCache,
                                     QString applicationSupportFolder)
    : database_(std::move(database)),
      imageCache_(std::move(imageCache)),
      playlistsFolder_(applicationSupportFolder + u"/playlists"_s) {}

qint64 StorageRepository::estimatedGuideBytes(qint64 programmeCount, qint64 databaseBytes) {
  return std::clamp(programmeCount * kEstimatedBytesPerProgramme, qint64{0}, databaseBytes);
}

QCoro::Task<StorageUsage> StorageRepository::usage() const {
  auto measuringImages = withZelvoFailures(imageCache_->sizeInBytes());
  const qint64 images = co_await std::move(measuringImages);
  auto measuringDatabase = withZelvoFailures(database_->read(&measureDatabase));
  const DatabaseShares shares = co_await std::move(measuringDatabase);
  auto measuringPlaylists = withZelvoFailures(runInBackground(&folderSize, playlistsFolder_));
  const qint64 playlists = co_await std::move(measuringPlaylists);
  co_return StorageUsage{
      .images = images,
      .guide = shares.guide,
      .other = std::clamp(shares.database - shares.guide, qint64{0}, shares.database) + playlists,
  };
}

QCoro::Task<> StorageRepository::clear() const {
  auto clearingImages = withZelvoFailures(imageCache_->clear());
  co_await std::move(clearingImages);
  auto clearingGuides = withZelvoFailures(database_->write([](db::Writer& writer) {
    writer.transaction([&] {
      writer.remove<db::EpgProgrammesTable>({});
      writer.update<db::AccountsTable>({.guideUpdatedAt = std::optional<QDateTime>()}, {});
    });
    writer.execute("VACUUM");
    // VACUUM writes the whole file through the log; without this the log stays as large as the
    // database beside it.
    writer.truncateLog();
  }));
  co_await std::move(clearingGuides);
}

}  // namespace zelvo
