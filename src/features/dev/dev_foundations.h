#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace zelvo {

// What the design foundations page shows, for QML (the singleton DevFoundations): the palette's
// swatches in two grids, the type specimens of both sets, the spacing scale, the corner radii, the
// motion tokens and the icon caption, each a list of plain records; and the lines worked out from
// the window (foundations_text.h).
class DevFoundations : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // {name, color, code, note}: the ink and text colours, then the accents and signals.
  Q_PROPERTY(QVariantList inkSwatches READ inkSwatches CONSTANT)
  Q_PROPERTY(QVariantList signalSwatches READ signalSwatches CONSTANT)
  // {label, sample, sampleStyle}, Latin and Arabic, in the same order.
  Q_PROPERTY(QVariantList latinSpecs READ latinSpecs CONSTANT)
  Q_PROPERTY(QVariantList arabicSpecs READ arabicSpecs CONSTANT)
  // {value, name}
  Q_PROPERTY(QVariantList spacing READ spacing CONSTANT)
  // {label, radius, note}
  Q_PROPERTY(QVariantList radii READ radii CONSTANT)
  // {name, duration, description}
  Q_PROPERTY(QVariantList motion READ motion CONSTANT)
  Q_PROPERTY(QString iconCaption READ iconCaption CONSTANT)

 public:
  using QObject::QObject;

  QVariantList inkSwatches() const;
  QVariantList signalSwatches() const;
  QVariantList latinSpecs() const;
  QVariantList arabicSpecs() const;
  QVariantList spacing() const;
  QVariantList radii() const;
  QVariantList motion() const;
  QString iconCaption() const;

  Q_INVOKABLE int columns(qreal available, qreal minimumTile, qreal gap) const;
  Q_INVOKABLE QString sizeLine(qreal width, qreal height) const;
  // `hinge` is a rectangle or null, as ZvTheme.verticalHinge() gives it.
  Q_INVOKABLE QString hingeLine(const QVariant& hinge, bool reduceMotion) const;
};

}  // namespace zelvo
