#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <utility>

#include "data/credentials/secret_store.h"

namespace zelvo {

// A SecretStore that keeps its values in memory for as long as it lives; for tests.
class MemorySecretStore : public SecretStore {
 public:
  QCoro::Task<std::optional<QString>> read(QString key) override {
    const auto found = values_.constFind(key);
    co_return found == values_.cend() ? std::nullopt : std::optional<QString>(*found);
  }

  QCoro::Task<> write(QString key, QString value) override {
    values_.insert(std::move(key), std::move(value));
    co_return;
  }

  QCoro::Task<> remove(QString key) override {
    values_.remove(key);
    co_return;
  }

  // Every key stored, in no particular order.
  QList<QString> keys() const { return values_.keys(); }

 private:
  QHash<QString, QString> values_;
};

}  // namespace zelvo
