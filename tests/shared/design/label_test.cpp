#include <QImage>
#include <QRect>
#include <optional>
#include <ostream>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kLabels = testsFileUrl(u"shared/design/LabelDirection.qml");

// The columns where an item's band of the picture has ink (anything but the black ground).
std::optional<std::pair<int, int>> inkColumns(const QImage& picture, const QQuickItem* item) {
  const QRect band = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
  std::optional<std::pair<int, int>> columns;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) {
      if (qGray(picture.pixel(x, y)) > 0) {
        columns = columns ? std::pair(std::min(columns->first, x), std::max(columns->second, x))
                          : std::pair(x, x);
      }
    }
  }
  return columns;
}

struct DirectionCase {
  const char* name;
  ScreenLanguage language;
  QString message;
  QString lead;  // what the message begins with, in a script other than the layout's
};

void PrintTo(const DirectionCase& direction, std::ostream* out) {
  *out << direction.name;
}

class LabelDirectionTest : public ScreenTest,
                           public ::testing::WithParamInterface<DirectionCase> {};

// A message reads in the layout's direction and sits at its start even when it begins in the
// other script: in Arabic "BBC One مقفلة" starts at the right with "BBC One".
TEST_P(LabelDirectionTest, AMessageStartsAtTheLayoutsStartWithWhatItBeginsWith) {
  const DirectionCase& direction = GetParam();
  screen.setLanguage(direction.language);
  screen.load(ScreenSource::file(kLabels),
              {{u"message"_s, direction.message}, {u"lead"_s, direction.lead}});
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  const auto message = inkColumns(picture, screen.item(u"message"));
  const auto lead = inkColumns(picture, screen.item(u"lead"));
  ASSERT_TRUE(message && lead);

  const bool rightToLeft = direction.language == ScreenLanguage::arabic;
  const int start = rightToLeft ? lead->second : lead->first;
  EXPECT_NEAR(start, rightToLeft ? picture.width() - 1 : 0, 2) << "the lead is at the start";
  EXPECT_EQ(rightToLeft ? message->second : message->first, start);

  // The message's first columns are the lead's, drawn alike.
  const int top = qRound(screen.item(u"message")->mapToScene(QPointF()).y());
  const int leadTop = qRound(screen.item(u"lead")->mapToScene(QPointF()).y());
  const int height = qRound(screen.item(u"lead")->height());
  for (int y = 0; y < height; ++y) {
    for (int x = lead->first; x <= lead->second; ++x) {
      ASSERT_EQ(picture.pixel(x, top + y), picture.pixel(x, leadTop + y)) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LabelDirectionTest,
    ::testing::Values(DirectionCase{"LatinNameInArabic", ScreenLanguage::arabic, u"BBC One مقفلة"_s,
                                    u"BBC One"_s},
                      DirectionCase{"ArabicNameInEnglish", ScreenLanguage::english,
                                    u"قناة الجزيرة is locked"_s, u"قناة الجزيرة"_s}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace zelvo::testing
