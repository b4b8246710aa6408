#pragma once

#include <QString>
#include <string>
#include <variant>

#include "data/core/failure.h"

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

}  // namespace zelvo::testing
