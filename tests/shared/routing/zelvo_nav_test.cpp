#include "shared/routing/zelvo_nav.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shared/routing/router.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Each helper opens its screen over the movies tab at once and gives the value that screen is
// popped with; popping it shows the tab as it was.
TEST(ZelvoNavTest, OpensOverTheCurrentPageAndGivesThePoppedValue) {
  struct Case {
    std::function<QCoro::Task<QVariant>(Router&)> open;
    QString location;
  };
  const std::vector<Case> cases = {
      {[](Router& router) { return ZelvoNav::openSearch(router); }, u"/search"_s},
      {[](Router& router) { return ZelvoNav::openSeries(router, u"9"_s); }, u"/series/9"_s},
      {[](Router& router) { return ZelvoNav::openMovie(router, u"a/b"_s); }, u"/movie/a%2Fb"_s},
      {[](Router& router) { return ZelvoNav::playChannel(router, u"7"_s); }, u"/play/live/7"_s},
      {[](Router& router) { return ZelvoNav::playMovie(router, u"7"_s); }, u"/play/movie/7"_s},
      {[](Router& router) { return ZelvoNav::playEpisode(router, u"9"_s, u"301"_s); },
       u"/play/episode/9/301"_s},
  };
  Observable<std::optional<QString>> activeAccount{u"0123456789abcdef0123456789abcdef"_s};
  Router router(activeAccount);
  router.go(u"/movies"_s);
  RouteEntry* shell = router.entries().front();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.location.toStdString());
    QCoro::Task<QVariant> result = test.open(router);
    EXPECT_EQ(router.location(), test.location);
    router.pop(test.location);
    EXPECT_EQ(testing::waitFor(std::move(result)), QVariant(test.location));
    EXPECT_EQ(router.entries(), QList<RouteEntry*>{shell});
    EXPECT_EQ(router.location(), u"/movies"_s);
  }
}

}  // namespace
}  // namespace zelvo
