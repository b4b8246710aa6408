#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "qcoro/qcorotask.h"

namespace zelvo::testing {

// Runs the event loop until the task completes; returns its result or rethrows its exception.
template <typename T>
T waitFor(QCoro::Task<T> task) {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  QEventLoop loop;
  std::optional<Stored> result;
  std::exception_ptr error;
  bool finished = false;
  auto drive = [&]() -> QCoro::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        result.emplace();
      } else {
        result.emplace(co_await std::move(task));
      }
    } catch (...) {
      error = std::current_exception();
    }
    finished = true;
    loop.quit();
  };
  auto driver = drive();
  if (!finished) {
    loop.exec();
  }
  if (error) {
    std::rethrow_exception(error);
  }
  if constexpr (!std::is_void_v<T>) {
    return std::move(*result);
  }
}

// Runs the event loop until `condition()` holds, for work that other threads finish; gives up after
// a minute and returns whether it held (a sanitizer build on a busy machine can be that slow).
// Sleeps until an event arrives rather than spinning, and looks again every few milliseconds: a
// condition on what another thread changes may come true without any event reaching this one.
template <typename Condition>
bool waitUntil(Condition condition) {
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(60'000);
  QTimer lookAgain;
  lookAgain.start(5);
  while (!condition() && deadline.isActive()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return condition();
}

}  // namespace zelvo::testing
