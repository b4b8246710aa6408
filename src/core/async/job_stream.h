#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/failure/failure.h"

namespace zelvo {

// The output of a long job (catalogue sync, guide refresh, connection test): a single-subscriber
// stream of events that ends once, either normally or with one failure.
//
// The job keeps the JobSink and runs to its end whether or not anyone listens; the caller gets the
// JobStream at once. Events are kept until the stream is listened to, then delivered in order, each
// on a later turn of the listener's event loop, never from inside add(). A listener that goes away
// (its context object is destroyed, or it cancels) receives nothing more, and what the job emits
// afterwards is dropped.
template <typename Event>
class JobStream {
 public:
  struct Listener {
    std::function<void(const Event&)> onEvent;
    std::function<void(const ZelvoFailure&)> onError = {};  // the stream ends after an error
    std::function<void()> onDone = {};                      // after the last event or the error
  };

 private:
  struct State {
    std::deque<Event> pending;
    bool ended = false;                   // the sink has closed the stream or failed it
    std::optional<ZelvoFailure> failure;  // how it ended, when it failed
    bool endDelivered = false;
    bool listened = false;   // listen() was called
    bool cancelled = false;  // the listener left
    bool deliveryScheduled = false;
    QPointer<QObject> context;
    Listener listener;

    bool hasUndelivered() const { return !pending.empty() || (ended && !endDelivered); }
  };

 public:
  // The producing end, kept by the job.
  class Sink {
   public:
    void add(Event event) {
      if (!state_->ended && !state_->cancelled) {
        state_->pending.push_back(std::move(event));
        scheduleDelivery(state_);
      }
    }
    // Ends the stream with a failure.
    void addError(ZelvoFailure failure) { end(std::move(failure)); }
    // Ends the stream normally.
    void close() { end(std::nullopt); }

   private:
    friend class JobStream;
    explicit Sink(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void end(std::optional<ZelvoFailure> failure) {
      if (!state_->ended) {
        state_->ended = true;
        state_->failure = std::move(failure);
        scheduleDelivery(state_);
      }
    }
    std::shared_ptr<State> state_;
  };

  static std::pair<Sink, JobStream> create() {
    auto state = std::make_shared<State>();
    return {Sink(state), JobStream(state)};
  }

  // Starts delivery to the listener on the context object's thread. A stream has one listener
  // in its life: listening twice throws std::logic_error.
  void listen(QObject* context, Listener listener) {
    if (state_->listened) {
      throw std::logic_error("a job stream has one listener");
    }
    state_->listened = true;
    state_->context = context;
    state_->listener = std::move(listener);
    scheduleDelivery(state_);
  }

  // The listener leaves: nothing more is delivered; the job goes on.
  void cancel() {
    state_->cancelled = true;
    state_->pending.clear();
  }

 private:
  explicit JobStream(std::shared_ptr<State> state) : state_(std::move(state)) {}

  static void scheduleDelivery(const std::shared_ptr<State>& state) {
    if (!state->listened || state->cancelled || state->deliveryScheduled ||
        !state->hasUndelivered()) {
      return;
    }
    if (state->context.isNull()) {
      state->cancelled = true;
      state->pending.clear();
      return;
    }
    state->deliveryScheduled = true;
    QMetaObject::invokeMethod(
        state->context.data(), [state] { deliver(*state); }, Qt::QueuedConnection);
  }

  static void deliver(State& state) {
    state.deliveryScheduled = false;
    while (!state.pending.empty() && !state.cancelled) {
      const Event event = std::move(state.pending.front());
      state.pending.pop_front();
      state.listener.onEvent(event);
    }
    if (!state.ended || state.endDelivered || state.cancelled) {
      return;
    }
    state.endDelivered = true;
    if (state.failure && state.listener.onError) {
      state.listener.onError(*state.failure);
    }
    if (state.listener.onDone) {
      state.listener.onDone();
    }
  }

  std::shared_ptr<State> state_;
};

template <typename Event>
using JobSink = typename JobStream<Event>::Sink;

}  // namespace zelvo
