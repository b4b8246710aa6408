#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "data/credentials/memory_secret_store.h"

namespace zelvo::testing {

// Secrets in memory, but one key reads back as something else than what was written: an older
// value, or nothing at all.
class ForgetfulSecretStore final : public MemorySecretStore {
 public:
  ForgetfulSecretStore(QString key, std::optional<QString> readBack)
      : key_(std::move(key)), readBack_(std::move(readBack)) {}

  QCoro::Task<std::optional<QString>> read(QString key) override {
    if (key == key_) {
      co_return readBack_;
    }
    auto reading = MemorySecretStore::read(std::move(key));
    co_return co_await std::move(reading);
  }

 private:
  QString key_;
  std::optional<QString> readBack_;
};

}  // namespace zelvo::testing
