/*
 * Limits programme lookups to the pages of rows around the view and the focused channel.
 * LiveListGuide turns scrolling, focus and new rows into groups of guide ids, LiveGuideWindow
 * looks up those neither kept nor asked for, and the merged map goes back to the rows through
 * setGuide(). Kept answers hold for one account and one minute, and `generation_` shuts out
 * answers that arrive after either has changed. Nothing is looked up before start(); until then
 * the viewport and focus are just remembered.
 */
#include "features/common/live/live_guide_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "features/common/live/live_channel_list.h"
#include "features/common/log_categories.h"

namespace zelvo {
namespace {

// How many looked-up groups are kept within a minute; past it, those not wanted go.
constexpr qsizetype kKeptGroups = 64;

// Rounds down before the epoch too: -1 second gives -60 / 60 = -1, where plain division would give
// 0, the minute that follows.
qint64 minuteOf(const QDateTime& time) {
  const qint64 seconds = time.toSecsSinceEpoch();
  return seconds >= 0 ? seconds / 60 : (seconds - 59) / 60;
}

}  // namespace

// Pages have fixed bounds, so scrolling within them yields equal groups, which are found among the
// kept ones. Were a page 50 rows, rows 60 to 130 would need pages 1 and 2, that is rows 50 to 149.
QList<QStringList> guidePages(const LiveChannelList& list, int first, int last) {
  QList<QStringList> pages;
  const int count = list.rowCount();
  if (count == 0) {
    return pages;
  }
  // The ends may come in either order, and a view still scrolled past the end of a shortened list
  // is brought back to its last rows.
  const int from = std::clamp(std::min(first, last) - kGuideRowsAround, 0, count - 1);
  const int to = std::clamp(std::max(first, last) + kGuideRowsAround, from, count - 1);
  // Keeps the rows of all pages together within the lookup's channel limit; pages further down are
  // left out.
  const int maxPages = int(kNowNextChannelLimit / kGuidePageRows);
  for (int page = from / kGuidePageRows; page <= to / kGuidePageRows && pages.size() < maxPages;
       ++page) {
    QStringList ids;
    const int end = std::min(count, (page + 1) * kGuidePageRows);
    for (int row = page * kGuidePageRows; row < end; ++row) {
      ids.append(EpgRepository::guideIdOf(list.channelAt(row)));
    }
    // Several channels can share one guide id.
    ids.removeDuplicates();
    pages.append(std::move(ids));
  }
  return pages;
}

LiveGuideWindow::LiveGuideWindow(Sources sources) : sources_(std::move(sources)) {
  connect(sources_.clock.get(), &ObservableBase::changed, this, &LiveGuideWindow::refresh);
  connect(sources_.activeAccountId.get(), &ObservableBase::changed, this,
          &LiveGuideWindow::refresh);
}

void LiveGuideWindow::want(QList<QStringList> groups) {
  if (groups == wanted_) {
    return;
  }
  wanted_ = std::move(groups);
  refresh();
}

void LiveGuideWindow::refresh() {
  const QString account = sources_.activeAccountId->value().value_or(QString());
  const QDateTime at = sources_.clock->value();
  const qint64 minute = minuteOf(at);
  if (account != account_ || minute != minute_) {
    // Another account's programmes must go at once. A new minute alone leaves `value_`, so the
    // rows keep their titles until the new answers come.
    if (account_ && account != *account_) {
      value_.clear();
      Q_EMIT changed();
    }
    account_ = account;
    minute_ = minute;
    kept_.clear();
    asked_.clear();
    // Lookups still under way were made for the former account or minute; the new number keeps
    // their answers out of `kept_`.
    ++generation_;
  }
  QList<QStringList> missing;
  QStringList ids;
  for (const QStringList& group : std::as_const(wanted_)) {
    if (!kept_.contains(group) && !asked_.contains(group)) {
      missing.append(group);
      ids += group;
      // Marked before the lookup starts, so that a further refresh does not ask for the same group
      // again.
      asked_.insert(group);
    }
  }
  if (!missing.isEmpty()) {
    ids.removeDuplicates();
    runDetached(lookUp(QPointer<LiveGuideWindow>(this), generation_, sources_.guide, account,
                       std::move(ids), at, std::move(missing)),
                "now and next lookup");
  }
  // Groups already kept show without waiting for the lookup, and ids still missing keep the
  // programme shown so far.
  show(value_);
}

QCoro::Task<> LiveGuideWindow::lookUp(QPointer<LiveGuideWindow> self, quint64 generation,
                                      std::shared_ptr<EpgRepository> guide, QString accountId,
                                      QStringList guideIds, QDateTime at,
                                      QList<QStringList> groups) {
  try {
    auto asking = guide->nowNext(std::move(accountId), std::move(guideIds), at);
    const Map found = co_await std::move(asking);
    if (self && self->generation_ == generation) {
      self->keep(groups, found);
    }
  } catch (...) {
    // The groups show no programmes and are asked for again at the next change.
    qCInfo(screensLog).noquote() << u"the channels' programmes stay unknown for now:"
                                 << exceptionText(std::current_exception());
    if (self && self->generation_ == generation) {
      self->drop(groups);
    }
  }
}

void LiveGuideWindow::keep(const QList<QStringList>& groups, const Map& found) {
  // With 60 groups kept, 5 more exceed 64 and those no longer wanted go. Wanted ones stay, so the
  // map may remain above the limit.
  if (kept_.size() + groups.size() > kKeptGroups) {
    for (auto entry = kept_.begin(); entry != kept_.end();) {
      entry = wanted_.contains(entry.key()) ? std::next(entry) : kept_.erase(entry);
    }
  }
  for (const QStringList& group : groups) {
    Map part;
    for (const QString& id : group) {
      if (const auto entry = found.constFind(id); entry != found.constEnd()) {
        part.insert(id, entry.value());
      }
    }
    // Kept even when empty: that records that the group was answered and has no programmes, so it
    // is not asked for again within the minute.
    kept_.insert(group, std::move(part));
    asked_.remove(group);
  }
  show(value_);
}

void LiveGuideWindow::drop(const QList<QStringList>& groups) {
  // A failed group must not go on showing an earlier minute's programmes, so its ids are taken out
  // of the fallback that show() reads.
  Map shown = value_;
  for (const QStringList& group : groups) {
    asked_.remove(group);
    for (const QString& id : group) {
      shown.remove(id);
    }
  }
  show(shown);
}

// `shown` can be `value_` itself, so the new map is built apart and assigned once reading is over.
// Kept groups win, and `shown` fills in for the others.
void LiveGuideWindow::show(const Map& shown) {
  Map next;
  for (const QStringList& group : std::as_const(wanted_)) {
    if (const auto found = kept_.constFind(group); found != kept_.constEnd()) {
      next.insert(found.value());
      continue;
    }
    for (const QString& id : group) {
      if (const auto found = shown.constFind(id); found != shown.constEnd()) {
        next.insert(id, found.value());
      }
    }
  }
  if (next == value_) {
    return;
  }
  value_ = std::move(next);
  Q_EMIT changed();
}

LiveListGuide::LiveListGuide(LiveChannelList& rows, int rowPitch)
    : rows_(rows), rowPitch_(rowPitch) {
  // Other rows at the same scroll position need other guide ids.
  connect(&rows_, &LiveChannelList::rowsShown, this, &LiveListGuide::want);
}

LiveListGuide::~LiveListGuide() = default;

void LiveListGuide::start(LiveGuideWindow::Sources sources) {
  window_ = std::make_unique<LiveGuideWindow>(std::move(sources));
  connect(window_.get(), &ObservableBase::changed, this, [this] {
    // The rows get the guide before changed() is told, so that a listener finds them up to date.
    rows_.setGuide(window_->value());
    Q_EMIT changed();
  });
  want();
}

void LiveListGuide::setViewport(qreal top, qreal height) {
  // With a pitch of 60, a top of 150 and a height of 300 show rows 2 to 7. A top above the list,
  // as when a view overshoots, counts as row 0. The pitch must not be 0.
  const int first = std::max(0, int(std::floor(top / rowPitch_)));
  const int last = std::max(first, int(std::floor((top + std::max<qreal>(height, 0)) / rowPitch_)));
  if (first == firstInView_ && last == lastInView_) {
    return;
  }
  firstInView_ = first;
  lastInView_ = last;
  want();
}

void LiveListGuide::setFocus(const Channel* channel) {
  const QString guideId = channel ? EpgRepository::guideIdOf(*channel) : QString();
  // The channel pointer is not kept, and another channel with the same guide id needs no new
  // lookup.
  if (guideId == focusGuideId_) {
    return;
  }
  focusGuideId_ = guideId;
  want();
}

const LiveGuideWindow::Map& LiveListGuide::value() const {
  // Static, because the function returns a reference that must outlive the call.
  static const LiveGuideWindow::Map none;
  return window_ ? window_->value() : none;
}

void LiveListGuide::want() {
  if (!window_) {
    return;
  }
  QList<QStringList> groups = guidePages(rows_, firstInView_, lastInView_);
  if (!focusGuideId_.isEmpty()) {
    // A group of its own, so that the focused channel keeps its programmes when its row is
    // scrolled far away.
    groups.append(QStringList{focusGuideId_});
  }
  window_->want(std::move(groups));
}

}  // namespace zelvo
