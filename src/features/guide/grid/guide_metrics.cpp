#include "features/guide/grid/guide_metrics.h"

namespace zelvo {

GuideMetrics guideMetrics(bool wide) {
  if (wide) {
    return GuideMetrics{};
  }
  return GuideMetrics{
      .wide = false,
      .pxPerMinute = 2.4,
      .channelWidth = 76,
      .rowHeight = 66,
      .headerHeight = 36,
      .leadMinutes = 45,
      .blockGap = 2,
      .blockPadding = 10,
      .rulerDayInset = 14,
      .rulerLabelGap = 6,
      .rulerLabelTop = 11,
      .rulerTickAlpha = 31.0 / 255,
      .nowPillTop = 6,
  };
}

bool isWideGuide(double width) {
  return width >= kGuideWideMinWidth;
}

}  // namespace zelvo
