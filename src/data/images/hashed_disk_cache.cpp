/*
 * Puts a QNetworkDiskCache behind a translation of addresses: lookups, removals and stored
 * metadata all go through keyOf(), so they meet at the same entry. On the way in, stored() also
 * fills in a missing expiry; on the way out, metaData() puts the asked address back.
 */
#include "data/images/hashed_disk_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QNetworkDiskCache>

namespace zelvo {

HashedDiskCache::HashedDiskCache(const QString& folder) : disk_(new QNetworkDiskCache(this)) {
  disk_->setCacheDirectory(folder);
}

void HashedDiskCache::setCacheDirectory(const QString& folder) {
  disk_->setCacheDirectory(folder);
}

QUrl HashedDiskCache::keyOf(const QUrl& url) {
  // The manager asks with the password and stores without it, as the disk cache names its files.
  const QByteArray hash = QCryptographicHash::hash(
      url.adjusted(QUrl::RemovePassword | QUrl::RemoveFragment).toEncoded(),
      QCryptographicHash::Sha256);
  return QUrl(QStringLiteral("cache:") + QString::fromLatin1(hash.toHex()));
}

QNetworkCacheMetaData HashedDiskCache::stored(QNetworkCacheMetaData metaData) {
  metaData.setUrl(keyOf(metaData.url()));
  // A valid date, even a past one, is left alone; an answer without one that is stored on a Monday
  // stays fresh until the same time next Monday.
  if (!metaData.expirationDate().isValid()) {
    // The network manager weighs freshness against its own wall clock, so this does too.
    metaData.setExpirationDate(QDateTime::currentDateTimeUtc().addSecs(kUnstatedLifetimeSeconds));
  }
  return metaData;
}

QNetworkCacheMetaData HashedDiskCache::metaData(const QUrl& url) {
  QNetworkCacheMetaData found = disk_->metaData(keyOf(url));
  if (found.isValid()) {
    // With the hashed key left in, metadata handed back to updateMetaData() would be hashed a
    // second time and miss its entry.
    found.setUrl(url);
  }
  return found;
}

void HashedDiskCache::updateMetaData(const QNetworkCacheMetaData& metaData) {
  disk_->updateMetaData(stored(metaData));
}

QIODevice* HashedDiskCache::data(const QUrl& url) {
  return disk_->data(keyOf(url));
}

bool HashedDiskCache::remove(const QUrl& url) {
  return disk_->remove(keyOf(url));
}

qint64 HashedDiskCache::cacheSize() const {
  return disk_->cacheSize();
}

QIODevice* HashedDiskCache::prepare(const QNetworkCacheMetaData& metaData) {
  return disk_->prepare(stored(metaData));
}

void HashedDiskCache::insert(QIODevice* device) {
  // The device comes from prepare(), which has already stored the metadata under the hashed key,
  // so nothing is translated here.
  disk_->insert(device);
}

void HashedDiskCache::clear() {
  disk_->clear();
}

}  // namespace zelvo
