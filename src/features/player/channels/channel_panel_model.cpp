#include "features/player/channels/channel_panel_model.h"

#include <QList>
#include <QSet>

#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "features/live/live_providers.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/l10n_providers.h"

namespace zelvo {

ChannelPanelModel::ChannelPanelModel(QObject* parent) : ViewModel(parent), rows_(this) {}

ChannelPanelModel::~ChannelPanelModel() = default;

void ChannelPanelModel::setChannelId(const QString& channelId) {
  if (channelId == channelId_) {
    return;
  }
  channelId_ = channelId;
  Q_EMIT channelIdChanged();
  rows_.setHighlighted(channelId_);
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
  return l10n_ ? l10n_->allChannels() : QString();
}

QString ChannelPanelModel::countText() const {
  return l10n_ ? l10n_->channelsCount(count()) : QString();
}

void ChannelPanelModel::choose(int row) {
  if (row < 0 || row >= count()) {
    return;
  }
  const QString& chosen = rows_.channelAt(row).id;
  if (chosen == channelId_) {
    Q_EMIT closeRequested();
  } else {
    Q_EMIT zapRequested(chosen);
  }
}

void ChannelPanelModel::onAttached(Providers& providers) {
  providers_ = &providers;
  locale_ = providers.share(appLocaleProvider);
  locks_ = providers.share(locksProvider);
  connect(locks_.get(), &ObservableBase::changed, this, [this] { showLocks(); });
  showLocks();
  locale_->resolvedLocaleName().watch(this, [this](const QString& name) { speak(name); });
  watchKey();
}

void ChannelPanelModel::watchKey() {
  if (!providers_) {
    return;
  }
  if (channels_) {
    disconnect(channels_.get(), nullptr, this, nullptr);
  }
  if (guide_) {
    disconnect(guide_.get(), nullptr, this, nullptr);
  }
  const QString key = categoryId_.isEmpty() ? kAllChannelsKey.toString() : categoryId_;
  channels_ = liveChannelsProvider.get(*providers_, key);
  guide_ = liveNowNextProvider.get(*providers_, key);
  connect(channels_.get(), &ObservableBase::changed, this, [this] { showChannels(); });
  connect(guide_.get(), &ObservableBase::changed, this, [this] { showGuide(); });
  showChannels();
  showGuide();
}

void ChannelPanelModel::speak(const QString& localeName) {
  l10n_ = lookupAppLocalizations(localeName);
  Q_EMIT titleChanged();
  Q_EMIT countChanged();
}

void ChannelPanelModel::showChannels() {
  const int before = count();
  rows_.setChannels(channels_->value());
  if (count() != before) {
    Q_EMIT countChanged();
  }
  if (!initialScrollArranged_ && count() > 0) {
    initialScrollArranged_ = true;
    initialScroll_ = channelPanelInitialScroll(rows_.rowOf(channelId_));
    Q_EMIT initialScrollChanged();
  }
}

void ChannelPanelModel::showGuide() {
  rows_.setGuide(guide_->value().value_or(LiveNowNext::Map()));
}

void ChannelPanelModel::showLocks() {
  rows_.setLocks(locks_->value().value_or(QSet<LockKey>()));
}

}  // namespace zelvo
