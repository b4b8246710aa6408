#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <Qt>
#include <vector>

#include "data/settings/app_settings.h"

namespace zelvo {

// One line of a subtitle cue as the overlay draws it: its text and its own reading direction.
struct SubtitleLine {
  QString text;
  Qt::LayoutDirection direction;

  bool operator==(const SubtitleLine&) const = default;
};

// The lines of the engine's current subtitle entries: each entry split at its line breaks, each
// line trimmed, empty ones dropped, each read in the direction of its own first strong character
// (`ambient` when it has none), so that an Arabic and an English line of one cue each read their
// own way.
std::vector<SubtitleLine> subtitleLines(const QStringList& entries, Qt::LayoutDirection ambient);

// The subtitle font size: the shorter side of the overlay's box times 0.036 (small), 0.044
// (medium) or 0.054 (large).
qreal subtitleFontSize(SubtitleSize size, QSizeF box);

// The subtitle overlay's helpers for QML. Sizes and styles are named as the settings store them
// ("small", "medium", "large"; "outline", "shadow", "box"); an unknown name is the default.
class SubtitleText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // [{text, rightToLeft}] for each line to draw; `mirrored` is the ambient right-to-left layout.
  Q_INVOKABLE QVariantList lines(const QStringList& entries, bool mirrored) const;
  Q_INVOKABLE qreal fontSize(const QString& size, qreal width, qreal height) const;
  // The style's name as stored, "outline" for an unknown one.
  Q_INVOKABLE QString styleName(const QString& style) const;
};

}  // namespace zelvo
