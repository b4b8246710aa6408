#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <optional>

namespace zelvo {

// How many downloads the image cache started, stopped because no one wanted them any more
// (or because the cache was cleared), completed with a body and failed; and how many it dropped
// while they waited for their turn, before asking anything of the network.
struct DownloadTally {
  qint64 started = 0;
  qint64 cancelled = 0;
  qint64 completed = 0;
  qint64 failed = 0;
  qint64 dropped = 0;

  friend bool operator==(const DownloadTally&, const DownloadTally&) = default;
};

// The network side of the image cache: one QNetworkAccessManager with a QNetworkDiskCache in the
// cache folder (its default size, answers taken from it whenever it holds them, entries stored
// under a hash of their address so that no credential of an address reaches the disk), on a thread
// of its own so that neither the downloads' signals nor the disk cache's file writes ever reach the
// UI thread. Requests for one address share one download, which stops when its last requester
// releases it. At most kMostInFlight downloads talk to the network at once; the others wait, the
// latest asked for going first (in a scrolling list that is what is on screen now), and one whose
// requesters all leave while it waits is dropped without a request. Each download goes through
// the proxy chooseProxy picks for its address, as the catalogue's requests do.
//
// A download fails (its requesters get no body) on any network error or error status, after more
// than 5 redirects or a redirect to anything but an http(s) address with a host, or on a body over
// 16 MiB. Failures carry no text at all, so no address can reach the user.
class ImageDownloads {
 public:
  // The body of the picture, or none when it could not be had. Called on the network thread.
  using Delivery = std::function<void(const std::optional<QByteArray>& body)>;
  using Ticket = quint64;

  static constexpr qint64 kLargestBody = 16 * 1024 * 1024;
  static constexpr int kMostRedirects = 5;
  static constexpr int kMostInFlight = 6;

  explicit ImageDownloads(const QString& folder);
  ~ImageDownloads();
  ImageDownloads(const ImageDownloads&) = delete;
  ImageDownloads& operator=(const ImageDownloads&) = delete;

  // From any thread: asks for the body at `address` (an http or https address; see
  // classifyImageSource). `delivery` is called once, unless the ticket is released first.
  Ticket fetch(const QString& address, Delivery delivery);
  // From any thread: the requester no longer wants its body. A download no one wants stops.
  void release(Ticket ticket);
  // Stops every download (their requesters get no body), empties the disk cache and removes
  // whatever else lies in its folder. Fails with std::filesystem::filesystem_error when the
  // folder cannot be emptied.
  QFuture<void> clear();

  DownloadTally tally() const;

 private:
  class Network;

  QThread thread_;
  Network* network_;
  std::atomic<Ticket> nextTicket_{1};
};

}  // namespace zelvo
