#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "qcoro/qcorotask.h"
#include "support/wait_until.h"

namespace zelvo::testing {
namespace detail {

template <typename T>
using Awaited = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What a wait learns of its task. Shared with the coroutine that drives the task, which outlives a
// wait that ran out.
template <typename T>
struct AwaitedTask {
  QEventLoop loop;
  std::optional<Awaited<T>> result;
  std::exception_ptr error;
  bool finished = false;
};

template <typename T>
QCoro::Task<> driveTo(QCoro::Task<T> task, std::shared_ptr<AwaitedTask<T>> awaited) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
      awaited->result.emplace();
    } else {
      awaited->result.emplace(co_await std::move(task));
    }
  } catch (...) {
    awaited->error = std::current_exception();
  }
  awaited->finished = true;
  awaited->loop.quit();
}

}  // namespace detail

// Runs the event loop until the task completes; returns its result or rethrows its exception. A
// task that has not completed after `limit` fails the test: the wait throws, saying so.
template <typename T>
T waitFor(QCoro::Task<T> task, std::chrono::milliseconds limit = kWaitLimit) {
  auto awaited = std::make_shared<detail::AwaitedTask<T>>();
  auto driver = detail::driveTo(std::move(task), awaited);
  if (!awaited->finished) {
    QTimer::singleShot(limit, &awaited->loop, [&loop = awaited->loop] { loop.quit(); });
    awaited->loop.exec();
  }
  if (!awaited->finished) {
    throw std::runtime_error("the awaited task had not completed after " +
                             std::to_string(limit.count()) + " ms");
  }
  if (awaited->error) {
    std::rethrow_exception(awaited->error);
  }
  if constexpr (!std::is_void_v<T>) {
    return std::move(*awaited->result);
  }
}

}  // namespace zelvo::testing
