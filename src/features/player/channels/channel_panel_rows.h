#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/lock_repository.h"

namespace zelvo {

// Every row of the channel panel is this tall, so that a scroll offset is a row count.
inline constexpr int kChannelPanelRowHeight = 60;
// How many rows stay above the playing channel when the panel opens scrolled to it.
inline constexpr int kChannelPanelRowsAbovePlaying = 2;

// One row of the channel panel as it is shown.
struct ChannelPanelRow {
  QString id;
  QString number;  // empty for a channel without a number
  QString name;
  QString logo;       // empty for none
  QString programme;  // the current programme's title; empty for none
  bool locked = false;
  bool playing = false;

  friend bool operator==(const ChannelPanelRow&, const ChannelPanelRow&) = default;
};

// What a row shows besides its channel: now and next by guide id, the account's locks and the
// playing channel's id.
struct ChannelPanelContext {
  const QHash<QString, NowNext>& guide;
  const QSet<LockKey>& locks;
  const QString& playingId;
};

// The channel's number as shown; empty for a channel without one.
QString channelPanelNumber(const Channel& channel);
// The title of the channel's current programme; empty for none.
QString channelPanelProgramme(const Channel& channel, const QHash<QString, NowNext>& guide);
// The whole row of a channel.
ChannelPanelRow channelPanelRow(const Channel& channel, const ChannelPanelContext& context);

// Where the list starts when the panel opens, before the view clamps it to its extent: the
// playing channel as the third row, or the top when it is among the first three or not listed.
int channelPanelInitialScroll(const QList<Channel>& channels, const QString& playingId);

}  // namespace zelvo
