#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "data/credentials/file_secret_store.h"
#include "data/credentials/secret_store.h"

namespace zelvo {

// The program's SecretStore: the platform's secure storage where it answers, else a file of the
// program's own. Whether the secure storage answers is found out once, by the first operation: it
// reads a key that is never written, which gives "no such entry" where a storage answers and fails
// where none does.
//
// Where the secure storage answers, a read looks there first and then in the file, which may hold
// what runs without the storage saved; a write goes to the storage and then takes any copy out of
// the file; a removal removes from both. Where it does not answer, every operation uses the file
// alone, and `notice` is told once, in one line that names the file and the reason and holds no
// secret. Failures of either store propagate. Used from one thread; the store must outlive the
// tasks that its operations return.
class FallbackSecretStore : public SecretStore {
 public:
  using Notice = std::function<void(const QString& line)>;

  FallbackSecretStore(std::shared_ptr<SecretStore> secure, std::shared_ptr<FileSecretStore> file,
                      Notice notice);

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

 private:
  // Whether the secure storage answers; asks it on the first call only.
  QCoro::Task<bool> secureStorageAnswers();

  std::shared_ptr<SecretStore> secure_;
  std::shared_ptr<FileSecretStore> file_;
  Notice notice_;
  std::optional<QFuture<bool>> answers_;
};

}  // namespace zelvo
