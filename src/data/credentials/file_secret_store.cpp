#include "data/credentials/file_secret_store.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <chrono>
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

// How long a change waits for another program's change of the same file (another instance started
// over the same folder, say) before it gives up.
constexpr std::chrono::seconds kLockWait{10};

// A file that holds something else than the store writes.
class DamagedSecretFile : public SecretFileError {
 public:
  explicit DamagedSecretFile(const QString& filePath)
      : SecretFileError(u"The credentials file %1 is damaged; it is left as it is"_s.arg(filePath),
                        filePath) {}
};

// Takes the group's and others' rights away from the file and its folder, where they exist: the
// file may have been made, or opened up, by something else. Whether there were any to take.
bool closeRights(const QString& filePath) {
  const QFileInfo file(filePath);
  if (!file.exists()) {
    return false;
  }
  const QString folder = file.absolutePath();
  const auto folderRights = QFileInfo(folder).permissions();
  makeFolderPrivate(folder);
  const bool fileWasOpen = closeFileToOthers(filePath);
  return fileWasOpen || folderRights != QFileInfo(folder).permissions();
}

// The records of the file in their order; none when there is no file.
Records readRecords(const QString& filePath) {
  QFile file(filePath);
  if (!file.exists()) {
    return {};
  }
  closeRights(filePath);
  if (!file.open(QIODevice::ReadOnly)) {
    throw SecretFileError(
        u"The credentials file %1 cannot be read: %2"_s.arg(filePath, file.errorString()),
        filePath);
  }
  const QByteArray bytes = file.readAll();
  JsonValue document;
  try {
    document = JsonValue::parse(bytes);
  } catch (const FormatError&) {
    throw DamagedSecretFile(filePath);
  }
  if (!document.isObject()) {
    throw DamagedSecretFile(filePath);
  }
  Records records;
  for (const auto& [key, value] : document.toObject()) {
    if (!value.isString()) {
      throw DamagedSecretFile(filePath);
    }
    records.push_back({key, value});
  }
  return records;
}

void saveRecords(const QString& filePath, Records records) {
  writeFileAtomically(filePath, writeJson(JsonObject(std::move(records))).toUtf8());
}

// Holds the file for one change, from reading it to replacing it, against changes by other
// programs (whose records would otherwise be lost); the folder must exist.
class ChangeLock {
 public:
  explicit ChangeLock(const QString& filePath) : lock_(filePath + u".lock"_s) {
    if (!lock_.tryLock(kLockWait)) {
      throw std::runtime_error(
          u"The credentials file %1 is held by another program"_s.arg(filePath).toStdString());
    }
  }

 private:
  QLockFile lock_;
};

Records::iterator find(Records& records, const QString& key) {
  return std::find_if(records.begin(), records.end(),
                      [&key](const JsonMember& record) { return record.key == key; });
}

// Moves a damaged file out of the way, as it is, beside it.
void setAside(const QString& filePath) {
  QString aside = filePath + u".damaged"_s;
  for (int number = 2; QFileInfo::exists(aside); ++number) {
    aside = filePath + u".damaged-%1"_s.arg(number);
  }
  if (!QFile::rename(filePath, aside)) {
    throw SecretFileError(
        u"The credentials file %1 is damaged and cannot be set aside"_s.arg(filePath), filePath);
  }
}

// The records a change starts from: the file's, or none once a damaged file is set aside.
Records recordsToChange(const QString& filePath) {
  try {
    return readRecords(filePath);
  } catch (const DamagedSecretFile&) {
    setAside(filePath);
    return {};
  }
}

std::optional<QString> readRecord(const QString& filePath, const QString& key) {
  Records records = readRecords(filePath);
  const auto found = find(records, key);
  return found == records.end() ? std::nullopt : std::optional(found->value.toString());
}

void writeRecord(const QString& filePath, const QString& key, const QString& value) {
  makeFolderPrivate(QFileInfo(filePath).absolutePath());
  const ChangeLock lock(filePath);
  Records records = recordsToChange(filePath);
  if (const auto found = find(records, key); found != records.end()) {
    found->value = value;
  } else {
    records.push_back({key, value});
  }
  saveRecords(filePath, std::move(records));
}

void removeRecord(const QString& filePath, const QString& key) {
  if (!QFileInfo::exists(filePath)) {
    return;
  }
  const ChangeLock lock(filePath);
  Records records = recordsToChange(filePath);
  const auto found = find(records, key);
  if (found == records.end()) {
    return;
  }
  records.erase(found);
  saveRecords(filePath, std::move(records));
}

}  // namespace

SecretFileError::SecretFileError(const QString& message, QString filePath)
    : std::runtime_error(message.toStdString()), filePath_(std::move(filePath)) {}

std::optional<QString> unusableSecretFileOf(const ZelvoFailure& failure) {
  const auto* unknown = failure.as<UnknownFailure>();
  if (unknown == nullptr || !unknown->error) {
    return std::nullopt;
  }
  try {
    std::rethrow_exception(unknown->error);
  } catch (const SecretFileError& error) {
    return error.filePath();
  } catch (...) {
    return std::nullopt;
  }
}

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

QCoro::Task<bool> FileSecretStore::closeToOthers() {
  QCoro::Task<bool> closing =
      runOnPool(&worker_, [filePath = filePath_] { return closeRights(filePath); });
  co_return co_await std::move(closing);
}

}  // namespace zelvo
