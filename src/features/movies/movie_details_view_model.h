#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "features/common/account_query.h"
#include "features/common/browse/poster_list_model.h"
#include "features/common/movie_details_source.h"
#include "features/movies/movie_details_face.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AddressOpener;
class Clock;
class LibraryRepository;
class OverlayStack;
class Router;
class TextSharer;

// The page of one film of the active account: the film's row, its details, its watch progress and
// whether it is a favourite, followed while the page lives, so that the player's saved position,
// Watched and the favourite heart show at once; the related films (its category's best rated) and
// the recommended ones (the popular films of other categories). Playing goes through the player's
// route, which resumes from the stored position itself.
class MovieDetailsViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString movieId READ movieId WRITE setMovieId NOTIFY movieIdChanged)
  Q_PROPERTY(zelvo::MovieDetailsFace face READ face NOTIFY faceChanged)
  Q_PROPERTY(zelvo::PosterListModel* related READ related CONSTANT)
  // The first 6 recommended films, and the "More like this" grid of the following ones: at most
  // two rows of `gridColumns`.
  Q_PROPERTY(zelvo::PosterListModel* recommended READ recommended CONSTANT)
  Q_PROPERTY(zelvo::PosterListModel* moreLikeThis READ moreLikeThis CONSTANT)
  Q_PROPERTY(int gridColumns READ gridColumns WRITE setGridColumns NOTIFY gridColumnsChanged)
  // The More sheet's content: options that pop "fav", "watched" or "share"; it is given the
  // properties `favorite` and `completed`.
  Q_PROPERTY(QQmlComponent* moreSheet MEMBER moreSheet_ NOTIFY moreSheetChanged)

 public:
  explicit MovieDetailsViewModel(QObject* parent = nullptr);
  ~MovieDetailsViewModel() override;

  const QString& movieId() const { return movieId_; }
  void setMovieId(const QString& movieId);
  const MovieDetailsFace& face() const { return face_; }
  PosterListModel* related() { return &related_; }
  PosterListModel* recommended() { return &recommended_; }
  PosterListModel* moreLikeThis() { return &moreLikeThis_; }
  int gridColumns() const { return gridColumns_; }
  void setGridColumns(int columns);

  Q_INVOKABLE void play();
  Q_INVOKABLE void toggleFavorite();
  // Marks the film watched, or unwatched when it is completed.
  Q_INVOKABLE void toggleWatched();
  Q_INVOKABLE void share();
  Q_INVOKABLE void openTrailer();
  Q_INVOKABLE void openMore();
  Q_INVOKABLE void openMovie(const QString& movieId);
  Q_INVOKABLE void back();

 Q_SIGNALS:
  void movieIdChanged();
  void faceChanged();
  void gridColumnsChanged();
  void moreSheetChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void follow();
  void followCategory();
  void update();
  void showLists();
  QString accountId() const;
  QCoro::Task<> chooseMore();

  QString movieId_;
  int gridColumns_ = 3;
  QPointer<QQmlComponent> moreSheet_;
  Providers* providers_ = nullptr;
  std::shared_ptr<Router> router_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccount_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<LibraryRepository> library_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<MovieDetailsSource> detailsSource_;
  std::shared_ptr<AddressOpener> opener_;
  std::shared_ptr<TextSharer> sharer_;
  std::unique_ptr<AccountQuery<std::optional<Movie>>> movie_;
  std::unique_ptr<AccountQuery<std::optional<WatchProgress>>> progress_;
  std::unique_ptr<AccountQuery<QList<Movie>>> sameCategory_;
  std::optional<std::optional<QString>> sameCategoryKey_;
  std::shared_ptr<AccountQuery<QList<Movie>>> popular_;
  std::shared_ptr<AccountQuery<QSet<QString>>> favorites_;
  std::shared_ptr<const MovieDetailsRequest> details_;
  MovieDetailsFace face_;
  PosterListModel related_;
  PosterListModel recommended_;
  PosterListModel moreLikeThis_;
};

}  // namespace zelvo
