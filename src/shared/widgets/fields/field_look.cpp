#include "shared/widgets/fields/field_look.h"

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

QColor withAlpha(QRgb colour, int alpha) {
  QColor result = QColor::fromRgba(colour);
  result.setAlpha(alpha);
  return result;
}

const QColor kNoGlow = Qt::transparent;

}  // namespace

FieldOutline textFieldOutline(ZvFieldStatus status, bool focused) {
  if (status == ZvFieldStatus::Error) {
    return {.border = QColor::fromRgba(tokens::inputBorderError),
            .glow = withAlpha(tokens::error, 31)};
  }
  if (focused) {
    return {.border = QColor::fromRgba(tokens::inputBorderFocused),
            .glow = withAlpha(tokens::accent, 41)};
  }
  if (status == ZvFieldStatus::Valid) {
    return {.border = withAlpha(tokens::success, 140), .glow = kNoGlow};
  }
  return {.border = QColor::fromRgba(tokens::inputBorder), .glow = kNoGlow};
}

FieldOutline searchFieldOutline(bool active) {
  return textFieldOutline(ZvFieldStatus::None, active);
}

Qt::InputMethodHints textFieldInputHints(bool obscure, bool leftToRight) {
  Qt::InputMethodHints hints = Qt::ImhNone;
  if (obscure || leftToRight) {
    hints |= Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  }
  if (obscure) {
    hints |= Qt::ImhSensitiveData;
  }
  return hints;
}

}  // namespace zelvo
