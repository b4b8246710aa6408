#pragma once

#include <QString>
#include <QThreadPool>
#include <optional>
#include <stdexcept>

#include "core/failure/failure.h"
#include "data/credentials/secret_store.h"

namespace zelvo {

// The program's secrets file cannot be used: it is damaged (not the object the store writes), or
// it cannot be read. Its text names the file and never holds a value.
class SecretFileError : public std::runtime_error {
 public:
  SecretFileError(const QString& message, QString filePath);

  const QString& filePath() const { return filePath_; }

 private:
  QString filePath_;
};

// The secrets file that `failure` comes from, when it is a SecretFileError: its path.
std::optional<QString> unusableSecretFileOf(const ZelvoFailure& failure);

// A SecretStore in one file of the program's own, for where no secure storage answers. The file
// holds one JSON object with a member for each key whose text is the value as it was given; it is
// open to its owner alone in a folder open to its owner alone, and those rights are what protect
// it: a file or folder found open to others is closed to them by the first operation that reads
// it. Every operation reads the file, and a change replaces it as a whole (AtomicFile), so a write
// that fails leaves it as it was; a lock file beside it ("credentials.json.lock") holds it from
// reading to replacing, so that another program's change (another instance over the same folder)
// is never lost. Operations run one after another, in the order they were asked for, on a thread of
// the store's own.
//
// A file that cannot be read, or that holds anything but such an object, fails every read with a
// SecretFileError and is never written over: no record in it is lost. A change asked of a damaged
// file (the user removes an account, or enters its password again) sets it aside as it is, as
// "credentials.json.damaged" (numbered when that name is taken), and goes on over a new file; a
// file that cannot be read fails changes too. Used from one thread; the store must outlive the
// tasks that its operations return.
class FileSecretStore : public SecretStore {
 public:
  explicit FileSecretStore(QString filePath);
  FileSecretStore(const FileSecretStore&) = delete;
  FileSecretStore& operator=(const FileSecretStore&) = delete;

  const QString& filePath() const { return filePath_; }

  // None also when there is no file.
  QCoro::Task<std::optional<QString>> read(QString key) override;
  // Makes the file, and its folder, when they are missing; a folder open to others is closed to
  // them first.
  QCoro::Task<> write(QString key, QString value) override;
  // Rewrites the file only when it holds the key; makes no file.
  QCoro::Task<> remove(QString key) override;
  // Takes the group's and others' rights away from the file and its folder, where the file
  // exists, as every operation does: whether there were any to take. Throws std::runtime_error,
  // naming the file or folder, when they cannot be taken.
  QCoro::Task<bool> closeToOthers();

 private:
  QString filePath_;
  // One thread, so operations run in order; destroying the pool waits for those under way.
  QThreadPool worker_;
};

}  // namespace zelvo
