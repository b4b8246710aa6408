#pragma once

#include <QAbstractNetworkCache>
#include <QString>

class QNetworkDiskCache;

namespace zelvo {

// A QNetworkDiskCache whose entries are stored under a hash of their address instead of the
// address itself. Picture addresses may carry credentials (user info, a password in the query),
// which the disk cache would otherwise write into every entry; the files hold none of them, and an
// address still finds its own entry. Used on one thread, as the manager that owns it.
//
// A picture whose server states no lifetime (many panels send none, or only validators) is kept
// fresh for kUnstatedLifetime: else each start, and each box that shows it, would download it
// again. A lifetime the server states, an expiry in the past and "no-store" are kept as stated.
class HashedDiskCache final : public QAbstractNetworkCache {
 public:
  static constexpr qint64 kUnstatedLifetimeSeconds = 7 * 24 * 60 * 60;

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
  // What is stored of an answer: keyed by its hash, with a lifetime when the server stated none.
  static QNetworkCacheMetaData stored(QNetworkCacheMetaData metaData);

  QNetworkDiskCache* disk_;  // a child
};

}  // namespace zelvo
