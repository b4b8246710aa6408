#pragma once

#include <QEventLoop>
#include <exception>
#include <optional>
#include <utility>

#include "qcoro/qcorotask.h"

namespace zelvo::testing {

// Runs the event loop until the task completes; returns its result or rethrows its exception.
template <typename T>
T waitFor(QCoro::Task<T> task) {
  QEventLoop loop;
  std::optional<T> result;
  std::exception_ptr error;
  bool finished = false;
  auto drive = [&]() -> QCoro::Task<> {
    try {
      result.emplace(co_await std::move(task));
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
  return std::move(*result);
}

}  // namespace zelvo::testing
