#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QString>

#include "data/db/rows.h"

namespace zelvo {

class AppLocalizations;

// What the details of one guide programme show at one moment, in the panel of wide windows and in
// the sheet of narrow ones.
struct ProgrammeDetailsFace {
  Q_GADGET
  QML_VALUE_TYPE(programmeDetailsFace)
  Q_PROPERTY(QString channelId MEMBER channelId CONSTANT)
  Q_PROPERTY(QString channelName MEMBER channelName CONSTANT)
  Q_PROPERTY(QString artwork MEMBER artwork CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString description MEMBER description CONSTANT)
  Q_PROPERTY(QString panelLine MEMBER panelLine CONSTANT)
  Q_PROPERTY(QString sheetLine MEMBER sheetLine CONSTANT)
  Q_PROPERTY(QString sheetText MEMBER sheetText CONSTANT)
  Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)
  Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
  Q_PROPERTY(int minutesLeft MEMBER minutesLeft CONSTANT)
  Q_PROPERTY(bool watchEnabled MEMBER watchEnabled CONSTANT)

 public:
  QString channelId;
  QString channelName;
  // The programme's picture; empty without one (the view then shows the channel's colours).
  QString artwork;
  QString title;
  // Empty without one.
  QString description;
  // The channel, " · ", the time range and, while on air, " · " and the minutes left.
  QString panelLine;
  // The channel, " · " and the time range.
  QString sheetLine;
  // The category, else the description, else empty.
  QString sheetText;
  // The programme has started and not ended.
  bool onAir = false;
  // While on air, how far it has run, 0 to 1; else 0.
  double fraction = 0;
  // While on air, the whole minutes left; else -1.
  int minutesLeft = -1;
  // Watching plays the channel live: offered unless the programme is still to come.
  bool watchEnabled = false;

  friend bool operator==(const ProgrammeDetailsFace&, const ProgrammeDetailsFace&) = default;
};

ProgrammeDetailsFace programmeDetailsFace(const AppLocalizations& l10n, const Channel& channel,
                                          const EpgProgramme& programme, const QDateTime& now);

}  // namespace zelvo
