#pragma once

#include <QFuture>
#include <QString>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/credentials/memory_secret_store.h"
#include "qcoro/qcorofuture.h"

namespace zelvo::testing {

// What a secret store that cannot be reached throws.
class StorageError : public std::runtime_error {
 public:
  StorageError() : std::runtime_error("secure storage unavailable") {}
};

// A secret store in memory that counts reads, fails the operations it is told to fail, and lets
// reads wait until the test lets them finish.
class ScriptedSecretStore : public MemorySecretStore {
 public:
  int reads = 0;
  bool failReads = false;
  bool failWrites = false;
  bool failRemoves = false;
  // While set, a read completes only once this future has finished.
  std::optional<QFuture<void>> holdReads;

  // Every operation fails, as where the store is not reachable at all.
  void failEverything() { failReads = failWrites = failRemoves = true; }

  QCoro::Task<std::optional<QString>> read(QString key) override {
    ++reads;
    if (holdReads) {
      const QFuture<void> hold = *holdReads;
      co_await hold;
    }
    if (failReads) {
      throw StorageError();
    }
    QCoro::Task<std::optional<QString>> reading = MemorySecretStore::read(std::move(key));
    co_return co_await std::move(reading);
  }

  QCoro::Task<> write(QString key, QString value) override {
    if (failWrites) {
      throw StorageError();
    }
    QCoro::Task<> writing = MemorySecretStore::write(std::move(key), std::move(value));
    co_await std::move(writing);
  }

  QCoro::Task<> remove(QString key) override {
    if (failRemoves) {
      throw StorageError();
    }
    QCoro::Task<> removing = MemorySecretStore::remove(std::move(key));
    co_await std::move(removing);
  }
};

}  // namespace zelvo::testing
