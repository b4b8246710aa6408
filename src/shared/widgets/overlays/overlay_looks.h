#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>

namespace zelvo {

namespace dialog_tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvDialogTone)

// The colours of a dialog's icon tile.
enum class ZvDialogTone { Neutral, Danger };
Q_ENUM_NS(ZvDialogTone)
}  // namespace dialog_tone

using dialog_tone::ZvDialogTone;

// The icon tile of a dialog in a tone: its background and its glyph.
struct DialogToneColors {
  QColor tile;
  QColor glyph;

  friend bool operator==(const DialogToneColors&, const DialogToneColors&) = default;
};

DialogToneColors dialogToneColors(ZvDialogTone tone);

// The box behind a sheet option: the accent tint when selected, else the hover tint while hovered
// or focused, else nothing.
QColor sheetOptionBackground(bool selected, bool hovered, bool focused);

// Where the actions of a dialog go in a row `width` wide: side by side at the end, `spacing`
// apart, when they fit; else stacked top to bottom in their order, each at the end, `spacing`
// apart. The end is the right, or the left when `rightToLeft`.
struct ActionRowLayout {
  QList<QRectF> places;
  qreal height = 0;
  bool stacked = false;

  friend bool operator==(const ActionRowLayout&, const ActionRowLayout&) = default;
};

ActionRowLayout layoutActionRow(const QList<QSizeF>& sizes, qreal width, qreal spacing,
                                bool rightToLeft);

// The standard curve (0.2, 0.8, 0.2, 1.0) at `progress` (0 to 1): the value t an overlay shows at.
// The same curve on the way out, so an overlay closing at progress p shows as it did opening.
qreal overlayEased(qreal progress);

}  // namespace zelvo
