#include "data/credentials/file_secret_store.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/failure/transport_error.h"
#include "core/json/json_writer.h"
#include "data/core/atomic_file.h"
#include "data/core/background.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

using Records = std::vector<JsonMember>;

std::runtime_error damaged(const QString& filePath) {
  return std::runtime_error(
      u"The credentials file %1 is damaged; it is left as it is"_s.arg(filePath).toStdString());
}

// The records of the file in their order; none when there is no file.
Records readRecords(const QString& filePath) {
  QFile file(filePath);
  if (!file.exists()) {
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error(
        u"The credentials file %1 cannot be read: %2"_s.arg(filePath, file.errorString())
            .toStdString());
  }
  const QByteArray bytes = file.readAll();
  JsonValue document;
  try {
    document = JsonValue::parse(bytes);
  } catch (const FormatError&) {
    throw damaged(filePath);
  }
  if (!document.isObject()) {
    throw damaged(filePath);
  }
  Records records;
  for (const auto& [key, value] : document.toObject()) {
    if (!value.isString()) {
      throw damaged(filePath);
    }
    records.push_back({key, value});
  }
  return records;
}

void saveRecords(const QString& filePath, Records records) {
  makeFolderPrivate(QFileInfo(filePath).absolutePath());
  writeFileAtomically(filePath, writeJson(JsonObject(std::move(records))).toUtf8());
}

Records::iterator find(Records& records, const QString& key) {
  return std::find_if(records.begin(), records.end(),
                      [&key](const JsonMember& record) { return record.key == key; });
}

std::optional<QString> readRecord(const QString& filePath, const QString& key) {
  Records records = readRecords(filePath);
  const auto found = find(records, key);
  return found == records.end() ? std::nullopt : std::optional(found->value.toString());
}

void writeRecord(const QString& filePath, const QString& key, const QString& value) {
  Records records = readRecords(filePath);
  if (const auto found = find(records, key); found != records.end()) {
    found->value = value;
  } else {
    records.push_back({key, value});
  }
  saveRecords(filePath, std::move(records));
}

void removeRecord(const QString& filePath, const QString& key) {
  Records records = readRecords(filePath);
  const auto found = find(records, key);
  if (found == records.end()) {
    return;
  }
  records.erase(found);
  saveRecords(filePath, std::move(records));
}

}  // namespace

FileSecretStore::FileSecretStore(QString filePath) : filePath_(std::move(filePath)) {
  worker_.setMaxThreadCount(1);
}

QCoro::Task<std::optional<QString>> FileSecretStore::read(QString key) {
  QCoro::Task<std::optional<QString>> reading = runOnPool(
      &worker_, [filePath = filePath_, key = std::move(key)] { return readRecord(filePath, key); });
  co_return co_await std::move(reading);
}

QCoro::Task<> FileSecretStore::write(QString key, QString value) {
  QCoro::Task<> writing =
      runOnPool(&worker_, [filePath = filePath_, key = std::move(key), value = std::move(value)] {
        writeRecord(filePath, key, value);
      });
  co_await std::move(writing);
}

QCoro::Task<> FileSecretStore::remove(QString key) {
  QCoro::Task<> removing = runOnPool(
      &worker_, [filePath = filePath_, key = std::move(key)] { removeRecord(filePath, key); });
  co_await std::move(removing);
}

}  // namespace zelvo
