#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "data/db/data_enums.h"
#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "features/common/account_query.h"
#include "features/common/browse/poster_list_model.h"
#include "features/favorites/favorite_rows.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class LibraryRepository;
class Router;
class SnackHost;
template <typename T>
class Observable;

// The favourites destination: the active account's favourite channels, movies and series in three
// tabs, in the user's order. Channels show their current programme; in edit mode every tab is a
// list the user reorders by dragging (written as one batch, shown before the write ends) and
// removes from with an undo offered in a snack message.
class FavoritesViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // 0 channels, 1 movies, 2 series.
  Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
  Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
  // The favourites of each tab, from the stored lists.
  Q_PROPERTY(QList<int> counts READ counts NOTIFY countsChanged)
  // The shown tab's list is empty.
  Q_PROPERTY(bool empty READ empty NOTIFY shownChanged)
  // The shown tab as rows: the channel list and the edit list.
  Q_PROPERTY(zelvo::FavoriteRowModel* rows READ rows CONSTANT)
  // The shown movies or series as posters.
  Q_PROPERTY(zelvo::PosterListModel* posters READ posters CONSTANT)

 public:
  enum Tab { Channels, Movies, Series };
  Q_ENUM(Tab)

  explicit FavoritesViewModel(QObject* parent = nullptr);
  ~FavoritesViewModel() override;

  int tab() const { return tab_; }
  void setTab(int tab);
  bool editing() const { return editing_; }
  void setEditing(bool editing);
  QList<int> counts() const;
  bool empty() const { return shown_.isEmpty(); }
  FavoriteRowModel* rows() { return &rows_; }
  PosterListModel* posters() { return &posters_; }

  // A drop in the edit list: the row at `from` now stands at `to`, counted without it.
  Q_INVOKABLE void move(int from, int to);
  // The edit list's minus: removes the favourite and offers its undo.
  Q_INVOKABLE void remove(const QString& itemId);
  // A channel's heart in the channel list: removes it at once, without an undo.
  Q_INVOKABLE void unfavoriteChannel(const QString& channelId);
  // Plays the channel, or opens the movie's or series' page.
  Q_INVOKABLE void open(const QString& itemId);
  Q_INVOKABLE void browseLiveTv();

 Q_SIGNALS:
  void tabChanged();
  void editingChanged();
  void countsChanged();
  void shownChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  ContentKind kind() const;
  QString accountId() const;
  QList<FavoriteEntry> stored(int tab) const;
  void show();
  bool storedCaughtUp() const;
  void readGuide();
  QCoro::Task<> fetchGuide(QList<Channel> channels, QDateTime at);
  QCoro::Task<> writeOrder(QList<FavoriteEntry> order);
  QCoro::Task<> removeWithUndo(FavoriteEntry entry);

  int tab_ = Channels;
  bool editing_ = false;
  // The order shown from a drop until the stored list reads it.
  std::optional<QList<FavoriteEntry>> pending_;
  bool orderWritten_ = false;
  QList<FavoriteEntry> shown_;
  QHash<QString, NowNext> guide_;
  int guideRound_ = 0;
  int orderRound_ = 0;
  std::shared_ptr<Router> router_;
  std::shared_ptr<LibraryRepository> library_;
  std::shared_ptr<EpgRepository> epg_;
  std::shared_ptr<SnackHost> snacks_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<Observable<QDateTime>> clock_;
  std::shared_ptr<AccountQuery<QList<Channel>>> channels_;
  std::shared_ptr<AccountQuery<QList<Movie>>> movies_;
  std::shared_ptr<AccountQuery<QList<Show>>> series_;
  FavoriteRowModel rows_;
  PosterListModel posters_;
};

}  // namespace zelvo
