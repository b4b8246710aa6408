#include "features/live/live_screen_view_model.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "data/core/background.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/browse/category_providers.h"
#include "features/common/feature_providers.h"
#include "features/common/live/live_guide_window.h"
#include "features/common/live/live_providers.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/widgets/overlays/overlay_stack.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

LiveSort liveSortOf(LiveScreenViewModel::Sort sort) {
  switch (sort) {
    case LiveScreenViewModel::Name:
      return LiveSort::name;
    case LiveScreenViewModel::Recent:
      return LiveSort::recent;
    case LiveScreenViewModel::FavoritesFirst:
      return LiveSort::favoritesFirst;
    case LiveScreenViewModel::Number:
      break;
  }
  return LiveSort::number;
}

template <typename Value>
Value valueOr(const std::optional<Value>& value) {
  return value.value_or(Value());
}

qint64 sizeOf(const ChannelRows& rows) {
  return rows ? rows->size() : 0;
}

}  // namespace

const Channel* liveSelection(const QList<Channel>& all, const QString& chosenId,
                             const QList<Channel>& recent, const Channel* firstShown) {
  if (!chosenId.isEmpty()) {
    const auto chosen = std::find_if(all.begin(), all.end(), [&chosenId](const Channel& channel) {
      return channel.id == chosenId;
    });
    if (chosen != all.end()) {
      return &*chosen;
    }
  }
  if (!recent.isEmpty()) {
    return &recent.front();
  }
  return firstShown;
}

LiveScreenViewModel::LiveScreenViewModel(QObject* parent)
    : ViewModel(parent),
      categoryKey_(kAllChannelsKey.toString()),
      rows_(this),
      guide_(rows_, kRowHeight + kRowSpacing),
      categories_(this) {
  connect(&rows_, &LiveChannelList::rowsShown, this, &LiveScreenViewModel::followRows);
  connect(&names_, &ChannelNameIndexer::indexed, this, [this] {
    if (needsNames(ordering())) {
      showChannels(LiveListUpdate::follow);
    }
  });
  connect(&guide_, &ObservableBase::changed, this, &LiveScreenViewModel::showGuide);
}

LiveScreenViewModel::~LiveScreenViewModel() = default;

void LiveScreenViewModel::setWide(bool wide) {
  if (wide == wide_) {
    return;
  }
  wide_ = wide;
  Q_EMIT wideChanged();
}

void LiveScreenViewModel::setCategoryKey(const QString& key) {
  if (key == categoryKey_) {
    return;
  }
  categoryKey_ = key;
  Q_EMIT categoryKeyChanged();
  Q_EMIT filterHintChanged();
  categories_.setCurrentKey(categoryKey_);
  followKey();
}

void LiveScreenViewModel::setQuery(const QString& query) {
  if (query == query_) {
    return;
  }
  const bool sameNeedle = channelNeedle(query) == channelNeedle(query_);
  query_ = query;
  Q_EMIT queryChanged();
  if (!sameNeedle) {
    showChannels(LiveListUpdate::replace);
  }
}

void LiveScreenViewModel::setSort(Sort sort) {
  if (sort == sort_) {
    return;
  }
  sort_ = sort;
  Q_EMIT sortChanged();
  showChannels(LiveListUpdate::replace);
}

QString LiveScreenViewModel::filterHint() const {
  return l10n() ? l10n()->filterCategory(categories_.labelOf(categoryKey_)) : QString();
}

QVariant LiveScreenViewModel::selectedChannel() const {
  return selected_ ? QVariant::fromValue(*selected_) : QVariant();
}

QVariant LiveScreenViewModel::selectedNowNext() const {
  return selectedGuide_ ? QVariant::fromValue(*selectedGuide_) : QVariant();
}

QString LiveScreenViewModel::selectedNumberLabel() const {
  if (!selected_ || !selected_->number || !l10n()) {
    return {};
  }
  return u"· "_s + l10n()->channelWithNumber(int(*selected_->number));
}

QString LiveScreenViewModel::selectedTitle() const {
  if (!selected_) {
    return {};
  }
  return selectedGuide_ && selectedGuide_->now ? selectedGuide_->now->title : selected_->name;
}

bool LiveScreenViewModel::selectedFavorite() const {
  return selectedFavorite_;
}

void LiveScreenViewModel::tap(int row) {
  if (row < 0 || row >= count()) {
    return;
  }
  const QString id = rows_.channelAt(row).id;
  if (!wide_) {
    play(id);
    return;
  }
  chosenId_ = id;
  updateSelection();
}

void LiveScreenViewModel::longPress(int row) {
  if (row >= 0 && row < count()) {
    play(rows_.channelAt(row).id);
  }
}

void LiveScreenViewModel::playSelected() {
  if (selected_) {
    play(selected_->id);
  }
}

void LiveScreenViewModel::play(const QString& channelId) {
  if (router_) {
    runDetached(ZelvoNav::playChannel(*router_, channelId), "live channel play");
  }
}

void LiveScreenViewModel::pickSort() {
  runDetached(chooseSort(), "channel sort sheet");
}

QCoro::Task<> LiveScreenViewModel::chooseSort() {
  if (sortSheet_ == nullptr || !overlays_ || !l10n()) {
    co_return;
  }
  const QPointer<LiveScreenViewModel> self(this);
  auto sheet = showZvSheet(*overlays_, sortSheet_, QVariantMap{{u"current"_s, int(sort_)}},
                           l10n()->sortChannels());
  const QVariant chosen = co_await sheet;
  // Dismissing the sheet, or leaving the screen meanwhile, changes nothing.
  if (!self || !chosen.isValid()) {
    co_return;
  }
  const int value = chosen.toInt();
  if (value >= Number && value <= FavoritesFirst) {
    self->setSort(Sort(value));
  }
}

void LiveScreenViewModel::openGuide() {
  if (router_) {
    router_->go(u"/guide"_s);
  }
}

void LiveScreenViewModel::openSearch() {
  if (router_) {
    runDetached(ZelvoNav::openSearch(*router_), "search from live TV");
  }
}

void LiveScreenViewModel::setViewport(qreal top, qreal height) {
  guide_.setViewport(top, height);
}

void LiveScreenViewModel::onAttached(Providers& providers) {
  providers_ = &providers;
  router_ = providers.share(appRouterProvider);
  overlays_ = providers.share(overlayStackProvider);
  clock_ = providers.share(localClockProvider);
  locks_ = providers.share(locksProvider);
  favoriteIds_ = favoriteIdsProvider.get(providers, ContentKind::live);
  favoriteChannels_ = favoriteChannelsProvider.get(providers);
  recent_ = recentChannelsProvider.get(providers);
  visibleCategories_ = categoriesProvider.get(providers, ContentKind::live);
  // The reads run in the order asked for: the list's first rows come before the categories'
  // counts, which read every channel.
  all_ = liveChannelsProvider.get(providers, kAllChannelsKey.toString());
  counts_ = liveCategoryCountsProvider.get(providers);
  locked_ = liveChannelsProvider.get(providers, kLockedChannelsKey.toString());
  guide_.start({
      .activeAccountId = providers.share(activeAccountIdProvider),
      .clock = clock_,
      .guide = providers.share(epgRepositoryProvider),
  });

  const auto onChange = [this](const auto& source, auto react) {
    connect(source.get(), &ObservableBase::changed, this, react);
  };
  onChange(clock_, [this] { rows_.setTime(clock_->value()); });
  onChange(locks_, [this] { rows_.setLocks(valueOr(locks_->value())); });
  onChange(favoriteIds_, [this] { showFavorites(); });
  onChange(recent_, [this] {
    if (sort_ == Recent) {
      showChannels(LiveListUpdate::follow);
    }
    updateSelection();
  });
  onChange(all_, [this] {
    showCategories();
    updateSelection();
  });
  for (const auto& source : {std::shared_ptr<const ObservableBase>(favoriteChannels_),
                             std::shared_ptr<const ObservableBase>(visibleCategories_),
                             std::shared_ptr<const ObservableBase>(counts_),
                             std::shared_ptr<const ObservableBase>(locked_)}) {
    onChange(source, [this] { showCategories(); });
  }

  rows_.setTime(clock_->value());
  rows_.setLocks(valueOr(locks_->value()));
  categories_.setCurrentKey(categoryKey_);
  followLanguage(providers);
  showFavorites();
  followKey();
}

void LiveScreenViewModel::onLanguageChanged() {
  rows_.setLockNotice(l10n()->lockedByParentalControl());
  showCategories();
  Q_EMIT filterHintChanged();
  Q_EMIT selectionChanged();
}

void LiveScreenViewModel::followKey() {
  if (providers_ == nullptr) {
    return;
  }
  // Only this watch goes: the list may be the one of all channels or of the locked ones, which the
  // screen follows for its categories too.
  disconnect(currentWatch_);
  current_ = liveChannelsProvider.get(*providers_, categoryKey_);
  currentWatch_ = connect(current_.get(), &ObservableBase::changed, this,
                          [this] { showChannels(LiveListUpdate::follow); });
  showChannels(LiveListUpdate::replace);
}

ChannelOrdering LiveScreenViewModel::ordering() const {
  ChannelOrdering ordering{.query = query_, .sort = liveSortOf(sort_)};
  if (sort_ == Recent) {
    for (const Channel& channel : valueOr(recent_->value())) {
      ordering.recent.append(channel.id);
    }
  }
  if (sort_ == FavoritesFirst) {
    ordering.favorites = valueOr(favoriteIds_->value());
  }
  return ordering;
}

void LiveScreenViewModel::showChannels(LiveListUpdate update) {
  if (!current_) {
    return;
  }
  replacePending_ = replacePending_ || update == LiveListUpdate::replace;
  const ChannelRows& channels = current_->value();
  names_.follow(channels);
  const ChannelNameIndex* names = names_.indexOf(channels);
  const ChannelOrdering order = ordering();
  if (channels && !channels->isEmpty() && needsNames(order) && names == nullptr) {
    return;  // shown when the names are made
  }
  // Until the whole list is in, its first rows show in the catalogue's order; another order waits
  // for the whole list, the rows shown staying.
  const ChannelRows& shown = channels ? channels : current_->head();
  const bool catalogueOrder = order.sort == LiveSort::number && !needsNames(order);
  if (!channels && shown && !catalogueOrder) {
    return;
  }
  rows_.setRows(
      shown, shown ? orderChannels(*shown, names, order) : std::vector<int>(),
      std::exchange(replacePending_, false) ? LiveListUpdate::replace : LiveListUpdate::follow);
}

void LiveScreenViewModel::followRows() {
  if (count() != shownCount_) {
    shownCount_ = count();
    Q_EMIT countChanged();
  }
  updateSelection();
}

void LiveScreenViewModel::showCategories() {
  if (!l10n() || !all_) {
    return;
  }
  categories_.setCategories(
      liveCategories(*l10n(), {.all = sizeOf(all_->value()),
                               .favorites = valueOr(favoriteChannels_->value()).size(),
                               .locked = sizeOf(locked_->value()),
                               .categories = valueOr(visibleCategories_->value()),
                               .counts = valueOr(counts_->value())}));
  Q_EMIT filterHintChanged();
}

void LiveScreenViewModel::updateSelection() {
  if (!all_) {
    return;
  }
  const ChannelRows& all = all_->value();
  const QList<Channel> recent = valueOr(recent_->value());
  const Channel* selected = liveSelection(all ? *all : QList<Channel>(), chosenId_, recent,
                                          count() > 0 ? &rows_.channelAt(0) : nullptr);
  std::optional<Channel> next = selected ? std::optional(*selected) : std::nullopt;
  if (next != selected_) {
    selected_ = std::move(next);
    rows_.setHighlighted(selectedId());
    guide_.setFocus(selected_ ? &*selected_ : nullptr);
    // Another channel's guide, even where neither has one: what reads it (the title line, which
    // falls back to the name) is read again.
    selectedGuide_ = guideOfSelected();
    Q_EMIT selectionChanged();
    Q_EMIT selectedGuideChanged();
  }
  updateSelectedFavorite();
}

std::optional<NowNext> LiveScreenViewModel::guideOfSelected() const {
  if (!selected_) {
    return std::nullopt;
  }
  const auto found = guide_.value().constFind(EpgRepository::guideIdOf(*selected_));
  return found != guide_.value().constEnd() ? std::optional(found.value()) : std::nullopt;
}

void LiveScreenViewModel::showGuide() {
  std::optional<NowNext> next = guideOfSelected();
  if (next != selectedGuide_) {
    selectedGuide_ = std::move(next);
    Q_EMIT selectedGuideChanged();
  }
}

void LiveScreenViewModel::showFavorites() {
  if (!favoriteIds_) {
    return;
  }
  rows_.setFavorites(valueOr(favoriteIds_->value()));
  if (sort_ == FavoritesFirst) {
    showChannels(LiveListUpdate::follow);
  }
  updateSelectedFavorite();
}

void LiveScreenViewModel::updateSelectedFavorite() {
  const bool favorite =
      selected_ && favoriteIds_ && valueOr(favoriteIds_->value()).contains(selected_->id);
  if (favorite != selectedFavorite_) {
    selectedFavorite_ = favorite;
    Q_EMIT selectedFavoriteChanged();
  }
}

}  // namespace zelvo
