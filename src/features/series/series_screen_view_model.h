#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/library_repository.h"
#include "features/common/account_query.h"
#include "features/common/browse/home_tiles.h"
#include "features/common/browse/poster_list_model.h"
#include "features/common/browse/poster_listing.h"
#include "features/series/series_faces.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Clock;
class OverlayStack;
class Router;
class VisibleCategories;

// The series destination: until a category or an order is chosen, the curated landing of the
// active account (the featured series, the episodes to go on with, the popular and the recently
// updated series and the genres that hold series); from then on every matching series in that
// order, as a poster grid. The category and the order last as long as the screen; neither is
// stored.
//
//   SeriesScreenViewModel { sortSheet: sortSheet }   // a component of ZvSheetOption rows
class SeriesScreenViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The selected category's id; undefined for "All".
  Q_PROPERTY(QVariant category READ category WRITE setCategory NOTIFY categoryChanged)
  // The chosen order (a Sort), or NoSort.
  Q_PROPERTY(int sort READ sort WRITE setSort NOTIFY sortChanged)
  Q_PROPERTY(Listing listing READ listing NOTIFY listingChanged)
  Q_PROPERTY(zelvo::SeriesFeaturedFace featured READ featured NOTIFY landingChanged)
  Q_PROPERTY(QVariantList genres READ genres NOTIFY landingChanged)
  // The episodes to go on with, as seriesContinueFace values.
  Q_PROPERTY(QVariantList continueCards READ continueCards NOTIFY landingChanged)
  Q_PROPERTY(zelvo::HomeRailModel* popular READ popular CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* recent READ recent CONSTANT)
  Q_PROPERTY(zelvo::PosterListModel* series READ series CONSTANT)
  Q_PROPERTY(QQmlComponent* sortSheet MEMBER sortSheet_ NOTIFY sortSheetChanged)

 public:
  // The orders of the sort sheet, as MovieSort.
  enum Sort {
    NoSort = -1,
    Playlist = int(MovieSort::playlist),
    RecentlyAdded = int(MovieSort::recentlyAdded),
    Rating = int(MovieSort::rating),
    Name = int(MovieSort::name),
  };
  Q_ENUM(Sort)

  // What shows below the chips, in the order of PosterListing::State.
  enum Listing {
    Landing,  // neither a category nor an order chosen
    Loading,  // the listing's first list has not arrived (or failed first)
    Empty,    // nothing matches
    Series,   // the matching series
  };
  Q_ENUM(Listing)

  explicit SeriesScreenViewModel(QObject* parent = nullptr);
  ~SeriesScreenViewModel() override;

  QVariant category() const;
  void setCategory(const QVariant& category);
  int sort() const { return sort_ ? int(*sort_) : NoSort; }
  void setSort(int sort);
  Listing listing() const;
  const SeriesFeaturedFace& featured() const { return featured_; }
  const QVariantList& genres() const { return genres_; }
  const QVariantList& continueCards() const { return continueCards_; }
  HomeRailModel* popular() { return &popular_; }
  HomeRailModel* recent() { return &recent_; }
  PosterListModel* series() { return &series_; }

  // "All": back to the landing, without a category or an order.
  Q_INVOKABLE void showAll();
  Q_INVOKABLE void pickSort();
  Q_INVOKABLE void openSeries(const QString& seriesId);
  Q_INVOKABLE void playEpisode(const QString& seriesId, const QString& episodeId);
  Q_INVOKABLE void openSearch();

 Q_SIGNALS:
  void categoryChanged();
  void sortChanged();
  void listingChanged();
  void landingChanged();
  void sortSheetChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  QCoro::Task<> chooseSort();
  void showLanding();
  void followListing();

  std::optional<QString> category_;
  std::optional<MovieSort> sort_;
  Providers* providers_ = nullptr;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<const Clock> clock_;
  QQmlComponent* sortSheet_ = nullptr;
  std::shared_ptr<AccountQuery<QList<ContinueItem>>> continue_;
  std::shared_ptr<AccountQuery<QList<Show>>> popularShelf_;
  std::shared_ptr<AccountQuery<QList<Show>>> recentShelf_;
  std::shared_ptr<VisibleCategories> categories_;
  std::unique_ptr<AccountQuery<QHash<QString, qint64>>> counts_;
  SeriesFeaturedFace featured_;
  QVariantList genres_;
  QVariantList continueCards_;
  HomeRailModel popular_;
  HomeRailModel recent_;
  PosterListModel series_;
  PosterListing source_{series_};
};

}  // namespace zelvo
