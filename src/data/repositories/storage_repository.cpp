#include "data/repositories/storage_repository.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "core/failure/failure_boundary.h"
#include "data/core/background.h"
#include "data/db/sqlite.h"
#include "data/db/tables.h"
#include "data/repositories/folder_size.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr qint64 kEstimatedBytesPerProgramme = 180;
// How much kinder than the rest of the program the clearing's thread is to the processors.
constexpr int kClearingNiceness = 10;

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

// Lowers the calling thread's scheduling priority, where the platform lets a thread have its own.
void lowerThisThreadsPriority() {
#if defined(Q_OS_LINUX)
  // Failing leaves the priority as it was, which is only slower for the interface.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kClearingNiceness);
#endif
}

// Runs `work` on a thread of its own at a lower priority and waits for it, passing on what it
// throws: deleting the guides and compacting the file take seconds of processor time, which the
// interface's frames should come before. The thread ends with the work, so its priority needs no
// restoring.
template <typename Work>
void atLowerPriority(Work work) {
  std::exception_ptr failure;
  std::thread worker([&work, &failure] {
    lowerThisThreadsPriority();
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  worker.join();
  if (failure) {
    std::rethrow_exception(failure);
  }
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
    // The writing connection is used by one thread at a time: its own waits meanwhile.
    atLowerPriority([&writer] {
      writer.transaction([&] {
        writer.remove<db::EpgProgrammesTable>({});
        writer.update<db::AccountsTable>({.guideUpdatedAt = std::optional<QDateTime>()}, {});
      });
      writer.execute("VACUUM");
      // VACUUM writes the whole file through the log; without this the log stays as large as the
      // database beside it.
      writer.truncateLog();
    });
  }));
  co_await std::move(clearingGuides);
}

}  // namespace zelvo
