/*
 * Feeds the channel panel from three observed sources: the channels and the guide of the current
 * category key, and the locks. A change in any of them runs refresh(), which builds all rows anew
 * and leaves it to rows_ to find the differences. Until onAttached() supplies the providers, the
 * setters store their values and the sources stay unset. Choosing a row only emits a request; the
 * playing channel changes when setChannelId() is called.
 */
#include "features/player/channel_panel_model.h"

#include <QHash>
#include <QList>

#include "core/async/observable.h"
#include "core/l10n/app_locale.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/l10n_providers.h"
#include "core/providers/providers.h"
#include "features/live/live_providers.h"

namespace zelvo {

ChannelPanelModel::ChannelPanelModel(QObject* parent) : ViewModel(parent), rows_(this) {}

ChannelPanelModel::~ChannelPanelModel() = default;

void ChannelPanelModel::setChannelId(const QString& channelId) {
  if (channelId == channelId_) {
    return;
  }
  channelId_ = channelId;
  Q_EMIT channelIdChanged();
  // The other fields of the rows do not depend on the playing channel, so nothing is rebuilt. The
  // stored id is what the next refresh() marks as playing.
  rows_.setPlaying(channelId_);
}

void ChannelPanelModel::setCategoryId(const QString& categoryId) {
  if (categoryId == categoryId_) {
    return;
  }
  categoryId_ = categoryId;
  Q_EMIT categoryIdChanged();
  watchKey();
}

void ChannelPanelModel::setCategoryName(const QString& categoryName) {
  if (categoryName == categoryName_) {
    return;
  }
  categoryName_ = categoryName;
  Q_EMIT titleChanged();
}

QString ChannelPanelModel::title() const {
  if (!categoryName_.isEmpty()) {
    return categoryName_;
  }
  // Empty until speak() has loaded a language, which then announces the title again.
  return l10n_ ? l10n_->allChannels() : QString();
}

QString ChannelPanelModel::countText() const {
  return l10n_ ? l10n_->channelsCount(count()) : QString();
}

void ChannelPanelModel::choose(int row) {
  if (row < 0 || row >= count()) {
    return;
  }
  const ChannelPanelRow& chosen = rows_.rows()[row];
  if (chosen.playing) {
    Q_EMIT closeRequested();
  } else {
    Q_EMIT zapRequested(chosen.id);
  }
}

void ChannelPanelModel::onAttached(Providers& providers) {
  providers_ = &providers;
  locale_ = providers.share(appLocaleProvider);
  locks_ = providers.share(locksProvider);
  connect(locks_.get(), &ObservableBase::changed, this, [this] { refresh(); });
  locale_->resolvedLocaleName().watch(this, [this](const QString& name) { speak(name); });
  // Comes after locks_ is set, because watchKey() ends in refresh(), which reads the locks.
  watchKey();
}

void ChannelPanelModel::watchKey() {
  if (!providers_) {
    return;
  }
  // Without disconnecting, the former category's sources would go on triggering refresh(), and a
  // source handed out again for the same key would do so twice.
  if (channels_) {
    disconnect(channels_.get(), nullptr, this, nullptr);
  }
  if (guide_) {
    disconnect(guide_.get(), nullptr, this, nullptr);
  }
  const QString key = categoryId_.isEmpty() ? kAllChannelsKey.toString() : categoryId_;
  channels_ = liveChannelsProvider.get(*providers_, key);
  guide_ = liveNowNextProvider.get(*providers_, key);
  connect(channels_.get(), &ObservableBase::changed, this, [this] { refresh(); });
  connect(guide_.get(), &ObservableBase::changed, this, [this] { refresh(); });
  // A source may already hold a value and have no change to signal, so the rows are built at once.
  refresh();
}

void ChannelPanelModel::speak(const QString& localeName) {
  l10n_ = lookupAppLocalizations(localeName);
  Q_EMIT titleChanged();
  // The number of rows is the same, but countText() is worded in the new language and shares this
  // signal.
  Q_EMIT countChanged();
}

void ChannelPanelModel::refresh() {
  // The locks are connected before the first watchKey(), so their change could come while there is
  // no channel source. guide_ is set together with channels_ and needs no check of its own.
  if (!channels_) {
    return;
  }
  // Each source counts as empty while it has no value.
  const QList<Channel> channels = channels_->value() ? *channels_->value() : QList<Channel>();
  const QHash<QString, NowNext> guide = guide_->value().value_or(QHash<QString, NowNext>());
  const QSet<LockKey> locks = locks_->value().value_or(QSet<LockKey>());
  const qsizetype before = rows_.rows().size();
  rows_.setRows(channelPanelRows(
      {.channels = channels, .guide = guide, .locks = locks, .playingId = channelId_}));
  if (rows_.rows().size() != before) {
    Q_EMIT countChanged();
  }
  // Waits for the first list with channels and then never runs again, so later lists and zaps
  // leave the opening offset alone.
  if (!initialScrollArranged_ && !channels.isEmpty()) {
    initialScrollArranged_ = true;
    initialScroll_ = channelPanelInitialScroll(channels, channelId_);
    Q_EMIT initialScrollChanged();
  }
}

}  // namespace zelvo
