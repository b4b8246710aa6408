/*
 * Holds the theme's changeable state: the locale with its type set, reduced motion and pure black.
 * Each setter ignores an unchanged value, stores a new one and then signals; the derived styles
 * and the canvas are computed from that state when read.
 */
#include "shared/design/zv_theme.h"

#include "shared/design/display_features.h"
#include "shared/design/reduce_motion.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

// localeName_ must stay declared before text_, which reads it while being initialised.
ZvTheme::ZvTheme(QObject* parent)
    : ZvThemeTokens(parent),
      localeName_(u"en"_s),
      text_(&ZvTypography::forLocale(localeName_)),
      reduceMotion_(platformReducesMotion()) {}

void ZvTheme::setLocaleName(const QString& localeName) {
  if (localeName == localeName_)
    return;
  localeName_ = localeName;
  // Repointed before the signal, because handlers that read text() during it must get the new set.
  text_ = &ZvTypography::forLocale(localeName_);
  Q_EMIT localeNameChanged();
}

ZvTextStyle ZvTheme::inputHintStyle() const {
  return text()
      .titleSmall.withColor(QColor::fromRgba(tokens::inputHintColor))
      .withWeight(tokens::inputHintWeight);
}

ZvTextStyle ZvTheme::snackTextStyle() const {
  return text()
      .titleSmall.withSize(tokens::snackTextSize)
      .withColor(QColor::fromRgba(tokens::snackTones[0].text));
}

void ZvTheme::setReduceMotion(bool reduceMotion) {
  if (reduceMotion == reduceMotion_)
    return;
  reduceMotion_ = reduceMotion;
  Q_EMIT reduceMotionChanged();
}

void ZvTheme::setPureBlack(bool pureBlack) {
  if (pureBlack == pureBlack_)
    return;
  pureBlack_ = pureBlack;
  Q_EMIT pureBlackChanged();
}

QColor ZvTheme::canvas() const {
  return QColor::fromRgba(pureBlack_ ? tokens::pureBlackBackground : tokens::background);
}

QVariant ZvTheme::verticalHinge() const {
  // Looked up afresh on each call, not stored.
  const std::optional<QRectF> hinge = zvVerticalHinge(platformDisplayFeatures());
  return hinge ? QVariant(*hinge) : QVariant();
}

}  // namespace zelvo
