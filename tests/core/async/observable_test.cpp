#include "core/async/observable.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(Observable, WatchersHearTheCurrentValueThenEveryChange) {
  Observable<QString> locale(u"en"_s);
  QObject watcherContext;
  QStringList heard;
  locale.watch(&watcherContext, [&](const QString& value) { heard << value; });

  locale.set(u"ar"_s);
  locale.set(u"ar"_s);  // equal: no news
  locale.set(u"en"_s);
  EXPECT_EQ(heard, (QStringList{u"en"_s, u"ar"_s, u"en"_s}));
  EXPECT_EQ(locale.value(), u"en"_s);
}

TEST(Observable, AWatcherWhoseContextIsGoneHearsNothing) {
  Observable<int> count(0);
  int calls = 0;
  {
    QObject watcherContext;
    count.watch(&watcherContext, [&](int) { ++calls; });
  }
  count.set(1);
  EXPECT_EQ(calls, 1);  // only the call with the initial value
}

}  // namespace
}  // namespace zelvo
