#include "data/credentials/secure_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QObject>
#include <memory>
#include <utility>

#include "qcoro/qcorosignal.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// A job may still be inside its own signal emission when the awaiting coroutine lets go of it.
struct DeleteLater {
  void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template <typename JobType>
using JobPtr = std::unique_ptr<JobType, DeleteLater>;

template <typename JobType>
JobPtr<JobType> makeJob(const QString& service, const QString& key) {
  JobPtr<JobType> job(new JobType(service));
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  job->setKey(key);
  return job;
}

// Starts `job` and completes when it has finished.
QCoro::Task<> run(QKeychain::Job& job) {
  auto finished = qCoro(&job, &QKeychain::Job::finished);
  job.start();
  co_await std::move(finished);
}

SecureStorageError failure(const QString& operation, const QString& key,
                           const QKeychain::Job& job) {
  return SecureStorageError(
      u"Secure storage could not %1 \"%2\": %3"_s.arg(operation, key, job.errorString()));
}

}  // namespace

SecureStorageError::SecureStorageError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

SecureSecretStore::SecureSecretStore(QString service) : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> SecureSecretStore::read(QString key) {
  const auto job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
  auto running = run(*job);
  co_await std::move(running);
  switch (job->error()) {
    case QKeychain::NoError:
      co_return job->textData();
    case QKeychain::EntryNotFound:
      co_return std::nullopt;
    default:
      throw failure(u"read"_s, key, *job);
  }
}

QCoro::Task<> SecureSecretStore::write(QString key, QString value) {
  const auto job = makeJob<QKeychain::WritePasswordJob>(service_, key);
  job->setTextData(value);
  auto running = run(*job);
  co_await std::move(running);
  if (job->error() != QKeychain::NoError) {
    throw failure(u"write"_s, key, *job);
  }
}

QCoro::Task<> SecureSecretStore::remove(QString key) {
  const auto job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
  auto running = run(*job);
  co_await std::move(running);
  if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
    throw failure(u"delete"_s, key, *job);
  }
}

}  // namespace zelvo
