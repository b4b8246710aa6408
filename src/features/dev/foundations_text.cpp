/*
 * Formats colours, type styles, window measures and icon data as short display lines, and works
 * out the column count of a tile grid. The functions keep no state, so each result depends only on
 * the arguments and the design tables.
 */
#include "features/dev/foundations_text.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "shared/design/icons/icon_path.h"
#include "shared/design/window_size.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The shortest text that reads back as `value`, with at least one digit after the point.
QString decimal(qreal value) {
  // The shortest form drops the point of a whole number, so 34 gets ".0" added, while 1.02 and a
  // text with an exponent stay as they are.
  QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  if (!text.contains(u'.') && !text.contains(u'e')) {
    text += u".0"_s;
  }
  return text;
}

QString windowSizeName(ZvWindowSize size) {
  switch (size) {
    case ZvWindowSize::Compact:
      return u"compact"_s;
    case ZvWindowSize::Medium:
      return u"medium"_s;
    case ZvWindowSize::Expanded:
      return u"expanded"_s;
  }
  return {};
}

}  // namespace

QString swatchCode(QRgb colour) {
  // Padding to eight digits keeps alpha in the first pair. Without it 0x00FF0000 would read
  // "FF0000" and lose its red as if that were an opaque alpha.
  const QString code = u"%1"_s.arg(colour, 8, 16, QChar(u'0')).toUpper();
  return u"#"_s + (code.startsWith(u"FF"_s) ? code.mid(2) : code);
}

QString specLabel(const QString& label, const ZvTextStyle& style) {
  QString text = u"%1 · %2 %3 · %4"_s.arg(label, style.family)
                     .arg(style.weight.value_or(400))
                     .arg(decimal(style.size));
  if (style.height) {
    text += u" / "_s + decimal(*style.height);
  }
  if (style.letterSpacing && *style.letterSpacing != 0) {
    text += u" · "_s + decimal(*style.letterSpacing);
  }
  return text;
}

int gridColumns(qreal available, qreal minimumTile, qreal gap) {
  // n tiles take n * minimumTile + (n - 1) * gap, so one gap added to the width makes the division
  // exact: 340 with tiles of 100 and gaps of 20 gives 360 / 120 = 3.
  const qreal fitting = std::floor((available + gap) / (minimumTile + gap));
  return static_cast<int>(std::clamp(fitting, 1.0, 14.0));
}

QString windowSizeLine(QSizeF size) {
  // The size class is taken from the unrounded width; rounding is for the printed numbers only.
  const bool compact = zvWindowSizeOf(size.width()) == ZvWindowSize::Compact;
  return u"%1 × %2 dp → %3 · %4 · gutter %5"_s.arg(qRound(size.width()))
      .arg(qRound(size.height()))
      .arg(windowSizeName(zvWindowSizeOf(size.width())), compact ? u"bottom nav"_s : u"nav rail"_s)
      .arg(compact ? 20 : 32);
}

QString hingeMotionLine(const std::optional<QRectF>& verticalHinge, bool reduceMotion) {
  const QString hinge =
      verticalHinge
          ? u"%1–%2 dp"_s.arg(qRound(verticalHinge->left())).arg(qRound(verticalHinge->right()))
          : u"none"_s;
  return u"Hinge: %1 · Reduce motion: %2"_s.arg(hinge,
                                                reduceMotion ? u"on (fade-only)"_s : u"off"_s);
}

QString iconCaption() {
  QStringList mirrored;
  // The cast relies on the enumerators running from 0 to kZvIconCount - 1 without gaps.
  for (int icon = 0; icon < kZvIconCount; ++icon) {
    const ZvIconData& data = zvIconData(static_cast<ZvIcons>(icon));
    if (data.mirrorInRtl) {
      mirrored.append(QString(data.displayName));
    }
  }
  return u"%1 icons. Mirrored in RTL: %2 — switch to عربي to check."_s.arg(kZvIconCount)
      .arg(mirrored.join(u", "_s));
}

}  // namespace zelvo
