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
#include "data/core/http_response_stream.h"
#include "data/sources/m3u/m3u_scanner.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// A copy reads and writes this much at a time, through one buffer.
constexpr qsizetype kCopyPieceBytes = qsizetype(1) << 20;
// How much of a picked file's start is judged before anything is written.
constexpr qsizetype kJudgedBytes = 256 * 1024;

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

// The path of the copy named `name` in `folder`; a name that is no id is refused.
QString copyPath(const QString& folder, const QString& name) {
  if (!isIdLike(name)) {
    throw std::invalid_argument("an imported playlist must be named after an id");
  }
  return folder + u'/' + name + u".m3u"_s;
}

QString ensureFolder(const QString& path) {
  createPrivateFolder(path);
  return path;
}

[[noreturn]] void failUnavailable(const QFile& file) {
  throw ZelvoFailure(InvalidPlaylistFailure{u"Playlist file unavailable: "_s + file.errorString()});
}

QByteArray readWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    failUnavailable(file);
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    failUnavailable(file);
  }
  return bytes;
}

// Reads into `buffer` until it holds `size` bytes or the file ends; gives how many it holds.
qsizetype readUpTo(QFile& file, QByteArray& buffer, qsizetype size) {
  qsizetype filled = 0;
  while (filled < size) {
    const qint64 read = file.read(buffer.data() + filled, size - filled);
    if (read < 0) {
      failUnavailable(file);
    }
    if (read == 0) {
      break;
    }
    filled += qsizetype(read);
  }
  return filled;
}

// Copies a picked file to `target` through one buffer, once its size and its start pass.
PlaylistImport copyPlaylist(const QString& source, const QString& folder, const QString& target) {
  const qint64 maxBytes = HttpClientOptions().maxBodyBytes;
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) {
    failUnavailable(file);
  }
  if (file.size() > maxBytes) {
    return PlaylistRefusal::tooLarge;
  }
  QByteArray buffer(kCopyPieceBytes, Qt::Uninitialized);
  qsizetype filled = readUpTo(file, buffer, kJudgedBytes);
  if (!looksLikePlaylist(QByteArrayView(buffer.constData(), filled), filled < kJudgedBytes)) {
    return PlaylistRefusal::notAPlaylist;
  }
  ensureFolder(folder);
  AtomicFile copy(target);  // left without commit(), it leaves nothing behind
  qint64 copied = 0;
  while (filled > 0) {
    copied += filled;
    if (copied > maxBytes) {
      return PlaylistRefusal::tooLarge;  // it grew while it was copied
    }
    copy.write(QByteArrayView(buffer.constData(), filled));
    filled = readUpTo(file, buffer, buffer.size());
  }
  copy.commit();
  return target;
}

}  // namespace

PlaylistFiles::PlaylistFiles(QString appSupportDir) : appSupportDir_(std::move(appSupportDir)) {}

QCoro::Task<QByteArray> PlaylistFiles::read(QString path) const {
  return runInBackground(&readWhole, std::move(path));
}

QCoro::Task<QString> PlaylistFiles::importBytes(QByteArray bytes, QString name) const {
  const QString folder = folderPath();
  const QString path = copyPath(folder, name);
  auto work = runOnPool(QThreadPool::globalInstance(), [folder, path, bytes = std::move(bytes)] {
    ensureFolder(folder);
    writeFileAtomically(path, bytes);
    return path;
  });
  co_return co_await std::move(work);
}

QCoro::Task<PlaylistImport> PlaylistFiles::importFile(QString source, QString name) const {
  const QString folder = folderPath();
  const QString path = copyPath(folder, name);
  auto work = runOnPool(QThreadPool::globalInstance(), [source = std::move(source), folder, path] {
    return copyPlaylist(source, folder, path);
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
