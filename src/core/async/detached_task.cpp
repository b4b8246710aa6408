#include "core/async/detached_task.h"

#include <exception>
#include <utility>

#include "core/logging/exception_text.h"
#include "core/logging/log_categories.h"

namespace zelvo {
namespace {

// Catches everything, so that nothing it throws is left in a task that nobody awaits.
QCoro::Task<> watch(QCoro::Task<> task, const char* description, std::function<void()> onFault) {
  try {
    co_await std::move(task);
    co_return;
  } catch (...) {
    qCWarning(asyncLog).noquote() << description << u"failed:"
                                  << exceptionText(std::current_exception());
  }
  if (onFault) {
    onFault();
  }
}

}  // namespace

void runDetached(QCoro::Task<> task, const char* description, std::function<void()> onFault) {
  auto watching = watch(std::move(task), description, std::move(onFault));
}

}  // namespace zelvo
