/*
 * Drives a MovieDetailsSource against a fake server whose answers the test releases by hand, and
 * checks how many requests run at once, which answers are kept, and what a failure, a dropped
 * request or an account switch does. details() gives a shared request; its fetch waits inside the
 * server until the test releases that movie, and then the request gets its value or its failure.
 * The tests run the event loop between such steps before they look at the outcome.
 */
#include "features/common/movie_details_source.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/failure/failure.h"
#include "qcoro/qcorosignal.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A details server that answers only when told, so that the test sees what waits and what runs.
class HeldServer {
 public:
  MovieDetailsSource::Fetch fetch() {
    // Keeps `this`, so the server must outlive the source. It does: the server is a fixture
    // member, the sources are locals of the tests.
    return [this](QString accountId, QString movieId) { return answer(accountId, movieId); };
  }

  // Lets the pending request of a movie answer, with details or with a failure.
  void answer(const QString& movieId) {
    // The release is remembered as well as signalled, so it also works when it comes before the
    // request is sent.
    released_.insert(movieId);
    Q_EMIT release_.changed();
  }
  void fail(const QString& movieId) {
    // Marked before the release, because a request resumed by the signal looks at failing_ right
    // away.
    failing_.insert(movieId);
    answer(movieId);
  }
  void answerAll() {
    // The signal waits until the loop is over, since a resumed request removes itself from
    // pending_. Requests sent later need another release.
    for (const QString& id : pending_) {
      released_.insert(id);
    }
    Q_EMIT release_.changed();
  }

  // Every request sent, in order, as "<account>/<movie>".
  const QStringList& asked() const { return asked_; }

 private:
  // Takes the ids by value: a coroutine keeps its own copies across a suspension, while references
  // could dangle.
  QCoro::Task<std::optional<MovieDetails>> answer(QString accountId, QString movieId) {
    asked_.append(accountId + u'/' + movieId);
    pending_.insert(movieId);
    // The signal wakes each waiting request, so each looks for its own movie again and goes on
    // waiting if another was meant.
    while (!released_.contains(movieId)) {
      co_await qCoro(&release_, &ObservableBase::changed);
    }
    // One release serves one answer; a later request for the same movie waits anew.
    released_.remove(movieId);
    pending_.remove(movieId);
    if (failing_.remove(movieId)) {
      throw ZelvoFailure::offline();
    }
    co_return MovieDetails{.plot = QString(u"Plot of "_s + movieId)};
  }

  ObservableBase release_;
  QSet<QString> released_;
  QSet<QString> failing_;
  QSet<QString> pending_;
  QStringList asked_;
};

// Lets queued work run (slots handed on, answers delivered).
void settle() {
  // Several turns, because work done in one can queue more for the next.
  for (int turn = 0; turn < 5; ++turn) {
    QCoreApplication::processEvents();
  }
}

bool requestAnswered(const MovieDetailsRequest& request) {
  return request.value().has_value();
}

class MovieDetailsSourceTest : public ::testing::Test {
 protected:
  std::shared_ptr<Observable<std::optional<QString>>> account =
      std::make_shared<Observable<std::optional<QString>>>(u"a"_s);
  HeldServer server;

  std::unique_ptr<MovieDetailsSource> source(int mostAtOnce, qsizetype kept) {
    return std::make_unique<MovieDetailsSource>(
        account, server.fetch(),
        MovieDetailsSource::Options{.mostAtOnce = mostAtOnce, .keptAnswers = kept});
  }
};

TEST_F(MovieDetailsSourceTest, AtMostFourRunAndTheOthersFollowInTheOrderAsked) {
  const auto details = source(MovieDetailsSource::kMostAtOnce, MovieDetailsSource::kKeptAnswers);
  std::vector<std::shared_ptr<MovieDetailsRequest>> held;
  for (int i = 0; i < 10; ++i) {
    // All ten are held, as a request let go while it waits is not sent.
    held.push_back(details->details(QString::number(i)));
  }
  settle();
  EXPECT_EQ(server.asked(), (QStringList{u"a/0"_s, u"a/1"_s, u"a/2"_s, u"a/3"_s}));
  EXPECT_EQ(details->running(), 4);

  server.answer(u"2"_s);
  settle();
  EXPECT_TRUE(requestAnswered(*held[2]));
  EXPECT_EQ(server.asked().last(), u"a/4"_s) << "the first waiting one takes the free place";

  // A round answers at most the four that run, so it takes several until all ten were asked and
  // none is left running.
  while (server.asked().size() < 10 || details->running() > 0) {
    server.answerAll();
    settle();
  }
  for (const auto& request : held) {
    EXPECT_TRUE(requestAnswered(*request));
  }
  EXPECT_EQ(details->mostRunning(), 4);
  EXPECT_EQ(held[7]->value(), std::optional<MovieDetails>(MovieDetails{.plot = u"Plot of 7"_s}));
}

TEST_F(MovieDetailsSourceTest, OnlyTheMostRecentlyReadAnswersAreKept) {
  const auto details = source(4, 2);
  for (const QString& id : {u"x"_s, u"y"_s, u"z"_s}) {
    // Let go at the end of each turn, so afterwards only the source can still hold an answer. With
    // two places kept, z pushes out x.
    const std::shared_ptr<MovieDetailsRequest> request = details->details(id);
    server.answer(id);
    ASSERT_TRUE(testing::waitUntil([&] { return requestAnswered(*request); }));
  }
  EXPECT_TRUE(requestAnswered(*details->details(u"y"_s))) << "kept: shown at once";
  EXPECT_TRUE(requestAnswered(*details->details(u"z"_s)));
  EXPECT_FALSE(requestAnswered(*details->details(u"x"_s))) << "the oldest went: asked again";
  settle();
  EXPECT_EQ(server.asked(), (QStringList{u"a/x"_s, u"a/y"_s, u"a/z"_s, u"a/x"_s}));
}

TEST_F(MovieDetailsSourceTest, AFailureIsNeverKeptAndTheNextReadAsksAgain) {
  const auto details = source(4, 8);
  const std::shared_ptr<MovieDetailsRequest> first = details->details(u"m"_s);
  server.fail(u"m"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return first->failed(); }));

  const std::shared_ptr<MovieDetailsRequest> second = details->details(u"m"_s);
  // The failed request is still held here, yet the source gives a new one instead of sharing it.
  EXPECT_NE(second, first);
  server.answer(u"m"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return requestAnswered(*second); }));
  EXPECT_EQ(server.asked(), (QStringList{u"a/m"_s, u"a/m"_s}));
  EXPECT_EQ(details->details(u"m"_s), second);
}

TEST_F(MovieDetailsSourceTest, ARequestLetGoBeforeItsTurnIsNeverSent) {
  const auto details = source(1, 0);
  const std::shared_ptr<MovieDetailsRequest> running = details->details(u"1"_s);
  details->details(u"2"_s);  // nobody holds it, nothing keeps it
  const std::shared_ptr<MovieDetailsRequest> wanted = details->details(u"3"_s);
  settle();
  server.answer(u"1"_s);
  // The free place goes to 3. Had 2 been sent, it would occupy the only place and `wanted` would
  // stay unanswered.
  ASSERT_TRUE(testing::waitUntil([&] { return server.asked().size() == 2; }));
  server.answer(u"3"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return requestAnswered(*wanted); }));
  EXPECT_EQ(server.asked(), (QStringList{u"a/1"_s, u"a/3"_s}));
}

TEST_F(MovieDetailsSourceTest, ASwitchForgetsTheKeptAnswersAndAHeldRequestAsksAgain) {
  const auto details = source(4, 8);
  const std::shared_ptr<MovieDetailsRequest> held = details->details(u"h"_s);
  details->details(u"k"_s);
  // Releases only what was already sent, so this relies on details() sending at once while a place
  // is free.
  server.answerAll();
  ASSERT_TRUE(testing::waitUntil([&] { return requestAnswered(*held); }));

  account->set(u"b"_s);
  settle();
  EXPECT_EQ(server.asked(), (QStringList{u"a/h"_s, u"a/k"_s, u"b/h"_s}))
      << "only the held request asks for the new account";
  server.answerAll();
  ASSERT_TRUE(testing::waitUntil([&] { return requestAnswered(*held); }));
  // The same request object now carries the new account's answer, so its holders need not ask for
  // another.
  EXPECT_EQ(details->details(u"h"_s), held);
}

}  // namespace
}  // namespace zelvo
