#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include "core/providers/provider_family.h"
#include "core/providers/providers.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/common/live/live_channels.h"

namespace zelvo {

// The values behind every list of live channels (the live TV screen, the guide, the settings and
// parental screens, the PIN gate, the player's channel panel): each follows the active account
// and the database, and none of them writes.

// The parental locks of the active account, again after every change of the locks. Kept: the PIN
// gate and the player ask it at any time, and a lock decision should not wait for a fresh query.
extern const Provider<AccountQuery<QSet<LockKey>>> locksProvider;

// The channel list of a key, one shared member per key while someone holds it:
// - kAllChannelsKey: the account's channels outside the live categories the adult filter hides,
//   by catalogue order; the list waits for the hidden categories, so that it never shows a
//   hidden channel;
// - kFavoriteChannelsKey: the favourite channels in favourite order (the favourites screen's
//   query, shared);
// - kLockedChannelsKey: the channels that a lock covers (their own or their category's), by
//   catalogue order, hidden categories included;
// - any other key: the channels of the live category of that id, by catalogue order; none for an
//   id that names no category.
extern const ProviderFamily<LiveChannels, QString> liveChannelsProvider;

// How many channels each live category holds, by category id. Auto-disposed.
extern const DisposableProvider<AccountQuery<QHash<QString, qint64>>> liveCategoryCountsProvider;

}  // namespace zelvo
