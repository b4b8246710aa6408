#pragma once

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <deque>
#include <utility>

namespace zelvo {

// Lets at most `limit` pieces of work run at once: each awaits a slot and holds it while it
// runs; the others wait in the order they asked and start on a later turn of the event loop as
// slots come free. One thread, like the work it paces.
//
//   ConcurrencyLimit::Slot slot = co_await limit.slot();
//   if (!slot) co_return ...;  // the limit went away while waiting
class ConcurrencyLimit final : public QObject {
 public:
  // A held slot, given back when it goes; empty when the limit was destroyed before one came free.
  class Slot {
   public:
    Slot() = default;
    explicit Slot(ConcurrencyLimit* owner) : owner_(owner) {}
    Slot(Slot&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
    Slot& operator=(Slot&& other) noexcept;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot();

    explicit operator bool() const { return !owner_.isNull(); }

   private:
    QPointer<ConcurrencyLimit> owner_;
  };

  class Awaiter {
   public:
    explicit Awaiter(ConcurrencyLimit& owner) : owner_(&owner) {}
    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiter);
    Slot await_resume();

   private:
    QPointer<ConcurrencyLimit> owner_;
    bool granted_ = false;
  };

  explicit ConcurrencyLimit(int limit, QObject* parent = nullptr);
  ~ConcurrencyLimit() override;

  Awaiter slot() { return Awaiter(*this); }

  int running() const { return running_; }
  // The most that ever ran at once.
  int mostRunning() const { return mostRunning_; }
  qsizetype waiting() const { return static_cast<qsizetype>(waiting_.size()); }

 private:
  struct Waiter {
    std::coroutine_handle<> handle;
    bool granted = false;
  };

  void take();
  void giveBack();
  void grant();
  void wakeGranted();

  int limit_;
  int running_ = 0;
  int mostRunning_ = 0;
  // In the order they asked; those granted a slot are always the first ones, and are woken on a
  // later turn, so that a slot given back inside a resumption never nests resumptions.
  std::deque<Waiter> waiting_;
  bool wakeQueued_ = false;
  bool closing_ = false;
};

}  // namespace zelvo
