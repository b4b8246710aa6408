#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QString>
#include <QVariant>

#include "shared/design/typography.h"
#include "shared/design/window_size.h"
#include "shared/design/zv_theme_tokens.h"

namespace zelvo {

// The theme as QML reads it: every design token (from ZvThemeTokens), the type set of the
// current locale, reduce motion, the pure-black variant and the window-size classes.
class ZvTheme : public ZvThemeTokens {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvTheme)
  QML_SINGLETON
  Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTypography text READ text NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTextTheme textTheme READ textTheme NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTypography typographyEn READ typographyEn CONSTANT)
  Q_PROPERTY(zelvo::ZvTypography typographyAr READ typographyAr CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle inputHintStyle READ inputHintStyle NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTextStyle snackTextStyle READ snackTextStyle NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTextStyle dialogTitleStyle READ dialogTitleStyle NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTextStyle dialogContentStyle READ dialogContentStyle NOTIFY localeNameChanged)
  Q_PROPERTY(zelvo::ZvTextStyle appBarTitleStyle READ appBarTitleStyle NOTIFY localeNameChanged)
  Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
  Q_PROPERTY(bool pureBlack READ pureBlack WRITE setPureBlack NOTIFY pureBlackChanged)
  Q_PROPERTY(QColor canvas READ canvas NOTIFY pureBlackChanged)

 public:
  explicit ZvTheme(QObject* parent = nullptr);

  QString localeName() const { return localeName_; }
  void setLocaleName(const QString& localeName);
  const ZvTypography& text() const { return *text_; }
  ZvTextTheme textTheme() const { return ZvTextTheme::of(text()); }
  const ZvTypography& typographyEn() const { return ZvTypography::en(); }
  const ZvTypography& typographyAr() const { return ZvTypography::ar(); }

  // Styles the controls take from the theme: field hints, snack text, dialogs and app bars.
  ZvTextStyle inputHintStyle() const;
  ZvTextStyle snackTextStyle() const;
  ZvTextStyle dialogTitleStyle() const { return text().title; }
  ZvTextStyle dialogContentStyle() const { return text().body; }
  ZvTextStyle appBarTitleStyle() const { return text().headlineSmall; }

  // Starts as the platform's setting; tests and previews may set it.
  bool reduceMotion() const { return reduceMotion_; }
  void setReduceMotion(bool reduceMotion);

  // The pure-black variant only changes the canvas behind every screen.
  bool pureBlack() const { return pureBlack_; }
  void setPureBlack(bool pureBlack);
  QColor canvas() const;

  Q_INVOKABLE zelvo::ZvWindowSize windowSizeOf(qreal width) const { return zvWindowSizeOf(width); }
  // The bounds of the window's first vertical hinge or fold, or null.
  Q_INVOKABLE QVariant verticalHinge() const;

 Q_SIGNALS:
  void localeNameChanged();
  void reduceMotionChanged();
  void pureBlackChanged();

 private:
  QString localeName_;
  const ZvTypography* text_;  // the type set of localeName_
  bool reduceMotion_;
  bool pureBlack_ = false;
};

}  // namespace zelvo
