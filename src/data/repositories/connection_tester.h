#pragma once

#include <QList>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <optional>

#include "core/async/job_relay.h"
#include "core/async/job_stream.h"
#include "core/failure/failure.h"
#include "core/time/clock.h"
#include "data/core/network_thread.h"
#include "data/credentials/account_credentials.h"
#include "data/models/catalog_records.h"
#include "data/sources/playlist/playlist_files.h"
#include "data/sources/xtream/xtream_account_info.h"

namespace zelvo {

// The steps of an account test, in the order they run.
enum class TestStepId {
  reach,     // the server answered: the Xtream login, or the playlist address's response headers
  signIn,    // the Xtream server accepted the user name and password
  download,  // the playlist body was received
  read,      // the playlist was parsed into a catalogue
  guide,     // the guide address answered with something that looks like XMLTV
};

enum class TestStepState { waiting, running, done, failed, skipped };

// What changes in a step; a field left empty keeps the step's value, so a measure once set stays.
struct TestStepChange {
  std::optional<TestStepState> state;
  std::optional<std::chrono::milliseconds> latency;
  std::optional<qint64> bytes;
  std::optional<qint64> count;
  std::optional<qint64> total;
  std::optional<ZelvoFailure> failure;
};

struct TestStep {
  TestStepId id = TestStepId::reach;
  TestStepState state = TestStepState::waiting;
  std::optional<std::chrono::milliseconds> latency;  // reach and guide
  std::optional<qint64> bytes;  // download: received so far, at the end the whole body
  std::optional<qint64> count;  // read: the entries parsed
  std::optional<qint64> total;  // download: the announced length; read: the same as count
  std::optional<ZelvoFailure> failure;

  TestStep with(const TestStepChange& change) const;
};

// One snapshot of an account test. A test succeeded when its last snapshot is done without a
// failure; a failed guide step never sets `failure`, since the guide is optional.
struct ConnectionTest {
  QList<TestStep> steps;  // in plan order
  std::optional<ZelvoFailure> failure;
  std::optional<XtreamAccountInfo> info;            // after a successful Xtream sign-in
  std::shared_ptr<const CatalogSnapshot> snapshot;  // the parsed playlist, once read
  bool done = false;                                // only on the last snapshot
};

// Tests credentials before an account is saved: can the server be reached, does the sign-in work,
// can the playlist be downloaded and read, does the guide address serve XMLTV. Each test starts
// at once and reports a snapshot after every change; its stream ends after the snapshot that is
// done, and every failure ends in that snapshot, never in an error of the stream. A test runs to
// its end whether or not anyone listens.
//
// Each test runs on the network thread, so that a busy UI thread does not slow its transfers
// (the parse runs in a background worker); its snapshots come to the tester's thread. Use the
// tester from one thread. Once it is destroyed, tests still under way deliver nothing more; they
// end when their requests do, at the latest when the network thread goes.
class ConnectionTester {
 public:
  ConnectionTester(std::shared_ptr<NetworkThread> network,
                   std::shared_ptr<const PlaylistFiles> playlistFiles,
                   std::shared_ptr<const Clock> clock);

  // Steps: reach, signIn, and guide when the credentials name a guide address.
  JobStream<ConnectionTest> testXtream(XtreamCredentials credentials) const;
  // Steps: reach, download, read, guide for a playlist address; read, guide for an imported file.
  // The guide address is the one the user entered, else the playlist header's first one; without
  // either the guide step is skipped.
  JobStream<ConnectionTest> testPlaylist(PlaylistCredentials credentials) const;

 private:
  std::shared_ptr<NetworkThread> network_;
  std::shared_ptr<const PlaylistFiles> playlistFiles_;
  std::shared_ptr<const Clock> clock_;
  mutable JobRelay<ConnectionTest> relay_;  // brings the snapshots to this thread
};

}  // namespace zelvo
