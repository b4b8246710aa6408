#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"
#include "shared/widgets/interaction.h"

namespace zelvo {

// How a poster stands at one interaction: raised by `lift` pixels and scaled while hovered or
// focused (never under reduce motion) over its box shadow, with a ring outside its edge (none when
// `ringWidth` is 0).
struct PosterLook {
  Q_GADGET
  QML_VALUE_TYPE(zvPosterLook)
  Q_PROPERTY(qreal lift MEMBER lift CONSTANT)
  Q_PROPERTY(qreal scale MEMBER scale CONSTANT)
  Q_PROPERTY(QColor shadowColor MEMBER shadowColor CONSTANT)
  Q_PROPERTY(qreal shadowOffsetY MEMBER shadowOffsetY CONSTANT)
  Q_PROPERTY(qreal shadowBlur MEMBER shadowBlur CONSTANT)
  Q_PROPERTY(qreal shadowSpread MEMBER shadowSpread CONSTANT)
  Q_PROPERTY(qreal ringWidth MEMBER ringWidth CONSTANT)
  Q_PROPERTY(QColor ringColor MEMBER ringColor CONSTANT)

 public:
  qreal lift = 0;
  qreal scale = 1;
  QColor shadowColor;
  qreal shadowOffsetY = 0;
  qreal shadowBlur = 0;
  qreal shadowSpread = 0;
  qreal ringWidth = 0;
  QColor ringColor;

  friend bool operator==(const PosterLook&, const PosterLook&) = default;
};

PosterLook posterLookOf(const ZvInteraction& interaction, bool reduceMotion);

// A channel row's background: the accent at 10 % while playing, else white at 5 % while hovered,
// focused or pressed, else none.
QColor channelRowFill(bool playing, const ZvInteraction& interaction);

// A channel tile's fill: lighter while hovered or focused.
QColor channelTileFill(const ZvInteraction& interaction);

// A logo's initials at side `size`: the Latin display face at 0.27 × size, bold, tracked by
// −0.02 of the font size, one size high per line, white.
ZvTextStyle logoInitialsStyle(qreal size);

// A poster's title at `titleSize`: with a set that upper-cases overlines (Latin), its
// headlineSmall face at the title size, line height 1.1 and tracking −0.01 × size; otherwise its
// titleSmall at the title size + 1 and line height 1.35. White.
ZvTextStyle posterTitleStyle(const ZvTypography& typography, qreal titleSize);

// A channel row's texts: the number in the Latin numeric face at 11.5 in the muted colour, the name
// in titleSmall at 14 and the subtitle in the caption style (light accent while playing, else
// muted), both on lines 1.2 high.
ZvTextStyle channelNumberStyle();
ZvTextStyle channelNameStyle(const ZvTypography& typography);
ZvTextStyle channelSubtitleStyle(const ZvTypography& typography, bool playing);

// What assistive technology reads for a channel row: its parts that are not empty, in order
// (number, name, subtitle, "Now playing", "Locked"), joined with ", ".
QString channelRowLabel(const QStringList& parts);

// The media controls' styles and labels as QML reads them.
class ZvMediaStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE zelvo::ZvTextStyle initials(qreal size) const { return logoInitialsStyle(size); }
  Q_INVOKABLE zelvo::ZvTextStyle posterTitle(const zelvo::ZvTypography& typography,
                                             qreal titleSize) const {
    return posterTitleStyle(typography, titleSize);
  }
  Q_INVOKABLE zelvo::ZvTextStyle channelNumber() const { return channelNumberStyle(); }
  Q_INVOKABLE zelvo::ZvTextStyle channelName(const zelvo::ZvTypography& typography) const {
    return channelNameStyle(typography);
  }
  Q_INVOKABLE zelvo::ZvTextStyle channelSubtitle(const zelvo::ZvTypography& typography,
                                                 bool playing) const {
    return channelSubtitleStyle(typography, playing);
  }
  Q_INVOKABLE QString rowLabel(const QStringList& parts) const { return channelRowLabel(parts); }
  Q_INVOKABLE zelvo::PosterLook posterLook(const zelvo::ZvInteraction& interaction,
                                           bool reduceMotion) const {
    return posterLookOf(interaction, reduceMotion);
  }
  Q_INVOKABLE QColor rowFill(bool playing, const zelvo::ZvInteraction& interaction) const {
    return channelRowFill(playing, interaction);
  }
  Q_INVOKABLE QColor tileFill(const zelvo::ZvInteraction& interaction) const {
    return channelTileFill(interaction);
  }
};

}  // namespace zelvo
