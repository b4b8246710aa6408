/*
 * Lets QML reach the navigation functions through one singleton. The methods add no rules of their
 * own beyond marginOf()'s optional form: they pass their arguments on, so numbers are changed in
 * the functions behind them. The object holds no state, and a result depends on the arguments
 * alone, so a binding must read each input, such as the window's width, to be evaluated again when
 * it changes.
 */
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QVariant>

#include "shared/widgets/navigation/nav_item.h"
#include "shared/widgets/navigation/nav_looks.h"
#include "shared/widgets/navigation/nav_metrics.h"

namespace zelvo {

// The navigation controls' items, measures and looks as QML reads them:
//
//   items: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv)]
//   bottomMargin: ZvNav.marginOf(Window.width, 0).bottom
class ZvNav : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvNav)
  QML_SINGLETON
  Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)

 public:
  using QObject::QObject;

  static int changeDuration() { return kNavChangeDuration; }

  // Returns a value rather than an object, so QML has nothing to own or destroy.
  Q_INVOKABLE zelvo::ZvNavItem item(int icon, const QString& label) const {
    return ZvNavItem{.icon = icon, .label = label};
  }

  // The bottom bar in a window `windowWidth` wide, the system reserving `bottomViewPadding` at its
  // bottom edge (0 on the desktop). `compact` is a bool, or undefined for the window's own.
  Q_INVOKABLE bool isCompact(qreal windowWidth) const { return isCompactNav(windowWidth); }
  // Left out, `compact` is an invalid QVariant and the width decides: 360 with no padding gives 10
  // at the sides and bottom, where passing false gives 12 and 14.
  Q_INVOKABLE zelvo::ZvNavMargins marginOf(qreal windowWidth, qreal bottomViewPadding,
                                           const QVariant& compact = {}) const;
  // Takes the form from the width alone: 400 with no padding gives 70 + 14 = 84.
  Q_INVOKABLE qreal occupiedHeight(qreal windowWidth, qreal bottomViewPadding) const {
    return bottomNavOccupiedHeight(windowWidth, bottomViewPadding);
  }
  Q_INVOKABLE qreal barHeight(bool compact) const { return bottomNavHeight(compact); }
  Q_INVOKABLE qreal barRadius(bool compact) const { return bottomNavRadius(compact); }
  Q_INVOKABLE zelvo::ZvBottomNavLook bottomLook(bool compact, bool selected, bool hovered,
                                                bool focused) const {
    return bottomNavLook(compact, selected, hovered, focused);
  }
  Q_INVOKABLE zelvo::ZvTextStyle bottomLabelStyle(const zelvo::ZvTypography& typography,
                                                  bool compact) const {
    return bottomNavLabelStyle(typography, compact);
  }

  // This method and others below share a name with the function they call; without zelvo:: the
  // call would resolve to the method itself.
  Q_INVOKABLE qreal railStartInset(qreal leftInset, qreal rightInset, bool mirrored) const {
    return zelvo::railStartInset(leftInset, rightInset, mirrored);
  }
  Q_INVOKABLE qreal railWidth(qreal startInset) const { return zelvo::railWidth(startInset); }
  Q_INVOKABLE qreal railContentPadding(qreal inset) const {
    return zelvo::railContentPadding(inset);
  }
  // Pass the insets given to railContentPadding(), since this already subtracts that padding at
  // both ends.
  Q_INVOKABLE qreal railContentMinHeight(qreal railHeight, qreal topInset,
                                         qreal bottomInset) const {
    return zelvo::railContentMinHeight(railHeight, topInset, bottomInset);
  }
  Q_INVOKABLE zelvo::ZvRailLook railLook(bool selected, bool hovered, bool focused) const {
    return zelvo::railLook(selected, hovered, focused);
  }
  Q_INVOKABLE zelvo::ZvTextStyle railLabelStyle(const zelvo::ZvTypography& typography) const {
    return zelvo::railLabelStyle(typography);
  }

  Q_INVOKABLE qreal topBarHeight(qreal topInset) const { return zelvo::topBarHeight(topInset); }
  // Returns a factor, not a width: 120 in a room of 90 gives 0.75.
  Q_INVOKABLE qreal scaleDownToFit(qreal naturalWidth, qreal room) const {
    return zelvo::scaleDownToFit(naturalWidth, room);
  }
};

}  // namespace zelvo
