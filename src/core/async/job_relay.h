#pragma once

#include <QObject>
#include <QtGlobal>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "core/async/job_stream.h"
#include "core/async/thread_mailbox.h"
#include "core/failure/failure.h"

namespace zelvo {

// Brings long jobs that run on another thread back to the thread that made the relay.
//
// A stream is not shared between threads: the job's thread listens to the job's own stream and
// posts each event, and at the end the failure or the close, to a mailbox; this thread takes them
// on a later turn of its event loop and adds them, in the same order, to the stream the caller
// holds. So the caller's stream keeps the JobStream contract: it keeps what arrives until it is
// listened to, and the job runs to its end whether or not anyone listens.
//
// Make, use and destroy the relay on one thread. Once it is destroyed, jobs still under way run on
// but nothing more of them arrives.
template <typename Event>
class JobRelay {
  struct Ended {
    std::optional<ZelvoFailure> failure;
  };
  using Message = std::variant<Event, Ended>;
  using Mailbox = ThreadMailbox<Message>;

 public:
  // The job's end of one relayed stream, handed to the job's thread.
  class Feed {
   public:
    // On the job's thread: listens to the job's stream with `context`, an object of that thread,
    // and passes on everything it hears.
    void follow(JobStream<Event> stream, QObject* context) && {
      auto failure = std::make_shared<std::optional<ZelvoFailure>>();
      stream.listen(
          context,
          {
              .onEvent = [mailbox = mailbox_](const Event& event) { mailbox->post(event); },
              .onError = [failure](const ZelvoFailure& error) { *failure = error; },
              .onDone = [mailbox = mailbox_, failure] { mailbox->post(Ended{*failure}); },
          });
      mailbox_.reset();
    }

   private:
    friend class JobRelay;
    explicit Feed(std::shared_ptr<Mailbox> mailbox) : mailbox_(std::move(mailbox)) {}

    std::shared_ptr<Mailbox> mailbox_;
  };

  JobRelay() = default;
  ~JobRelay() {
    for (auto& [id, route] : routes_) {
      route.mailbox->detach();
    }
  }

  JobRelay(const JobRelay&) = delete;
  JobRelay& operator=(const JobRelay&) = delete;

  // A stream on this thread, and the feed that fills it from the job's thread.
  std::pair<Feed, JobStream<Event>> open() {
    auto [sink, stream] = JobStream<Event>::create();
    const quint64 id = nextId_++;
    auto mailbox = std::make_shared<Mailbox>(
        &inbox_, [this, id](const Message& message) { pass(id, message); });
    routes_.emplace(id, Route{.sink = std::move(sink), .mailbox = mailbox});
    return {Feed(std::move(mailbox)), std::move(stream)};
  }

 private:
  struct Route {
    JobSink<Event> sink;
    std::shared_ptr<Mailbox> mailbox;
  };

  // On this thread, from a mailbox's delivery to the inbox, so the relay is there.
  void pass(quint64 id, const Message& message) {
    const auto route = routes_.find(id);
    if (route == routes_.end()) {
      return;
    }
    if (const Event* event = std::get_if<Event>(&message)) {
      route->second.sink.add(*event);
      return;
    }
    const Ended& ended = std::get<Ended>(message);
    if (ended.failure) {
      route->second.sink.addError(*ended.failure);
    } else {
      route->second.sink.close();
    }
    routes_.erase(route);
  }

  // Where the mailboxes deliver. Declared after the routes, so it goes first: deliveries still
  // queued for it go with it.
  std::map<quint64, Route> routes_;
  QObject inbox_;
  quint64 nextId_ = 0;
};

}  // namespace zelvo
