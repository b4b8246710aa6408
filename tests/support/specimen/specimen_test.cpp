#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kSpecimen = testsFileUrl(u"support/specimen/TypeSpecimen.qml");

const QStringList kStyles{u"display"_s,    u"headline"_s, u"headlineSmall"_s, u"title"_s,
                          u"titleSmall"_s, u"body"_s,     u"bodySmall"_s,     u"caption"_s,
                          u"overline"_s,   u"numeric"_s};

using TypeSpecimenTest = ScreenTest;

// A family that is not registered falls back silently to another face; every sample of both sets
// must be drawn in the bundled family its style asks for.
TEST_F(TypeSpecimenTest, DrawsEveryStyleOfBothSetsInItsBundledFamily) {
  screen.load(ScreenSource::file(kSpecimen), {}, kExpandedWindow);

  for (const QString& style : kStyles) {
    const auto samples = screen.findAll(QString(u"sample_"_s + style));
    ASSERT_EQ(samples.size(), 2u) << style.toStdString();
    QStringList families;
    for (QQuickItem* sample : samples) {
      const auto font = qvariant_cast<QFont>(sample->property("font"));
      EXPECT_EQ(QFontInfo(font).family(), font.family()) << style.toStdString();
      families << font.family();
    }
    EXPECT_EQ(families.last(), u"Readex Pro"_s) << style.toStdString();
  }
}

}  // namespace
}  // namespace zelvo::testing
