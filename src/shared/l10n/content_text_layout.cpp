#include "shared/l10n/content_text_layout.h"

#include "shared/l10n/text_direction.h"

namespace zelvo {

namespace {

// U+200E LEFT-TO-RIGHT MARK and U+200F RIGHT-TO-LEFT MARK: a leading mark fixes the paragraph
// direction that the text engine would otherwise take from its own reading of the content.
constexpr char16_t kLeftToRightMark = u'\u200E';
constexpr char16_t kRightToLeftMark = u'\u200F';

Qt::AlignmentFlag startOf(Qt::LayoutDirection direction) {
  return direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

Qt::AlignmentFlag endOf(Qt::LayoutDirection direction) {
  return direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
}

Qt::AlignmentFlag alignmentInLayout(ZvContentLayout::Alignment alignment,
                                    Qt::LayoutDirection ambient) {
  switch (alignment) {
    case ZvContentLayout::End:
      return endOf(ambient);
    case ZvContentLayout::Left:
      return Qt::AlignLeft;
    case ZvContentLayout::Right:
      return Qt::AlignRight;
    case ZvContentLayout::Center:
      return Qt::AlignHCenter;
    case ZvContentLayout::Justify:
      return Qt::AlignJustify;
    case ZvContentLayout::Unset:
    case ZvContentLayout::Start:
      break;
  }
  return startOf(ambient);
}

Qt::AlignmentFlag mirroredAlignment(Qt::AlignmentFlag alignment) {
  if (alignment == Qt::AlignLeft) {
    return Qt::AlignRight;
  }
  return alignment == Qt::AlignRight ? Qt::AlignLeft : alignment;
}

}  // namespace

ContentTextLayout layOutContentText(const QString& text, Qt::LayoutDirection ambient,
                                    bool alignToContent, ZvContentLayout::Alignment alignment,
                                    bool hasMaxLines) {
  const Qt::LayoutDirection reading = zvDirectionOf(text).value_or(ambient);
  const QChar mark(reading == Qt::RightToLeft ? kRightToLeftMark : kLeftToRightMark);
  return {
      .displayText = mark + text,
      .readingDirection = reading,
      .alignment = alignToContent ? startOf(reading) : alignmentInLayout(alignment, ambient),
      .elide = !alignToContent || hasMaxLines,
  };
}

ContentTextPlacement ZvContentLayout::layout(const QString& text, bool mirrored,
                                             bool alignToContent, int alignment,
                                             bool hasMaxLines) const {
  const bool known = alignment >= Unset && alignment <= Justify;
  const ContentTextLayout laidOut =
      layOutContentText(text, mirrored ? Qt::RightToLeft : Qt::LeftToRight, alignToContent,
                        known ? static_cast<Alignment>(alignment) : Unset, hasMaxLines);
  return {
      .readingDirection = static_cast<int>(laidOut.readingDirection),
      .horizontalAlignment =
          static_cast<int>(mirrored ? mirroredAlignment(laidOut.alignment) : laidOut.alignment),
      .elide = laidOut.elide,
  };
}

}  // namespace zelvo
