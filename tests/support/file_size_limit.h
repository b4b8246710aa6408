#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace zelvo::testing {

// Makes every write of this process past the first `bytes` of a file fail for the life of the
// object, as it does on a full disk: a write that crosses the limit is cut short and the next one
// fails. The kernel's file size limit does it, so it needs no privileges and reaches every
// thread; the signal that the kernel raises with it is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) {
      throw std::runtime_error("cannot read the file size limit");
    }
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, previous_.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      std::signal(SIGXFSZ, previousHandler_);
      throw std::runtime_error("cannot set the file size limit");
    }
  }

  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace zelvo::testing
