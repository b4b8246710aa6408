#include "data/core/network_thread.h"

#include <QMetaObject>
#include <utility>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "data/core/log_categories.h"

namespace zelvo {

// The thread's side: owns the client and counts the jobs under way, so that closing waits for
// them.
class NetworkThread::Host : public QObject {
 public:
  explicit Host(HttpClientOptions options) : options_(options) {}

  // On the thread, before any job.
  void open() { http_ = std::make_shared<HttpClient>(options_); }

  QCoro::Task<> run(Job job) {
    ++running_;
    try {
      auto task = job(http_, this);
      co_await std::move(task);
    } catch (...) {
      // A job reports its own failures: what escapes it is a fault, which must not stop the count.
      qCWarning(httpLog).noquote()
          << u"a network job failed:" << exceptionText(std::current_exception());
    }
    --running_;
    if (closing_ && running_ == 0) {
      finish();
    }
  }

  void close() {
    closing_ = true;
    http_->close();
    if (running_ == 0) {
      finish();
    }
  }

 private:
  void finish() {
    http_.reset();
    thread()->quit();
  }

  HttpClientOptions options_;
  std::shared_ptr<HttpClient> http_;
  int running_ = 0;
  bool closing_ = false;
};

NetworkThread::NetworkThread(HttpClientOptions options) : host_(new Host(options)) {
  thread_.setObjectName(QStringLiteral("zelvo-network"));
  host_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, host_, &QObject::deleteLater);
  thread_.start();
  QMetaObject::invokeMethod(
      host_, [host = host_] { host->open(); }, Qt::QueuedConnection);
}

NetworkThread::~NetworkThread() {
  QMetaObject::invokeMethod(
      host_, [host = host_] { host->close(); }, Qt::QueuedConnection);
  thread_.wait();
}

void NetworkThread::start(Job job) {
  QMetaObject::invokeMethod(
      host_,
      [host = host_, job = std::move(job)] { runDetached(host->run(job), "network thread job"); },
      Qt::QueuedConnection);
}

}  // namespace zelvo
