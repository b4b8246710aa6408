#include "shared/widgets/navigation/chrome_insets.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kInsets = testsFileUrl(u"shared/widgets/navigation/InsetsProbe.qml");

TEST(ChromeInsetsTest, NotifiesOnlyWhenTheBottomChanges) {
  ChromeInsets insets;
  QSignalSpy changes(&insets, &ChromeInsets::bottomChanged);
  EXPECT_EQ(insets.bottom(), 0) << "no bottom chrome until the shell sets one";

  insets.setBottom(0);
  EXPECT_EQ(changes.count(), 0);
  insets.setBottom(72);
  insets.setBottom(72);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(insets.bottom(), 72);

  // A value that is not a number never equals the last one.
  insets.setBottom(std::numeric_limits<qreal>::quiet_NaN());
  insets.setBottom(std::numeric_limits<qreal>::quiet_NaN());
  EXPECT_EQ(changes.count(), 3);
  insets.setBottom(84);
  EXPECT_EQ(changes.count(), 4);
}

using ChromeInsetsScreenTest = ScreenTest;

// The shell (in QML) and the snack host (in C++) of one container meet in the same value.
TEST_F(ChromeInsetsScreenTest, QmlReadsAndWritesTheInsetsOfItsOwnContainer) {
  screen.load(ScreenSource::file(kInsets));
  ChromeInsets& insets = screen.providers().get(chromeInsetsProvider);
  EXPECT_EQ(screen.root()->property("insetBottom").toReal(), 0);

  insets.setBottom(72);
  EXPECT_EQ(screen.root()->property("insetBottom").toReal(), 72);

  QMetaObject::invokeMethod(screen.root(), "publish", Q_ARG(QVariant, 84));
  EXPECT_EQ(insets.bottom(), 84);
}

}  // namespace
}  // namespace zelvo::testing
