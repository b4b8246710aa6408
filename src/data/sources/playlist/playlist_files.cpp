#include "data/sources/playlist/playlist_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <stdexcept>
#include <utility>

#include "core/failure/failure.h"
#include "data/core/atomic_file.h"
#include "data/core/background.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isIdLike(const QString& name) {
  if (name.isEmpty()) {
    return false;
  }
  for (const QChar c : name) {
    const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                         (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
    if (!allowed) {
      return false;
    }
  }
  return true;
}

QString ensureFolder(const QString& path) {
  createPrivateFolder(path);
  return path;
}

QByteArray readWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ZelvoFailure(
        InvalidPlaylistFailure{u"Playlist file unavailable: "_s + file.errorString()});
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw ZelvoFailure(
        InvalidPlaylistFailure{u"Playlist file unavailable: "_s + file.errorString()});
  }
  return bytes;
}

}  // namespace

PlaylistFiles::PlaylistFiles(QString appSupportDir) : appSupportDir_(std::move(appSupportDir)) {}

QCoro::Task<QByteArray> PlaylistFiles::read(QString path) const {
  return runInBackground(&readWhole, std::move(path));
}

QCoro::Task<QString> PlaylistFiles::importBytes(QByteArray bytes, QString name) const {
  if (!isIdLike(name)) {
    throw std::invalid_argument("an imported playlist must be named after an id");
  }
  const QString folder = folderPath();
  auto work = runOnPool(QThreadPool::globalInstance(),
                        [folder, bytes = std::move(bytes), name = std::move(name)] {
                          const QString path = ensureFolder(folder) + u'/' + name + u".m3u"_s;
                          writeFileAtomically(path, bytes);
                          return path;
                        });
  co_return co_await std::move(work);
}

QCoro::Task<bool> PlaylistFiles::remove(QString path) const {
  const QString folder = folderPath();
  auto work = runOnPool(QThreadPool::globalInstance(), [folder, path = std::move(path)] {
    const bool imported = QDir::cleanPath(QFileInfo(path).absolutePath()) ==
                          QDir::cleanPath(QDir(folder).absolutePath());
    return imported && QFile::remove(path);
  });
  co_return co_await std::move(work);
}

QCoro::Task<QString> PlaylistFiles::dir() const {
  return runInBackground(&ensureFolder, folderPath());
}

QString PlaylistFiles::folderPath() const {
  return appSupportDir_ + u"/playlists"_s;
}

}  // namespace zelvo
