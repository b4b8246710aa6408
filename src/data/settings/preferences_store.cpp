/*
 * Loads a JSON preferences file once, filters it by the allow-list, and answers typed reads from
 * memory. Reads go through valueOf, which checks the key before looking it up. File work runs on
 * the store's one-thread pool with its own copies of path and values, so the members stay with the
 * calling thread.
 */
#include "data/settings/preferences_store.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/failure/transport_error.h"
#include "core/json/json_writer.h"
#include "data/core/atomic_file.h"
#include "data/core/background.h"
#include "data/core/log_categories.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The file's JSON object, or an empty object (every setting at its default) when the file is
// missing, unreadable or not a JSON object.
JsonObject readFile(const QString& filePath) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  // Only malformed JSON is logged; a file that cannot be opened, or valid JSON such as a bare
  // array, falls back to the empty object without a message.
  try {
    const JsonValue document = JsonValue::parse(file.readAll());
    if (document.isObject()) {
      return document.toObject();
    }
  } catch (const FormatError& error) {
    // Malformed: the defaults apply.
    qCWarning(settingsLog).noquote()
        << u"the preferences file" << filePath << u"is no JSON, so every setting has its default:"
        << error.text();
  }
  return {};
}

// Runs on the saver thread. The folder comes first, since the file is written inside it.
void saveFile(const QString& filePath, const JsonObject& values) {
  createPrivateFolder(QFileInfo(filePath).absolutePath());
  writeFileAtomically(filePath, writeJson(values).toUtf8());
}

}  // namespace

PreferencesStore::PreferencesStore(QString filePath, QStringList allowList)
    : filePath_(std::move(filePath)), allowList_(std::move(allowList)) {
  saver_.setMaxThreadCount(1);
}

QCoro::Task<std::shared_ptr<PreferencesStore>> PreferencesStore::open(QString filePath,
                                                                      QStringList allowList) {
  // The constructor is private, so std::make_shared cannot call it.
  std::shared_ptr<PreferencesStore> store(
      new PreferencesStore(std::move(filePath), std::move(allowList)));
  QCoro::Task<JsonObject> loading =
      runOnPool(&store->saver_, [filePath = store->filePath_] { return readFile(filePath); });
  const JsonObject stored = co_await std::move(loading);
  std::vector<JsonMember> kept;
  // Keys outside the allow-list are dropped here, and the next replaceAll therefore removes them
  // from the file too.
  for (const auto& [key, value] : stored) {
    if (store->allowList_.contains(key)) {
      kept.push_back({key, value});
    }
  }
  store->values_ = JsonObject(std::move(kept));
  co_return store;
}

void PreferencesStore::requireAllowed(QStringView key) const {
  if (!allowList_.contains(key)) {
    throw std::invalid_argument(
        u"the preference key \"%1\" is not in the allow-list"_s.arg(key).toStdString());
  }
}

// Callers read the reference at once and keep none, since replaceAll replaces the object it is
// looked up in.
const JsonValue& PreferencesStore::valueOf(QStringView key) const {
  requireAllowed(key);
  return values_[key];
}

std::optional<bool> PreferencesStore::readBool(QStringView key) const {
  const JsonValue& value = valueOf(key);
  return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<qint64> PreferencesStore::readInt(QStringView key) const {
  const JsonValue& value = valueOf(key);
  return value.isInt() ? std::optional(value.toInt()) : std::nullopt;
}

std::optional<QString> PreferencesStore::readText(QStringView key) const {
  const JsonValue& value = valueOf(key);
  return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QStringList> PreferencesStore::readTextList(QStringView key) const {
  const JsonValue& value = valueOf(key);
  if (!value.isArray()) {
    return std::nullopt;
  }
  QStringList texts;
  for (const JsonValue& element : value.toArray()) {
    // One wrong element rejects the whole list: ["ar", 5] gives none, not ["ar"], so the reader of
    // the settings falls back to the full default.
    if (!element.isString()) {
      return std::nullopt;
    }
    texts.append(element.toString());
  }
  return texts;
}

QCoro::Task<> PreferencesStore::replaceAll(JsonObject values) {
  // Every key is checked before values_ is touched; a throw in the middle of the loop thus leaves
  // memory and file unchanged.
  for (const auto& [key, value] : values) {
    requireAllowed(key);
  }
  // Copy first, move second: memory keeps one copy and the saver thread gets the other. In the
  // reverse order values_ would receive a moved-from object.
  values_ = values;
  QCoro::Task<> saving = runOnPool(
      &saver_, [filePath = filePath_, values = std::move(values)] { saveFile(filePath, values); });
  co_await std::move(saving);
}

}  // namespace zelvo
