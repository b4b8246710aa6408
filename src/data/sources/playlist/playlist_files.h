#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "qcoro/qcorotask.h"

namespace zelvo {

// Why a picked file was not imported.
enum class PlaylistRefusal {
  notAPlaylist,  // binary, a web page or JSON, empty, or without an address in its first lines
  tooLarge,      // longer than a body read whole may be (HttpClientOptions::maxBodyBytes)
};

// The path of a picked file's copy, or why there is none.
using PlaylistImport = std::variant<QString, PlaylistRefusal>;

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

  // Copies the file at `source` as importBytes writes a copy, a piece at a time, so that memory
  // stays bounded whatever the file's size. Only a file that looks like a playlist is kept: no
  // longer than a body read whole (a sync reads the copy whole), with a start that the playlist
  // reader takes (looksLikePlaylist); otherwise nothing is written and the refusal says why. A
  // file that cannot be read fails as `read` does; the copy's errors are those of importBytes.
  QCoro::Task<PlaylistImport> importFile(QString source, QString name) const;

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
