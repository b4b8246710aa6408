#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zelvo::testing {

// Sets an environment variable while it lives, as a user's shell would have, and puts back what
// was there before.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const QByteArray& value)
      : name_(name), previous_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~EnvironmentVariable() {
    if (wasSet_) {
      qputenv(name_, previous_);
    } else {
      qunsetenv(name_);
    }
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* name_;
  QByteArray previous_;
  bool wasSet_;
};

}  // namespace zelvo::testing
