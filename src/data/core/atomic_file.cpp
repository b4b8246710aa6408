#include "data/core/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kGroupAndOthersRights =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

std::runtime_error writeError(const QString& path, const QString& reason) {
  return std::runtime_error(
      u"Cannot write %1: %2"_s.arg(QFileInfo(path).fileName(), reason).toStdString());
}

}  // namespace

void createPrivateFolder(const QString& path) {
  QStringList missing;
  QFileInfo folder(QDir::cleanPath(QDir(path).absolutePath()));
  while (!folder.exists() && !folder.isRoot()) {
    missing.prepend(folder.absoluteFilePath());
    folder = QFileInfo(folder.absolutePath());
  }
  for (const QString& created : missing) {
    // Another process may make the same folder at the same time; what counts is that it is one.
    if (!QDir().mkdir(created, kOwnerOnlyFolder) && !QFileInfo(created).isDir()) {
      throw std::runtime_error(u"Cannot create the folder %1"_s.arg(created).toStdString());
    }
  }
  if (!QFileInfo(path).isDir()) {
    throw std::runtime_error(u"Cannot create the folder %1"_s.arg(path).toStdString());
  }
}

void makeFolderPrivate(const QString& path) {
  createPrivateFolder(path);
  const QFileDevice::Permissions rights = QFileInfo(path).permissions();
  if ((rights & kGroupAndOthersRights) &&
      !QFile::setPermissions(path, rights & ~kGroupAndOthersRights)) {
    throw std::runtime_error(
        u"Cannot make the folder %1 open to its owner alone"_s.arg(path).toStdString());
  }
}

bool closeFileToOthers(const QString& path) {
  const QFileDevice::Permissions rights = QFileInfo(path).permissions();
  if (!(rights & kGroupAndOthersRights)) {
    return false;
  }
  if (!QFile::setPermissions(path, rights & ~kGroupAndOthersRights)) {
    throw std::runtime_error(
        u"Cannot make the file %1 open to its owner alone"_s.arg(path).toStdString());
  }
  return true;
}

AtomicFile::AtomicFile(const QString& path) : file_(path) {
  // A symbolic link at the name is replaced like a file, never followed: the file would otherwise
  // take the place of whatever the link points to.
  if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
    throw writeError(path, u"A link at its name cannot be removed"_s);
  }
  // Unbuffered, so that every failure shows in the write that meets it.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    throw writeError(path, file_.errorString());
  }
  // Set before anything is written; the file that takes the old one's place keeps it.
  if (!file_.setPermissions(kOwnerOnlyFile)) {
    fail();
  }
}

void AtomicFile::write(QByteArrayView bytes) {
  // A write that fills the disk is cut short without a reason; the rest is written again to
  // meet the failure, with the system's reason.
  while (!bytes.isEmpty()) {
    const qint64 written = file_.write(bytes.data(), bytes.size());
    if (written <= 0) {
      fail();
    }
    bytes = bytes.sliced(written);
  }
}

void AtomicFile::commit() {
  // QSaveFile::commit() ignores a flush that fails and would put a short file in place, so
  // anything still buffered is flushed and checked here first.
  if (!file_.flush()) {
    fail();
  }
  if (!file_.commit()) {
    throw writeError(file_.fileName(), file_.errorString());
  }
}

void AtomicFile::fail() {
  const QString reason = file_.errorString();
  file_.cancelWriting();
  file_.commit();  // refuses after the cancel and removes the temporary file
  throw writeError(file_.fileName(), reason);
}

void writeFileAtomically(const QString& path, QByteArrayView bytes) {
  AtomicFile file(path);
  file.write(bytes);
  file.commit();
}

}  // namespace zelvo
