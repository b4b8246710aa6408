#include "data/credentials/fallback_secret_store.h"

#include <QPromise>
#include <exception>
#include <utility>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "data/core/log_categories.h"
#include "qcoro/qcorofuture.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Never written: reading it tells "no such entry" from "no storage".
const QString kProbeKey = u"secure-storage.probe"_s;

QString reasonOf(const std::exception& error) {
  return QString::fromUtf8(error.what()).simplified();
}

// Tells `notice` that credentials are kept in the file, and why; closes the file to others first,
// so that what the line says of its rights is true.
QCoro::Task<> tellFileUsed(std::shared_ptr<FileSecretStore> file, QString why,
                           FallbackSecretStore::Notice notice) {
  QString rights;
  try {
    QCoro::Task<bool> closing = file->closeToOthers();
    rights = co_await std::move(closing)
                 ? u"which was open to others and is now open to this user alone"_s
                 : u"open to this user alone"_s;
  } catch (const std::exception& error) {
    rights = u"which stays open to others (%1)"_s.arg(reasonOf(error));
  }
  notice(u"zelvo: %1; credentials are kept in %2, %3"_s.arg(why, file->filePath(), rights));
}

// Reads the probe key of `secure` and settles `promise` with whether it answered; says so through
// `notice` and `place` when it did not. Holds no reference to the store that started it, which may
// be gone before the storage answers.
QCoro::Task<> probe(std::shared_ptr<SecretStore> secure, std::shared_ptr<FileSecretStore> file,
                    FallbackSecretStore::Notice notice,
                    std::shared_ptr<Observable<SecretPlace>> place, QPromise<bool> promise) {
  promise.start();
  std::optional<QString> failure;
  try {
    QCoro::Task<std::optional<QString>> reading = secure->read(kProbeKey);
    co_await std::move(reading);
  } catch (const std::exception& error) {
    failure = reasonOf(error);
  }
  if (failure) {
    QCoro::Task<> telling =
        tellFileUsed(file, u"no secure storage answers (%1)"_s.arg(*failure), notice);
    co_await std::move(telling);
    place->set({.kind = SecretPlace::Kind::file, .filePath = file->filePath()});
  } else {
    place->set({.kind = SecretPlace::Kind::secureStorage, .filePath = {}});
  }
  promise.addResult(!failure);
  promise.finish();
}

}  // namespace

FallbackSecretStore::FallbackSecretStore(std::shared_ptr<SecretStore> secure,
                                         std::shared_ptr<FileSecretStore> file, Notice notice,
                                         std::shared_ptr<Observable<SecretPlace>> place)
    : secure_(std::move(secure)),
      file_(std::move(file)),
      notice_(std::move(notice)),
      place_(std::move(place)) {}

void FallbackSecretStore::prepare() {
  if (answers_) {
    return;
  }
  QPromise<bool> promise;
  answers_ = promise.future();
  runDetached(probe(secure_, file_, notice_, place_, std::move(promise)), "secure storage probe");
}

QCoro::Task<bool> FallbackSecretStore::secureStorageAnswers() {
  prepare();
  const QFuture<bool> answers = *answers_;
  co_return co_await answers;
}

void FallbackSecretStore::turnToFile(const QString& reason) {
  if (refused_) {
    return;  // told already
  }
  refused_ = true;
  place_->set({.kind = SecretPlace::Kind::fileAfterRefusal, .filePath = file_->filePath()});
  runDetached(
      tellFileUsed(file_,
                   u"the secure storage answers but refused to keep a secret (%1)"_s.arg(reason),
                   notice_),
      "secure storage refusal notice");
}

QCoro::Task<> FallbackSecretStore::removeFromRefusingStorage(QString key) {
  try {
    QCoro::Task<> removing = secure_->remove(std::move(key));
    co_await std::move(removing);
  } catch (const std::exception&) {
    // It keeps nothing to remove, or will not say: the file's copy is the one that counts.
    qCInfo(secretsLog).noquote() << u"the refusing secure storage removed nothing:"
                                 << exceptionText(std::current_exception());
  }
}

QCoro::Task<std::optional<QString>> FallbackSecretStore::read(QString key) {
  QCoro::Task<bool> deciding = secureStorageAnswers();
  const bool answers = co_await std::move(deciding);
  if (answers && refused_) {
    // What this run saved is in the file.
    QCoro::Task<std::optional<QString>> reading = file_->read(key);
    if (std::optional<QString> saved = co_await std::move(reading)) {
      co_return saved;
    }
    QCoro::Task<std::optional<QString>> older = secure_->read(std::move(key));
    co_return co_await std::move(older);
  }
  if (answers) {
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
  if (co_await std::move(deciding) && !refused_) {
    std::optional<QString> refusal;
    try {
      QCoro::Task<> writing = secure_->write(key, value);
      co_await std::move(writing);
    } catch (const std::exception& error) {
      refusal = reasonOf(error);
    }
    if (!refusal) {
      QCoro::Task<> removing = file_->remove(std::move(key));
      co_await std::move(removing);
      co_return;
    }
    turnToFile(*refusal);
    // An older copy there would otherwise be read in a later run, before the file's.
    QCoro::Task<> removing = removeFromRefusingStorage(key);
    co_await std::move(removing);
  }
  QCoro::Task<> writing = file_->write(std::move(key), std::move(value));
  co_await std::move(writing);
}

QCoro::Task<> FallbackSecretStore::remove(QString key) {
  QCoro::Task<bool> deciding = secureStorageAnswers();
  if (co_await std::move(deciding)) {
    QCoro::Task<> removing = refused_ ? removeFromRefusingStorage(key) : secure_->remove(key);
    co_await std::move(removing);
  }
  QCoro::Task<> removing = file_->remove(std::move(key));
  co_await std::move(removing);
}

}  // namespace zelvo
