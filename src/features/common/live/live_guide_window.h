#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/repositories/epg_repository.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class LiveChannelList;

// How many channels one list's guide lookups cover at most: a lookup must stay cheap however long
// the list is.
inline constexpr qsizetype kNowNextChannelLimit = 600;

// How many rows of a list one guide lookup covers: the rows in view are looked up a page at a
// time, so that scrolling within a page asks for nothing and a page seen before is found again.
inline constexpr int kGuidePageRows = 50;
// How many rows beyond those in view, on either side, are looked up with them.
inline constexpr int kGuideRowsAround = 10;

// The guide ids of the rows of `list` around the rows in view, `first` to `last`, by page: at most
// kNowNextChannelLimit ids in all, from the first page in view on.
QList<QStringList> guidePages(const LiveChannelList& list, int first, int last);

// Now and next of what a live list shows: the channels the owner wants (the pages in view, the
// selected channel), looked up on the guide at the shared clock's time for the active account.
// One lookup result is kept per (account, group of guide ids, minute of the clock), so a page
// that comes back into view within the minute is not looked up again; every group missing from
// what is kept is looked up in one query. The value holds the wanted groups' programmes: until a
// group's result arrives its ids keep what they showed (a new minute shows the last minute's
// programmes until the new ones are in); another account shows nothing of the last one's, and a
// failed lookup nothing for its ids until they are looked up again at the next change.
class LiveGuideWindow final : public ObservableBase {
 public:
  using Map = QHash<QString, NowNext>;

  struct Sources {
    std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId;
    std::shared_ptr<const Observable<QDateTime>> clock;
    std::shared_ptr<EpgRepository> guide;
  };

  explicit LiveGuideWindow(Sources sources);

  // The groups of guide ids wanted from now on.
  void want(QList<QStringList> groups);

  const Map& value() const { return value_; }

 private:
  void refresh();
  // Shows the kept groups' programmes, and for the wanted groups not kept yet what `shown` holds.
  void show(const Map& shown);
  void keep(const QList<QStringList>& groups, const Map& found);
  void drop(const QList<QStringList>& groups);
  static QCoro::Task<> lookUp(QPointer<LiveGuideWindow> self, quint64 generation,
                              std::shared_ptr<EpgRepository> guide, QString accountId,
                              QStringList guideIds, QDateTime at, QList<QStringList> groups);

  Sources sources_;
  QList<QStringList> wanted_;
  // What is kept, for account_ at minute_.
  std::optional<QString> account_;
  qint64 minute_ = 0;
  QHash<QStringList, Map> kept_;
  QSet<QStringList> asked_;
  quint64 generation_ = 0;
  Map value_;
};

// Now and next of the rows of a live list (the live screen's, the player's channel panel): the
// pages of rows around those its view shows, which the view reports with setViewport, and one
// channel more (the selected or playing one), looked up through a LiveGuideWindow from start() on.
// The list's rows show the programmes; changed() tells of every new value. It follows the list's
// new rows by itself.
class LiveListGuide final : public ObservableBase {
 public:
  // `rowPitch` is the distance from one row's top to the next one's.
  LiveListGuide(LiveChannelList& rows, int rowPitch);
  ~LiveListGuide() override;

  // Looks the programmes up from now on.
  void start(LiveGuideWindow::Sources sources);
  // Where the view shows the rows: the offset of its top from the first row and its height.
  void setViewport(qreal top, qreal height);
  // The channel looked up besides the rows in view; none for null.
  void setFocus(const Channel* channel);

  const LiveGuideWindow::Map& value() const;

 private:
  void want();

  LiveChannelList& rows_;
  int rowPitch_;
  std::unique_ptr<LiveGuideWindow> window_;
  int firstInView_ = 0;
  int lastInView_ = 0;
  QString focusGuideId_;
};

}  // namespace zelvo
