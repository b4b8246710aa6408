#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "data/settings/app_settings.h"
#include "data/settings/preferences_store.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Owns the current AppSettings and is the only way to change them. The first record is read from
// the preferences store at construction; each change is published at once and then saved to the
// same store. Lives on the UI thread; the store must outlive it and its tasks.
class AppSettingsController : public QObject {
  Q_OBJECT

 public:
  explicit AppSettingsController(PreferencesStore& store, QObject* parent = nullptr);

  const AppSettings& settings() const { return settings_; }

  // Makes `change(settings())` the settings and emits changed() before returning, so watchers see
  // the new record synchronously and a following update starts from it; then saves every key.
  // Completes when the file is saved; a failed save fails the task and keeps the new record.
  QCoro::Task<> update(std::function<AppSettings(const AppSettings&)> change);

  // Puts the query, trimmed, at the front of the recent searches, drops earlier entries equal to
  // it ignoring case, and keeps ten. A query of nothing but white space changes nothing and
  // completes at once.
  QCoro::Task<> addRecentSearch(QString query);

  // Calls `watcher` with the selected field now and again each time an update changes it, for as
  // long as `context` lives; updates that leave the field as it was are not heard.
  // `select` is anything invocable on the record, e.g. &AppSettings::theme.
  template <typename Select, typename Watcher>
  QMetaObject::Connection watchField(QObject* context, Select select, Watcher watcher) const {
    using Field = std::decay_t<std::invoke_result_t<Select&, const AppSettings&>>;
    auto last = std::make_shared<Field>(std::invoke(select, settings_));
    watcher(std::as_const(*last));
    return connect(
        this, &AppSettingsController::changed, context,
        [this, select = std::move(select), watcher = std::move(watcher), last]() mutable {
          Field next = std::invoke(select, settings_);
          if (next == *last) {
            return;
          }
          *last = std::move(next);
          watcher(std::as_const(*last));
        });
  }

 Q_SIGNALS:
  // The record was replaced; emitted by every update, whether or not a value changed.
  void changed();

 private:
  PreferencesStore& store_;
  AppSettings settings_;
};

}  // namespace zelvo
