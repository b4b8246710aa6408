#pragma once

#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <variant>

#include "qcoro/qcorofuture.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Runs one parse off the UI thread: `function(argument)` on a worker thread. The function is a
// plain function, so it can reach nothing but its argument; the argument is moved to the worker
// and the result moved back. Whatever the function throws is rethrown to the caller as the very
// same exception, so a ZelvoFailure keeps its kind and fields.
template <typename Result, typename Argument>
QCoro::Task<Result> runInBackground(Result (*function)(const Argument&), Argument argument) {
  using Outcome = std::variant<std::monostate, Result, std::exception_ptr>;
  auto outcome = std::make_shared<Outcome>();
  // The future is made before it is awaited: lambdas inside a co_await expression are
  // miscompiled by some GCC versions.
  const QFuture<void> work = QtConcurrent::run([function, outcome, argument = std::move(argument)] {
    try {
      outcome->template emplace<1>(function(argument));
    } catch (...) {
      outcome->template emplace<2>(std::current_exception());
    }
  });
  co_await work;
  if (auto* error = std::get_if<std::exception_ptr>(outcome.get())) {
    std::rethrow_exception(*error);
  }
  co_return std::move(std::get<Result>(*outcome));
}

}  // namespace zelvo
