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

// Keeps the program to one running instance per data folder. A lock file in the data folder tells
// whether an instance runs on it, whatever runtime folder each start was given, since two
// instances over one folder would overwrite each other's files. A local socket, in a folder
// private to the user (the session's runtime folder), carries a second start's one request,
// "raise", to the first.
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
    // The lock file cannot be made: run anyway, unguarded.
    unguarded,
  };

  // A connection that has not sent its whole request this long after it came is closed.
  static constexpr std::chrono::milliseconds kRequestTimeout{3000};
  // Connections waiting for their request at one time; one more is closed at once.
  static constexpr int kMostPendingConnections = 8;

  // `lockPath` is the lock file, `socketPath` the socket the first instance listens on.
  SingleInstance(const QString& lockPath, QString socketPath);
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
  // Whether the first instance took the request.
  bool askToRaise() const;
  // Waits for a later start's request on a new connection, for kRequestTimeout at most.
  void serve(QLocalSocket* socket, const std::function<void()>& raise, Scheduler& scheduler);
  // Ends a connection for good, whether it sent its request or not.
  void close(QLocalSocket* socket);

  QString socketPath_;
  QLockFile lock_;
  // The connections still waiting for their request, each with its time limit.
  std::map<QLocalSocket*, TimerHandle> pending_;
  std::unique_ptr<QLocalServer> server_;
};

// What a start does about other instances: ends at once when another one runs on `dataFolder`;
// otherwise runs, guarded by `instance` when the lock file can be made in the data folder (made,
// open to its owner alone, when missing). Each start says on standard error, in one line, what it
// could not do: guard the folder, or bring the running instance forward. The socket lies in the
// session's runtime folder, named after the data folder, so that instances over other data
// folders keep their own; without a runtime folder no later start can bring the window forward.
struct InstanceGuard {
  bool anotherRuns = false;
  std::unique_ptr<SingleInstance> instance;
};
InstanceGuard guardThisInstance(const QString& dataFolder);

}  // namespace zelvo::runner
