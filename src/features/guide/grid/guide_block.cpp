#include "features/guide/grid/guide_block.h"

#include <algorithm>

#include "features/guide/grid/guide_day.h"
#include "shared/design/design_tokens.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The narrowest block, whatever its programme's length.
constexpr double kMinimumBlockWidth = 28;
// The text a block whose start is out of view keeps in view.
constexpr double kStickyTextWidth = 64;
constexpr double kGlowBlur = 24;

}  // namespace

std::optional<GuideBlockPlacement> placeGuideBlock(const QDateTime& start, const QDateTime& stop,
                                                   const QDateTime& day,
                                                   const GuideMetrics& metrics) {
  if (stop <= start) {
    return std::nullopt;
  }
  const qint64 startMinute = std::max<qint64>(0, guideMinutesFrom(day, start));
  const qint64 endMinute = std::min<qint64>(kGuideDayMinutes, guideMinutesFrom(day, stop));
  if (endMinute <= 0 || startMinute >= kGuideDayMinutes) {
    return std::nullopt;
  }
  return GuideBlockPlacement{
      .startMinute = startMinute,
      .endMinute = endMinute,
      .left = double(startMinute) * metrics.pxPerMinute + metrics.blockGap,
      .width = std::max(kMinimumBlockWidth, double(endMinute - startMinute) * metrics.pxPerMinute -
                                                2 * metrics.blockGap),
      .startsBeforeDay = start < day,
  };
}

std::vector<GuideRowPlacement> placeGuideRow(const QList<EpgProgramme>& programmes,
                                             const QDateTime& day, const GuideMetrics& metrics) {
  std::vector<GuideRowPlacement> blocks;
  for (qsizetype index = 0; index < programmes.size(); ++index) {
    const EpgProgramme& programme = programmes[index];
    const QDateTime stop = index + 1 < programmes.size()
                               ? std::min(programme.stop, programmes[index + 1].start)
                               : programme.stop;
    if (const std::optional<GuideBlockPlacement> placement =
            placeGuideBlock(programme.start, stop, day, metrics)) {
      blocks.push_back({.programme = int(index), .placement = *placement});
    }
  }
  return blocks;
}

double guideTitleShift(double scroll, const GuideBlockPlacement& block,
                       const GuideMetrics& metrics) {
  const double room = std::max(0.0, block.width - 2 * metrics.blockPadding - kStickyTextWidth);
  return std::clamp(scroll - block.left, 0.0, room);
}

QString guideBlockTitle(const QString& title, bool cutAtStart) {
  return cutAtStart ? u"\u2039 "_s + title : title;
}

QString guideBlockLabel(const QString& title, const QString& range) {
  return title + u", "_s + range;
}

GuideBlockState guideBlockState(const EpgProgramme& programme, const QDateTime& now) {
  if (programme.stop <= now) {
    return GuideBlockState::ended;
  }
  return programme.start <= now ? GuideBlockState::onAir : GuideBlockState::upcoming;
}

GuideBlockLook guideBlockLook(GuideBlockState state, bool selected) {
  GuideBlockLook look;
  switch (state) {
    case GuideBlockState::onAir:
      look.fillStart = QColor::fromRgba(tokens::guideOnAirFillStart);
      look.fillEnd = QColor::fromRgba(tokens::guideOnAirFillEnd);
      look.border = QColor::fromRgba(tokens::guideOnAirBorder);
      look.title = QColor::fromRgba(tokens::textPrimary);
      look.time = QColor::fromRgba(tokens::accentLight);
      break;
    case GuideBlockState::upcoming:
      look.fillStart = look.fillEnd = QColor::fromRgba(tokens::guideUpcomingFill);
      look.border = QColor::fromRgba(tokens::guideUpcomingBorder);
      look.title = QColor::fromRgba(tokens::textPrimary);
      look.time = QColor::fromRgba(tokens::textMuted);
      break;
    case GuideBlockState::ended:
      look.fillStart = look.fillEnd = QColor::fromRgba(tokens::guideEndedFill);
      look.border = QColor::fromRgba(tokens::guideEndedBorder);
      look.title = QColor::fromRgba(tokens::textMuted);
      look.time = QColor::fromRgba(tokens::textMuted);
      break;
  }
  if (selected) {
    look.border = QColor::fromRgba(tokens::accent);
    look.borderWidth = 2;
    look.glows = true;
    look.glow = QColor::fromRgba(tokens::guideSelectedGlow);
    look.glowBlur = kGlowBlur;
  }
  return look;
}

}  // namespace zelvo
