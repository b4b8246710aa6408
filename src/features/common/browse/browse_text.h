#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include "features/common/browse/poster_grid_layout.h"

namespace zelvo {

// What the browse controls and media tiles read in QML: the poster grid's geometry, the rating
// format and the language names.
class Browse : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE int posterColumns(double width) const;
  Q_INVOKABLE zelvo::PosterGridLayout gridLayout(double width, bool compactWindow,
                                                 double extraHeight) const;
  // The cell an arrow key moves a poster grid's focus to; see posterGridKeyTarget.
  Q_INVOKABLE int gridKeyTarget(int cell, int count, int columns, int key, int modifiers,
                                bool mirrored) const;
  // "7.0"; empty for a value that is not a number.
  Q_INVOKABLE QString rating(const QVariant& rating) const;
  // The language's name in the interface language `localeName` ("en" or "ar"); bind to
  // L10n.localeName so that it follows the language.
  Q_INVOKABLE QString languageName(const QString& localeName, const QString& code) const;
  Q_INVOKABLE QString languageEndonym(const QString& code) const;
};

}  // namespace zelvo
