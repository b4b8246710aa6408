#pragma once

#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

namespace zelvo {

// The signal half of Observable<T>; a template cannot declare signals itself.
class ObservableBase : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 Q_SIGNALS:
  void changed();
};

// A value that is replaced as a whole and tells its watchers each time it changes: settings, the
// session, the online flag, the rows of a watched query. Lives on one thread, like its watchers.
template <typename T>
class Observable final : public ObservableBase {
 public:
  explicit Observable(T initial, QObject* parent = nullptr)
      : ObservableBase(parent), value_(std::move(initial)) {}

  const T& value() const { return value_; }

  // Replaces the value; watchers hear of it unless the new value equals the old one.
  void set(T next) {
    if constexpr (std::equality_comparable<T>) {
      if (next == value_) {
        return;
      }
    }
    value_ = std::move(next);
    Q_EMIT changed();
  }

  // Calls `watcher` with the current value now and with every later value, for as long as
  // `context` lives.
  QMetaObject::Connection watch(QObject* context, std::function<void(const T&)> watcher) const {
    watcher(value_);
    return QObject::connect(this, &ObservableBase::changed, context,
                            [this, watcher = std::move(watcher)] { watcher(value_); });
  }

 private:
  T value_;
};

}  // namespace zelvo
