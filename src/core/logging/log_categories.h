#pragma once

#include <QLoggingCategory>

namespace zelvo {

// The logging categories of the core layer. Every category of ours prints warnings and worse by
// default and the rest once a rule enables it, such as QT_LOGGING_RULES="zelvo.*=true". No line
// in any of them holds a password or an address with credentials: texts that may carry one go
// through redactAddresses (core/network/address_redaction.h) first.

// "zelvo.async": faults of tasks that run on by themselves.
Q_DECLARE_LOGGING_CATEGORY(asyncLog)
// "zelvo.failure": errors that no kind of failure recognised, folded into UnknownFailure.
Q_DECLARE_LOGGING_CATEGORY(failureLog)
// "zelvo.net": whether the device is online.
Q_DECLARE_LOGGING_CATEGORY(netLog)

}  // namespace zelvo
