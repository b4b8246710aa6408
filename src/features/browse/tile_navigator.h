#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QString>

#include "shared/screens/view_model.h"

namespace zelvo {

class Router;

// Where the media tiles go when tapped: each pushes the player's or a details page's location
// over the current screen.
//
//   TileNavigator { id: navigator }
//   FavoriteChannelTile { onTap: navigator.playChannel(channel.id) }
class TileNavigator : public ViewModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ViewModel::ViewModel;

  Q_INVOKABLE void open(const QString& location);
  Q_INVOKABLE void openMovie(const QString& movieId);
  Q_INVOKABLE void openSeries(const QString& seriesId);
  Q_INVOKABLE void playChannel(const QString& channelId);
  Q_INVOKABLE void playMovie(const QString& movieId);
  Q_INVOKABLE void playEpisode(const QString& seriesId, const QString& episodeId);

 protected:
  void onAttached(Providers& providers) override;

 private:
  Router* router_ = nullptr;
};

}  // namespace zelvo
