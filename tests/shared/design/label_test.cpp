#include <QImage>
#include <QRect>
#include <QTextOption>
#include <optional>
#include <ostream>

#include "shared/design/typography.h"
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

// A text measured by its style alone, before any label shows it, takes the lines and the width
// that a label of that style gives it: wrapped at word boundaries, a word wider than the line
// broken anywhere, in either direction.
struct MeasureCase {
  const char* name;
  ZvTextStyle style;
  QString text;
  Qt::LayoutDirection readingDirection;
};

void PrintTo(const MeasureCase& measured, std::ostream* out) {
  *out << measured.name;
}

class TextMeasureTest : public ScreenTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(TextMeasureTest, AStyleMeasuresATextAsALabelLaysItOut) {
  const MeasureCase& measured = GetParam();
  QQuickItem* label = screen.load(ScreenSource::type(u"ZvLabel"_s),
                                  {{u"text"_s, measured.text},
                                   {u"style"_s, QVariant::fromValue(measured.style)},
                                   {u"readingDirection"_s, int(measured.readingDirection)},
                                   {u"wrapMode"_s, int(QTextOption::WrapAtWordBoundaryOrAnywhere)}});
  const QString marked =
      (measured.readingDirection == Qt::RightToLeft ? u"\u200F"_s : u"\u200E"_s) + measured.text;
  EXPECT_EQ(measured.style.lineWidth(marked), label->implicitWidth());
  for (const qreal width : {36.0, 97.5, 151.25, 230.0, 333.0, 640.0}) {
    label->setWidth(width);
    EXPECT_EQ(measured.style.wrappedLineCount(marked, width), label->property("lineCount").toInt())
        << "at " << width;
  }
}

const ZvTypography& latinToMeasure = ZvTypography::en();
const ZvTypography& arabicToMeasure = ZvTypography::ar();

INSTANTIATE_TEST_SUITE_P(
    StylesAndScripts, TextMeasureTest,
    ::testing::Values(
        MeasureCase{"LatinTitle", latinToMeasure.titleSmall, u"Adult content protection"_s, Qt::LeftToRight},
        MeasureCase{"LatinSentence", latinToMeasure.bodySmall,
                    u"A PIN is asked before locked channels, films and series open."_s,
                    Qt::LeftToRight},
        MeasureCase{"LatinUnbrokenWord", latinToMeasure.caption,
                    u"Kanalübersichtsverwaltungsbereichsleitung"_s, Qt::LeftToRight},
        MeasureCase{"LatinValue", latinToMeasure.bodySmall.withSize(13).withWeight(700), u"15 minutes"_s,
                    Qt::LeftToRight},
        MeasureCase{"ArabicTitle", arabicToMeasure.titleSmall, u"حماية المحتوى للبالغين"_s,
                    Qt::RightToLeft},
        MeasureCase{"ArabicSentenceWithLatin", arabicToMeasure.bodySmall,
                    u"يُطلب رمز PIN قبل فتح القنوات والأفلام والمسلسلات المقفلة"_s,
                    Qt::RightToLeft}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace zelvo::testing
