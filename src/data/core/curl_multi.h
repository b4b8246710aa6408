#pragma once

#include <QObject>
#include <QTimer>
#include <map>

namespace zelvo {

// A transfer that CurlMulti drives: told once when libcurl has finished it.
class CurlTransfer {
 public:
  // `curlCode` is libcurl's result (CURLcode). The transfer is still in the multi handle.
  virtual void transferDone(int curlCode) = 0;

 protected:
  ~CurlTransfer() = default;
};

// libcurl's multi interface on the event loop of the thread that made it: its sockets are watched
// with socket notifiers and its time-outs with a timer, so transfers run without a thread of their
// own. Connections (and TLS sessions) are kept between transfers and reused by later ones to the
// same server; a transfer removed before its end closes its connection.
//
// Each easy handle added must have a CurlTransfer as its CURLOPT_PRIVATE. Use from one thread.
class CurlMulti : public QObject {
 public:
  CurlMulti();
  ~CurlMulti() override;

  CurlMulti(const CurlMulti&) = delete;
  CurlMulti& operator=(const CurlMulti&) = delete;

  // `easy` is a CURL*, set up and not yet added.
  void add(void* easy);
  // Takes `easy` out: its transfer stops, unless it has finished.
  void remove(void* easy);

 private:
  struct Watch;

  static int onSocket(void* easy, int socket, int what, void* self, void* socketData);
  static int onTimer(void* multi, long timeoutMs, void* self);
  void watch(int socket, int what);
  void act(int socket, int events);
  void reportFinished();

  // The multi handle (CURLM*), made with the first transfer: libcurl is loaded only by then.
  void* handle();

  void* multi_ = nullptr;
  QTimer timer_;
  std::map<int, Watch> watches_;
};

}  // namespace zelvo
