#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "data/db/zelvo_database.h"
#include "data/repositories/image_cache.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// How much disk the program's data takes, in bytes.
struct StorageUsage {
  qint64 images = 0;  // the picture cache
  qint64 guide = 0;   // guide programmes inside the database
  qint64 other = 0;   // the rest of the database, and the imported playlists

  qint64 total() const { return images + guide + other; }

  friend bool operator==(const StorageUsage&, const StorageUsage&) = default;
};

// Measures the picture cache, the guide and everything else, and frees what can be downloaded
// again: pictures and guides. Accounts, catalogues, favourites, progress, locks and imported
// playlists stay. Failures reach the caller as ZelvoFailure.
class StorageRepository {
 public:
  StorageRepository(std::shared_ptr<ZelvoDatabase> database,
                    std::shared_ptr<const ImageCache> imageCache, QString applicationSupportFolder);

  QCoro::Task<StorageUsage> usage() const;
  // Empties the picture cache, then deletes every account's guide and clears its guide time, then
  // compacts the database and gives the freed space back to the disk.
  QCoro::Task<> clear() const;

  // The guide's bytes guessed from its row count, for an SQLite without the page statistics.
  static qint64 estimatedGuideBytes(qint64 programmeCount, qint64 databaseBytes);

 private:
  std::shared_ptr<ZelvoDatabase> database_;
  std::shared_ptr<const ImageCache> imageCache_;
  QString playlistsFolder_;
};

}  // namespace zelvo
