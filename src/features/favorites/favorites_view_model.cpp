/*
 * Merges three sources into the list of the current tab: the stored favourites, an order just
 * dropped but not yet read back, and the programme guide. onAttached shares the services and
 * connects their changes; show() then chooses the list and refills rows and posters from it.
 * Database work runs in detached coroutines that hold a weak pointer to this object and test it
 * after waiting. Order writes and guide reads also carry a round number, so that a late result
 * cannot replace a newer one.
 */
#include "features/favorites/favorites_view_model.h"

#include <QPointer>
#include <QStringList>
#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"
#include "shared/design/icons/icon_table.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/screens/assign_if_changed.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QColor kRemovedIconColor(0xC2, 0x4A, 0x10);

QList<PosterListEntry> posterEntries(const QList<FavoriteEntry>& entries) {
  QList<PosterListEntry> posters;
  posters.reserve(entries.size());
  for (const FavoriteEntry& entry : entries) {
    posters.append({.itemId = Utf8Text(entry.id),
                    .title = Utf8Text(entry.name),
                    .poster = entry.image.isEmpty() ? Utf8Text() : Utf8Text(entry.image),
                    .meta = Utf8Text(),
                    .rating = std::nullopt});
  }
  return posters;
}

}  // namespace

FavoritesViewModel::FavoritesViewModel(QObject* parent) : ViewModel(parent) {}

FavoritesViewModel::~FavoritesViewModel() = default;

void FavoritesViewModel::setTab(int tab) {
  if (tab < Channels || tab > Series || tab == tab_) {
    return;
  }
  tab_ = tab;
  // The pending order belongs to the tab being left; if kept, show() would list that tab's entries
  // under the new one. A write already under way is not cancelled.
  pending_.reset();
  orderWritten_ = false;
  Q_EMIT tabChanged();
  show();
}

void FavoritesViewModel::setEditing(bool editing) {
  assignIfChanged(*this, editing_, editing, &FavoritesViewModel::editingChanged);
}

QList<int> FavoritesViewModel::counts() const {
  return {int(valueOr(channels_).size()), int(valueOr(movies_).size()),
          int(valueOr(series_).size())};
}

ContentKind FavoritesViewModel::kind() const {
  switch (tab_) {
    case Movies:
      return ContentKind::movie;
    case Series:
      return ContentKind::series;
    default:
      return ContentKind::live;
  }
}

QString FavoritesViewModel::accountId() const {
  // Empty before attachment and while no account is active.
  return activeAccountId_ ? activeAccountId_->value().value_or(QString()) : QString();
}

QList<FavoriteEntry> FavoritesViewModel::stored(int tab) const {
  switch (tab) {
    case Movies:
      return favoriteEntries(valueOr(movies_));
    case Series:
      return favoriteEntries(valueOr(series_));
    default:
      return favoriteEntries(valueOr(channels_));
  }
}

void FavoritesViewModel::move(int from, int to) {
  if (from == to || !library_) {
    return;
  }
  // Starts from the shown list, not the stored one, so a second drop made before the first is read
  // back builds on what the user sees.
  QList<FavoriteEntry> order = movedEntry(shown_, from, to);
  // A place outside the list leaves the order unchanged, so nothing is written for it.
  if (order == shown_) {
    return;
  }
  pending_ = order;
  // Must be cleared before show(). Dragging a row down and at once back up makes the new order
  // equal the stale stored one; a flag left set would let show() take that for the result of the
  // write.
  orderWritten_ = false;
  show();
  runDetached(writeOrder(std::move(order)), "favourites order");
}

QCoro::Task<> FavoritesViewModel::writeOrder(QList<FavoriteEntry> order) {
  const QPointer<FavoritesViewModel> self(this);
  // Numbers this write; an earlier one that ends later finds a higher orderRound_ and leaves the
  // flag alone.
  const int round = ++orderRound_;
  const int tab = tab_;
  QStringList ids;
  for (const FavoriteEntry& entry : order) {
    ids.append(entry.id);
  }
  // Account and kind are read before the wait, so changing the tab meanwhile cannot send these ids
  // to another list.
  auto write = library_->reorderFavorites(accountId(), kind(), std::move(ids));
  co_await std::move(write);
  // A later drop, or another tab, owns what shows now.
  if (self && round == orderRound_ && tab == tab_ && pending_) {
    // The stored list may have been read again before the write returned, with no further change
    // to come, so show() has to check here as well.
    orderWritten_ = true;
    show();
  }
}

void FavoritesViewModel::remove(const QString& itemId) {
  for (const FavoriteEntry& entry : shown_) {
    if (entry.id == itemId) {
      // The coroutine takes its own copy of the entry, because show() may replace shown_ while the
      // removal is waiting.
      runDetached(removeWithUndo(entry), "favourite removal");
      return;
    }
  }
}

QCoro::Task<> FavoritesViewModel::removeWithUndo(FavoriteEntry entry) {
  if (!library_) {
    co_return;
  }
  const QPointer<FavoritesViewModel> self(this);
  auto removal = library_->removeFavorite(accountId(), kind(), entry.id);
  const std::optional<RemovedFavorite> removed = co_await std::move(removal);
  // Without a removed row there is nothing an undo could put back, so no snack appears.
  if (!self || !removed) {
    co_return;
  }
  // The undo captures the repository and the removed row instead of this object, so it still works
  // after the screen has closed.
  std::shared_ptr<LibraryRepository> library = library_;
  snacks_->showZvSnack(ZvIcons::heart, l10n()->removedFromFavorites(entry.name),
                       {.actionLabel = l10n()->undo(),
                        .iconColor = kRemovedIconColor,
                        .onAction = [library, row = *removed] {
                          runDetached(library->restoreFavorite(row), "favourite restore");
                        }});
}

void FavoritesViewModel::unfavoriteChannel(const QString& channelId) {
  if (library_) {
    runDetached(library_->toggleFavorite(accountId(), ContentKind::live, channelId),
                "favourite channel heart");
  }
}

void FavoritesViewModel::open(const QString& itemId) {
  if (!router_) {
    return;
  }
  switch (tab_) {
    case Movies:
      runDetached(ZelvoNav::openMovie(*router_, itemId), "movie from favourites");
      break;
    case Series:
      runDetached(ZelvoNav::openSeries(*router_, itemId), "series from favourites");
      break;
    default:
      runDetached(ZelvoNav::playChannel(*router_, itemId), "channel from favourites");
      break;
  }
}

void FavoritesViewModel::browseLiveTv() {
  if (router_) {
    router_->go(u"/live"_s);
  }
}

void FavoritesViewModel::onAttached(Providers& providers) {
  router_ = providers.share(appRouterProvider);
  library_ = providers.share(libraryRepositoryProvider);
  epg_ = providers.share(epgRepositoryProvider);
  snacks_ = providers.share(snackHostProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
  clock_ = providers.share(localClockProvider);
  channels_ = favoriteChannelsProvider.get(providers);
  movies_ = favoriteMoviesProvider.get(providers);
  series_ = favoriteSeriesProvider.get(providers);
  // The three queries have different element types, so the loop reaches them through their common
  // base. A change in any of them updates the counts, even when its tab is not the one shown.
  for (const ObservableBase* source : std::initializer_list<const ObservableBase*>{
           channels_.get(), movies_.get(), series_.get()}) {
    connect(source, &ObservableBase::changed, this, [this] {
      Q_EMIT countsChanged();
      show();
    });
  }
  // Another channel list can need other guide ids, and a later time can bring another current
  // programme, so either one starts a new read.
  connect(channels_.get(), &ObservableBase::changed, this, &FavoritesViewModel::readGuide);
  connect(clock_.get(), &ObservableBase::changed, this, &FavoritesViewModel::readGuide);
  followLanguage(providers);
  // The channel list may already hold a value, so the first read does not wait for a change.
  readGuide();
}

void FavoritesViewModel::onLanguageChanged() {
  show();
}

// Dereferences pending_, so the caller must check that it is set, as show() does.
bool FavoritesViewModel::storedCaughtUp() const {
  // The stored list reads the written order once its query has run again after the write; until
  // then it still holds the order before the drop. A list that gained or lost a favourite
  // meanwhile has been read after the write too.
  const QList<FavoriteEntry> now = stored(tab_);
  QStringList storedIds;
  QStringList pendingIds;
  for (const FavoriteEntry& entry : now) {
    storedIds.append(entry.id);
  }
  for (const FavoriteEntry& entry : *pending_) {
    pendingIds.append(entry.id);
  }
  if (storedIds == pendingIds) {
    return true;
  }
  // Once sorted, the lists compare as sets of ids. With B A C pending, a stored A B C has the same
  // ids in the old order and gives false; a stored A B C D has gained one and gives true.
  storedIds.sort();
  pendingIds.sort();
  return storedIds != pendingIds;
}

void FavoritesViewModel::readGuide() {
  // The query is null before attachment, and its value is empty until a list has been read.
  if (channels_ && channels_->value()) {
    runDetached(fetchGuide(*channels_->value(), clock_->value()), "favourite channels' guide");
  }
}

QCoro::Task<> FavoritesViewModel::fetchGuide(QList<Channel> channels, QDateTime at) {
  const QPointer<FavoritesViewModel> self(this);
  // List changes and clock ticks can start overlapping reads; only the newest may store its guide.
  const int round = ++guideRound_;
  QStringList guideIds;
  for (const Channel& channel : channels) {
    guideIds.append(EpgRepository::guideIdOf(channel));
  }
  auto reading = epg_->nowNext(accountId(), std::move(guideIds), at.toUTC());
  QHash<QString, NowNext> guide = co_await std::move(reading);
  if (self && round == guideRound_ && guide != guide_) {
    guide_ = std::move(guide);
    show();
  }
}

void FavoritesViewModel::show() {
  // A tab or language change can arrive before attachment is complete; the rows need both the
  // texts and the clock.
  if (!l10n() || !clock_) {
    return;
  }
  // The dropped order gives way only when its write has ended and the stored list reflects it.
  // Letting go earlier would make the moved row jump back for a moment.
  if (pending_ && orderWritten_ && storedCaughtUp()) {
    pending_.reset();
  }
  QList<FavoriteEntry> shown = pending_.value_or(stored(tab_));
  const bool wasEmpty = shown_.isEmpty();
  const bool changed = shown != shown_;
  shown_ = std::move(shown);
  // Rows are rebuilt even when the entries are the same, since the guide, the time or the language
  // may have changed; shownChanged is kept for changes of the entries themselves.
  rows_.show(favoriteRows(*l10n(), shown_, guide_, clock_->value()));
  posters_.setEntries(tab_ == Channels ? QList<PosterListEntry>() : posterEntries(shown_));
  if (changed || wasEmpty != shown_.isEmpty()) {
    Q_EMIT shownChanged();
  }
}

}  // namespace zelvo
