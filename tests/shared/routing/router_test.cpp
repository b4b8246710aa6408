#include "shared/routing/router.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "shared/routing/back_guard.h"
#include "shared/routing/routes.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QString kAccount = u"0123456789abcdef0123456789abcdef"_s;

// A router over an active account id the test sets, with what it told the root view.
class RouterTest : public ::testing::Test {
 protected:
  struct Change {
    Router::StackChange change;
    QString top;
    bool operator==(const Change&) const = default;
  };

  RouterTest() {
    QObject::connect(&router, &Router::stackChanged, &router,
                     [this](Router::StackChange change, RouteEntry* top) {
                       changes.push_back({change, top->location()});
                     });
    QObject::connect(&router, &Router::branchReset, &router,
                     [this](int index) { resets.push_back(index); });
  }

  QStringList stackLocations() const {
    QStringList locations;
    for (const RouteEntry* entry : router.entries()) {
      locations.append(entry->location());
    }
    return locations;
  }

  // The results each entry was finished with, in the order they came.
  void record(RouteEntry* entry) {
    QObject::connect(entry, &RouteEntry::finished, &router,
                     [this, location = entry->location()](const QVariant& result) {
                       results.push_back({location, result});
                     });
  }

  Observable<std::optional<QString>> activeAccount{kAccount};
  Router router{activeAccount};
  std::vector<Change> changes;
  std::vector<int> resets;
  std::vector<std::pair<QString, QVariant>> results;
};

TEST_F(RouterTest, StartsAtTheSplash) {
  EXPECT_EQ(router.location(), u"/"_s);
  EXPECT_FALSE(router.canPop());
  ASSERT_EQ(router.entries().size(), 1);
  EXPECT_EQ(router.entries().front()->routeName(), u"splash"_s);
  EXPECT_FALSE(router.pop(1));
  EXPECT_TRUE(changes.empty());
}

TEST_F(RouterTest, RedirectsToTheAccountsWhileNoAccountIsActive) {
  struct Case {
    QString location;
    QString landsOn;
  };
  const std::vector<Case> cases = {
      {u"/live"_s, u"/accounts"_s},
      {u"/movie/7"_s, u"/accounts"_s},
      {u"/settings/parental"_s, u"/accounts"_s},
      {u"/search"_s, u"/accounts"_s},
      {u"/play/live/7"_s, u"/accounts"_s},
      {u"/accounts/add"_s, u"/accounts/add"_s},
      {u"/welcome"_s, u"/welcome"_s},
      {u"/pin?mode=verify"_s, u"/pin?mode=verify"_s},
  };
  activeAccount.set(std::nullopt);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.location.toStdString());
    router.go(test.location);
    EXPECT_EQ(router.location(), test.landsOn);
    router.go(u"/welcome"_s);
    router.push(test.location);
    EXPECT_EQ(router.location(), test.landsOn);
    router.replace(test.location);
    EXPECT_EQ(router.location(), test.landsOn);
  }
}

// The redirect reads the active account at each navigation; it does not follow it in between.
TEST_F(RouterTest, ReadsTheActiveAccountAtEachNavigation) {
  activeAccount.set(std::nullopt);
  router.go(u"/live"_s);
  EXPECT_EQ(router.location(), u"/accounts"_s);

  activeAccount.set(kAccount);
  EXPECT_EQ(router.location(), u"/accounts"_s);
  router.go(u"/live"_s);
  EXPECT_EQ(router.location(), u"/live"_s);

  // The account goes while the shell is shown: the next tab switch opens the accounts.
  activeAccount.set(std::nullopt);
  EXPECT_EQ(router.location(), u"/live"_s);
  router.goBranch(0);
  EXPECT_EQ(router.location(), u"/accounts"_s);
  EXPECT_EQ(stackLocations(), QStringList{u"/accounts"_s});
}

TEST_F(RouterTest, PopGivesItsValueToThePushedPageOnly) {
  router.go(u"/home"_s);
  RouteEntry* movie = router.push(Routes::movieDetails(u"7"));
  record(movie);
  RouteEntry* player = router.push(Routes::playMovie(u"7"));
  record(player);
  EXPECT_EQ(router.location(), u"/play/movie/7"_s);
  EXPECT_TRUE(router.canPop());

  const QFuture<QVariant> playerResult = player->result();
  EXPECT_TRUE(router.pop(u"watched"_s));
  EXPECT_EQ(router.location(), u"/movie/7"_s);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], std::pair(u"/play/movie/7"_s, QVariant(u"watched"_s)));
  EXPECT_EQ(playerResult.result(), QVariant(u"watched"_s));

  EXPECT_TRUE(router.pop());
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], std::pair(u"/movie/7"_s, QVariant()));
  EXPECT_EQ(router.location(), u"/home"_s);
  EXPECT_FALSE(router.canPop());
  EXPECT_FALSE(router.pop(3));
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(RouterTest, PagesRemovedByGoOrReplaceFinishWithNull) {
  router.go(u"/welcome"_s);
  record(router.push(u"/accounts"_s));
  record(router.push(u"/accounts/add"_s));
  router.replace(u"/accounts/setup/"_s + kAccount);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], std::pair(u"/accounts/add"_s, QVariant()));
  EXPECT_EQ(stackLocations(),
            (QStringList{u"/welcome"_s, u"/accounts"_s, u"/accounts/setup/"_s + kAccount}));

  router.go(u"/home"_s);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], std::pair(u"/accounts"_s, QVariant()));
  EXPECT_EQ(stackLocations(), QStringList{u"/home"_s});
  EXPECT_FALSE(router.canPop());
}

TEST_F(RouterTest, BackPopsOrReturnsToTheStart) {
  router.go(u"/home"_s);
  record(router.push(u"/nowhere"_s));
  router.back();
  EXPECT_EQ(router.location(), u"/home"_s);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], std::pair(u"/nowhere"_s, QVariant()));

  router.go(u"/nowhere"_s);
  router.back();
  EXPECT_EQ(router.location(), u"/"_s);
  ASSERT_EQ(router.entries().size(), 1);
  EXPECT_EQ(router.entries().front()->routeName(), u"splash"_s);
}

TEST_F(RouterTest, PushForResultAwaitsThePop) {
  router.go(u"/movies"_s);
  QCoro::Task<QVariant> result = router.pushForResult(Routes::movieDetails(u"a/b"));
  EXPECT_EQ(router.location(), u"/movie/a%2Fb"_s);
  EXPECT_EQ(router.entries().back()->parameters().value(u"id"_s), QVariant(u"a/b"_s));
  router.pop(42);
  EXPECT_EQ(testing::waitFor(std::move(result)), QVariant(42));

  QCoro::Task<QVariant> replaced = router.pushForResult(u"/search"_s);
  router.go(u"/accounts"_s);
  EXPECT_EQ(testing::waitFor(std::move(replaced)), QVariant());
}

// The shell is one page whatever branch it shows: going to another tab keeps it and only moves
// the branch, so the tabs are never rebuilt.
TEST_F(RouterTest, KeepsTheShellPageAcrossBranches) {
  router.go(u"/home"_s);
  RouteEntry* shell = router.entries().front();
  EXPECT_EQ(shell->routeName(), u"shell"_s);
  EXPECT_EQ(router.branchIndex(), 0);

  struct Case {
    std::function<void()> navigate;
    QString location;
    int branch;
  };
  const std::vector<Case> cases = {
      {[this] { router.go(u"/guide"_s); }, u"/guide"_s, 2},
      {[this] { router.goBranch(4); }, u"/series"_s, 4},
      {[this] { router.push(u"/favorites"_s); }, u"/favorites"_s, 5},
      {[this] { router.replace(u"/settings"_s); }, u"/settings"_s, 6},
      {[this] {
         router.push(Routes::movieDetails(u"7"));
         router.push(u"/search"_s);
         router.go(u"/live"_s);
       },
       u"/live"_s, 1},
      {[this] {
         router.push(u"/search"_s);
         router.push(u"/movies"_s);
       },
       u"/movies"_s, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.location.toStdString());
    test.navigate();
    EXPECT_EQ(router.location(), test.location);
    EXPECT_EQ(router.branchIndex(), test.branch);
    EXPECT_EQ(router.entries(), QList<RouteEntry*>{shell});
  }
}

TEST_F(RouterTest, SelectingTheCurrentBranchResetsIt) {
  router.go(u"/guide"_s);
  int branchChanges = 0;
  QObject::connect(&router, &Router::branchIndexChanged, &router, [&] { ++branchChanges; });
  router.goBranch(2);
  router.goBranch(0);
  router.goBranch(0);
  router.goBranch(7);
  router.goBranch(-1);
  EXPECT_EQ(resets, (std::vector{2, 0}));
  EXPECT_EQ(branchChanges, 1);
  EXPECT_EQ(router.location(), u"/home"_s);
}

// What the root view hears: enough to mirror the stack with push, pop, replace and a reset.
TEST_F(RouterTest, TellsTheViewHowTheStackChanged) {
  using enum Router::StackChange;
  router.go(u"/home"_s);
  router.push(u"/movie/7"_s);
  router.push(u"/play/movie/7"_s);
  router.replace(u"/play/live/3"_s);
  router.pop();
  router.push(u"/search"_s);
  router.go(u"/guide"_s);
  router.goBranch(1);
  router.go(u"/nowhere"_s);
  router.replace(u"/welcome"_s);
  EXPECT_EQ(changes, (std::vector<Change>{
                         {Reset, u"/home"_s},
                         {Push, u"/movie/7"_s},
                         {Push, u"/play/movie/7"_s},
                         {Replace, u"/play/live/3"_s},
                         {Pop, u"/movie/7"_s},
                         {Push, u"/search"_s},
                         {Pop, u"/home"_s},
                         {Reset, u"/nowhere"_s},
                         {Reset, u"/welcome"_s},
                     }));
}

// Path parameters come from the route's template alone; the query is a map of its own, so a
// query parameter never stands in for a path parameter.
TEST_F(RouterTest, NamesRoutesAndReadsTheirParameters) {
  struct Case {
    QString location;
    QString route;
    QVariantMap parameters;
    QVariantMap query;
  };
  const std::vector<Case> cases = {
      {u"/nowhere?x=1"_s, u"notFound"_s, {}, {{u"x"_s, u"1"_s}}},
      {u"/movie/7/extra"_s, u"notFound"_s, {}, {}},
      {u"/accounts/add?edit=a%2Fb"_s, u"addAccount"_s, {}, {{u"edit"_s, u"a/b"_s}}},
      {u"/pin?mode=create&next=%2Fsettings%2Fparental"_s,
       u"pin"_s,
       {},
       {{u"mode"_s, u"create"_s}, {u"next"_s, u"/settings/parental"_s}}},
      {u"/pin?mode"_s, u"pin"_s, {}, {{u"mode"_s, u""_s}}},
      {u"/play/episode/9/301"_s,
       u"playEpisode"_s,
       {{u"series"_s, u"9"_s}, {u"id"_s, u"301"_s}},
       {}},
      {u"/play/live/7?id=x"_s,
       u"play"_s,
       {{u"kind"_s, u"live"_s}, {u"id"_s, u"7"_s}},
       {{u"id"_s, u"x"_s}}},
      {u"/play/live/7?series=3&kind=movie"_s,
       u"play"_s,
       {{u"kind"_s, u"live"_s}, {u"id"_s, u"7"_s}},
       {{u"series"_s, u"3"_s}, {u"kind"_s, u"movie"_s}}},
      {u"/dev/data"_s, u"devData"_s, {}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.location.toStdString());
    router.go(test.location);
    const RouteEntry* top = router.entries().back();
    EXPECT_EQ(top->location(), test.location);
    EXPECT_EQ(top->routeName(), test.route);
    EXPECT_EQ(top->parameters(), test.parameters);
    EXPECT_EQ(top->query(), test.query);
  }
}

// Every navigation that would take a guarded page off the stack asks its guard: while it refuses,
// nothing changes and the guard hears of it once; while it allows, the navigation goes on.
TEST_F(RouterTest, EveryWayOffTheStackAsksThePagesGuard) {
  struct Case {
    const char* path;
    QString above;  // a page over the guarded one, if any
    std::function<void()> navigate;
    QString landsOn;
  };
  const std::vector<Case> cases = {
      {"pop", {}, [this] { router.pop(u"done"_s); }, u"/movie/7"_s},
      {"back", {}, [this] { router.back(); }, u"/movie/7"_s},
      {"replace", {}, [this] { router.replace(u"/search"_s); }, u"/search"_s},
      {"replace with a tab", {}, [this] { router.replace(u"/guide"_s); }, u"/guide"_s},
      {"push a tab", {}, [this] { router.push(u"/favorites"_s); }, u"/favorites"_s},
      {"go elsewhere", {}, [this] { router.go(u"/accounts"_s); }, u"/accounts"_s},
      {"go to a tab", {}, [this] { router.go(u"/live"_s); }, u"/live"_s},
      {"go from a page above", u"/pin"_s, [this] { router.go(u"/accounts"_s); }, u"/accounts"_s},
      {"a tab from a page above", u"/pin"_s, [this] { router.push(u"/live"_s); }, u"/live"_s},
  };
  for (const Case& test : cases) {
    for (const bool allows : {false, true}) {
      SCOPED_TRACE(::testing::Message() << test.path << (allows ? ", allowed" : ", refused"));
      router.go(u"/home"_s);
      router.push(Routes::movieDetails(u"7"));
      RouteEntry* player = router.push(Routes::playMovie(u"7"));
      record(player);
      BackGuard guard;
      guard.setEntry(player);
      guard.setCanLeave(allows);
      if (!test.above.isEmpty()) {
        router.push(test.above);
      }
      const QStringList before = stackLocations();
      int refused = 0;
      QObject::connect(&guard, &BackGuard::refused, &guard, [&refused] { ++refused; });
      int moved = 0;
      QObject::connect(&router, &Router::locationChanged, &guard, [&moved] { ++moved; });
      results.clear();
      changes.clear();

      test.navigate();
      if (allows) {
        EXPECT_EQ(router.location(), test.landsOn);
        EXPECT_EQ(refused, 0);
        EXPECT_TRUE(std::any_of(results.begin(), results.end(), [](const auto& result) {
          return result.first == u"/play/movie/7"_s;
        })) << "the page finished";
        EXPECT_EQ(moved, 1);
      } else {
        EXPECT_EQ(stackLocations(), before);
        EXPECT_EQ(refused, 1) << "asked once, and told it refused";
        EXPECT_TRUE(results.empty()) << "no page finished";
        EXPECT_TRUE(changes.empty()) << "the view heard of nothing";
        EXPECT_EQ(moved, 0);
      }
    }
  }
}

// The guard is read when a navigation asks; an entry's guard is the last one set, while it lives
// and keeps to that entry.
TEST_F(RouterTest, AGuardIsAskedWhileItGuardsItsEntry) {
  router.go(u"/home"_s);
  RouteEntry* player = router.push(Routes::playLive(u"3"));
  BackGuard guard;
  guard.setEntry(player);
  guard.setCanLeave(false);
  EXPECT_EQ(router.push(u"/live"_s), nullptr) << "a tab push that was refused gives no page";
  EXPECT_EQ(testing::waitFor(router.pushForResult(u"/live"_s)), QVariant());
  // A refusal that undoes what held the page (a panel closes) lets the next attempt through.
  const auto undo =
      QObject::connect(&guard, &BackGuard::refused, &guard, [&guard] { guard.setCanLeave(true); });
  EXPECT_FALSE(router.pop());
  EXPECT_EQ(router.location(), u"/play/live/3"_s);
  EXPECT_TRUE(router.pop());
  EXPECT_EQ(router.location(), u"/home"_s);
  QObject::disconnect(undo);

  // On the last page, back goes to the start and asks once.
  router.go(u"/nowhere"_s);
  guard.setEntry(router.entries().front());
  guard.setCanLeave(false);
  int refused = 0;
  QObject::connect(&guard, &BackGuard::refused, &guard, [&refused] { ++refused; });
  router.back();
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(router.location(), u"/nowhere"_s);

  {
    BackGuard newer;
    newer.setEntry(router.entries().front());
    router.replace(u"/welcome"_s);
    EXPECT_EQ(router.location(), u"/welcome"_s) << "only the newer guard, which allows, is asked";
  }
  guard.setEntry(router.entries().front());
  guard.setEntry(nullptr);
  {
    BackGuard gone;
    gone.setEntry(router.entries().front());
    gone.setCanLeave(false);
  }
  router.go(u"/accounts"_s);
  EXPECT_EQ(router.location(), u"/accounts"_s) << "a guard that turned away or went asks nothing";
  EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace zelvo
