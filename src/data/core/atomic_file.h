#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace zelvo {

// The files and folders below hold stream addresses, some with credentials in them, so they are
// open to their owner only.

// Makes the folder `path` with any missing parents; each folder made here is open to its owner
// only, folders that exist are left as they are. Throws std::runtime_error when one cannot be
// made.
void createPrivateFolder(const QString& path);

// Makes the folder `path` as createPrivateFolder does and, when it exists already with rights for
// the group or others, takes those rights away, so that it is open to its owner alone. Throws
// std::runtime_error when the folder cannot be made or its rights cannot be changed.
void makeFolderPrivate(const QString& path);

// Takes the group's and others' rights away from the file `path`: whether it had any. Throws
// std::runtime_error when they cannot be taken.
bool closeFileToOthers(const QString& path);

// Replaces the file at `path` as a whole or not at all. The content goes to a temporary file
// beside it, open to its owner only, which takes the file's place once every byte has been written
// and flushed; writes are not buffered, so each goes to the system as it is made. On any failure
// the file stays as it was, the temporary file is removed and std::runtime_error names the file
// (without its folder) and the system's reason. Dropping the writer before commit() leaves the
// file as it was. A symbolic link at `path` is never followed: it is removed first, and the file
// takes its place.
class AtomicFile {
 public:
  explicit AtomicFile(const QString& path);

  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void write(QByteArrayView bytes);
  void commit();

 private:
  [[noreturn]] void fail();

  QSaveFile file_;
};

// Makes `bytes` the whole content of the file at `path` through an AtomicFile.
void writeFileAtomically(const QString& path, QByteArrayView bytes);

}  // namespace zelvo
