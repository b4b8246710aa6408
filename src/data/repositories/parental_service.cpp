#include "data/repositories/parental_service.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringView>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/failure/failure.h"
#include "core/failure/failure_boundary.h"
#include "core/failure/transport_error.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSaltBytes = 16;

QString pinKey() {
  return u"parental.pin"_s;
}

// 16 bytes from the system's secure generator, in standard Base64 with padding.
QString newSalt() {
  QByteArray bytes(kSaltBytes, Qt::Uninitialized);
  QRandomGenerator& random = *QRandomGenerator::system();
  for (char& byte : bytes) {
    byte = static_cast<char>(random.bounded(256));
  }
  return QString::fromLatin1(bytes.toBase64());
}

// The lower-case hex SHA-256 of the UTF-8 text salt + ":" + PIN.
QString pinHash(const QString& pin, const QString& salt) {
  const QByteArray digest =
      QCryptographicHash::hash((salt + u':' + pin).toUtf8(), QCryptographicHash::Sha256);
  return QString::fromLatin1(digest.toHex());
}

// The local time as YYYY-MM-DDTHH:MM:SS.mmm without a zone. Further microsecond digits would
// follow a non-zero microsecond part, which QDateTime, counting milliseconds, never has.
QString localIsoText(const QDateTime& moment) {
  return moment.toLocalTime().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz"_s);
}

// Compares every character whatever the earlier ones were, so the time taken does not tell how
// much of a guessed hash was right.
bool equalInConstantTime(QStringView left, QStringView right) {
  if (left.size() != right.size()) {
    return false;
  }
  unsigned difference = 0;
  for (qsizetype index = 0; index < left.size(); ++index) {
    difference |= unsigned(left[index].unicode()) ^ unsigned(right[index].unicode());
  }
  return difference == 0;
}

// A damaged record is a fault of this computer, not of any server. The text says what is wrong and
// never quotes the record, which holds the hash.
[[noreturn]] void failUnreadable(const QString& what) {
  throw ZelvoFailure::from(std::make_exception_ptr(
      std::runtime_error(QString(u"The parental PIN record "_s + what).toStdString())));
}

JsonObject recordOf(const QString& text) {
  JsonValue record;
  try {
    record = JsonValue::parse(text.toUtf8());
  } catch (const FormatError&) {
    failUnreadable(u"is not JSON."_s);
  }
  if (!record.isObject()) {
    failUnreadable(u"is not a JSON object."_s);
  }
  return record.toObject();
}

}  // namespace

ParentalService::ParentalService(std::shared_ptr<SecretStore> store,
                                 std::function<qint64()> relockMinutes,
                                 std::shared_ptr<const Clock> clock,
                                 std::shared_ptr<const MonotonicClock> monotonic)
    : store_(std::move(store)),
      relockMinutes_(std::move(relockMinutes)),
      clock_(clock),
      monotonic_(monotonic),
      misses_(store_, std::move(clock), std::move(monotonic)) {}

QCoro::Task<bool> ParentalService::hasPin() {
  QCoro::Task<> restoring = withZelvoFailures(misses_.restore());
  co_await std::move(restoring);
  QCoro::Task<std::optional<QString>> reading = withZelvoFailures(store_->read(pinKey()));
  const std::optional<QString> record = co_await std::move(reading);
  co_return record.has_value();
}

QCoro::Task<> ParentalService::setPin(QString pin) {
  const QString salt = newSalt();
  const JsonObject record{
      {u"salt"_s, salt}, {u"hash"_s, pinHash(pin, salt)}, {u"set"_s, localIsoText(clock_->now())}};
  QCoro::Task<> writing = withZelvoFailures(store_->write(pinKey(), writeJson(record)));
  co_await std::move(writing);
  unlock();
}

QCoro::Task<bool> ParentalService::verify(QString pin) {
  QCoro::Task<> restoring = withZelvoFailures(misses_.restore());
  co_await std::move(restoring);
  if (misses_.blocked()) {
    co_return false;
  }
  QCoro::Task<std::optional<QString>> reading = withZelvoFailures(store_->read(pinKey()));
  const std::optional<QString> text = co_await std::move(reading);
  if (!text) {
    co_return true;
  }
  const JsonObject record = recordOf(*text);
  const JsonValue& salt = record[u"salt"];
  if (!salt.isString()) {
    failUnreadable(u"has no salt."_s);
  }
  const JsonValue& storedHash = record[u"hash"];
  if (!storedHash.isString() ||
      !equalInConstantTime(pinHash(pin, salt.toString()), storedHash.toString())) {
    misses_.countMiss();
    co_return false;
  }
  misses_.forgetMisses();
  unlock();
  co_return true;
}

bool ParentalService::acceptsResetPassword(const QString& entered, const QString& password) {
  if (misses_.blocked()) {
    return false;
  }
  if (!equalInConstantTime(entered, password)) {
    misses_.countMiss();
    return false;
  }
  misses_.forgetMisses();
  return true;
}

std::chrono::milliseconds ParentalService::blockedFor() const {
  return misses_.blockedFor();
}

QDateTime ParentalService::unlock() {
  const std::chrono::minutes span(relockMinutes_());
  unlockedUntil_ = monotonic_->elapsed() + span;
  return clock_->now().addSecs(std::chrono::seconds(span).count()).toLocalTime();
}

bool ParentalService::isUnlocked() const {
  return unlockedUntil_ && monotonic_->elapsed() < *unlockedUntil_;
}

void ParentalService::relock() {
  unlockedUntil_.reset();
}

QCoro::Task<> ParentalService::removePin() {
  QCoro::Task<> removing = withZelvoFailures(store_->remove(pinKey()));
  co_await std::move(removing);
  unlockedUntil_.reset();
}

QCoro::Task<std::optional<QDateTime>> ParentalService::pinSetAt() {
  QCoro::Task<std::optional<QString>> reading = withZelvoFailures(store_->read(pinKey()));
  const std::optional<QString> text = co_await std::move(reading);
  if (!text) {
    co_return std::nullopt;
  }
  const JsonObject record = recordOf(*text);
  const JsonValue& set = record[u"set"];
  if (!set.isNull() && !set.isString()) {
    failUnreadable(u"has a set time that is not a text."_s);
  }
  // Lenient ISO 8601: a space for the "T", a date alone, any number of fraction digits, a zone.
  const QDateTime parsed = QDateTime::fromString(set.toString(), Qt::ISODateWithMs);
  if (!parsed.isValid()) {
    co_return std::nullopt;
  }
  co_return parsed.toLocalTime();
}

}  // namespace zelvo
