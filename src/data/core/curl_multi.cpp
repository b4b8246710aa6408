#include "data/core/curl_multi.h"

#include <QSocketNotifier>
#include <stdexcept>

#include "data/core/curl_api.h"

namespace zelvo {

namespace {

CURLM* multiOf(void* multi) {
  return static_cast<CURLM*>(multi);
}

}  // namespace

// The notifiers of one socket. A notifier may be gone while it is signalling, so it is disabled
// and deleted later rather than at once.
struct CurlMulti::Watch {
  QSocketNotifier* read = nullptr;
  QSocketNotifier* write = nullptr;

  static void drop(QSocketNotifier*& notifier) {
    if (notifier != nullptr) {
      notifier->setEnabled(false);
      notifier->deleteLater();
      notifier = nullptr;
    }
  }
};

CurlMulti::CurlMulti() {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti() {
  if (multi_ != nullptr) {
    curlApi().multiCleanup(multiOf(multi_));
  }
  for (auto& [socket, watch] : watches_) {
    Watch::drop(watch.read);
    Watch::drop(watch.write);
  }
}

void CurlMulti::add(void* easy) {
  curlApi().multiAddHandle(multiOf(handle()), static_cast<CURL*>(easy));
}

void CurlMulti::remove(void* easy) {
  curlApi().multiRemoveHandle(multiOf(multi_), static_cast<CURL*>(easy));
}

void* CurlMulti::handle() {
  if (multi_ != nullptr) {
    return multi_;
  }
  const CurlApi& curl = curlApi();
  multi_ = curl.multiInit();
  if (multi_ == nullptr) {
    throw std::runtime_error("libcurl cannot start");
  }
  curl.multiSetopt(multiOf(multi_), CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
  curl.multiSetopt(multiOf(multi_), CURLMOPT_SOCKETDATA, this);
  curl.multiSetopt(multiOf(multi_), CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
  curl.multiSetopt(multiOf(multi_), CURLMOPT_TIMERDATA, this);
  return multi_;
}

int CurlMulti::onSocket(void* /*easy*/, int socket, int what, void* self, void* /*socketData*/) {
  static_cast<CurlMulti*>(self)->watch(socket, what);
  return 0;
}

int CurlMulti::onTimer(void* /*multi*/, long timeoutMs, void* self) {
  QTimer& timer = static_cast<CurlMulti*>(self)->timer_;
  if (timeoutMs < 0) {
    timer.stop();
  } else {
    timer.start(int(timeoutMs));
  }
  return 0;
}

void CurlMulti::watch(int socket, int what) {
  if (what == CURL_POLL_REMOVE) {
    const auto found = watches_.find(socket);
    if (found != watches_.end()) {
      Watch::drop(found->second.read);
      Watch::drop(found->second.write);
      watches_.erase(found);
    }
    return;
  }
  Watch& watch = watches_[socket];
  const auto follow = [this, socket](QSocketNotifier*& notifier, bool wanted,
                                     QSocketNotifier::Type type, int events) {
    if (!wanted) {
      Watch::drop(notifier);
      return;
    }
    if (notifier == nullptr) {
      notifier = new QSocketNotifier(socket, type, this);
      connect(notifier, &QSocketNotifier::activated, this,
              [this, socket, events] { act(socket, events); });
    }
  };
  follow(watch.read, what == CURL_POLL_IN || what == CURL_POLL_INOUT, QSocketNotifier::Read,
         CURL_CSELECT_IN);
  follow(watch.write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT, QSocketNotifier::Write,
         CURL_CSELECT_OUT);
}

void CurlMulti::act(int socket, int events) {
  int running = 0;
  curlApi().multiSocketAction(multiOf(multi_), socket, events, &running);
  reportFinished();
}

void CurlMulti::reportFinished() {
  int left = 0;
  while (CURLMsg* message = curlApi().multiInfoRead(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    char* transfer = nullptr;
    curlApi().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The message is only valid until the handle is removed, which the transfer may do.
    const CURLcode result = message->data.result;
    reinterpret_cast<CurlTransfer*>(transfer)->transferDone(int(result));
  }
}

}  // namespace zelvo
