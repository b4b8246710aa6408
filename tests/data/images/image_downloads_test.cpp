/*
 * Checks the picture downloads against a local HTTP server and a cache folder that lasts for one
 * test. A test asks with fetch and gets its answer on another thread through a callback that
 * stores it under a requester number, then waits on its own event loop until the answer is there.
 * The server's request list tells an answer from the network from one out of the disk cache, and
 * its stalled responses hold downloads open so that releasing, queueing and clearing can be seen
 * in the middle of a transfer. The tally checks the same events from the downloads' side.
 */
#include "data/images/image_downloads.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <vector>

#include "data/repositories/folder_size.h"
#include "qcoro/qcorofuture.h"
#include "support/environment_variable.h"
#include "support/forward_proxy.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;
using testing::waitUntil;

// An answer caches may keep for an hour.
Response cacheable(const QByteArray& body) {
  return Response{.headers = {{"Cache-Control", "max-age=3600"}}, .body = body};
}

// What each ticket received, filled on the downloads' thread and read on the test's.
class Deliveries {
 public:
  // The callback keeps a pointer to this object, which must therefore outlive the downloads. A
  // failed download is stored as an entry without a body, so has() tells that an answer came and
  // of() tells which. A requester number used twice would overwrite its first answer.
  ImageDownloads::Delivery to(int requester) {
    return [this, requester](const std::optional<QByteArray>& body) {
      {
        // Held only while storing, so the lock is free again before the test's thread is woken to
        // read.
        const QMutexLocker lock(&mutex_);
        received_[requester] = body;
      }
      // Wakes the test's event loop, which waits for events.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    };
  }
  bool has(int requester) const {
    const QMutexLocker lock(&mutex_);
    return received_.contains(requester);
  }
  std::optional<QByteArray> of(int requester) const {
    const QMutexLocker lock(&mutex_);
    // Throws when the requester has received nothing yet, so tests wait for has() or count()
    // first.
    return received_.at(requester);
  }
  qsizetype count() const {
    const QMutexLocker lock(&mutex_);
    return qsizetype(received_.size());
  }

 private:
  mutable QMutex mutex_;
  std::map<int, std::optional<QByteArray>> received_;
};

// Wraps the future in a task, the form in which the tests hand work to waitFor.
QCoro::Task<> finished(QFuture<void> work) {
  co_await work;
}

class ImageDownloadsTest : public ::testing::Test {
 protected:
  QString folder() const { return temporary.filePath(u"zelvo_images"_s); }
  QString address(const QString& target) const { return server.url(target).toString(); }

  // The order of these members matters: the downloads need the folder's path when they are built,
  // and as the last member they are destroyed first, while the server and the deliveries their
  // callbacks write to still exist.
  QTemporaryDir temporary;
  HttpTestServer server;
  Deliveries deliveries;
  ImageDownloads downloads{folder()};
};

TEST_F(ImageDownloadsTest, RequestersOfOneAddressShareOneDownloadAndTheDiskCacheServesItAgain) {
  server.route(u"/logo.png"_s, cacheable("picture bytes"));
  // The three requests follow each other without a wait, so the later ones find the first download
  // still wanted and join it.
  for (int requester = 0; requester < 3; ++requester) {
    (void)downloads.fetch(address(u"/logo.png"_s), deliveries.to(requester));
  }
  ASSERT_TRUE(waitUntil([&] { return deliveries.count() == 3; }));
  for (int requester = 0; requester < 3; ++requester) {
    EXPECT_EQ(deliveries.of(requester), QByteArray("picture bytes"));
  }
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_GT(folderSize(folder()), 0) << "kept in the disk cache";

  (void)downloads.fetch(address(u"/logo.png"_s), deliveries.to(3));
  ASSERT_TRUE(waitUntil([&] { return deliveries.has(3); }));
  EXPECT_EQ(deliveries.of(3), QByteArray("picture bytes"));
  EXPECT_EQ(server.requests().size(), 1) << "taken from the disk cache";
  // The three requesters together count as one started download. The answer from the disk cache
  // counts as the second, although it never reached the server.
  EXPECT_EQ(downloads.tally(), (DownloadTally{.started = 2, .cancelled = 0, .completed = 2}));
}

TEST_F(ImageDownloadsTest, PicturesGoThroughTheProxyTheCatalogUses) {
  testing::ForwardProxy proxy;
  server.route(u"/logo.png"_s, Response{.body = "picture bytes"});
  server.route(u"/poster.png"_s, Response{.body = "poster bytes"});
  const testing::EnvironmentVariable httpProxy("http_proxy", proxy.address());
  {
    const testing::EnvironmentVariable noProxy("no_proxy", "");
    (void)downloads.fetch(address(u"/logo.png"_s), deliveries.to(1));
    // Waits inside the block, so that the download is over before its environment setting goes
    // away.
    ASSERT_TRUE(waitUntil([&] { return deliveries.has(1); }));
  }
  // Exempts the test server's own address, so the poster goes there directly. As the setting
  // changes between two fetches of the same object, it has to be looked up again for each and not
  // once at the start.
  const testing::EnvironmentVariable noProxy("no_proxy", "127.0.0.1");
  (void)downloads.fetch(address(u"/poster.png"_s), deliveries.to(2));
  ASSERT_TRUE(waitUntil([&] { return deliveries.has(2); }));

  EXPECT_EQ(deliveries.of(1), QByteArray("picture bytes"));
  EXPECT_EQ(deliveries.of(2), QByteArray("poster bytes"));
  // Only the logo passed through the proxy, while the server received both pictures.
  EXPECT_EQ(proxy.forwarded(), QList<QUrl>{server.url(u"/logo.png"_s)});
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ImageDownloadsTest, ADownloadStopsWhenItsLastRequesterReleasesIt) {
  server.route(u"/slow.png"_s,
               Response{.body = "late", .interruption = Interruption::stallBeforeHeaders()});
  const auto first = downloads.fetch(address(u"/slow.png"_s), deliveries.to(1));
  const auto second = downloads.fetch(address(u"/slow.png"_s), deliveries.to(2));
  // One stalled response for two tickets shows that they share a download, which is held here
  // before any header arrives.
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 1; }));

  downloads.release(first);
  ASSERT_TRUE(waitUntil([&] { return downloads.tally().started == 1; }));
  EXPECT_EQ(downloads.tally().cancelled, 0) << "one requester still wants it";

  downloads.release(second);
  // The closed connection shows that the transfer itself was stopped, not just that its answer is
  // ignored.
  ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
  EXPECT_EQ(downloads.tally(), (DownloadTally{.started = 1, .cancelled = 1}));
  EXPECT_EQ(deliveries.count(), 0) << "released requesters hear nothing";
}

// Downloads beyond the six in flight wait, the latest asked for starting first as one ends; one
// released while it waits never reaches the server.
TEST_F(ImageDownloadsTest, AtMostSixTalkToTheNetworkAndThoseNoOneWantsAnyMoreNeverStart) {
  constexpr int kAsked = 10;
  std::vector<ImageDownloads::Ticket> tickets;
  for (int index = 0; index < kAsked; ++index) {
    server.route(u"/%1.png"_s.arg(index),
                 Response{.body = "late", .interruption = Interruption::stallBeforeHeaders()});
    tickets.push_back(downloads.fetch(address(u"/%1.png"_s.arg(index)), deliveries.to(index)));
  }
  // Pictures 0 to 5 take the six places and never finish, which leaves 6 to 9 waiting.
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 6; }));
  const auto asked = [&] {
    QStringList paths;
    for (const testing::Request& request : server.requests()) {
      paths.append(request.path);
    }
    // Sorted because requests on parallel connections may arrive in any order.
    paths.sort();
    return paths;
  };
  EXPECT_EQ(downloads.tally().started, 6);

  // Tickets 6 and 7 are still waiting and simply leave the queue. Releasing 0 then frees a place,
  // for which 8 and 9 are left, and 9 was asked for later.
  downloads.release(tickets[6]);
  downloads.release(tickets[7]);
  downloads.release(tickets[0]);
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 6 && asked().size() == 7; }));
  EXPECT_TRUE(asked().contains(u"/9.png"_s)) << "the latest waiting one goes first";

  // Ticket 8 has to be released first: it is the last one waiting, and freeing any place before
  // that would start it.
  for (const int index : {8, 1, 2, 3, 4, 5, 9}) {
    downloads.release(tickets[std::size_t(index)]);
  }
  ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
  EXPECT_EQ(asked(), (QStringList{u"/0.png"_s, u"/1.png"_s, u"/2.png"_s, u"/3.png"_s, u"/4.png"_s,
                                  u"/5.png"_s, u"/9.png"_s}));
  // Started and then cancelled were 0 to 5 and 9, seven in all. Dropped were 6, 7 and 8, which
  // never started.
  EXPECT_EQ(downloads.tally(), (DownloadTally{.started = 7, .cancelled = 7, .dropped = 3}));
  EXPECT_EQ(deliveries.count(), 0);
}

TEST_F(ImageDownloadsTest, FailuresDeliverNoBody) {
  // One byte over the limit, so the test fails if the largest allowed size is off by one upwards.
  const QByteArray overLimit(ImageDownloads::kLargestBody + 1, 'x');
  server.route(u"/missing.png"_s, Response{.status = 404, .body = "not here"});
  server.route(u"/huge.png"_s, Response{.body = overLimit});
  // A chunked answer does not state its length in advance, so the limit has to be applied while
  // the body arrives.
  server.route(u"/huge-chunked.png"_s, Response{.body = overLimit, .chunkSize = 65536});
  // This redirect and the next lead away from HTTP, to a local file and to data held in the
  // address itself. Neither may be delivered as a picture.
  server.route(u"/file.png"_s, Response::redirect(302, QUrl(u"file:///etc/hostname"_s)));
  server.route(u"/data.png"_s, Response::redirect(302, QUrl(u"data:image/png;base64,AA=="_s)));
  server.route(u"/logo.png"_s, Response{.body = "picture bytes"});
  // The two chains stand on either side of the limit: five redirects still reach the logo, the
  // sixth is one too many.
  server.routeRedirectChain(u"/five"_s, 5, u"/logo.png"_s);
  server.routeRedirectChain(u"/six"_s, 6, u"/logo.png"_s);
  const QString failing[] = {u"/missing.png"_s, u"/huge.png"_s, u"/huge-chunked.png"_s,
                             u"/file.png"_s,    u"/data.png"_s, u"/six"_s};
  // The failing addresses take the numbers 0 to 5. The two requests after the loop use 100 and 101
  // to stay clear of them, which makes eight answers to wait for.
  for (int index = 0; index < std::ssize(failing); ++index) {
    (void)downloads.fetch(address(failing[index]), deliveries.to(index));
  }
  (void)downloads.fetch(address(u"/five"_s), deliveries.to(100));
  (void)downloads.fetch(
      server.url(u"/"_s).toString().replace(QString::number(server.port()),
                                            QString::number(HttpTestServer::closedPort())),
      deliveries.to(101));
  ASSERT_TRUE(waitUntil([&] { return deliveries.count() == std::ssize(failing) + 2; }));
  for (int index = 0; index < std::ssize(failing); ++index) {
    EXPECT_EQ(deliveries.of(index), std::nullopt) << failing[index].toStdString();
  }
  EXPECT_EQ(deliveries.of(100), QByteArray("picture bytes")) << "five redirects are followed";
  EXPECT_EQ(deliveries.of(101), std::nullopt) << "refused connection";
}

// Picture addresses may carry credentials, in their query or their user info; the disk cache
// keeps its entries without them and still finds each one again.
TEST_F(ImageDownloadsTest, TheDiskCacheKeepsNoCredentialsOfItsAddresses) {
  server.route(u"/logo.png"_s, cacheable("picture bytes"));
  server.route(u"/poster.png"_s, cacheable("poster bytes"));
  const QString withQuery = address(u"/logo.png?username=alice&password=s3cret&w=300"_s);
  // Puts a user name and password between the scheme and the host, where the other address carries
  // them in its query.
  const QString withUser = address(u"/poster.png"_s).replace(u"://"_s, u"://bob:hunter2@"_s);
  // The requester numbers are 0 and 1 in the first round and 2 and 3 in the second, so each round
  // waits for two more answers.
  for (int round = 0; round < 2; ++round) {
    (void)downloads.fetch(withQuery, deliveries.to(2 * round));
    (void)downloads.fetch(withUser, deliveries.to(2 * round + 1));
    ASSERT_TRUE(waitUntil([&] { return deliveries.count() == 2 * round + 2; }));
    EXPECT_EQ(deliveries.of(2 * round), QByteArray("picture bytes"));
    EXPECT_EQ(deliveries.of(2 * round + 1), QByteArray("poster bytes"));
  }
  EXPECT_EQ(server.requests().size(), 2) << "the second round is taken from the disk cache";

  int entries = 0;
  // Searches hidden files and subfolders too, as the cache decides for itself how it lays out its
  // entries.
  for (QDirIterator it(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       it.hasNext();) {
    QFile entry(it.next());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The whole entry is searched, so an address stored beside the picture is covered as well as
    // the picture's own bytes.
    const QByteArray bytes = entry.readAll();
    ++entries;
    for (const char* secret : {"alice", "s3cret", "bob", "hunter2"}) {
      EXPECT_FALSE(bytes.contains(secret)) << secret << " in " << entry.fileName().toStdString();
    }
  }
  // Without this count the search would also pass on a folder that holds no entries at all.
  EXPECT_EQ(entries, 2);
}

TEST_F(ImageDownloadsTest, ClearingStopsDownloadsAndEmptiesTheFolder) {
  server.route(u"/logo.png"_s, cacheable("picture bytes"));
  server.route(u"/slow.png"_s,
               Response{.body = "late", .interruption = Interruption::stallBeforeHeaders()});
  (void)downloads.fetch(address(u"/logo.png"_s), deliveries.to(1));
  // The logo is finished and cached before the slow picture starts, so clearing meets both a
  // stored entry and a running transfer.
  ASSERT_TRUE(waitUntil([&] { return deliveries.has(1); }));
  (void)downloads.fetch(address(u"/slow.png"_s), deliveries.to(2));
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() == 1; }));

  zelvo::testing::waitFor(finished(downloads.clear()));
  // A requester whose download is cleared does hear of it, unlike one that released its ticket.
  EXPECT_EQ(deliveries.of(2), std::nullopt) << "a stopped download delivers no body";
  EXPECT_EQ(folderSize(folder()), 0);
  EXPECT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));

  (void)downloads.fetch(address(u"/logo.png"_s), deliveries.to(3));
  ASSERT_TRUE(waitUntil([&] { return deliveries.has(3); }));
  EXPECT_EQ(deliveries.of(3), QByteArray("picture bytes"));
  // The three requests are the logo, the slow picture and the logo once more.
  EXPECT_EQ(server.requests().size(), 3) << "the disk cache no longer holds it";
  EXPECT_GT(folderSize(folder()), 0) << "the emptied cache keeps files again";
}

// A picture is asked for again at each start and by each box it is shown in: one the server gives
// no lifetime is kept as if given a week, while one the server forbids to keep or says is stale
// is asked for again.
TEST_F(ImageDownloadsTest, APictureWithoutAStatedLifetimeIsServedFromTheDiskCache) {
  struct Case {
    const char* name;
    Response response;
    // How many of the two fetches of a case reach the server: 1 when the second comes from the
    // disk cache, 2 when the picture is asked for again.
    qsizetype requests;
  };
  const QList<Case> cases = {
      {"no caching headers", Response{.body = "a"}, 1},
      {"validators only",
       Response{.headers = {{"Last-Modified", "Mon, 01 Jan 2024 00:00:00 GMT"}, {"ETag", "\"e\""}},
                .body = "b"},
       1},
      {"no-store", Response{.headers = {{"Cache-Control", "no-store"}}, .body = "c"}, 2},
      {"expired", Response{.headers = {{"Expires", "Mon, 01 Jan 2024 00:00:00 GMT"}}, .body = "d"},
       2},
  };
  int requester = 0;
  for (const Case& tried : cases) {
    // The requester number goes up by two in each case, so the paths are /0.png, /2.png, /4.png
    // and /6.png, and no case finds the cache entry of another.
    const QString path = u"/%1.png"_s.arg(requester);
    server.route(path, tried.response);
    // The server's list runs on over all cases, so each one counts only the requests added since
    // this point.
    const qsizetype before = server.requests().size();
    for (int fetch = 0; fetch < 2; ++fetch, ++requester) {
      (void)downloads.fetch(address(path), deliveries.to(requester));
      // The first answer has to be in before the second fetch, which would otherwise join the
      // running download and say nothing about the cache.
      ASSERT_TRUE(waitUntil([&] { return deliveries.has(requester); }));
      EXPECT_EQ(deliveries.of(requester), tried.response.body) << tried.name;
    }
    EXPECT_EQ(server.requests().size() - before, tried.requests) << tried.name;
  }
}

}  // namespace
}  // namespace zelvo
