#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>

#include "shared/widgets/effects/shadow_layout.h"

namespace zelvo {

// The look of a frosted glass panel: how much it blurs what lies behind it, its tint and border.
struct GlassStyle {
  qreal sigma = 0;
  QColor tint;
  QColor border;

  friend bool operator==(const GlassStyle&, const GlassStyle&) = default;
};

// The light or dark style, with `tint` and `border` in place of its own colours when they are
// valid colours.
GlassStyle glassStyle(bool light, const QColor& tint, const QColor& border);

// How far the ambient glow reaches beyond its core on every side.
inline constexpr qreal kAmbientReach = 70;

// The ambient glow's picture over a core of `width` × `height`: the core and its reach, `color` at
// 0.5 × `intensity` of its opacity at the centre. Empty when there is nothing to draw.
QString ambientSource(qreal width, qreal height, const QColor& color, qreal intensity);

// What the effect controls work out in C++, for QML: ZvEffects.shadowLayout(...) and the rest.
class ZvEffects : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(qreal ambientReach READ ambientReach CONSTANT)
  // Whether ZvHollowShadow can draw: the scene graph draws with a graphics API, not in software.
  Q_PROPERTY(bool drawsHollowShadows READ drawsHollowShadows CONSTANT)

 public:
  using QObject::QObject;

  qreal ambientReach() const { return kAmbientReach; }
  bool drawsHollowShadows() const;

  // `sigma` when it is 0 or more, else the blur's sigma (shadowSigma).
  Q_INVOKABLE zelvo::ZvShadowLayout shadowLayout(qreal width, qreal height, qreal radius,
                                                 qreal blur, qreal sigma, qreal spread,
                                                 const QColor& color) const;
  Q_INVOKABLE qreal glassSigma(bool light) const;
  Q_INVOKABLE QColor glassTint(bool light, const QColor& tint) const;
  Q_INVOKABLE QColor glassBorder(bool light, const QColor& border) const;
  Q_INVOKABLE QString ambientSource(qreal width, qreal height, const QColor& color,
                                    qreal intensity) const;
};

}  // namespace zelvo
