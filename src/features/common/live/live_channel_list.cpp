/*
 * Leads a list model from its shown rows to a new list, and answers a view's reads from the guide,
 * locks and favourites held beside the rows. A new list enters through setChannels() or setRows(),
 * show() picks the cheapest way to a diff, and walkTo() applies it and swaps the channels that the
 * row pointers need alive. Between long lists compareThenShow() gets the diff from the background,
 * while `comparing_`, `comparison_` and `waiting_` decide what becomes of lists that arrive
 * meanwhile. The other setters leave the rows alone and announce just the roles that depend on
 * them.
 */
#include "features/common/live/live_channel_list.h"

#include <QStringView>
#include <algorithm>
#include <numeric>
#include <utility>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "data/core/background.h"
#include "features/common/live/channel_locks.h"
#include "shared/format/fmt.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A shown row for matching two lists: equal when the channels are.
struct RowOf {
  const Channel* channel;

  // Compares the channels' values, not their addresses: a refreshed list holds equal channels at
  // other addresses, and every row would count as changed.
  friend bool operator==(const RowOf& one, const RowOf& other) {
    return *one.channel == *other.channel;
  }
};

QList<RowOf> matchable(const std::vector<const Channel*>& rows) {
  QList<RowOf> list;
  list.reserve(qsizetype(rows.size()));
  for (const Channel* channel : rows) {
    list.append({channel});
  }
  return list;
}

// Lists of different lengths are unequal here too, so rowChanges() may index both with one row
// number.
bool sameIds(const std::vector<const Channel*>& before, const std::vector<const Channel*>& after) {
  return std::equal(before.begin(), before.end(), after.begin(), after.end(),
                    [](const Channel* one, const Channel* other) { return one->id == other->id; });
}

// Two lists of rows, with the channels they point into.
struct RowLists {
  // Both channel lists are held so that the row pointers stay valid for as long as the comparison
  // reads them, even if the model moves on or is destroyed.
  ChannelRows beforeChannels;
  std::vector<const Channel*> before;
  ChannelRows afterChannels;
  std::vector<const Channel*> after;
};

// The row operations from one list to the other. The same channels in the same order, as after a
// catalogue refresh, need no matching: only the rows whose channel changed are read again.
ListDiff rowChanges(const RowLists& lists) {
  if (!sameIds(lists.before, lists.after)) {
    return diffByKey(matchable(lists.before), matchable(lists.after),
                     [](const RowOf& row) { return QStringView(row.channel->id); });
  }
  // With ids a, b, c on both sides and another name for b, `changed` becomes {1} and nothing is
  // inserted, removed or moved.
  ListDiff diff;
  for (std::size_t row = 0; row < lists.after.size(); ++row) {
    if (!(*lists.before[row] == *lists.after[row])) {
      diff.changed.push_back(int(row));
    }
  }
  return diff;
}

// Whether `after` holds more rows than `before` and begins with its channels: the whole list
// after its first rows.
bool continues(const std::vector<const Channel*>& before,
               const std::vector<const Channel*>& after) {
  // The size test must come first: this std::equal reads as many rows of `after` as `before` has,
  // and would run past the end of a shorter one.
  return after.size() > before.size() &&
         std::equal(before.begin(), before.end(), after.begin(),
                    [](const Channel* one, const Channel* other) { return *one == *other; });
}

// Every row of `before` rows shown anew in place, with rows added or removed at the end.
ListDiff inPlace(int before, int after) {
  // Ranges include both ends. From 5 rows to 3, `removed` gets {3, 4} and `changed` 0, 1, 2; from
  // 3 to 5, `inserted` gets {3, 4} and `changed` is the same.
  ListDiff diff;
  if (after < before) {
    diff.removed.push_back({after, before - 1});
  } else if (after > before) {
    diff.inserted.push_back({before, after - 1});
  }
  diff.changed.resize(std::size_t(std::min(before, after)));
  std::iota(diff.changed.begin(), diff.changed.end(), 0);
  return diff;
}

// Whether `id` is `wanted`; the lengths first, which saves reading the text of most ids of a long
// list.
bool sameId(const QString& id, const QString& wanted) {
  return id.size() == wanted.size() && id == wanted;
}

}  // namespace

QString liveChannelNumber(const Channel& channel) {
  return channel.number ? QString::number(*channel.number) : QString();
}

int LiveChannelList::rowOf(const QString& id) const {
  if (id.isEmpty()) {
    return -1;
  }
  // Reads from the top, so the cost grows with the list, and the first match wins should an id
  // occur twice.
  for (int row = 0; row < rowCount(); ++row) {
    if (sameId(channelAt(row).id, id)) {
      return row;
    }
  }
  return -1;
}

LiveChannelRow LiveChannelList::row(int row) const {
  const Channel& channel = channelAt(row);
  // The programme is filled in for a locked row as well, unlike the subtitle that data() gives;
  // `locked` tells the caller which it is.
  const NowNext* guide = guideOf(channel);
  return {.id = channel.id,
          .number = liveChannelNumber(channel),
          .name = channel.name,
          .logo = channel.logo.value_or(QString()),
          .programme = guide && guide->now ? guide->now->title : QString(),
          .locked = lockedAt(channel),
          .highlighted = channel.id == highlightedId_,
          .favorite = favorites_.contains(channel.id)};
}

void LiveChannelList::setChannels(const ChannelRows& channels) {
  // A null list gives an empty order, so setRows() has no index to look up and does not touch the
  // null pointer.
  std::vector<int> order(channels ? std::size_t(channels->size()) : 0);
  std::iota(order.begin(), order.end(), 0);
  setRows(channels, order);
}

void LiveChannelList::setRows(const ChannelRows& channels, const std::vector<int>& order,
                              LiveListUpdate update) {
  Shown next{.channels = channels, .rows = {}};
  next.rows.reserve(order.size());
  for (const int index : order) {
    // Points at the element inside the shared list, which is never edited, so the address holds as
    // long as `next.channels` does. Each index must lie within the list.
    next.rows.push_back(&channels->at(index));
  }
  // The diff under way leads from the rows shown when it began, so those rows must stay until it
  // ends. A list to follow therefore waits, in place of any that waited before it.
  if (comparing_) {
    dropWaiting();
    if (update == LiveListUpdate::follow) {
      waiting_ = std::move(next);
      return;
    }
    // Another order is shown at once: the comparison under way no longer matters.
    comparing_ = false;
    // The old diff would not fit the rows shown from here on; the new number makes
    // compareThenShow() discard it.
    ++comparison_;
  }
  show(std::move(next), update);
}

void LiveChannelList::show(Shown next, LiveListUpdate update) {
  const std::vector<const Channel*>& shown = shownRows();
  // Compares addresses, so it recognises just the same rows of the same channel list; equal
  // channels in a refreshed list go on below. The return also skips replaced() and rowsShown().
  if (next.rows == shown) {
    return;
  }
  const int before = int(shown.size());
  const int after = int(next.rows.size());
  if (update == LiveListUpdate::replace) {
    walkTo(std::move(next), inPlace(before, after));
    // Comes after the walk, so a view that goes back to its first row finds the new rows there.
    Q_EMIT replaced();
    return;
  }
  // The first list and an emptied one need no matching, however long they are.
  if (before == 0 || after == 0) {
    // With one side empty this is a single run: from 0 to 500 rows, `inserted` is {0, 499} and
    // `changed` stays empty.
    walkTo(std::move(next), inPlace(before, after));
    return;
  }
  // A short list that the next one continues needs no matching: the further rows come after it.
  if (shown.size() < kLongList && continues(shown, next.rows)) {
    ListDiff diff;
    // When 200 first rows are followed by the whole list of 50,000, this is {200, 49999} and the
    // shown rows are not touched. Only the shown list must be short, since continues() compares no
    // further than its end.
    diff.inserted.push_back({before, after - 1});
    walkTo(std::move(next), diff);
    return;
  }
  if (shown.size() < kLongList && next.rows.size() < kLongList) {
    // Copies the row pointers and shares the channels, so `next` is still whole for the walk.
    const ListDiff diff = rowChanges({.beforeChannels = source_,
                                      .before = shown,
                                      .afterChannels = next.channels,
                                      .after = next.rows});
    walkTo(std::move(next), diff);
    return;
  }
  comparing_ = true;
  // The shown rows are copied and their channels shared, so the comparison does not read the model
  // itself, which may show another list or be destroyed before it ends.
  runDetached(compareThenShow(QPointer<LiveChannelList>(this), comparison_,
                              {.channels = source_, .rows = shown}, std::move(next)),
              "live channel rows");
}

// Static, with all it needs in its parameters, because the model can go away while this is
// suspended. `self` must be tested after the await before any member is used.
QCoro::Task<> LiveChannelList::compareThenShow(QPointer<LiveChannelList> self, quint64 comparison,
                                               Shown before, Shown next) {
  // `before` is given away, but `next` is copied, since its rows are shown after the await.
  auto comparing =
      runInBackground(&rowChanges, RowLists{.beforeChannels = std::move(before.channels),
                                            .before = std::move(before.rows),
                                            .afterChannels = next.channels,
                                            .after = next.rows});
  const ListDiff diff = co_await std::move(comparing);
  // The number grows when setRows() abandons a comparison, so a mismatch means that the shown rows
  // are no longer those this diff starts from.
  if (self.isNull() || self->comparison_ != comparison) {
    releaseInBackground(std::move(next.channels));
    co_return;
  }
  self->comparing_ = false;
  self->walkTo(std::move(next), diff);
  if (self->waiting_) {
    // Taken out before show(), which may start another comparison, during which `waiting_` has to
    // be free for a newer list.
    Shown waiting = std::move(*self->waiting_);
    self->waiting_.reset();
    // Needs a diff of its own, from the rows just shown: the one that ended led to `next`.
    self->show(std::move(waiting), LiveListUpdate::follow);
  }
}

void LiveChannelList::dropWaiting() {
  if (waiting_) {
    // Taken out before the reset, which would otherwise free the channels here if this was their
    // last holder.
    ChannelRows channels = std::move(waiting_->channels);
    waiting_.reset();
    releaseInBackground(std::move(channels));
  }
}

void LiveChannelList::walkTo(Shown next, const ListDiff& diff) {
  // The old channels live until the rows no longer point into them; freeing a long list's
  // channels would hold up the UI thread.
  ChannelRows previous = std::exchange(source_, std::move(next.channels));
  // Views read rows in answer to the signals of this walk, when the rows may still point into
  // either list; `previous` and `source_` keep both alive.
  WalkingListModel::walkTo(std::move(next.rows), diff);
  releaseInBackground(std::move(previous));
  Q_EMIT rowsShown();
}

void LiveChannelList::setGuide(QHash<QString, NowNext> guide) {
  // Sharing the same data proves equality without reading the entries; the full comparison runs
  // only for separate maps.
  if (guide.isSharedWith(guide_) || guide == guide_) {
    return;
  }
  guide_ = std::move(guide);
  announceAll({ProgrammeRole, SubtitleRole, SubtitleEndRole, ProgressRole});
}

void LiveChannelList::setLocks(QSet<LockKey> locks) {
  if (locks == locks_) {
    return;
  }
  locks_ = std::move(locks);
  // ProgrammeRole is left out because data() answers it without regard to locks.
  announceAll({LockedRole, SubtitleRole, SubtitleEndRole, ProgressRole});
}

void LiveChannelList::setFavorites(QSet<QString> favorites) {
  if (favorites == favorites_) {
    return;
  }
  favorites_ = std::move(favorites);
  announceAll({FavoriteRole});
}

void LiveChannelList::setTime(const QDateTime& time) {
  if (time == time_) {
    return;
  }
  time_ = time;
  // Without a guide, progress is 0 or undefined whatever the time, so no row changes. The time is
  // stored all the same for the guide that comes later.
  if (!guide_.isEmpty()) {
    announceAll({ProgressRole});
  }
}

void LiveChannelList::setLockNotice(const QString& notice) {
  if (notice == lockNotice_) {
    return;
  }
  lockNotice_ = notice;
  // The notice appears on locked rows alone; with no locks there is nothing to read again.
  if (!locks_.isEmpty()) {
    announceAll({SubtitleRole});
  }
}

void LiveChannelList::setHighlighted(const QString& channelId) {
  if (channelId == highlightedId_) {
    return;
  }
  const QString before = std::exchange(highlightedId_, channelId);
  // Finding the two rows in a long list would read every row; a view reads the highlight of the
  // rows it shows alone.
  if (std::size_t(rowCount()) >= kLongList) {
    announceAll({HighlightedRole});
    return;
  }
  // Moving the highlight from a to c in a list a, b, c gives {0, 2}. An id that is not listed adds
  // no row.
  std::vector<int> changed;
  for (int row = 0; row < rowCount(); ++row) {
    const QString& id = channelAt(row).id;
    if (sameId(id, before) || sameId(id, highlightedId_)) {
      changed.push_back(row);
    }
  }
  announce(changed, {HighlightedRole});
}

const NowNext* LiveChannelList::guideOf(const Channel& channel) const {
  if (guide_.isEmpty()) {
    return nullptr;
  }
  const auto entry = guide_.constFind(EpgRepository::guideIdOf(channel));
  // The pointer leads into `guide_` and is good until that map next changes, so callers use it at
  // once and do not store it.
  return entry != guide_.constEnd() ? &entry.value() : nullptr;
}

bool LiveChannelList::lockedAt(const Channel& channel) const {
  return !locks_.isEmpty() && isChannelLocked(channel, locks_);
}

QVariant LiveChannelList::data(const QModelIndex& index, int role) const {
  // Turns away invalid, out-of-range and child indexes before channelAt() dereferences a row
  // pointer.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const Channel& channel = channelAt(index.row());
  switch (role) {
    case ChannelIdRole:
      return channel.id;
    case NumberRole:
      return liveChannelNumber(channel);
    case NameRole:
      return channel.name;
    case LogoRole:
      return channel.logo.value_or(QString());
    case ProgrammeRole: {
      const NowNext* guide = guideOf(channel);
      return guide && guide->now ? guide->now->title : QString();
    }
    case SubtitleRole: {
      // The lock is tested before the guide, so a locked row's subtitle does not reveal the title.
      if (lockedAt(channel)) {
        return lockNotice_;
      }
      const NowNext* guide = guideOf(channel);
      return guide && guide->now ? guide->now->title : QString();
    }
    case SubtitleEndRole: {
      const NowNext* guide = guideOf(channel);
      // An empty string, not an invalid value, so that the role yields text for every valid row.
      if (lockedAt(channel) || !guide || !guide->now) {
        return QString();
      }
      return QString(u" · "_s + Fmt::range(guide->now->start, guide->now->stop));
    }
    case ProgressRole: {
      if (lockedAt(channel)) {
        return 0.0;
      }
      const NowNext* guide = guideOf(channel);
      // Both branches are QVariant so that a row without a programme gives an invalid value, which
      // a view can tell from the 0 of a locked row.
      return guide && guide->now ? QVariant(guide->progressAt(time_)) : QVariant();
    }
    case LockedRole:
      return lockedAt(channel);
    case HighlightedRole:
      return channel.id == highlightedId_;
    case FavoriteRole:
      return favorites_.contains(channel.id);
    default:
      return {};
  }
}

QHash<int, QByteArray> LiveChannelList::roleNames() const {
  // QML delegates bind to these names as text, so a renamed one breaks them without a compile
  // error in C++.
  return {{ChannelIdRole, "channelId"},
          {NumberRole, "number"},
          {NameRole, "name"},
          {LogoRole, "logo"},
          {ProgrammeRole, "programme"},
          {SubtitleRole, "subtitle"},
          {SubtitleEndRole, "subtitleEnd"},
          {ProgressRole, "progress"},
          {LockedRole, "locked"},
          {HighlightedRole, "highlighted"},
          {FavoriteRole, "favorite"}};
}

}  // namespace zelvo
