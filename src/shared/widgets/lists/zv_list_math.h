#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QVariant>

namespace zelvo {

// Where the parts of a ZvListRow stand, from the row's start edge (see lists::ListRowLayout).
struct ZvListRowLayout {
  Q_GADGET
  QML_VALUE_TYPE(zvListRowLayout)
  Q_PROPERTY(qreal startX MEMBER startX CONSTANT)
  Q_PROPERTY(qreal titleX MEMBER titleX CONSTANT)
  Q_PROPERTY(qreal titleWidth MEMBER titleWidth CONSTANT)
  Q_PROPERTY(qreal valueX MEMBER valueX CONSTANT)
  Q_PROPERTY(qreal valueWidth MEMBER valueWidth CONSTANT)
  Q_PROPERTY(qreal trailingX MEMBER trailingX CONSTANT)
  Q_PROPERTY(qreal chevronX MEMBER chevronX CONSTANT)

 public:
  qreal startX = 0;
  qreal titleX = 0;
  qreal titleWidth = 0;
  qreal valueX = 0;
  qreal valueWidth = 0;
  qreal trailingX = 0;
  qreal chevronX = 0;

  friend bool operator==(const ZvListRowLayout&, const ZvListRowLayout&) = default;
};

// The geometry and animation curves of the list controls for QML, as the singleton `ZvListMath`
// (see list_math.h): the views bind to it and only lay out and animate.
class ZvListMath : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(qreal rowSidePadding READ rowSidePadding CONSTANT)
  Q_PROPERTY(qreal rowIconTile READ rowIconTile CONSTANT)
  Q_PROPERTY(qreal rowChevronSize READ rowChevronSize CONSTANT)
  Q_PROPERTY(qreal emblemSide READ emblemSide CONSTANT)

 public:
  using QObject::QObject;

  qreal rowSidePadding() const;
  qreal rowIconTile() const;
  qreal rowChevronSize() const;
  qreal emblemSide() const;

  // The parts' widths are numbers, or undefined for a part the row does not show.
  Q_INVOKABLE zelvo::ZvListRowLayout rowLayout(qreal width, const QVariant& start,
                                               const QVariant& title, const QVariant& value,
                                               const QVariant& trailing, bool chevron) const;
  Q_INVOKABLE qreal rowHeight(qreal tallestPart) const;
  Q_INVOKABLE qreal beatScale(qreal loop) const;
  Q_INVOKABLE qreal favoriteRingProgress(qreal value) const;
  Q_INVOKABLE bool favoriteRingShown(qreal progress) const;
  Q_INVOKABLE qreal favoriteRingScale(qreal progress) const;
  Q_INVOKABLE qreal favoriteRingOpacity(qreal progress) const;
  Q_INVOKABLE qreal favoritePopScale(qreal value) const;
  Q_INVOKABLE qreal playGlowOpacity(qreal loop) const;
  Q_INVOKABLE qreal playGlowSpread(qreal loop) const;
};

}  // namespace zelvo
