#include "data/images/image_downloads.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "data/core/proxy_choice.h"
#include "data/images/hashed_disk_cache.h"
#include "data/images/image_source.h"
#include "data/repositories/folder_size.h"

namespace zelvo {
namespace {

// Where a redirect answer leads; none for any other answer.
std::optional<QUrl> redirectTarget(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  const bool redirect =
      status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  if (!redirect || location.isEmpty()) {
    return std::nullopt;
  }
  return reply.url().resolved(location);
}

// Picks each download's proxy as the catalogue's client does.
class ChosenProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return {toNetworkProxy(chooseProxy(query.url()))};
  }
};

bool isWebAddress(const QUrl& url) {
  return classifyImageSource(url.toString(QUrl::FullyEncoded)).kind == ImageSourceKind::network;
}

}  // namespace

// Lives on the downloads' thread; every member function runs there.
class ImageDownloads::Network : public QObject {
 public:
  explicit Network(QString folder) : folder_(std::move(folder)) {}

  void fetch(Ticket ticket, const QString& address, Delivery delivery) {
    tickets_.emplace(ticket, address);
    auto found = downloads_.find(address);
    if (found == downloads_.end()) {
      found = downloads_.emplace(address, Download{.turn = nextTurn_++}).first;
      waiting_.emplace(found->second.turn, address);
    }
    found->second.requesters.emplace(ticket, std::move(delivery));
    startWaiting();
  }

  void release(Ticket ticket) {
    const auto ticketFound = tickets_.find(ticket);
    if (ticketFound == tickets_.end()) {
      return;
    }
    const QString address = ticketFound->second;
    tickets_.erase(ticketFound);
    const auto found = downloads_.find(address);
    found->second.requesters.erase(ticket);
    if (found->second.requesters.empty()) {
      stop(found);
      startWaitingSoon();
    }
  }

  void clear() {
    while (!downloads_.empty()) {
      const auto download = downloads_.begin();
      const std::map<Ticket, Delivery> requesters = std::move(download->second.requesters);
      stop(download);
      for (const auto& [ticket, delivery] : requesters) {
        tickets_.erase(ticket);
        delivery(std::nullopt);
      }
    }
    if (cache_) {
      cache_->clear();
    }
    // Also files the disk cache does not list, such as those of an earlier run it did not take.
    emptyFolder(folder_);
    if (cache_) {
      cache_->setCacheDirectory(folder_);  // lays its folders out again
    }
  }

  DownloadTally tally() const {
    const std::lock_guard lock(tallyMutex_);
    return tally_;
  }

 private:
  struct Download {
    // Null while it waits for its turn.
    QNetworkReply* reply = nullptr;
    // Later downloads have higher turns; the highest waiting one starts first.
    quint64 turn = 0;
    QByteArray body;
    bool overLimit = false;
    int redirects = 0;
    std::map<Ticket, Delivery> requesters;
  };
  using Downloads = std::map<QString, Download>;

  // Starts waiting downloads once the releases already queued for this thread are taken in. A
  // scrolling list releases the pictures it scrolled past in a burst, and a start between two of
  // those releases would ask the network for a picture whose own release is next in the queue.
  void startWaitingSoon() {
    if (startQueued_) {
      return;
    }
    startQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          startQueued_ = false;
          startWaiting();
        },
        Qt::QueuedConnection);
  }

  // Starts the latest waiting downloads while fewer than kMostInFlight talk to the network.
  void startWaiting() {
    while (inFlight_ < kMostInFlight && !waiting_.empty()) {
      const auto latest = std::prev(waiting_.end());
      const auto found = downloads_.find(latest->second);
      waiting_.erase(latest);
      ++inFlight_;
      found->second.reply = request(found->first, QUrl(found->first));
      count(&DownloadTally::started);
    }
  }

  // Ends a download without delivering anything: drops it while it waits, else aborts it.
  void stop(Downloads::iterator download) {
    QNetworkReply* reply = download->second.reply;
    if (!reply) {
      waiting_.erase(download->second.turn);
      downloads_.erase(download);
      count(&DownloadTally::dropped);
      return;
    }
    downloads_.erase(download);
    --inFlight_;
    count(&DownloadTally::cancelled);
    reply->abort();
  }

  QNetworkAccessManager& manager() {
    if (!manager_) {
      manager_ = std::make_unique<QNetworkAccessManager>();
      manager_->setProxyFactory(new ChosenProxyFactory);  // the manager owns the factory
      cache_ = new HashedDiskCache(folder_);
      manager_->setCache(cache_);  // the manager owns the cache
    }
    return *manager_;
  }

  // Asks for `target` for the download of `address`: the address itself, or where it redirected.
  QNetworkReply* request(const QString& address, const QUrl& target) {
    QNetworkRequest request{target};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed here, one request per hop, each target checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // A server that stops sending holds no picture for ever: 30 s without a byte fails it.
    request.setTransferTimeout();
    QNetworkReply* reply = manager().get(request);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [this, address, reply] {
      if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kLargestBody) {
        stopOverLimit(address, reply);
      }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [this, address, reply] {
      const auto found = downloadOf(address, reply);
      if (found == downloads_.end()) {
        return;
      }
      if (found->second.body.size() + reply->bytesAvailable() > kLargestBody) {
        stopOverLimit(address, reply);
        return;
      }
      found->second.body += reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::finished, this,
                     [this, address, reply] { finished(address, reply); });
    return reply;
  }

  void finished(const QString& address, QNetworkReply* reply) {
    reply->deleteLater();
    const auto found = downloadOf(address, reply);
    if (found == downloads_.end()) {
      return;  // released or cleared
    }
    Download& download = found->second;
    if (reply->error() != QNetworkReply::NoError || download.overLimit) {
      fail(found);
      return;
    }
    if (const std::optional<QUrl> next = redirectTarget(*reply)) {
      if (download.redirects == kMostRedirects || !isWebAddress(*next)) {
        fail(found);
        return;
      }
      ++download.redirects;
      download.body.clear();  // the redirect's own body
      download.reply = request(address, *next);
      return;
    }
    download.body += reply->readAll();
    count(&DownloadTally::completed);
    deliver(found, download.body);
  }

  void fail(Downloads::iterator download) {
    count(&DownloadTally::failed);
    deliver(download, std::nullopt);
  }

  Downloads::iterator downloadOf(const QString& address, const QNetworkReply* reply) {
    const auto found = downloads_.find(address);
    return found != downloads_.end() && found->second.reply == reply ? found : downloads_.end();
  }

  void stopOverLimit(const QString& address, QNetworkReply* reply) {
    const auto found = downloadOf(address, reply);
    if (found != downloads_.end()) {
      found->second.overLimit = true;
      found->second.body.clear();
    }
    reply->abort();
  }

  // Hands the body to every requester of a download, which ends and makes way for a waiting one.
  void deliver(Downloads::iterator download, const std::optional<QByteArray>& body) {
    const std::map<Ticket, Delivery> requesters = std::move(download->second.requesters);
    downloads_.erase(download);
    --inFlight_;
    for (const auto& [ticket, delivery] : requesters) {
      tickets_.erase(ticket);
      delivery(body);
    }
    startWaiting();
  }

  void count(qint64 DownloadTally::*field) {
    const std::lock_guard lock(tallyMutex_);
    ++(tally_.*field);
  }

  QString folder_;
  std::unique_ptr<QNetworkAccessManager> manager_;
  HashedDiskCache* cache_ = nullptr;
  Downloads downloads_;
  // The addresses of the downloads waiting for their turn, by turn.
  std::map<quint64, QString> waiting_;
  quint64 nextTurn_ = 0;
  int inFlight_ = 0;
  bool startQueued_ = false;
  std::map<Ticket, QString> tickets_;
  mutable std::mutex tallyMutex_;
  DownloadTally tally_;
};

ImageDownloads::ImageDownloads(const QString& folder) : network_(new Network(folder)) {
  network_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, network_, &QObject::deleteLater);
  thread_.start();
}

ImageDownloads::~ImageDownloads() {
  thread_.quit();
  thread_.wait();
}

ImageDownloads::Ticket ImageDownloads::fetch(const QString& address, Delivery delivery) {
  const Ticket ticket = nextTicket_++;
  QMetaObject::invokeMethod(
      network_,
      [network = network_, ticket, address, delivery = std::move(delivery)]() mutable {
        network->fetch(ticket, address, std::move(delivery));
      },
      Qt::QueuedConnection);
  return ticket;
}

void ImageDownloads::release(Ticket ticket) {
  QMetaObject::invokeMethod(
      network_, [network = network_, ticket] { network->release(ticket); }, Qt::QueuedConnection);
}

QFuture<void> ImageDownloads::clear() {
  const auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  QFuture<void> cleared = promise->future();
  QMetaObject::invokeMethod(
      network_,
      [network = network_, promise] {
        try {
          network->clear();
        } catch (...) {
          promise->setException(std::current_exception());
        }
        promise->finish();
      },
      Qt::QueuedConnection);
  return cleared;
}

DownloadTally ImageDownloads::tally() const {
  return network_->tally();
}

}  // namespace zelvo
