#pragma once

#include <QString>
#include <QThreadPool>
#include <optional>

#include "data/credentials/secret_store.h"

namespace zelvo {

// A SecretStore in one file of the program's own, for where no secure storage answers. The file
// holds one JSON object with a member for each key whose text is the value as it was given; it is
// open to its owner alone in a folder open to its owner alone, and those rights are what protect
// it. Every operation reads the file, and a change replaces it as a whole (AtomicFile), so a write
// that fails leaves it as it was. Operations run one after another, in the order they were asked
// for, on a thread of the store's own.
//
// A file that cannot be read, or that holds anything but such an object, fails every operation
// with a std::runtime_error that names the file, never a value, and is never written over: no
// record in it is lost. Used from one thread; the store must outlive the tasks that its operations
// return.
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

 private:
  QString filePath_;
  // One thread, so operations run in order; destroying the pool waits for those under way.
  QThreadPool worker_;
};

}  // namespace zelvo
