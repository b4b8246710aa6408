/*
 * Carries one film to QML as a read-only value whose fields heroFace() fills together. Since the
 * properties are constant and announce no change, a different favourite state, time or film needs
 * a whole new face; equality tells whether the new one differs.
 */
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "features/common/hero/hero_items.h"

namespace zelvo {

class AppLocalizations;

// What the hero shows of one film.
struct HeroFace {
  Q_GADGET
  QML_VALUE_TYPE(heroFace)
  Q_PROPERTY(QString movieId MEMBER movieId CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString image MEMBER image CONSTANT)
  Q_PROPERTY(bool fresh MEMBER fresh CONSTANT)
  Q_PROPERTY(QVariant rating MEMBER rating CONSTANT)
  Q_PROPERTY(QString year MEMBER year CONSTANT)
  Q_PROPERTY(QString genre MEMBER genre CONSTANT)
  Q_PROPERTY(QString runtime MEMBER runtime CONSTANT)
  Q_PROPERTY(QString plot MEMBER plot CONSTANT)
  Q_PROPERTY(bool resume MEMBER resume CONSTANT)
  Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
  Q_PROPERTY(bool favorite MEMBER favorite CONSTANT)

 public:
  QString movieId;
  QString title;
  // The details' backdrop, else the poster; empty for none.
  QString image;
  bool fresh = false;
  QVariant rating;
  QString year;
  QString genre;
  QString runtime;
  QString plot;
  bool resume = false;
  // Read together with `resume`: a film without progress gets 0 here.
  double fraction = 0;
  bool favorite = false;

  // Compares each field, so a newly added one counts without further code.
  friend bool operator==(const HeroFace&, const HeroFace&) = default;
};

HeroFace heroFace(const AppLocalizations& l10n, const HeroItem& item, const QDateTime& now,
                  bool favorite);

}  // namespace zelvo
