#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>

#include "features/player/controller/playback_failure.h"

namespace zelvo {

class AppLocalizations;

// What the player's failure view says about the failure that stopped playback: a title, one
// sentence for people and a technical detail line (empty when there is nothing to add).
struct PlayerFailureContent {
  Q_GADGET
  QML_VALUE_TYPE(playerFailureContent)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString body MEMBER body CONSTANT)
  Q_PROPERTY(QString detail MEMBER detail CONSTANT)

 public:
  QString title;
  QString body;
  QString detail;

  friend bool operator==(const PlayerFailureContent&, const PlayerFailureContent&) = default;
};

// A failure of the data side speaks with its own sentence and detail; any other failure (the
// engine's, or something unexpected) says that the provider sent nothing playable, with the
// failure's text as the detail, every address in it reduced to its host and port.
PlayerFailureContent playerFailureContent(const AppLocalizations& l10n, const PlaybackError& error);

}  // namespace zelvo
