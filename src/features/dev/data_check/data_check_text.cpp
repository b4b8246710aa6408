/*
 * Turns a step's outcome into report text: a detail with its elapsed time, or a caught exception
 * rethrown so that its type picks the wording.
 */
#include "features/dev/data_check/data_check_text.h"

#include <variant>

#include "core/failure/failure.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QString withElapsed(const QString& detail, qint64 milliseconds) {
  return detail + u" · "_s + QString::number(milliseconds) + u" ms"_s;
}

QString errorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ZelvoFailure& failure) {
    const QString message = std::visit(
        [](const auto& kind) -> QString {
          // A kind without a `message` member yields an empty string, so the failure's own text
          // stands without a trailing colon.
          if constexpr (requires { kind.message; }) {
            return kind.message;
          } else {
            return {};
          }
        },
        failure.kind());
    return message.isEmpty() ? failure.toString() : failure.toString() + u": "_s + message;
  } catch (const std::exception& other) {
    return QString::fromUtf8(other.what());
  } catch (...) {
    return u"unknown error"_s;
  }
}

}  // namespace zelvo
