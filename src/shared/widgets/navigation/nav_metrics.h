#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

// The space kept around the floating bottom bar: from the window's start, end and bottom edges,
// and none above it.
struct ZvNavMargins {
  Q_GADGET
  QML_VALUE_TYPE(zvNavMargins)
  Q_PROPERTY(qreal start MEMBER start CONSTANT)
  Q_PROPERTY(qreal top MEMBER top CONSTANT)
  Q_PROPERTY(qreal end MEMBER end CONSTANT)
  Q_PROPERTY(qreal bottom MEMBER bottom CONSTANT)

 public:
  qreal start = 0;
  qreal top = 0;
  qreal end = 0;
  qreal bottom = 0;

  friend bool operator==(const ZvNavMargins&, const ZvNavMargins&) = default;
};

// Whether the bottom bar takes its compact form in a window `windowWidth` logical pixels wide:
// below 380. A width that is not a number is not compact.
bool isCompactNav(qreal windowWidth);

// The bar's own height (62 compact, else 70) and corner radius (22 compact, else 24).
qreal bottomNavHeight(bool compact);
qreal bottomNavRadius(bool compact);

// The bar's margins: 10 at the sides and the bottom when compact, else 12 at the sides and 14 at
// the bottom. A bottom view padding (the system's reserved strip, such as a gesture bar) over 32
// moves the bar up to 8 above it.
ZvNavMargins bottomNavMargins(bool compact, qreal bottomViewPadding);

// How much of the window's bottom edge the bar covers in a window `windowWidth` wide: its height
// and its bottom margin. The shell keeps page content clear of it and publishes it as the bottom
// chrome inset.
qreal bottomNavOccupiedHeight(qreal windowWidth, qreal bottomViewPadding);

// The rail's safe inset on its start side: the left one in a left-to-right layout, the right one
// in a mirrored layout.
qreal railStartInset(qreal leftInset, qreal rightInset, bool mirrored);

// The rail's width: 96 and its start inset.
qreal railWidth(qreal startInset);

// The rail's content is padded 24 beyond the top and bottom insets and is at least as tall as the
// room left inside that padding (never negative), so that the trailing destinations sit at the
// bottom when there is room.
qreal railContentPadding(qreal inset);
qreal railContentMinHeight(qreal railHeight, qreal topInset, qreal bottomInset);

// The top bar's height: 58 below the top inset.
qreal topBarHeight(qreal topInset);

// How far the brand is scaled to fit `room`: down to fit, never up; 1 for a brand without width.
qreal scaleDownToFit(qreal naturalWidth, qreal room);

}  // namespace zelvo
