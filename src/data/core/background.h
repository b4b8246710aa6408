#pragma once

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "qcoro/qcorofuture.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Runs `work()` on a thread of `pool` and resumes the awaiting coroutine on its own thread with
// the result, which is moved, not copied. Whatever `work` throws is rethrown to the caller as the
// very same exception.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
QCoro::Task<Result> runOnPool(QThreadPool* pool, Work work) {
  using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
  using Outcome = std::variant<std::monostate, Stored, std::exception_ptr>;
  auto outcome = std::make_shared<Outcome>();
  // The future is made before it is awaited: lambdas inside a co_await expression are
  // miscompiled by some GCC versions.
  const QFuture<void> done = QtConcurrent::run(pool, [outcome, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
        outcome->template emplace<1>();
      } else {
        outcome->template emplace<1>(work());
      }
    } catch (...) {
      outcome->template emplace<2>(std::current_exception());
    }
  });
  co_await done;
  if (auto* error = std::get_if<std::exception_ptr>(outcome.get())) {
    std::rethrow_exception(*error);
  }
  if constexpr (!std::is_void_v<Result>) {
    co_return std::move(std::get<1>(*outcome));
  }
}

// Runs one parse off the UI thread: `function(argument)` on a worker thread. The function is a
// plain function, so it can reach nothing but its argument; the argument is moved to the worker
// and the result moved back. Whatever the function throws is rethrown to the caller as the very
// same exception, so a ZelvoFailure keeps its kind and fields.
template <typename Result, typename Argument>
QCoro::Task<Result> runInBackground(Result (*function)(const Argument&), Argument argument) {
  return runOnPool(QThreadPool::globalInstance(),
                   [function, argument = std::move(argument)] { return function(argument); });
}

}  // namespace zelvo
