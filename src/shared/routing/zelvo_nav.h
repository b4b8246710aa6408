#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include "qcoro/qcorotask.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

class RouteEntry;
class Router;

// What screens open over themselves: search, details and the player. Each pushes its location
// over the current page at once and gives the value that page is popped with, or null.
namespace ZelvoNav {

QCoro::Task<QVariant> openSearch(Router& router);
QCoro::Task<QVariant> openSeries(Router& router, QString seriesId);
QCoro::Task<QVariant> openMovie(Router& router, QString movieId);
QCoro::Task<QVariant> playChannel(Router& router, QString channelId);
QCoro::Task<QVariant> playMovie(Router& router, QString movieId);
QCoro::Task<QVariant> playEpisode(Router& router, QString seriesId, QString episodeId);

}  // namespace ZelvoNav

// The same helpers for QML, as the singleton ZelvoNav over the router of the engine's container.
// Each gives the pushed page's handle, whose finished(result) tells when it is popped:
//
//   ZelvoNav.openMovie(movie.id).finished.connect(result => ...)
//   ZvButton { onClicked: ZelvoNav.openSearch() }
class ZelvoNavSingleton : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZelvoNav)
  QML_SINGLETON

 public:
  explicit ZelvoNavSingleton(Router& router, QObject* parent = nullptr);

  static ZelvoNavSingleton* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  Q_INVOKABLE zelvo::RouteEntry* openSearch() const;
  Q_INVOKABLE zelvo::RouteEntry* openSeries(const QString& seriesId) const;
  Q_INVOKABLE zelvo::RouteEntry* openMovie(const QString& movieId) const;
  Q_INVOKABLE zelvo::RouteEntry* playChannel(const QString& channelId) const;
  Q_INVOKABLE zelvo::RouteEntry* playMovie(const QString& movieId) const;
  Q_INVOKABLE zelvo::RouteEntry* playEpisode(const QString& seriesId,
                                             const QString& episodeId) const;

 private:
  Router& router_;
};

}  // namespace zelvo
