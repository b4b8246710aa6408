#include "data/credentials/fallback_secret_store.h"

#include <QPromise>
#include <exception>
#include <utility>

#include "core/async/detached_task.h"
#include "qcoro/qcorofuture.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Never written: reading it tells "no such entry" from "no storage".
const QString kProbeKey = u"secure-storage.probe"_s;

// Reads the probe key of `secure` and settles `promise` with whether it answered; says so through
// `notice` when it did not. Holds no reference to the store that started it, which may be gone
// before the storage answers.
QCoro::Task<> probe(std::shared_ptr<SecretStore> secure, QString filePath,
                    FallbackSecretStore::Notice notice, QPromise<bool> promise) {
  promise.start();
  bool answers = true;
  try {
    QCoro::Task<std::optional<QString>> reading = secure->read(kProbeKey);
    co_await std::move(reading);
  } catch (const std::exception& error) {
    answers = false;
    notice(
        u"zelvo: no secure storage answers (%1); credentials are kept in %2, open to this "
        u"user alone"_s.arg(QString::fromUtf8(error.what()).simplified(), filePath));
  }
  promise.addResult(answers);
  promise.finish();
}

}  // namespace

FallbackSecretStore::FallbackSecretStore(std::shared_ptr<SecretStore> secure,
                                         std::shared_ptr<FileSecretStore> file, Notice notice)
    : secure_(std::move(secure)), file_(std::move(file)), notice_(std::move(notice)) {}

QCoro::Task<bool> FallbackSecretStore::secureStorageAnswers() {
  if (!answers_) {
    QPromise<bool> promise;
    answers_ = promise.future();
    runDetached(probe(secure_, file_->filePath(), notice_, std::move(promise)),
                "secure storage probe");
  }
  const QFuture<bool> answers = *answers_;
  co_return co_await answers;
}

QCoro::Task<std::optional<QString>> FallbackSecretStore::read(QString key) {
  QCoro::Task<bool> deciding = secureStorageAnswers();
  if (co_await std::move(deciding)) {
    QCoro::Task<std::optional<QString>> reading = secure_->read(key);
    std::optional<QString> stored = co_await std::move(reading);
    if (stored) {
      co_return stored;
    }
  }
  QCoro::Task<std::optional<QString>> reading = file_->read(std::move(key));
  co_return co_await std::move(reading);
}

QCoro::Task<> FallbackSecretStore::write(QString key, QString value) {
  QCoro::Task<bool> deciding = secureStorageAnswers();
  if (co_await std::move(deciding)) {
    QCoro::Task<> writing = secure_->write(key, std::move(value));
    co_await std::move(writing);
    QCoro::Task<> removing = file_->remove(std::move(key));
    co_await std::move(removing);
  } else {
    QCoro::Task<> writing = file_->write(std::move(key), std::move(value));
    co_await std::move(writing);
  }
}

QCoro::Task<> FallbackSecretStore::remove(QString key) {
  QCoro::Task<bool> deciding = secureStorageAnswers();
  if (co_await std::move(deciding)) {
    QCoro::Task<> removing = secure_->remove(key);
    co_await std::move(removing);
  }
  QCoro::Task<> removing = file_->remove(std::move(key));
  co_await std::move(removing);
}

}  // namespace zelvo
