#pragma once

#include <functional>
#include <utility>

#include "qcoro/qcorotask.h"

namespace zelvo {

// Lets a started task run on by itself: nothing waits for it. Its expected failures are its own to
// catch; any exception that still escapes it is a fault, reported as one warning in "zelvo.async"
// with `description` (a fixed text saying what the task was, such as "splash decision") and the
// exception's text, any address in it redacted. Then `onFault`, when given, brings the caller to a
// defined state; it runs only after a fault, on the task's thread, and must not throw.
void runDetached(QCoro::Task<> task, const char* description, std::function<void()> onFault = {});

// The same for a task with a result, which nobody reads.
template <typename T>
void runDetached(QCoro::Task<T> task, const char* description, std::function<void()> onFault = {}) {
  auto withoutResult = [](QCoro::Task<T> running) -> QCoro::Task<> { co_await std::move(running); };
  runDetached(withoutResult(std::move(task)), description, std::move(onFault));
}

}  // namespace zelvo
