#include "engine/termination_signals.h"

#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace zelvo::engine {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array<int, 2> kSignals{SIGTERM, SIGINT};

// The pipe's writing end, for the signal handler: a handler can reach nothing but such a value.
volatile std::sig_atomic_t signalPipe = -1;

void onSignal(int /*signal*/) {
  const int saved = errno;
  const char byte = 1;
  // Nothing to do when the pipe is full: a request is waiting already.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
  errno = saved;
}

}  // namespace

struct TerminationSignals::Handling {
  std::array<int, 2> pipe{-1, -1};
  // How each signal was handled before, for those handled here.
  std::array<std::optional<struct sigaction>, kSignals.size()> previous{};

  ~Handling() {
    for (std::size_t index = 0; index < kSignals.size(); ++index) {
      if (previous[index]) {
        ::sigaction(kSignals[index], &*previous[index], nullptr);
      }
    }
    signalPipe = -1;
    for (const int end : pipe) {
      if (end >= 0) {
        ::close(end);
      }
    }
  }
};

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)), handling_(std::make_unique<Handling>()) {
  if (::pipe2(handling_->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    return;  // the signals keep ending the process at once
  }
  signalPipe = handling_->pipe[1];
  notifier_ = std::make_unique<QSocketNotifier>(handling_->pipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    char bytes[16];
    while (::read(handling_->pipe[0], bytes, sizeof bytes) > 0) {
    }
    onRequest_();
  });
  struct sigaction action {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  // A second signal finds the default handling back and ends the process.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (std::size_t index = 0; index < kSignals.size(); ++index) {
    struct sigaction previous {};
    ::sigaction(kSignals[index], nullptr, &previous);
    // A signal the program was started to ignore stays ignored.
    if (previous.sa_handler != SIG_IGN && ::sigaction(kSignals[index], &action, nullptr) == 0) {
      handling_->previous[index] = previous;
    }
  }
}

#else

struct TerminationSignals::Handling {};

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)) {}

#endif

TerminationSignals::~TerminationSignals() {
  notifier_.reset();
  handling_.reset();
}

}  // namespace zelvo::engine
