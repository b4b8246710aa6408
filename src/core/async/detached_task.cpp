#include "core/async/detached_task.h"

#include <exception>
#include <utility>

#include "core/async/async_log.h"
#include "core/network/address_redaction.h"

namespace zelvo {
namespace {

void reportFault(const char* description, const QString& text) {
  qCWarning(asyncLog).noquote() << description << u"failed:" << redactAddresses(text);
}

// Catches everything, so that nothing it throws is left in a task that nobody awaits.
QCoro::Task<> watch(QCoro::Task<> task, const char* description, std::function<void()> onFault) {
  try {
    co_await std::move(task);
    co_return;
  } catch (const std::exception& error) {
    reportFault(description, QString::fromUtf8(error.what()));
  } catch (...) {
    reportFault(description, QStringLiteral("an exception that is not a std::exception"));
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
