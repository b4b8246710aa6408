#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/library_repository.h"

namespace zelvo {

class AppLocalizations;

// Whether an item added or updated at `date` counts as new at `now`: less than 30 days before it
// (a date after `now` counts too). An item without a date is never new.
bool isNew(const std::optional<QDateTime>& date, const QDateTime& now);

// A rating with exactly one decimal: 7 gives "7.0", 6.66 "6.7".
QString ratingText(double rating);

// A rating as a tile's property holds it: undefined for none.
QVariant ratingOf(const std::optional<double>& rating);

// What a continue-watching card shows of one progress row, and what a tap plays.
struct ContinueCardFace {
  Q_GADGET
  QML_VALUE_TYPE(continueCardFace)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString meta MEMBER meta CONSTANT)
  Q_PROPERTY(QString artwork MEMBER artwork CONSTANT)
  Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
  Q_PROPERTY(QString itemId MEMBER itemId CONSTANT)
  Q_PROPERTY(QString seriesId MEMBER seriesId CONSTANT)

 public:
  // The series' name (the episode's title without a series row) or the movie's name.
  QString title;
  // The remaining time, after "S3 · E4 · " for an episode.
  QString meta;
  // The first picture there is; empty for none.
  QString artwork;
  double fraction = 0;
  // The movie's or the episode's id; the episode's series, empty for a movie.
  QString itemId;
  QString seriesId;

  Q_INVOKABLE QString semanticLabel() const { return title + u", " + meta; }

  friend bool operator==(const ContinueCardFace&, const ContinueCardFace&) = default;
};

// The card of `item`. `movieBackdrop` is the backdrop of the movie's details, absent while they
// load, when they fail and for accounts without details.
ContinueCardFace continueCardFace(const AppLocalizations& l10n, const ContinueItem& item,
                                  const std::optional<QString>& movieBackdrop);

// What a live card shows of one channel and its guide at one moment, and what a tap plays.
struct LiveCardFace {
  Q_GADGET
  QML_VALUE_TYPE(liveCardFace)
  Q_PROPERTY(QString channelId MEMBER channelId CONSTANT)
  Q_PROPERTY(QString channelName MEMBER channelName CONSTANT)
  Q_PROPERTY(QString logo MEMBER logo CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString artwork MEMBER artwork CONSTANT)
  Q_PROPERTY(bool hasProgramme MEMBER hasProgramme CONSTANT)
  Q_PROPERTY(QString timeRange MEMBER timeRange CONSTANT)
  Q_PROPERTY(double progress MEMBER progress CONSTANT)

 public:
  QString channelId;
  QString channelName;
  // The channel's logo address; empty for none.
  QString logo;
  // The current programme's title, else the channel's name.
  QString title;
  // The current programme's picture; empty when the guide has none.
  QString artwork;
  bool hasProgramme = false;
  // The current programme's time range, left to right; empty without one.
  QString timeRange;
  // How far the current programme has run, from 0 to 1.
  double progress = 0;

  Q_INVOKABLE QString semanticLabel() const { return channelName + u", " + title; }

  friend bool operator==(const LiveCardFace&, const LiveCardFace&) = default;
};

// The card of `channel` with its now and next at `now`.
LiveCardFace liveCardFace(const Channel& channel, const std::optional<NowNext>& guide,
                          const QDateTime& now);

}  // namespace zelvo
