#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "core/failure/failure.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Awaits `task` and turns whatever it throws into a ZelvoFailure: the one conversion at the point
// where an error leaves a service. A ZelvoFailure passes unchanged.
template <typename T>
QCoro::Task<T> withZelvoFailures(QCoro::Task<T> task) {
  std::exception_ptr error;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
      co_return;
    } else {
      T result = co_await std::move(task);
      co_return result;
    }
  } catch (...) {
    error = std::current_exception();
  }
  throw ZelvoFailure::from(error);
}

}  // namespace zelvo
