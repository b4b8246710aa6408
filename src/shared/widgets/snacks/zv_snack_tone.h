#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"
#include "shared/widgets/snacks/snack_tone.h"

namespace zelvo {

// The snack tones as QML reads them (ZvSnackTone.success), with what each tone draws. A number
// that is no tone draws as `neutral`.
class ZvSnackTones : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvSnackTone)
  QML_SINGLETON
  Q_PROPERTY(int neutral READ neutral CONSTANT)
  Q_PROPERTY(int info READ info CONSTANT)
  Q_PROPERTY(int success READ success CONSTANT)
  Q_PROPERTY(int error READ error CONSTANT)

 public:
  using QObject::QObject;

  static int neutral() { return int(SnackTone::neutral); }
  static int info() { return int(SnackTone::info); }
  static int success() { return int(SnackTone::success); }
  static int error() { return int(SnackTone::error); }

  Q_INVOKABLE QColor background(int tone) const { return colorsOf(tone).background; }
  Q_INVOKABLE QColor borderColor(int tone) const { return colorsOf(tone).border; }
  Q_INVOKABLE bool hasBorder(int tone) const { return colorsOf(tone).hasBorder(); }
  Q_INVOKABLE QColor glyphColor(int tone, const QColor& iconColor) const {
    return snackGlyphColor(snackToneOf(tone), iconColor);
  }
  Q_INVOKABLE zelvo::ZvTextStyle messageStyle(const zelvo::ZvTypography& typography,
                                              int tone) const {
    return snackMessageStyle(typography, snackToneOf(tone));
  }
  Q_INVOKABLE zelvo::ZvTextStyle actionStyle(const zelvo::ZvTypography& typography,
                                             int tone) const {
    return snackActionStyle(typography, snackToneOf(tone));
  }

 private:
  static SnackColors colorsOf(int tone) { return snackColorsOf(snackToneOf(tone)); }
};

}  // namespace zelvo
