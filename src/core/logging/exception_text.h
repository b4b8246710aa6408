#pragma once

#include <QString>
#include <exception>

namespace zelvo {

class ZelvoFailure;

// What was thrown, as a log line may hold it: the failure's text for a ZelvoFailure; the type and
// the what() of a std::exception ("std::runtime_error: disk full"); a fixed text for anything
// else. Every address in it is redacted and every credential of `openedAddress` masked, as
// redactAddresses does.
QString exceptionText(const std::exception_ptr& error, const QString& openedAddress = {});

// The failure's text, redacted as exceptionText does.
QString failureText(const ZelvoFailure& failure, const QString& openedAddress = {});

}  // namespace zelvo
