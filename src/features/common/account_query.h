#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/async/observable.h"
#include "data/db/watched_query.h"

namespace zelvo {

// The live result of one query over the active account's rows, in the shape a screen shows:
// the query runs for the active account (the empty text when none is active, which matches no
// row), again after every write to the tables it reads, and afresh for the new account when the
// user switches. The value is none until the current account's first result; a result from an
// account that is no longer active never shows. changed() tells of every result that differs from
// the last, every failure and every reset.
template <typename Rows, typename Result = Rows>
class AccountQuery final : public ObservableBase {
 public:
  using Query = std::unique_ptr<db::WatchedQuery<Rows>>;
  // Opens the query for an account; no query stands for the empty result, given at once.
  using Open = std::function<Query(const QString& accountId)>;
  // Turns the query's rows into the value.
  using Shape = std::function<Result(const Rows&)>;

  AccountQuery(
      std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId, Open open,
      Shape shape = [](const Rows& rows) { return Result(rows); })
      : activeAccountId_(std::move(activeAccountId)),
        open_(std::move(open)),
        shape_(std::move(shape)) {
    activeAccountId_->watch(this, [this](const std::optional<QString>&) { reopen(); });
  }

  // The current account's last result; none while its first run is under way.
  const std::optional<Result>& value() const { return value_; }
  // The failure of the last run, if it failed; the last result stays.
  std::exception_ptr error() const { return error_; }

  // Opens the query afresh, for a change of what the query reads beyond the account (a setting).
  void reopen() {
    query_ = open_(activeAccountId_->value().value_or(QString()));
    value_ = query_ ? std::nullopt : std::optional<Result>(Result());
    error_ = nullptr;
    if (query_) {
      connect(query_.get(), &ObservableBase::changed, this, [this] { take(); });
    }
    Q_EMIT changed();
  }

 private:
  // Takes the query's latest run. A result equal to the last one tells no one: a write to a table
  // that the query reads need not change its rows (a sync rewriting the catalogue).
  void take() {
    std::exception_ptr error = query_->error();
    std::optional<Result> next =
        error || !query_->value() ? value_ : std::optional<Result>(shape_(*query_->value()));
    if (!error && !error_ && next == value_) {
      return;
    }
    error_ = std::move(error);
    value_ = std::move(next);
    Q_EMIT changed();
  }

  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  Open open_;
  Shape shape_;
  Query query_;
  std::optional<Result> value_;
  std::exception_ptr error_;
};

// The query's value, or an empty one while it has none (loading, failed first, or no query):
// what a screen shows of a list that has not arrived.
template <typename Value, typename Result>
const Result& valueOr(const std::shared_ptr<AccountQuery<Value, Result>>& query) {
  static const Result empty;
  return query && query->value() ? *query->value() : empty;
}

}  // namespace zelvo
