#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/common/live/channel_name_indexer.h"
#include "features/common/live/channel_order.h"
#include "features/common/live/live_channel_list.h"
#include "features/common/live/live_guide_window.h"
#include "features/live/live_category_list.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class LiveChannels;
class OverlayStack;
class Providers;
class Router;
class VisibleCategories;
template <typename T>
class Observable;

// The channel that the live screen shows as selected, the first that exists of: the channel of
// `all` (the list of every channel the adult filter leaves) with the chosen id, so a choice
// survives a change of category while one of a hidden category does not; the most recently
// watched channel, whatever its category; the first shown channel. Null when there is none.
const Channel* liveSelection(const QList<Channel>& all, const QString& chosenId,
                             const QList<Channel>& recent, const Channel* firstShown);

// The live TV screen: the active account's live channels of one category (all channels at
// first), filtered by a typed text and ordered one of four ways, with one channel selected, whose
// preview, programme and schedule the screen shows. In wide windows a tap on a channel selects it;
// in narrow ones it plays it; a long press always plays. The category, the choice, the filter and
// the order stay for as long as the screen lives, across layouts and trips to the player.
//
// The list is filtered and ordered here, over the lower-cased names of the shown list, made once
// for each new list off the UI thread; while they are being made for a filtered list, the rows
// shown stay. Now and next are looked up only for the rows around those in view (the view reports
// where it is with setViewport) and for the selected channel, and each lookup is kept for the
// rest of its minute.
class LiveScreenViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // Whether the window shows the wide layout: a tap then selects instead of playing.
  Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)
  Q_PROPERTY(QString categoryKey READ categoryKey WRITE setCategoryKey NOTIFY categoryKeyChanged)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(Sort sort READ sort WRITE setSort NOTIFY sortChanged)
  Q_PROPERTY(zelvo::LiveChannelList* channels READ channels CONSTANT)
  Q_PROPERTY(zelvo::LiveCategoryList* categories READ categories CONSTANT)
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  // "Filter " and the current category's label (empty when no entry has its key).
  Q_PROPERTY(QString filterHint READ filterHint NOTIFY filterHintChanged)
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
  // The selected Channel row; nothing without one.
  Q_PROPERTY(QVariant selectedChannel READ selectedChannel NOTIFY selectionChanged)
  // Its NowNext; nothing without guide data.
  Q_PROPERTY(QVariant selectedNowNext READ selectedNowNext NOTIFY selectedGuideChanged)
  Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
  // Its logo's address; empty for none.
  Q_PROPERTY(QString selectedLogo READ selectedLogo NOTIFY selectionChanged)
  // "· Channel " and its number; empty without a number.
  Q_PROPERTY(QString selectedNumberLabel READ selectedNumberLabel NOTIFY selectionChanged)
  // Its current programme's title, else its name.
  Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectedGuideChanged)
  Q_PROPERTY(bool selectedFavorite READ selectedFavorite NOTIFY selectedFavoriteChanged)
  // Every row is this tall, and rows stand this far apart.
  Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
  Q_PROPERTY(int rowSpacing READ rowSpacing CONSTANT)
  // The content of the sort sheet: given `current` (a Sort), it closes with the chosen Sort.
  Q_PROPERTY(QQmlComponent* sortSheet MEMBER sortSheet_ NOTIFY sortSheetChanged)

 public:
  enum Sort { Number, Name, Recent, FavoritesFirst };
  Q_ENUM(Sort)

  static constexpr int kRowHeight = 66;
  static constexpr int kRowSpacing = 2;

  explicit LiveScreenViewModel(QObject* parent = nullptr);
  ~LiveScreenViewModel() override;

  bool wide() const { return wide_; }
  void setWide(bool wide);
  QString categoryKey() const { return categoryKey_; }
  void setCategoryKey(const QString& key);
  QString query() const { return query_; }
  void setQuery(const QString& query);
  Sort sort() const { return sort_; }
  void setSort(Sort sort);
  LiveChannelList* channels() { return &rows_; }
  LiveCategoryList* categories() { return &categories_; }
  int count() const { return rows_.rowCount(); }
  QString filterHint() const;
  bool hasSelection() const { return selected_.has_value(); }
  QString selectedId() const { return selected_ ? selected_->id : QString(); }
  QVariant selectedChannel() const;
  QVariant selectedNowNext() const;
  QString selectedName() const { return selected_ ? selected_->name : QString(); }
  QString selectedLogo() const {
    return selected_ ? selected_->logo.value_or(QString()) : QString();
  }
  QString selectedNumberLabel() const;
  QString selectedTitle() const;
  bool selectedFavorite() const;
  int rowHeight() const { return kRowHeight; }
  int rowSpacing() const { return kRowSpacing; }

  // A tap on the row: selects its channel in the wide layout, plays it in the narrow one.
  Q_INVOKABLE void tap(int row);
  // A long press on the row plays its channel.
  Q_INVOKABLE void longPress(int row);
  // Plays the selected channel (the preview's full screen).
  Q_INVOKABLE void playSelected();
  // Asks for the order in the sort sheet and takes the one chosen.
  Q_INVOKABLE void pickSort();
  Q_INVOKABLE void openGuide();
  Q_INVOKABLE void openSearch();
  // Where the list's view shows its rows: the offset of its top from the first row and its height.
  Q_INVOKABLE void setViewport(qreal top, qreal height);

  // Plays the channel through the play route, behind its PIN check.
  void play(const QString& channelId);
  QCoro::Task<> chooseSort();

 Q_SIGNALS:
  void wideChanged();
  void categoryKeyChanged();
  void queryChanged();
  void sortChanged();
  void countChanged();
  void filterHintChanged();
  void selectionChanged();
  void selectedGuideChanged();
  void selectedFavoriteChanged();
  void sortSheetChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  // Follows the list of the current category key.
  void followKey();
  void onLanguageChanged() override;
  ChannelOrdering ordering() const;
  // Shows the current list in the current order, once its names are known when the order needs
  // them.
  void showChannels(LiveListUpdate update);
  void showCategories();
  // Follows the rows to a new list: their count, the selection and the guide.
  void followRows();
  void updateSelection();
  // The now/next of the selected channel, if the guide has it.
  std::optional<NowNext> guideOfSelected() const;
  void showGuide();
  void showFavorites();
  void updateSelectedFavorite();

  Providers* providers_ = nullptr;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<const Observable<QDateTime>> clock_;
  std::shared_ptr<const AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<const AccountQuery<QSet<QString>>> favoriteIds_;
  std::shared_ptr<const AccountQuery<QList<Channel>>> favoriteChannels_;
  std::shared_ptr<const AccountQuery<QList<Channel>>> recent_;
  std::shared_ptr<const VisibleCategories> visibleCategories_;
  std::shared_ptr<const AccountQuery<QHash<QString, qint64>>> counts_;
  std::shared_ptr<const LiveChannels> all_;
  std::shared_ptr<const LiveChannels> locked_;
  std::shared_ptr<const LiveChannels> current_;
  QMetaObject::Connection currentWatch_;

  bool wide_ = false;
  QString categoryKey_;
  QString chosenId_;
  QString query_;
  Sort sort_ = Number;
  QQmlComponent* sortSheet_ = nullptr;

  // The names of the current list.
  ChannelNameIndexer names_;
  // A new filter, order or category waits for the names: its rows then replace the shown ones.
  bool replacePending_ = false;

  LiveChannelList rows_;
  int shownCount_ = 0;
  LiveListGuide guide_;
  LiveCategoryList categories_;
  std::optional<Channel> selected_;
  std::optional<NowNext> selectedGuide_;
  bool selectedFavorite_ = false;
};

}  // namespace zelvo
