#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "data/core/http_client.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// A thread of its own, with an event loop and an HttpClient that is made, used and destroyed
// there, for network jobs that must not wait for the UI thread: while a frame holds the UI thread,
// a socket read there waits too.
//
// A job is a coroutine started on the thread with the client and a context object of the thread
// (to listen to streams with); it runs there to its end and reports through what it captured, for
// instance a JobRelay's feed. The client outlives every job.
//
// Destroying the thread (never from a job) closes the client, so that each request under way ends
// as cancelled and each later one is refused; waits for the jobs to end, then destroys the client
// and joins the thread. A job must therefore end once its requests fail.
class NetworkThread {
 public:
  using Job = std::function<QCoro::Task<>(std::shared_ptr<HttpClient> http, QObject* context)>;

  explicit NetworkThread(HttpClientOptions options = {});
  ~NetworkThread();

  NetworkThread(const NetworkThread&) = delete;
  NetworkThread& operator=(const NetworkThread&) = delete;

  // Starts `job` on the thread, on a later turn of its event loop. What the job throws is dropped:
  // a job reports its own failures.
  void start(Job job);

 private:
  class Host;

  QThread thread_;
  Host* host_;  // lives on the thread and is deleted there as the thread finishes
};

}  // namespace zelvo
