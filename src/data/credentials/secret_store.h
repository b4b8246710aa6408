#pragma once

#include <QString>
#include <optional>

#include "qcoro/qcorotask.h"

namespace zelvo {

// An asynchronous key-value store for secrets. Its failures propagate to the awaiting caller as
// whatever the storage throws.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // The text stored under `key`, or none.
  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  // Stores `value` under `key`, replacing an earlier value.
  virtual QCoro::Task<> write(QString key, QString value) = 0;
  // Removes `key`; removing a missing key is no error.
  virtual QCoro::Task<> remove(QString key) = 0;
  // Starts, without waiting for it, what the first operation would otherwise start: a store that
  // needs nothing does nothing.
  virtual void prepare() {}
};

}  // namespace zelvo
