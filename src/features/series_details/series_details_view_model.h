#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "features/common/account_query.h"
#include "features/common/series_details_source.h"
#include "features/series_details/series_details_face.h"
#include "features/series_details/series_episode_list.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AddressOpener;
class Clock;
class OverlayStack;
class Router;
class TextSharer;

// The page of one series of the active account: the series' row, its details (seasons and
// episodes), the progress of its episodes and whether it is a favourite, followed while the page
// lives, so that progress the player saves moves the marks and Play at once. The season shown is
// the one the user chose, else the one of the episode to go on with. Playing goes through the
// player's episode route.
class SeriesDetailsViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString seriesId READ seriesId WRITE setSeriesId NOTIFY seriesIdChanged)
  Q_PROPERTY(zelvo::SeriesDetailsFace face READ face NOTIFY faceChanged)
  Q_PROPERTY(zelvo::SeriesEpisodeList* episodes READ episodes CONSTANT)
  // The season sheet's content: options that pop a season number; it is given the properties
  // `seasons` and `shownSeason`.
  Q_PROPERTY(QQmlComponent* seasonSheet MEMBER seasonSheet_ NOTIFY seasonSheetChanged)

 public:
  explicit SeriesDetailsViewModel(QObject* parent = nullptr);
  ~SeriesDetailsViewModel() override;

  const QString& seriesId() const { return seriesId_; }
  void setSeriesId(const QString& seriesId);
  const SeriesDetailsFace& face() const { return face_; }
  SeriesEpisodeList* episodes() { return &episodes_; }

  // Plays the episode Play stands for, or the episode `episodeId`.
  Q_INVOKABLE void play();
  Q_INVOKABLE void playEpisode(const QString& episodeId);
  Q_INVOKABLE void chooseSeason(int season);
  Q_INVOKABLE void openSeasons();
  Q_INVOKABLE void toggleFavorite();
  Q_INVOKABLE void share();
  Q_INVOKABLE void openTrailer();
  Q_INVOKABLE void back();
  // Asks for the details again after they failed.
  Q_INVOKABLE void retry();

 Q_SIGNALS:
  void seriesIdChanged();
  void faceChanged();
  void seasonSheetChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void follow();
  void followDetails();
  void update();
  QCoro::Task<> chooseFromSheet();

  QString seriesId_;
  std::optional<int> chosenSeason_;
  QPointer<QQmlComponent> seasonSheet_;
  Providers* providers_ = nullptr;
  std::shared_ptr<Router> router_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccount_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SeriesDetailsSource> detailsSource_;
  std::shared_ptr<AddressOpener> opener_;
  std::shared_ptr<TextSharer> sharer_;
  std::unique_ptr<AccountQuery<std::optional<Show>>> show_;
  std::unique_ptr<AccountQuery<QHash<QString, WatchProgress>>> progress_;
  std::shared_ptr<AccountQuery<QSet<QString>>> favorites_;
  std::shared_ptr<const SeriesDetailsRequest> details_;
  // The episode Play stands for.
  QString toPlay_;
  SeriesDetailsFace face_;
  SeriesEpisodeList episodes_;
};

}  // namespace zelvo
