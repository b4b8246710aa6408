#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/credentials/file_secret_store.h"
#include "data/credentials/secret_place.h"
#include "data/credentials/secret_store.h"

namespace zelvo {

// The program's SecretStore: the platform's secure storage where it answers, else a file of the
// program's own. Whether the secure storage answers is found out once, at the first operation or
// when prepared, whichever comes first (never as the store is made: the first call of the platform's
// storage may load libraries and start its bus, which the window's first frame should not wait for):
// it reads a key that is never written, which gives "no such entry" where a storage answers and
// fails where none does.
//
// Where the secure storage answers, a read looks there first and then in the file, which may hold
// what runs without the storage saved; a write goes to the storage and then takes any copy out of
// the file; a removal removes from both. A storage that answers may still refuse to keep a secret
// (a keyring without a collection to keep it in, a dismissed prompt): the refused write, and every
// later one of the run, goes to the file instead, and reads look in the file first from then on.
// Where it does not answer, every operation uses the file alone.
//
// `place` follows where secrets are saved. Going to the file, for either reason, is told to
// `notice` once, in one line that names the file and the reason, says whether the file is open to
// this user alone (it is closed to others first) and holds no secret. Failures of either store
// propagate. Used from one thread; the store must outlive the tasks that its operations return.
class FallbackSecretStore : public SecretStore {
 public:
  using Notice = std::function<void(const QString& line)>;

  FallbackSecretStore(std::shared_ptr<SecretStore> secure, std::shared_ptr<FileSecretStore> file,
                      Notice notice,
                      std::shared_ptr<Observable<SecretPlace>> place =
                          std::make_shared<Observable<SecretPlace>>(SecretPlace{}));

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;
  // Asks the secure storage whether it answers, unless that was asked already.
  void prepare() override;

 private:
  // Whether the secure storage answers; asks it first if need be.
  QCoro::Task<bool> secureStorageAnswers();
  // The secure storage refused a write: the file takes the run's writes from now on.
  void turnToFile(const QString& reason);
  // Removes `key` from a secure storage that refused a write; a failure is no error then.
  QCoro::Task<> removeFromRefusingStorage(QString key);

  std::shared_ptr<SecretStore> secure_;
  std::shared_ptr<FileSecretStore> file_;
  Notice notice_;
  std::shared_ptr<Observable<SecretPlace>> place_;
  // None until the secure storage is asked.
  std::optional<QFuture<bool>> answers_;
  bool refused_ = false;
};

}  // namespace zelvo
