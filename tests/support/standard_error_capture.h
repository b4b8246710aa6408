#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <stdexcept>

namespace zelvo::testing {

// Takes what the process writes to standard error, from its making until text() or its end,
// into a file of its own.
class StandardErrorCapture {
 public:
  StandardErrorCapture() {
    if (!file_.open()) {
      throw std::runtime_error("cannot make the file for standard error");
    }
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file_.handle(), STDERR_FILENO);
  }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
  ~StandardErrorCapture() { release(); }

  // Ends the capture and gives what was written.
  QByteArray text() {
    release();
    QFile written(file_.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
  }

 private:
  void release() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
    }
  }

  QTemporaryFile file_;
  int saved_ = -1;
};

}  // namespace zelvo::testing
