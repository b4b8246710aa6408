#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"
#include "shared/widgets/badges/badge_style.h"

namespace zelvo {

// The badge tones as QML reads them (ZvBadgeTone.live), with what each tone draws, the label
// style, the box metrics and the live dot's pulse.
class ZvBadgeTones : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvBadgeTone)
  QML_SINGLETON
  Q_PROPERTY(int uhd READ uhd CONSTANT)
  Q_PROPERTY(int hd READ hd CONSTANT)
  Q_PROPERTY(int live READ live CONSTANT)
  Q_PROPERTY(int fresh READ fresh CONSTANT)
  Q_PROPERTY(int soft READ soft CONSTANT)
  Q_PROPERTY(int lock READ lock CONSTANT)
  Q_PROPERTY(qreal padding READ padding CONSTANT)
  Q_PROPERTY(qreal radius READ radius CONSTANT)
  Q_PROPERTY(qreal spacing READ spacing CONSTANT)
  Q_PROPERTY(int pulsePeriod READ pulsePeriod CONSTANT)

 public:
  using QObject::QObject;

  static int uhd() { return int(ZvBadgeTone::uhd); }
  static int hd() { return int(ZvBadgeTone::hd); }
  static int live() { return int(ZvBadgeTone::live); }
  static int fresh() { return int(ZvBadgeTone::fresh); }
  static int soft() { return int(ZvBadgeTone::soft); }
  static int lock() { return int(ZvBadgeTone::lock); }
  static qreal padding() { return kBadgePadding; }
  static qreal radius() { return kBadgeRadius; }
  static qreal spacing() { return kBadgeSpacing; }
  static int pulsePeriod() { return 1600; }

  Q_INVOKABLE int ofQuality(const QString& label) const { return int(badgeToneOfQuality(label)); }
  // A number that is no tone draws as `hd`.
  Q_INVOKABLE QColor textColor(int tone) const { return colorsOf(tone).text; }
  Q_INVOKABLE QColor fillColor(int tone) const { return colorsOf(tone).fill; }
  Q_INVOKABLE QColor borderColor(int tone) const { return colorsOf(tone).border; }
  Q_INVOKABLE bool hasBorder(int tone) const { return colorsOf(tone).hasBorder(); }

  Q_INVOKABLE zelvo::ZvTextStyle labelStyle(const zelvo::ZvTypography& typography,
                                            bool dense) const {
    return badgeLabelStyle(typography, dense);
  }
  Q_INVOKABLE qreal height(bool dense) const { return badgeHeight(dense); }
  Q_INVOKABLE qreal iconSize(bool dense) const { return badgeIconSize(dense); }

  Q_INVOKABLE qreal pulseScale(qreal phase) const { return pulseLookAt(phase).scale; }
  Q_INVOKABLE qreal pulseOpacity(qreal phase) const { return pulseLookAt(phase).opacity; }

 private:
  static BadgeColors colorsOf(int tone) {
    return badgeColorsOf(tone >= 0 && tone < kZvBadgeToneCount ? ZvBadgeTone(tone)
                                                               : ZvBadgeTone::hd);
  }
};

}  // namespace zelvo
