#include "shared/widgets/lists/zv_list_math.h"

#include <optional>

#include "shared/widgets/lists/list_math.h"

namespace zelvo {
namespace {

// A part's width from QML: a number, or none for undefined or null.
std::optional<double> partWidth(const QVariant& width) {
  bool isNumber = false;
  const double number = width.toDouble(&isNumber);
  return width.isValid() && !width.isNull() && isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

qreal ZvListMath::rowSidePadding() const {
  return lists::kRowSidePadding;
}

qreal ZvListMath::rowIconTile() const {
  return lists::kRowIconTile;
}

qreal ZvListMath::rowChevronSize() const {
  return lists::kRowChevronSize;
}

qreal ZvListMath::emblemSide() const {
  return lists::kEmblemSide;
}

ZvListRowLayout ZvListMath::rowLayout(qreal width, const QVariant& start, const QVariant& title,
                                      const QVariant& value, const QVariant& trailing,
                                      bool chevron) const {
  const lists::ListRowLayout layout = lists::layoutListRow({
      .width = width,
      .start = partWidth(start),
      .title = partWidth(title),
      .value = partWidth(value),
      .trailing = partWidth(trailing),
      .chevron = chevron,
  });
  return {
      .startX = layout.startX,
      .titleX = layout.titleX,
      .titleWidth = layout.titleWidth,
      .valueX = layout.valueX,
      .valueWidth = layout.valueWidth,
      .trailingX = layout.trailingX,
      .chevronX = layout.chevronX,
  };
}

qreal ZvListMath::rowHeight(qreal tallestPart) const {
  return lists::listRowHeight(tallestPart);
}

qreal ZvListMath::beatScale(qreal loop) const {
  return lists::beatScale(loop);
}

qreal ZvListMath::favoriteRingProgress(qreal value) const {
  return lists::favoriteRingProgress(value);
}

bool ZvListMath::favoriteRingShown(qreal progress) const {
  return lists::favoriteRingShown(progress);
}

qreal ZvListMath::favoriteRingScale(qreal progress) const {
  return lists::favoriteRingScale(progress);
}

qreal ZvListMath::favoriteRingOpacity(qreal progress) const {
  return lists::favoriteRingOpacity(progress);
}

qreal ZvListMath::favoritePopScale(qreal value) const {
  return lists::favoritePopScale(value);
}

qreal ZvListMath::playGlowOpacity(qreal loop) const {
  return lists::playGlowOpacity(loop);
}

qreal ZvListMath::playGlowSpread(qreal loop) const {
  return lists::playGlowSpread(loop);
}

}  // namespace zelvo
