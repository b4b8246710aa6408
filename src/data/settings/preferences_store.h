#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QThreadPool>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "core/json/json_value.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Preferences kept as one JSON object in a file, limited to an allow-list of keys. The values
// are loaded once, when the store is opened, and every read is served from memory. A write
// replaces the values in memory at once and then saves the whole file atomically on a thread of
// the store's own, so saves land in the order they were asked for; a save that fails leaves the
// file as it was. The file, and any folder a save makes for it, are open to their owner only.
// Used from one thread; the store must outlive the tasks that its operations return.
class PreferencesStore {
 public:
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // Loads the allow-listed keys of the file off the calling thread. A missing, unreadable or
  // malformed file, or one that holds no JSON object, gives an empty store.
  static QCoro::Task<std::shared_ptr<PreferencesStore>> open(QString filePath,
                                                             QStringList allowList);

  // The stored value of `key`; none when it is absent or stored with another type. A key outside
  // the allow-list throws std::invalid_argument.
  std::optional<bool> readBool(QStringView key) const;
  std::optional<qint64> readInt(QStringView key) const;
  std::optional<QString> readText(QStringView key) const;
  // None also when an element is not a text.
  std::optional<QStringList> readTextList(QStringView key) const;

  // Makes `values` the whole content of the store, then saves it; completes when the file is
  // saved. A key outside the allow-list fails the operation with std::invalid_argument and
  // changes nothing; a failed save (std::runtime_error) leaves the new values in memory.
  QCoro::Task<> replaceAll(JsonObject values);

 private:
  PreferencesStore(QString filePath, QStringList allowList);

  const JsonValue& valueOf(QStringView key) const;
  void requireAllowed(QStringView key) const;

  QString filePath_;
  QStringList allowList_;
  JsonObject values_;
  // One thread, so saves run in order; destroying the pool waits for the saves under way.
  QThreadPool saver_;
};

}  // namespace zelvo
