#include "data/repositories/wrong_entry_block.h"

#include <QDateTime>
#include <algorithm>
#include <exception>
#include <utility>

#include "core/async/detached_task.h"
#include "core/failure/transport_error.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "core/logging/exception_text.h"
#include "data/core/log_categories.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;
using std::chrono::milliseconds;

namespace {

QString blockKey() {
  return u"parental.block"_s;
}

}  // namespace

// Writes the newest record it was given, one write at a time, so that an earlier write that takes
// longer never lands after a later one. It lives on with the write under way.
class WrongEntryBlock::Writer : public std::enable_shared_from_this<Writer> {
 public:
  explicit Writer(std::shared_ptr<SecretStore> store) : store_(std::move(store)) {}

  void write(QString text) {
    pending_ = std::move(text);
    if (!writing_) {
      writing_ = true;
      runDetached(drain(shared_from_this()), "parental block record");
    }
  }

 private:
  static QCoro::Task<> drain(std::shared_ptr<Writer> self) {
    while (self->pending_) {
      QString text = *std::exchange(self->pending_, std::nullopt);
      try {
        auto writing = self->store_->write(blockKey(), std::move(text));
        co_await std::move(writing);
      } catch (const std::exception&) {
        // The count and the block still hold in memory, for this run of the program.
        qCWarning(secretsLog).noquote() << u"the count of wrong entries could not be stored:"
                                        << exceptionText(std::current_exception());
      }
    }
    self->writing_ = false;
  }

  std::shared_ptr<SecretStore> store_;
  std::optional<QString> pending_;
  bool writing_ = false;
};

WrongEntryBlock::WrongEntryBlock(std::shared_ptr<SecretStore> store,
                                 std::shared_ptr<const Clock> clock,
                                 std::shared_ptr<const MonotonicClock> monotonic)
    : clock_(std::move(clock)),
      monotonic_(std::move(monotonic)),
      store_(store),
      writer_(std::make_shared<Writer>(std::move(store))) {}

QCoro::Task<> WrongEntryBlock::restore() {
  if (restored_) {
    co_return;
  }
  auto reading = store_->read(blockKey());
  const std::optional<QString> text = co_await std::move(reading);
  if (restored_) {
    co_return;  // another reading came first
  }
  restored_ = true;
  if (text) {
    take(*text);
  }
}

void WrongEntryBlock::take(const QString& text) {
  JsonValue record;
  try {
    record = JsonValue::parse(text.toUtf8());
  } catch (const FormatError& error) {
    qCInfo(secretsLog).noquote() << u"the stored count of wrong entries is unreadable:"
                                 << error.text();
    return;
  }
  if (!record.isObject()) {
    return;
  }
  if (const JsonValue& misses = record[u"misses"]; misses.isInt()) {
    misses_ = std::max(misses_, int(std::clamp<qint64>(misses.toInt(), 0, kMissLimit - 1)));
  }
  const JsonValue& until = record[u"until"];
  const QDateTime end =
      until.isString() ? QDateTime::fromString(until.toString(), Qt::ISODateWithMs) : QDateTime();
  if (!end.isValid()) {
    return;
  }
  const milliseconds left =
      std::min(milliseconds(clock_->now().msecsTo(end)), milliseconds(kBlockSpan));
  if (left > milliseconds(0)) {
    blockedUntil_ = std::max(blockedUntil_.value_or(milliseconds(0)), monotonic_->elapsed() + left);
  }
}

milliseconds WrongEntryBlock::blockedFor() const {
  const milliseconds now = monotonic_->elapsed();
  return blockedUntil_ && now < *blockedUntil_ ? *blockedUntil_ - now : milliseconds(0);
}

void WrongEntryBlock::countMiss() {
  if (++misses_ >= kMissLimit) {
    misses_ = 0;
    blockedUntil_ = monotonic_->elapsed() + kBlockSpan;
  }
  save();
}

void WrongEntryBlock::forgetMisses() {
  if (std::exchange(misses_, 0) > 0) {
    save();
  }
}

void WrongEntryBlock::save() {
  JsonObject record{{u"misses"_s, qint64(misses_)}};
  if (const milliseconds left = blockedFor(); left > milliseconds(0)) {
    const QDateTime end = clock_->now().toUTC().addMSecs(left.count());
    record =
        JsonObject{{u"misses"_s, qint64(misses_)}, {u"until"_s, end.toString(Qt::ISODateWithMs)}};
  }
  writer_->write(writeJson(record));
}

}  // namespace zelvo
