#pragma once

#include <QByteArray>
#include <QString>

#include "qcoro/qcorotask.h"

namespace zelvo {

// Keeps the playlists the user imported from local files: one copy per imported playlist in the
// folder "playlists" inside the application support folder, named after an id that this program
// made. The file work runs off the UI thread; each call completes on the caller's thread.
class PlaylistFiles {
 public:
  explicit PlaylistFiles(QString appSupportDir);

  // The whole file. A file that cannot be read fails with InvalidPlaylistFailure
  // "Playlist file unavailable: " followed by the system's message.
  QCoro::Task<QByteArray> read(QString path) const;

  // Writes `bytes` to "<playlists folder>/<name>.m3u", replacing any file of that name, flushes it
  // to disk and completes with its path. The file and the folders made for it are open to their
  // owner only: playlist addresses may carry credentials. `name` must be an id (letters, digits,
  // "-" and "_"); anything else is refused with std::invalid_argument. File-system errors are
  // thrown as std::runtime_error, and a write that fails leaves an earlier file as it was.
  QCoro::Task<QString> importBytes(QByteArray bytes, QString name) const;

  // Deletes an imported copy; a path outside the playlists folder is left alone. Completes with
  // whether a file was deleted.
  QCoro::Task<bool> remove(QString path) const;

  // The playlists folder, created with any missing parents (open to their owner only) when it does
  // not exist.
  QCoro::Task<QString> dir() const;

 private:
  QString folderPath() const;

  QString appSupportDir_;
};

}  // namespace zelvo
