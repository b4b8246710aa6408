#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QString>
#include <memory>

#include "features/common/movie_details_source.h"
#include "shared/screens/view_model.h"

namespace zelvo {

// What a film's card shows of its details: the first genre, the running time and the backdrop,
// each empty (or -1) until the details arrive, when they fail and for accounts without details.
// No details are asked for while `movieId` is empty.
//
//   MovieDetailsLookup { id: details; movieId: card.movieId }
//   ZvMetaLine { items: [card.year, details.genre] }
class MovieDetailsLookup : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString movieId READ movieId WRITE setMovieId NOTIFY movieIdChanged)
  Q_PROPERTY(QString genre READ genre NOTIFY detailsChanged)
  // In milliseconds; -1 when unknown.
  Q_PROPERTY(qint64 runtime READ runtime NOTIFY detailsChanged)
  Q_PROPERTY(QString backdrop READ backdrop NOTIFY detailsChanged)

 public:
  explicit MovieDetailsLookup(QObject* parent = nullptr);
  ~MovieDetailsLookup() override;

  const QString& movieId() const { return movieId_; }
  void setMovieId(const QString& movieId);
  QString genre() const;
  qint64 runtime() const;
  QString backdrop() const;

 Q_SIGNALS:
  void movieIdChanged();
  void detailsChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void follow();

  QString movieId_;
  std::shared_ptr<MovieDetailsSource> source_;
  std::shared_ptr<const MovieDetailsRequest> details_;
};

}  // namespace zelvo
