/*
 * Splits subtitle entries into trimmed, non-empty lines that each carry a direction, and gives QML
 * their font size and style name. The QML methods keep no state: they turn names and plain numbers
 * into typed values, call the free functions and convert the answers back.
 */
#include "features/player/chrome/subtitle_lines.h"

#include <QRegularExpression>
#include <QVariantMap>
#include <algorithm>

#include "shared/l10n/text_direction.h"

namespace zelvo {

std::vector<SubtitleLine> subtitleLines(const QStringList& entries, Qt::LayoutDirection ambient) {
  // Compiled once and shared by later calls. "a\r\n\r\nb" splits into "a", an empty part and "b",
  // and the empty part is dropped below.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  std::vector<SubtitleLine> lines;
  for (const QString& entry : entries) {
    for (const QString& part : entry.split(lineBreak)) {
      const QString text = part.trimmed();
      if (!text.isEmpty()) {
        lines.push_back({text, zvDirectionOf(text).value_or(ambient)});
      }
    }
  }
  return lines;
}

qreal subtitleFontSize(SubtitleSize size, QSizeF box) {
  // A negative side counts as zero. A 1280 by 720 box gives 720, so medium text is 31.68 high.
  const qreal shorter = std::max<qreal>(0, std::min(box.width(), box.height()));
  switch (size) {
    case SubtitleSize::small:
      return shorter * 0.036;
    case SubtitleSize::large:
      return shorter * 0.054;
    case SubtitleSize::medium:
      break;
  }
  return shorter * 0.044;
}

QVariantList SubtitleText::lines(const QStringList& entries, bool mirrored) const {
  QVariantList shown;
  for (const SubtitleLine& line :
       subtitleLines(entries, mirrored ? Qt::RightToLeft : Qt::LeftToRight)) {
    shown.append(QVariantMap{{QStringLiteral("text"), line.text},
                             {QStringLiteral("rightToLeft"), line.direction == Qt::RightToLeft}});
  }
  return shown;
}

qreal SubtitleText::fontSize(const QString& size, qreal width, qreal height) const {
  return subtitleFontSize(enumNamed<SubtitleSize>(size).value_or(SubtitleSize::medium),
                          QSizeF(width, height));
}

QString SubtitleText::styleName(const QString& style) const {
  return nameOf(enumNamed<SubtitleStyle>(style).value_or(SubtitleStyle::outline)).toString();
}

}  // namespace zelvo
