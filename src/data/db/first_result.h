#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "core/async/observable.h"
#include "data/db/watched_query.h"
#include "qcoro/qcorosignal.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The first result of a watched query, which the task owns; its first failure is thrown instead.
template <typename Result>
QCoro::Task<Result> firstResultOf(std::unique_ptr<db::WatchedQuery<Result>> query) {
  while (!query->value() && !query->error()) {
    co_await qCoro(query.get(), &ObservableBase::changed);
  }
  if (query->error()) {
    std::rethrow_exception(query->error());
  }
  co_return *query->value();
}

}  // namespace zelvo
