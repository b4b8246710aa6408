#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The player's channel panel over a category of channels with their programmes: thirty in "news"
// ("News & Current Affairs"), some with logos served from a loopback server, most with a
// programme on now, one locked; the playing channel is the eleventh. "sport" holds five more and
// "archive" a thousand.
// Returns the panel's properties: channelId, categoryId, categoryName.
QVariantMap prepareChannelPanelGallery(ScreenStage& stage);

}  // namespace zelvo::testing
