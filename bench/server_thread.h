#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <memory>
#include <type_traits>

namespace zelvo::bench {

// A loopback server made, run and destroyed on a thread of its own, as a real server runs
// elsewhere: on the thread that draws, its work would count in the frames being measured.
//
//   const ServerThread<PosterServer> posters;
//   const QString base = posters.read([](const PosterServer& server) { return server.base(); });
template <typename Server>
class ServerThread {
 public:
  ServerThread() {
    anchor_.moveToThread(&thread_);
    thread_.start();
    onServerThread([this] { server_ = std::make_unique<Server>(); });
  }
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  ~ServerThread() {
    onServerThread([this] { server_.reset(); });
    thread_.quit();
    thread_.wait();
  }

  // What `reading` returns from the server, called on the server's thread.
  template <typename Reading>
  std::invoke_result_t<Reading, const Server&> read(Reading reading) const {
    std::invoke_result_t<Reading, const Server&> result{};
    onServerThread([&] { result = reading(std::as_const(*server_)); });
    return result;
  }

 private:
  template <typename Call>
  void onServerThread(Call call) const {
    QMetaObject::invokeMethod(&anchor_, call, Qt::BlockingQueuedConnection);
  }

  QThread thread_;
  mutable QObject anchor_;
  std::unique_ptr<Server> server_;
};

}  // namespace zelvo::bench
