#include "shared/widgets/media/media_styles.h"

#include <QColor>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

constexpr qreal kInitialsTracking = -0.02;
constexpr int kInitialsWeight = 700;
constexpr qreal kInitialsLineHeight = 1.0;
constexpr qreal kLatinTitleLineHeight = 1.1;
constexpr qreal kLatinTitleTracking = -0.01;
constexpr qreal kTitleLineHeight = 1.35;
constexpr qreal kChannelNumberSize = 11.5;
constexpr qreal kChannelNameSize = 14;
constexpr qreal kChannelLineHeight = 1.2;
const QColor kWhite = QColor::fromRgba(tokens::white);
const QColor kMuted = QColor::fromRgba(tokens::textMuted);
const QColor kLightAccent = QColor::fromRgba(tokens::accentLight);
const QColor kRingLight = QColor::fromRgba(tokens::textPrimary);

QColor withAlpha(QColor color, qreal alpha) {
  color.setAlphaF(static_cast<float>(alpha));
  return color;
}

}  // namespace

PosterLook posterLookOf(const ZvInteraction& interaction, bool reduceMotion) {
  const bool raised = (interaction.hovered || interaction.focused) && !reduceMotion;
  PosterLook look = raised ? PosterLook{.lift = 4,
                                        .scale = 1.03,
                                        .shadowColor = withAlpha(Qt::black, 0.9),
                                        .shadowOffsetY = 20,
                                        .shadowBlur = 40,
                                        .shadowSpread = -14}
                           : PosterLook{.lift = 0,
                                        .scale = 1,
                                        .shadowColor = withAlpha(Qt::black, 0.8),
                                        .shadowOffsetY = 12,
                                        .shadowBlur = 28,
                                        .shadowSpread = -12};
  if (interaction.focused) {
    look.ringWidth = 2;
    look.ringColor = kRingLight;
  } else if (interaction.hovered) {
    look.ringWidth = 1;
    look.ringColor = withAlpha(Qt::white, 0.12);
  }
  return look;
}

QColor channelRowFill(bool playing, const ZvInteraction& interaction) {
  if (playing) {
    return withAlpha(QColor::fromRgba(tokens::accent), 0.10);
  }
  if (interaction.hovered || interaction.focused || interaction.pressed) {
    return withAlpha(Qt::white, 0.05);
  }
  return Qt::transparent;
}

QColor channelTileFill(const ZvInteraction& interaction) {
  return interaction.hovered || interaction.focused ? QColor::fromRgba(tokens::surfaceContainer)
                                                    : QColor::fromRgba(tokens::surfaceContainerLow);
}

ZvTextStyle logoInitialsStyle(qreal size) {
  ZvTextStyle style = ZvTypography::en().headlineSmall;
  style.size = 0.27 * size;
  style.weight = kInitialsWeight;
  style.letterSpacing = kInitialsTracking * style.size;
  style.height = kInitialsLineHeight;
  style.color = kWhite;
  style.fallbackFamilies = {QStringLiteral("Readex Pro")};
  return style;
}

ZvTextStyle posterTitleStyle(const ZvTypography& typography, qreal titleSize) {
  ZvTextStyle style;
  if (typography.upperCaseOverlines) {
    style = typography.headlineSmall;
    style.size = titleSize;
    style.height = kLatinTitleLineHeight;
    style.letterSpacing = kLatinTitleTracking * titleSize;
  } else {
    style = typography.titleSmall;
    style.size = titleSize + 1;
    style.height = kTitleLineHeight;
  }
  style.color = kWhite;
  return style;
}

ZvTextStyle channelNumberStyle() {
  ZvTextStyle style = ZvTypography::en().numeric;
  style.size = kChannelNumberSize;
  style.color = kMuted;
  return style;
}

ZvTextStyle channelNameStyle(const ZvTypography& typography) {
  ZvTextStyle style = typography.titleSmall;
  style.size = kChannelNameSize;
  style.height = kChannelLineHeight;
  return style;
}

ZvTextStyle channelSubtitleStyle(const ZvTypography& typography, bool playing) {
  ZvTextStyle style = typography.caption;
  style.height = kChannelLineHeight;
  style.color = playing ? kLightAccent : kMuted;
  return style;
}

QString channelRowLabel(const QStringList& parts) {
  QStringList spoken;
  for (const QString& part : parts) {
    if (!part.isEmpty()) {
      spoken.append(part);
    }
  }
  return spoken.join(u", ");
}

}  // namespace zelvo
