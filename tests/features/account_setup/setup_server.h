#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <utility>

#include "core/providers/providers.h"
#include "data/credentials/account_credentials.h"
#include "data/db/rows.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session.h"
#include "data/session/session_providers.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace zelvo::testing {

// An Xtream server on 127.0.0.1 that an account's first sync runs against: a sign-in, some live
// channels, no movies and no series, and a guide whose one programme ends some hours after the
// clock's start. Any answer can be held (a stall) until the test lets it go.
class SetupServer {
 public:
  static inline const QString kApi = QStringLiteral("/player_api.php");
  static inline const QString kGuide = QStringLiteral("/guide.xml");

  explicit SetupServer(QDateTime start) : start_(std::move(start)) {}

  // Serves a whole catalogue of `channels` live channels and `guideHours` hours of guide.
  void serveCatalog(int channels, int guideHours) {
    server.route(kApi, Response{.body = R"({"user_info":{"auth":1,"status":"Active"}})"});
    for (const char* name :
         {"get_live_categories", "get_vod_categories", "get_series_categories"}) {
      server.route(action(name), Response{.body = "[]"});
    }
    server.route(action("get_live_streams"), Response{.body = liveStreams(channels)});
    server.route(action("get_vod_streams"), Response{.body = "[]"});
    server.route(action("get_series"), Response{.body = "[]"});
    server.route(kGuide, Response{.body = guideEnding(guideHours)});
  }

  // Answers one Xtream action (or the sign-in, for an empty name) with `response`.
  void answer(const char* name, Response response) {
    server.route(*name == '\0' ? kApi : action(name), std::move(response));
  }
  // Holds the answer to one Xtream action, an empty list, until it is let go.
  void stall(const char* name) {
    answer(name, Response{.body = "[]", .interruption = Interruption::stallBeforeHeaders()});
  }
  // Waits until an answer is held, then lets it go.
  void releaseHeld() {
    waitUntil([this] { return server.stalledResponses() > 0; });
    server.releaseStalls();
  }
  // Lets every answer go, also those asked for later, until the syncs have ended.
  void finish(const SyncController& sync) {
    waitUntil([&] {
      server.releaseStalls();
      return sync.inFlight().isEmpty();
    });
  }

  // Sign-ins so far: requests of the API without an action.
  int signIns() const {
    int count = 0;
    for (const Request& request : server.requests()) {
      count += request.path == kApi && !request.query.contains(QStringLiteral("action=")) ? 1 : 0;
    }
    return count;
  }

  // Adds an Xtream account of this server, with the guide's address, and makes it active.
  Account addActiveAccount(Providers& providers, const QString& name) {
    const Account account = zelvo::testing::waitFor(
        providers.get(accountRepositoryProvider)
            .create(XtreamCredentials(server.url().toString(), QStringLiteral("viewer"),
                                      QStringLiteral("secret"), server.url(kGuide).toString()),
                    AccountKind::xtream, name));
    zelvo::testing::waitFor(providers.get(sessionProvider).select(account.id));
    return account;
  }

  HttpTestServer server;

 private:
  static QString action(const char* name) {
    return kApi + QStringLiteral("?action=") + QString::fromLatin1(name);
  }

  static QByteArray liveStreams(int count) {
    QByteArray body = "[";
    for (int id = 1; id <= count; ++id) {
      body += (id == 1 ? "{" : ",{") + QByteArray(R"("stream_id":")") + QByteArray::number(id) +
              R"(","name":"Channel","epg_channel_id":"news","category_id":"1"})";
    }
    return body + "]";
  }

  QByteArray guideEnding(int hours) const {
    const auto time = [](const QDateTime& instant) -> QByteArray {
      return instant.toString(QStringLiteral("yyyyMMddhhmmss")).toUtf8() + " +0000";
    };
    return R"(<tv><programme channel="news" start=")" + time(start_) + R"(" stop=")" +
           time(start_.addSecs(qint64(hours) * 3600)) + R"("><title>News</title></programme></tv>)";
  }

  QDateTime start_;
};

}  // namespace zelvo::testing
