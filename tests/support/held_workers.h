#pragma once

#include <QSemaphore>
#include <QThreadPool>

namespace zelvo::testing {

// Keeps every thread of the global pool busy until released, so that work handed to the pool
// waits: awaiting a finished future resumes at once, and a fast worker would otherwise finish
// before a test has looked at what stands while the work is under way.
class HeldWorkers {
 public:
  HeldWorkers() : threads_(QThreadPool::globalInstance()->maxThreadCount()) {
    for (int thread = 0; thread < threads_; ++thread) {
      QThreadPool::globalInstance()->start([this] { release_.acquire(); });
    }
  }
  HeldWorkers(const HeldWorkers&) = delete;
  HeldWorkers& operator=(const HeldWorkers&) = delete;
  ~HeldWorkers() { release(); }

  void release() {
    release_.release(threads_);
    threads_ = 0;
  }

 private:
  int threads_;
  QSemaphore release_;
};

}  // namespace zelvo::testing
