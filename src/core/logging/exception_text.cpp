#include "core/logging/exception_text.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "core/failure/failure.h"
#include "core/network/address_redaction.h"

namespace zelvo {
namespace {

// The type's name as written in the source where the compiler can say it, else as it is stored.
QString typeName(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status == 0 && readable) {
    return QString::fromUtf8(readable.get());
  }
#endif
  return QString::fromUtf8(type.name());
}

QString rawText(const std::exception_ptr& error) {
  if (!error) {
    return QStringLiteral("nothing was thrown");
  }
  try {
    std::rethrow_exception(error);
  } catch (const ZelvoFailure& failure) {
    return failure.toString();
  } catch (const std::exception& other) {
    return typeName(typeid(other)) + u": " + QString::fromUtf8(other.what());
  } catch (...) {
    return QStringLiteral("a value that is not a std::exception");
  }
}

}  // namespace

QString exceptionText(const std::exception_ptr& error, const QString& openedAddress) {
  return redactAddresses(rawText(error), openedAddress);
}

QString failureText(const ZelvoFailure& failure, const QString& openedAddress) {
  return redactAddresses(failure.toString(), openedAddress);
}

}  // namespace zelvo
