#pragma once

#include <QString>
#include <concepts>
#include <string>
#include <utility>
#include <variant>

#include "core/failure/failure.h"
#include "qcoro/qcorotask.h"
#include "support/wait_for.h"

namespace zelvo::testing {

using namespace Qt::Literals::StringLiterals;

// The kind's name followed by its fields, so that tables can state the expected failure as one
// readable text and a mismatch shows every field.
inline std::string summary(const ZelvoFailure& failure) {
  return std::visit(
      [](const auto& kind) {
        std::string text = kind.kName;
        if constexpr (requires { kind.statusCode; }) {
          text += " status=" + std::to_string(kind.statusCode);
        }
        if constexpr (requires { kind.message; }) {
          text += " message=" + kind.message.toStdString();
        }
        if constexpr (requires { kind.host; }) {
          text += " host=" + kind.host.value_or(u"<none>"_s).toStdString();
        }
        return text;
      },
      failure.kind());
}

// The failure a task ends with, as summary() writes it (any other error as ZelvoFailure::from
// converts it), or "no failure".
template <typename T>
std::string failureOf(QCoro::Task<T> task) {
  try {
    zelvo::testing::waitFor(std::move(task));
  } catch (...) {
    return summary(ZelvoFailure::from(std::current_exception()));
  }
  return "no failure";
}

// The failure a call throws, as summary() writes it, or "no failure".
template <std::invocable Call>
std::string failureOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const ZelvoFailure& failure) {
    return summary(failure);
  }
  return "no failure";
}

}  // namespace zelvo::testing
