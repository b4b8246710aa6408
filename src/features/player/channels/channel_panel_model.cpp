/*
 * Links the playing channel, its category and the app's sources to the rows of the channel panel.
 * Channels and locks go straight into rows_; its rowsShown signal leads to followRows(), which
 * updates the count and, for the first filled list, the opening offset and the guide's focus.
 * guide_ is built on rows_ and gets its own sources in onAttached(). Taps leave as zap or close
 * requests.
 */
#include "features/player/channels/channel_panel_model.h"

#include <QList>
#include <QSet>

#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"
#include "features/common/live/live_providers.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

// guide_ holds on to rows_ from its construction, so rows_ has to stay declared before it in the
// class.
ChannelPanelModel::ChannelPanelModel(QObject* parent)
    : ViewModel(parent), rows_(this), guide_(rows_, kChannelPanelRowHeight) {
  connect(&rows_, &LiveChannelList::rowsShown, this, &ChannelPanelModel::followRows);
}

ChannelPanelModel::~ChannelPanelModel() = default;

void ChannelPanelModel::setChannelId(const QString& channelId) {
  if (channelId == channelId_) {
    return;
  }
  channelId_ = channelId;
  Q_EMIT channelIdChanged();
  rows_.setHighlighted(channelId_);
  // The guide follows the zap even when the new channel is far from the rows in view; an unlisted
  // channel clears the focus.
  focusPlaying(rows_.rowOf(channelId_));
}

void ChannelPanelModel::setCategoryId(const QString& categoryId) {
  if (categoryId == categoryId_) {
    return;
  }
  categoryId_ = categoryId;
  Q_EMIT categoryIdChanged();
  // Has no effect before onAttached(), which calls watchKey() itself with the category stored by
  // then.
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
  return l10n() ? l10n()->allChannels() : QString();
}

QString ChannelPanelModel::countText() const {
  return l10n() ? l10n()->channelsCount(count()) : QString();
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
  locks_ = providers.share(locksProvider);
  connect(locks_.get(), &ObservableBase::changed, this, [this] { showLocks(); });
  // The connection reports later changes only, so locks already loaded are passed on here.
  showLocks();
  guide_.start({
      .activeAccountId = providers.share(activeAccountIdProvider),
      .clock = providers.share(localClockProvider),
      .guide = providers.share(epgRepositoryProvider),
  });
  followLanguage(providers);
  watchKey();
}

void ChannelPanelModel::watchKey() {
  if (!providers_) {
    return;
  }
  // The former list may live on elsewhere; left connected, it would keep calling showChannels()
  // for a category no longer shown.
  if (channels_) {
    disconnect(channels_.get(), nullptr, this, nullptr);
  }
  const QString key = categoryId_.isEmpty() ? kAllChannelsKey.toString() : categoryId_;
  channels_ = liveChannelsProvider.get(*providers_, key);
  connect(channels_.get(), &ObservableBase::changed, this, [this] { showChannels(); });
  showChannels();
}

void ChannelPanelModel::onLanguageChanged() {
  Q_EMIT titleChanged();
  // countText() depends on the language although the count does not.
  Q_EMIT countChanged();
}

void ChannelPanelModel::showChannels() {
  rows_.setChannels(channels_->value());
}

void ChannelPanelModel::followRows() {
  // A new list of the same length needs no count signal, so the last announced count is
  // remembered.
  if (count() != shownCount_) {
    shownCount_ = count();
    Q_EMIT countChanged();
  }
  // Finding the playing channel reads every row up to it: once, not after every new list.
  if (!initialScrollArranged_ && count() > 0) {
    const int playing = rows_.rowOf(channelId_);
    // Set before the signals, so that a receiver reading it sees the arranged state and a nested
    // call does not arrange twice.
    initialScrollArranged_ = true;
    initialScroll_ = channelPanelInitialScroll(playing);
    Q_EMIT initialScrollChanged();
    focusPlaying(playing);
  }
}

void ChannelPanelModel::focusPlaying(int row) {
  guide_.setFocus(row >= 0 ? &rows_.channelAt(row) : nullptr);
}

void ChannelPanelModel::showLocks() {
  rows_.setLocks(locks_->value().value_or(QSet<LockKey>()));
}

}  // namespace zelvo
