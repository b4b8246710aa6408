#pragma once

#include <QAbstractNetworkCache>
#include <QString>

class QNetworkDiskCache;

namespace zelvo {

// A QNetworkDiskCache whose entries are stored under a hash of their address instead of the
// address itself. Picture addresses may carry credentials (user info, a password in the query),
// which the disk cache would otherwise write into every entry; the files hold none of them, and an
// address still finds its own entry. Used on one thread, as the manager that owns it.
class HashedDiskCache final : public QAbstractNetworkCache {
 public:
  explicit HashedDiskCache(const QString& folder);

  // (Re)lays out the cache's folders in `folder`.
  void setCacheDirectory(const QString& folder);

  QNetworkCacheMetaData metaData(const QUrl& url) override;
  void updateMetaData(const QNetworkCacheMetaData& metaData) override;
  QIODevice* data(const QUrl& url) override;
  bool remove(const QUrl& url) override;
  qint64 cacheSize() const override;
  QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
  void insert(QIODevice* device) override;
  void clear() override;

 private:
  // The address an entry is stored under: a hash of the address without its password (which
  // the manager leaves out of what it stores) and its fragment.
  static QUrl keyOf(const QUrl& url);
  static QNetworkCacheMetaData keyed(QNetworkCacheMetaData metaData);

  QNetworkDiskCache* disk_;  // a child
};

}  // namespace zelvo
