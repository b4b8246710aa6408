#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "data/db/rows.h"
#include "features/common/account_query.h"
#include "features/common/browse/poster_list_model.h"
#include "features/common/browse/poster_listing.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Clock;
class HeroItems;
class Router;

// The movies destination: without a category the curated landing of the active account (trending,
// top rated, recently added and recommended films, from the recent and the popular shelves), with
// one the films of that category in playlist order, shown as a poster grid or a card list. The
// category and the view last as long as the screen; neither is stored.
class MoviesScreenViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The selected category's id; undefined for the landing.
  Q_PROPERTY(QVariant category READ category WRITE setCategory NOTIFY categoryChanged)
  Q_PROPERTY(bool grid READ grid WRITE setGrid NOTIFY gridChanged)
  // Whether the window is wide enough for the wide landing (600 and more).
  Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)
  // The hero's films as heroFace values, for the featured pager.
  Q_PROPERTY(QVariantList featured READ featured NOTIFY featuredChanged)
  Q_PROPERTY(zelvo::PosterListModel* trending READ trending CONSTANT)
  Q_PROPERTY(zelvo::PosterListModel* topRated READ topRated CONSTANT)
  Q_PROPERTY(zelvo::PosterListModel* recent READ recent CONSTANT)
  Q_PROPERTY(zelvo::PosterListModel* recommended READ recommended CONSTANT)
  Q_PROPERTY(zelvo::PosterListModel* categoryMovies READ categoryMovies CONSTANT)
  Q_PROPERTY(Listing listing READ listing NOTIFY listingChanged)

 public:
  // What shows below the chips, in the order of PosterListing::State.
  enum Listing {
    Landing,  // no category selected
    Loading,  // the category's first list has not arrived (or failed first)
    Empty,    // the category holds no films
    Movies,   // the category's films
  };
  Q_ENUM(Listing)

  explicit MoviesScreenViewModel(QObject* parent = nullptr);
  ~MoviesScreenViewModel() override;

  QVariant category() const;
  void setCategory(const QVariant& category);
  bool grid() const { return grid_; }
  void setGrid(bool grid);
  bool wide() const { return wide_; }
  void setWide(bool wide);
  const QVariantList& featured() const { return featured_; }
  PosterListModel* trending() { return &trending_; }
  PosterListModel* topRated() { return &topRated_; }
  PosterListModel* recent() { return &recent_; }
  PosterListModel* recommended() { return &recommended_; }
  PosterListModel* categoryMovies() { return &categoryMovies_; }
  Listing listing() const;

  Q_INVOKABLE void openMovie(const QString& movieId);
  Q_INVOKABLE void playMovie(const QString& movieId);
  Q_INVOKABLE void openSearch();

 Q_SIGNALS:
  void categoryChanged();
  void gridChanged();
  void wideChanged();
  void listingChanged();
  void featuredChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void showShelves();
  void showFeatured();
  void followCategory();

  std::optional<QString> category_;
  bool grid_ = true;
  bool wide_ = false;
  Providers* providers_ = nullptr;
  std::shared_ptr<Router> router_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<HeroItems> hero_;
  QVariantList featured_;
  std::shared_ptr<AccountQuery<QList<Movie>>> recentShelf_;
  std::shared_ptr<AccountQuery<QList<Movie>>> popularShelf_;
  PosterListModel trending_;
  PosterListModel topRated_;
  PosterListModel recent_;
  PosterListModel recommended_;
  PosterListModel categoryMovies_;
  PosterListing source_{categoryMovies_};
};

}  // namespace zelvo
