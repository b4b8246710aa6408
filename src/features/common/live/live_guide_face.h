#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "features/common/live/schedule_rows.h"

namespace zelvo {

class AppLocalizations;

// What the live screen's preview and now/next card show of the selected channel and its guide at
// one moment. Times and ranges read left to right in every language.
struct LiveGuideFace {
  Q_GADGET
  QML_VALUE_TYPE(liveGuideFace)
  Q_PROPERTY(QString channelId MEMBER channelId CONSTANT)
  Q_PROPERTY(QString channelName MEMBER channelName CONSTANT)
  Q_PROPERTY(QString number MEMBER number CONSTANT)
  Q_PROPERTY(QString logo MEMBER logo CONSTANT)
  Q_PROPERTY(QString artwork MEMBER artwork CONSTANT)
  Q_PROPERTY(QString spokenLabel MEMBER spokenLabel CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(bool hasNow MEMBER hasNow CONSTANT)
  Q_PROPERTY(QString nowStart MEMBER nowStart CONSTANT)
  Q_PROPERTY(QString nowStop MEMBER nowStop CONSTANT)
  Q_PROPERTY(QString nowLabel MEMBER nowLabel CONSTANT)
  Q_PROPERTY(QString nowTitle MEMBER nowTitle CONSTANT)
  Q_PROPERTY(double progress MEMBER progress CONSTANT)
  Q_PROPERTY(bool hasNext MEMBER hasNext CONSTANT)
  Q_PROPERTY(QString nextLabel MEMBER nextLabel CONSTANT)
  Q_PROPERTY(QString nextTitle MEMBER nextTitle CONSTANT)
  Q_PROPERTY(QString nextRuntime MEMBER nextRuntime CONSTANT)

 public:
  QString channelId;
  QString channelName;
  // The channel's number as text; empty without one.
  QString number;
  // The channel's logo address; empty for none.
  QString logo;
  // The current programme's picture; empty without one.
  QString artwork;
  // The channel's name, ", " and the current programme's title (empty without one).
  QString spokenLabel;
  // The current programme's title, else "No guide data".
  QString title;
  // The current programme: its start and stop times, "Now · " with its range, its title and how
  // far it has run, from 0 to 1.
  bool hasNow = false;
  QString nowStart;
  QString nowStop;
  QString nowLabel;
  QString nowTitle;
  double progress = 0;
  // The next programme: "Next · " with its start time, its title and its length.
  bool hasNext = false;
  QString nextLabel;
  QString nextTitle;
  QString nextRuntime;

  friend bool operator==(const LiveGuideFace&, const LiveGuideFace&) = default;
};

LiveGuideFace liveGuideFace(const AppLocalizations& l10n, const Channel& channel,
                            const std::optional<NowNext>& guide, const QDateTime& now);

// One row of the short schedule as shown.
struct ScheduleRowFace {
  Q_GADGET
  QML_VALUE_TYPE(scheduleRowFace)
  Q_PROPERTY(QString range MEMBER range CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString label MEMBER label CONSTANT)
  Q_PROPERTY(bool ended MEMBER ended CONSTANT)
  Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)

 public:
  // Start and stop, left to right.
  QString range;
  QString title;
  // "Ended", "Now", "Next" or "Later".
  QString label;
  bool ended = false;
  bool onAir = false;

  friend bool operator==(const ScheduleRowFace&, const ScheduleRowFace&) = default;
};

ScheduleRowFace scheduleRowFace(const AppLocalizations& l10n, const ScheduleRow& row);

}  // namespace zelvo
