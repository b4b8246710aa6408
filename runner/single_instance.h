#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "core/time/scheduler.h"

namespace zelvo::runner {

// Keeps the program to one running instance per user session. It works in a folder private to the
// user (the runtime folder): a lock file tells whether an instance runs, and a local socket beside
// it carries a second start's one request, "raise", to it.
//
//   claim() before the GUI application exists; then, in the first instance, listen() once the
//   event loop can serve the socket.
class SingleInstance {
 public:
  enum class Claim {
    // This is the only instance: run, and listen().
    first,
    // Another instance holds the lock; it was asked to raise its window if it listens yet. Exit 0.
    second,
    // The folder cannot hold a lock: run anyway, unguarded.
    unguarded,
  };

  // A connection that has not sent its whole request this long after it came is closed.
  static constexpr std::chrono::milliseconds kRequestTimeout{3000};
  // Connections waiting for their request at one time; one more is closed at once.
  static constexpr int kMostPendingConnections = 8;

  explicit SingleInstance(QString folder);
  ~SingleInstance();

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Claim claim();
  // Serves later starts: `raise` runs on the event loop for each request. False when the socket
  // cannot be made (later starts then just exit).
  bool listen(std::function<void()> raise, std::shared_ptr<Scheduler> scheduler);

  // The runtime folder of the user's session, or empty when there is none that can be written.
  static QString runtimeFolder();

 private:
  QString socketPath() const;
  void askToRaise() const;
  // Waits for a later start's request on a new connection, for kRequestTimeout at most.
  void serve(QLocalSocket* socket, const std::function<void()>& raise, Scheduler& scheduler);
  // Ends a connection for good, whether it sent its request or not.
  void close(QLocalSocket* socket);

  QString folder_;
  QLockFile lock_;
  // The connections still waiting for their request, each with its time limit.
  std::map<QLocalSocket*, TimerHandle> pending_;
  std::unique_ptr<QLocalServer> server_;
};

// What a start does about other instances: ends at once when another one runs; otherwise runs,
// guarded by `instance` when the session has a private runtime folder (unguarded it says so on
// standard error).
struct InstanceGuard {
  bool anotherRuns = false;
  std::unique_ptr<SingleInstance> instance;
};
InstanceGuard guardThisInstance();

}  // namespace zelvo::runner
